// SPDX-License-Identifier: GPL-3.0-or-later
// Texts from students and file names in the class CSVs: whatever they hold,
// no spreadsheet splitting on ",", ";" or tab finds a formula cell, and an
// ordinary text comes out as it went in.

#include "class_overview.h"
#include "class_results.h"
#include "spreadsheet_cells.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using testing::FormulaCells;

// Feeds one set of hostile texts to the class overview writer and the class results writer, and
// expects FormulaCells to list no cell from the finished CSV. The parameter fills file names,
// references and student names. A separate test pins how control characters in a file name are
// spelled out. The fixed time keeps the overview writer's input the same on every run.
constexpr std::int64_t kNow = 1'765'880'000;

struct HostileCase {
    const char* name;
    std::string text;
};

class HostileTexts : public ::testing::TestWithParam<HostileCase> {};

OverviewRow sessionRow(const std::string& fileStem, const std::string& names) {
    OverviewRow row;
    row.fileName = fileStem + ".tvr";
    row.reference = fileStem;
    row.storedReference = "A-1";
    row.status = HeadStatus::Session;
    row.studentNames = names;
    row.material = 3;
    row.materialName = "Caffeine";
    row.progress = {1, 2, 3};
    return row;
}

TEST_P(HostileTexts, NoFormulaCellInTheClassOverview) {
    OverviewRow folder;
    folder.fileName = GetParam().text + ".tvr";
    folder.reference = GetParam().text;
    folder.status = HeadStatus::NotRegular;
    // The hostile text goes in through a session row and through a folder row whose other fields
    // keep their defaults. The plain row between them has a lone "-" for names, a character that
    // can also begin a formula.
    const std::string csv = ClassOverviewCsv(
        {sessionRow(GetParam().text, GetParam().text), sessionRow("A-1", "-"), folder}, kNow);
    EXPECT_EQ(FormulaCells(csv), std::vector<std::string>{}) << csv;
}

TEST_P(HostileTexts, NoFormulaCellInTheClassResults) {
    ClassResultRow row;
    row.reference = GetParam().text;
    row.studentNames = GetParam().text;
    row.materialName = "Caffeine";
    row.concentration_molPerL = -1.25e-5; // a number stays a number
    const std::string csv = ClassResultsCsvHeading() + ClassResultsCsvRows({row});
    EXPECT_EQ(FormulaCells(csv), std::vector<std::string>{}) << csv;
}

// Some texts open with the formula character; others bring it to the start of a cell by a split,
// as "Lee,=1+1" cut at "," leaves "=1+1".
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileTexts,
    ::testing::Values(HostileCase{"SemicolonFormula", "A;=2+3;"}, HostileCase{"SessionFile", "S4;=4+4;"},
                      HostileCase{"LeadingEquals", "=HYPERLINK(\"http://x\",\"y\")"},
                      HostileCase{"CommaFormula", "Lee,=1+1"}, HostileCase{"TabFormula", "Lee\t@SUM(1)"},
                      HostileCase{"LeadingTab", "\t=1"}, HostileCase{"Plus", "+1+1"},
                      HostileCase{"QuotedSplit", "x\";=1;\""}, HostileCase{"Return", "a\r-A"},
                      HostileCase{"LineFeed", "a\n@A"}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

TEST(ClassOverviewCsv, ShowsFileNamesWithTheirControlsVisible) {
    OverviewRow row = sessionRow("S4\x1b[2J\xE2\x80\xAE", "Ann");
    row.status = HeadStatus::NotASession;
    const std::string csv = ClassOverviewCsv({row}, kNow);
    // The searched text spans two commas, so file name, reference and status must stand side by
    // side and unquoted. The three bytes E2 80 AE come out as the single mark <U+202E>.
    EXPECT_NE(csv.find("S4\\x1b[2J<U+202E>.tvr,S4\\x1b[2J<U+202E>,Not a session"), std::string::npos) << csv;
}

} // namespace
} // namespace orvane
