// SPDX-License-Identifier: GPL-3.0-or-later
// The report as a spreadsheet workbook: its rows from the report's text, and
// the .xlsx file written whole, read back with Python's zip reader.

#include "report.h"
#include "report_workbook.h"
#include "scratch_folders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Follows a report on its way into a workbook, one stage at a time. FieldNumber decides whether a
// field counts as a number, ReportRows cuts the report's text into rows of cells that carry their
// text and, where there is one, that number, and WriteReportWorkbook stores the rows through a
// scratch folder. The input is text from BuildReport itself, so a change in the report's layout
// shows up here too. Reading the workbook back needs python3 on the path.
struct FieldCase {
    const char* name;
    const char* field;
    std::optional<double> number;
};

class FieldNumbers : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldNumbers, OnlyWholeFiniteDecimalsAreNumbers) {
    // Both sides are optional values: an empty one equals only another empty one, and two numbers
    // must be the very same double, with no tolerance.
    EXPECT_EQ(FieldNumber(GetParam().field), GetParam().number);
}

// Leading blanks are accepted because the report pads its columns with them. A leading plus, a
// decimal comma, trailing text and the words nan and inf all stay text, as does 1E999, which is
// beyond the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldNumbers,
    ::testing::Values(
        FieldCase{"ReportExponent", " 1.518770307E-02", 1.518770307E-02},
        FieldCase{"NegativeExponent", "-5.000000000E-01", -0.5},
        FieldCase{"PositiveExponentSign", " 3.162277699E+00", 3.162277699},
        FieldCase{"Wavelength", "400.5", 400.5}, FieldCase{"Volume", "100.0", 100.0},
        FieldCase{"PaddedWeight", "  5.00", 5.0}, FieldCase{"Integer", "7", 7.0},
        FieldCase{"Empty", "", std::nullopt}, FieldCase{"Blanks", "   ", std::nullopt},
        FieldCase{"Heading", "Absorbance", std::nullopt}, FieldCase{"TrailingText", "5.0 ml", std::nullopt},
        FieldCase{"DecimalComma", "5,0", std::nullopt}, FieldCase{"LeadingPlus", "+5.0", std::nullopt},
        FieldCase{"NotANumber", "nan", std::nullopt}, FieldCase{"Infinite", "inf", std::nullopt},
        FieldCase{"OutOfRange", "1E999", std::nullopt}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

std::unique_ptr<SessionRecord> measuredRecord() {
    auto record = std::make_unique<SessionRecord>();
    ResetSession(*record);
    record->SessionReference = "CHEM-2";
    // The comma makes the report quote this head line, so the tests also cover a quoted cell that
    // must not be split in two.
    record->StudentNames = "Lee, Ann";
    for (int m : {9, 12}) {
        record->StockPrepared[m] = true;
        record->StockWeight[m] = 5.0f;
        record->StockFlask[m] = 5;
        record->DilutionPrepared[m][7] = true;
        record->DilutionPipette[m][7] = 8;
        record->DilutionFlask[m][7] = 1;
        record->SpectrumMeasured[m][7] = true;
        record->ScanStart[m][7] = 400;
        record->ScanEnd[m][7] = 410;
        for (int g = 0; g < kGridPoints; ++g) {
            // The values repeat every 50 grid points. 400 nm is index 400, a multiple of 50, so
            // the first data line holds exactly the base value 0.0151877, which a later test
            // relies on.
            const float a = 0.0151877f + 0.001f * static_cast<float>(g % 50);
            record->AbsorbanceSpectrum[m][7][static_cast<std::size_t>(g)] = a;
            record->TransmittanceSpectrum[m][7][static_cast<std::size_t>(g)] = std::pow(10.0f, -a);
        }
    }
    return record;
}

std::string buildReport() {
    SpectrumSelection selection{};
    selection[9][7] = selection[12][7] = true;
    return BuildReport(*measuredRecord(), selection, "07/06/2024 14:03:09");
}

// The rows put back together as the report's lines: nothing lost, nothing
// added (the quoted head line quoted again).
TEST(ReportRows, GiveBackTheReportExactly) {
    const std::string report = buildReport();
    std::string joined;
    for (const WorkbookRow& row : ReportRows(report)) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::string& text = row[c].text;
            // Only the student line needs its quotes back: a row of one cell that starts with the
            // caption and holds a comma. The names contain no quotes, so nothing has to be
            // doubled. An empty row adds just its line end.
            joined += (c ? "," : "") +
                      (text.find(',') != std::string::npos && row.size() == 1 && text.rfind("Student", 0) == 0
                           ? "\"" + text + "\""
                           : text);
        }
        joined += "\r\n";
    }
    EXPECT_EQ(joined, report);
}

// A head cell the report quotes is stored as the text itself.
TEST(ReportRows, QuotedHeadCellsLoseTheirQuotes) {
    auto record = measuredRecord();
    // The semicolon and the quotes make the report quote the line and double the inner quotes. The
    // row must hold the text as it was typed, in one cell.
    record->StudentNames = "Jo \"JJ\" Smith; Ann";
    const std::vector<WorkbookRow> rows = ReportRows(BuildReport(*record, SpectrumSelection{}, "today"));
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[4], (WorkbookRow{{"Student : Jo \"JJ\" Smith; Ann", std::nullopt}}));
}

TEST(ReportRows, HeadAndBlockTitlesAreOneTextCellAndDataAreNumbers) {
    // Rows 0 to 5 are the head, 6 is the block title, 7 to 10 the preparation, 11 the column
    // headings, 12 to 32 the data and 33 the empty row that closes the first block.
    const std::vector<WorkbookRow> rows = ReportRows(buildReport());
    ASSERT_GT(rows.size(), 20u);
    EXPECT_EQ(rows[0], (WorkbookRow{{"Brenvale - Orvane - 3", std::nullopt}}));
    EXPECT_TRUE(rows[1].empty());
    EXPECT_EQ(rows[4], (WorkbookRow{{"Student : Lee, Ann", std::nullopt}})); // the comma stays in the name
    EXPECT_EQ(rows[6], (WorkbookRow{{"Congo red in water- measurement number: 7", std::nullopt}}));
    // A number cell keeps the report's spelling, 5.00, beside the value 5.0. The text is what lets
    // the rows be joined into the same report again.
    EXPECT_EQ(rows[7], (WorkbookRow{{"Solute weight (mg)", std::nullopt}, {"5.00", 5.0}}));
    EXPECT_EQ(rows[11], (WorkbookRow{{"Wavelength", std::nullopt},
                                     {"Absorbance", std::nullopt},
                                     {"Transmittance", std::nullopt}}));
    // 400.0 to 410.0 nm in half steps: 21 data rows of three numbers.
    for (std::size_t r = 12; r < 12 + 21; ++r) {
        ASSERT_EQ(rows[r].size(), 3u) << r;
        for (const WorkbookCell& cell : rows[r])
            EXPECT_TRUE(cell.number.has_value()) << r << ": " << cell.text;
        EXPECT_DOUBLE_EQ(*rows[r][0].number, 400.0 + 0.5 * static_cast<double>(r - 12));
    }
    // The absorbance was stored as a float, whose rounding near 0.015 is about half of 1e-9, so an
    // exact comparison with the decimal literal would fail.
    EXPECT_NEAR(*rows[12][1].number, 0.0151877, 1e-9);
    EXPECT_TRUE(rows[33].empty());
}

class WorkbookFile : public ::testing::Test {
protected:
    // The scratch folder sits inside the test's own folder and starts empty, so whatever is found
    // there afterwards was left by the writer.
    void SetUp() override { fs::create_directories(m_folder / "scratch"); }

    // One member of the zip container, read by Python's zipfile.
    static std::string member(const fs::path& book, const std::string& name) {
        // The workbook's path and the member's name reach the script as arguments, so they are not
        // part of the Python text. If the script fails it prints nothing to standard output and
        // the result is an empty string, which the caller has to check.
        const std::string command =
            "python3 -c 'import sys, zipfile; "
            "sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]).decode())' '" +
            book.string() + "' '" + name + "'";
        std::string out;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[4096];
            // Reads until fread returns 0, because a sheet can be longer than the buffer.
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                out.append(buffer, n);
            ::pclose(pipe);
        }
        return out;
    }

    testing::TemporaryFolder m_scratch;
    // Initialised from m_scratch, so it must be declared after it.
    const fs::path m_folder = m_scratch.path();
};

TEST_F(WorkbookFile, StoresNumbersAsNumbersAndTextsAsTexts) {
    const fs::path book = m_folder / "report.xlsx";
    const std::vector<WorkbookRow> rows = ReportRows(buildReport());
    ASSERT_EQ(WriteReportWorkbook(book.string(), rows, (m_folder / "scratch").string()),
              FileWriteResult::Written);
    const std::string sheet = member(book, "xl/worksheets/sheet1.xml");
    ASSERT_FALSE(sheet.empty()) << "no sheet in the workbook";
    // Row 13 is the first data line: 400.0 nm and its absorbance, as numbers.
    EXPECT_NE(sheet.find("<c r=\"A13\"><v>400</v></c>"), std::string::npos) << sheet.substr(0, 2000);
    char absorbance[64];
    // Sheet rows count from 1, so rows[12] is row 13. The expected text is built with 16
    // significant digits, the form in which the file is expected to hold the number.
    std::snprintf(absorbance, sizeof absorbance, "<c r=\"B13\"><v>%.16G</v></c>", *rows[12][1].number);
    EXPECT_NE(sheet.find(absorbance), std::string::npos) << absorbance;
    // The weight is a number, its caption a shared text.
    EXPECT_NE(sheet.find("<c r=\"B8\"><v>5</v></c>"), std::string::npos);
    EXPECT_NE(sheet.find("<c r=\"A8\" t=\"s\">"), std::string::npos);
    // A cell of type s holds only an index into the shared texts, so the wording has to be looked
    // up in this other member.
    const std::string texts = member(book, "xl/sharedStrings.xml");
    for (const char* text :
         {"Student : Lee, Ann", "Congo red in water- measurement number: 7", "Transmittance"})
        EXPECT_NE(texts.find(text), std::string::npos) << text;
    // Nothing is left in the scratch folder.
    EXPECT_TRUE(fs::is_empty(m_folder / "scratch"));
}

TEST_F(WorkbookFile, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
    const std::vector<WorkbookRow> rows = ReportRows(buildReport());
    EXPECT_EQ(WriteReportWorkbook((m_folder / "missing" / "r.xlsx").string(), rows,
                                  (m_folder / "scratch").string()),
              FileWriteResult::CannotCreate);
    const fs::path old = m_folder / "old.xlsx";
    std::ofstream(old) << "old";
    // The target's folder exists this time but the scratch folder does not. The result is
    // therefore CannotWrite instead of CannotCreate, and the old file has to keep its content.
    EXPECT_EQ(WriteReportWorkbook(old.string(), rows, (m_folder / "no-scratch").string()),
              FileWriteResult::CannotWrite);
    std::ifstream in(old);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "old");
    EXPECT_TRUE(fs::is_empty(m_folder / "scratch"));
}

} // namespace
} // namespace orvane
