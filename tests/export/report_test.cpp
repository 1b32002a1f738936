// SPDX-License-Identifier: GPL-3.0-or-later
#include "report.h"

#include "numbertext.h"
#include "spreadsheet_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace {

// Builds session records in memory, passes them to BuildReport and checks the text that comes
// back, either byte for byte or split into lines. A test starts with makeRecord, fills chosen
// cells with measure, and marks what to print with choose; lines then cuts the text, and dataLines
// and blockHeads pick out the kind of line under test. The date is handed in as text, so the
// expected output does not depend on the clock. Materials and measurements are counted from 1
// throughout.
constexpr const char* kDate = "07/06/2024 14:03:09";

// ResetSession runs first so that the tests start from the same empty state. The record lives on
// the heap because it holds whole spectra for its cells. The comma in the names makes the report
// put that head line in quotes.
std::unique_ptr<SessionRecord> makeRecord() {
    auto record = std::make_unique<SessionRecord>();
    ResetSession(*record);
    record->SessionReference = "CHEM-2";
    record->StudentNames = "Ann Lee, Bo Chen";
    return record;
}

// Marks (m, k) measured over start..end nm with a prepared solution.
void measure(SessionRecord& record, int m, int k, int start = 200, int end = 800) {
    record.StockPrepared[m] = true;
    record.StockWeight[m] = 12.5f;
    record.StockFlask[m] = 3;
    record.DilutionPrepared[m][k] = true;
    record.DilutionPipette[m][k] = 4;
    record.DilutionFlask[m][k] = 2;
    record.SpectrumMeasured[m][k] = true;
    record.ScanStart[m][k] = start;
    record.ScanEnd[m][k] = end;
    // The whole grid is filled, not just the scanned part, so a report that ignored the scan
    // limits would print extra lines instead of blanks or zeros.
    for (int g = 0; g < kGridPoints; ++g) {
        // The values climb from -0.01 in steps of 0.001 and start again at grid point 997.
        // Neighbours differ, so a line taken from the wrong grid point is noticed, and the first
        // ten points cover negative absorbance.
        const float a = 0.001f * static_cast<float>(g % 997) - 0.01f;
        record.AbsorbanceSpectrum[m][k][static_cast<std::size_t>(g)] = a;
        record.TransmittanceSpectrum[m][k][static_cast<std::size_t>(g)] = std::pow(10.0f, -a);
    }
}

// The selection is a table of flags: the order of the list is lost and a repeated pair changes
// nothing. The order of the blocks in a report therefore comes from BuildReport alone.
SpectrumSelection choose(std::initializer_list<std::pair<int, int>> cells) {
    SpectrumSelection selection{};
    for (auto [m, k] : cells)
        selection[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)] = true;
    return selection;
}

// The report's lines without their CR LF; fails on any bare CR or LF.
std::vector<std::string> lines(const std::string& report) {
    std::vector<std::string> out;
    std::size_t begin = 0;
    while (begin < report.size()) {
        const std::size_t end = report.find("\r\n", begin);
        EXPECT_NE(end, std::string::npos) << "text after the last line end";
        // An ASSERT cannot be used in a function that returns a value, so the loop is left by
        // hand. Going on would add 2 to npos, which wraps round to 1, and the search would start
        // over near the beginning.
        if (end == std::string::npos)
            break;
        std::string line = report.substr(begin, end - begin);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        out.push_back(line);
        // Skips the two characters of the line end. Two line ends in a row give an empty string,
        // so \"a\", CR LF, CR LF becomes \"a\" and \"\".
        begin = end + 2;
    }
    return out;
}

bool isDataLine(const std::string& line) {
    // A data line is a wavelength of 5 characters and two values of 16, joined by two commas: 5 +
    // 1 + 16 + 1 + 16 = 39, with the commas at 5 and 22. The length is tested first, which keeps
    // the three index reads inside the string.
    return line.size() == 39 && line[3] == '.' && line[5] == ',' && line[22] == ',';
}

std::vector<std::string> dataLines(const std::vector<std::string>& all) {
    std::vector<std::string> out;
    for (const std::string& line : all)
        if (isDataLine(line))
            out.push_back(line);
    return out;
}

std::vector<std::string> blockHeads(const std::vector<std::string>& all) {
    std::vector<std::string> out;
    for (const std::string& line : all)
        if (line.find("- measurement number: ") != std::string::npos)
            out.push_back(line);
    return out;
}

TEST(Report, NoChoiceGivesTheSixHeadLinesOnly) {
    auto record = makeRecord();
    // A measured spectrum is present, so this also shows that measuring alone puts nothing in the
    // report; the selection decides.
    measure(*record, 1, 1);
    EXPECT_EQ(BuildReport(*record, SpectrumSelection{}, kDate), "Brenvale - Orvane - 3\r\n"
                                                                "\r\n"
                                                                "Report  : 07/06/2024 14:03:09\r\n"
                                                                "Session : CHEM-2\r\n"
                                                                "\"Student : Ann Lee, Bo Chen\"\r\n"
                                                                "\r\n");
}

// A head line is one spreadsheet cell whatever the student typed: a comma, a
// semicolon or a quote cannot open a second cell (where a formula could start),
// and a spreadsheet that splits it all the same finds no formula in a piece.
struct HeadCase {
    const char* name;
    std::string names;
    std::string line;
};

class ReportHead : public ::testing::TestWithParam<HeadCase> {};

TEST_P(ReportHead, IsOneCell) {
    auto record = makeRecord();
    record->StudentNames = GetParam().names;
    const std::string report = BuildReport(*record, SpectrumSelection{}, kDate);
    const std::string::size_type at = report.find("Student : ");
    ASSERT_NE(at, std::string::npos);
    // Goes back from the caption to the end of the line before it, then over CR LF, so that an
    // opening quote in front of the caption is part of the compared line.
    const std::string::size_type start = report.rfind("\r\n", at) + 2;
    EXPECT_EQ(report.substr(start, report.find("\r\n", at) - start), GetParam().line);
    EXPECT_EQ(testing::FormulaCells(report), std::vector<std::string>{});
}

// A sign directly after a comma or semicolon gets an apostrophe in front, but not after a blank,
// as in \"Lee, -1\". A separator or a quote puts the whole line in quotes, with inner quotes
// doubled. CR, LF and tab become one blank each, so the last case has three. A formula sign at the
// start of the names needs nothing, as the caption stands before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportHead,
    ::testing::Values(HeadCase{"Plain", "Ann Lee", "Student : Ann Lee"},
                      HeadCase{"FormulaSignsStayInsideTheCell", "=HYPERLINK(1)", "Student : =HYPERLINK(1)"},
                      HeadCase{"Comma", "Lee,=1+2", "\"Student : Lee,'=1+2\""},
                      HeadCase{"Semicolon", "Lee;@SUM(A1)", "\"Student : Lee;'@SUM(A1)\""},
                      HeadCase{"SemicolonsAround", "A;=2+3;", "\"Student : A;'=2+3;\""},
                      HeadCase{"SignAfterCommaAndBlank", "Lee, -1", "\"Student : Lee, -1\""},
                      HeadCase{"Quote", "Ann \"Red\" Lee", "\"Student : Ann \"\"Red\"\" Lee\""},
                      HeadCase{"LineBreakAndTab", "Ann\r\n\t-1", "Student : Ann   -1"}),
    [](const ::testing::TestParamInfo<HeadCase>& info) { return std::string(info.param.name); });

// A small report, byte for byte: material 9, measurement 7, scanned 400..401 nm.
TEST(Report, SmallReportByteForByte) {
    auto record = makeRecord();
    record->StudentNames = "Zoë Ångström";
    measure(*record, 9, 7, 400, 401);
    record->StockWeight[9] = 5.0f;
    record->StockFlask[9] = 5;
    record->DilutionPipette[9][7] = 8;
    record->DilutionFlask[9][7] = 1;
    // 2 to the power -15 is exactly 3.0517578125E-05, a tie at ten digits. The expected
    // 3.051757813E-05 pins rounding away from zero; rounding to even would end in 812.
    const float absorbance[] = {0.0f, std::ldexp(1.0f, -15), -0.5f};
    // 0.1 has no exact float, so the report shows 1.000000015E-01: the digits are those of the
    // stored value, not of the literal.
    const float transmittance[] = {1.0f, 0.1f, 3.1622776f};
    for (int i = 0; i < 3; ++i) {
        // The grid starts at 200 nm in half steps, so 400 nm is index (400 - 200) * 2 = 400. That
        // index and wavelength agree here is chance; 401 nm is index 402.
        record->AbsorbanceSpectrum[9][7][400 + i] = absorbance[i];
        record->TransmittanceSpectrum[9][7][400 + i] = transmittance[i];
    }
    EXPECT_EQ(BuildReport(*record, choose({{9, 7}}), kDate), "Brenvale - Orvane - 3\r\n"
                                                             "\r\n"
                                                             "Report  : 07/06/2024 14:03:09\r\n"
                                                             "Session : CHEM-2\r\n"
                                                             "Student : Zoë Ångström\r\n"
                                                             "\r\n"
                                                             "Congo red in water- measurement number: 7\r\n"
                                                             "Solute weight (mg),5.00\r\n"
                                                             "Flask 1 volume (ml),100.0\r\n"
                                                             "Pipette volume (ul),200.0\r\n"
                                                             "Flask 2 volume (ml),5.0\r\n"
                                                             "Wavelength,Absorbance,Transmittance\r\n"
                                                             "400.0, 0.000000000E+00, 1.000000000E+00\r\n"
                                                             "400.5, 3.051757813E-05, 1.000000015E-01\r\n"
                                                             "401.0,-5.000000000E-01, 3.162277699E+00\r\n"
                                                             "\r\n");
}

// The scan limits are whole nanometres and both ends count, so a scan gives 2 * (end - start) + 1
// lines: 400 to 410 gives 21 and 555 to 555 gives 1. An end below the start gives 0. The texts are
// the first five characters of the first and last data line.
struct RangeCase {
    int start;
    int end;
    std::size_t count;
    const char* first;
    const char* last;
};

class ReportRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ReportRange, OneDataLinePerGridPointOfTheScan) {
    const RangeCase& c = GetParam();
    auto record = makeRecord();
    measure(*record, 4, 2, c.start, c.end);
    const std::vector<std::string> all = lines(BuildReport(*record, choose({{4, 2}}), kDate));
    const std::vector<std::string> data = dataLines(all);
    // Stops the test on a wrong count, since the lines are read by position further down.
    ASSERT_EQ(data.size(), c.count);
    // Head 6, block head 6, data, the closing empty line.
    EXPECT_EQ(all.size(), 6 + 6 + c.count + 1);
    EXPECT_EQ(all.back(), "");
    // front and back must not be called on an empty vector, which the case without data lines has.
    if (c.count > 0) {
        EXPECT_EQ(data.front().substr(0, 5), c.first);
        EXPECT_EQ(data.back().substr(0, 5), c.last);
    }
    // The wavelength column agrees with the shared one-decimal form, and each
    // value column with the exponent form of the stored float.
    const int firstIndex = IndexOfWholeWavelength(c.start);
    for (std::size_t i = 0; i < data.size(); ++i) {
        const int g = firstIndex + static_cast<int>(i);
        const std::string expected =
            FormatFixed(WavelengthOfIndex(g), 1, 5) + "," +
            FormatExponent(record->AbsorbanceSpectrum[4][2][static_cast<std::size_t>(g)]) + "," +
            FormatExponent(record->TransmittanceSpectrum[4][2][static_cast<std::size_t>(g)]);
        ASSERT_EQ(data[i], expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Scans, ReportRange,
                         ::testing::Values(RangeCase{200, 800, 1201, "200.0", "800.0"},
                                           RangeCase{400, 410, 21, "400.0", "410.0"},
                                           RangeCase{555, 555, 1, "555.0", "555.0"},
                                           RangeCase{799, 800, 3, "799.0", "800.0"},
                                           // An end below the start: no data lines, the empty line stays.
                                           RangeCase{600, 599, 0, "", ""}));

TEST(Report, EveryDataLineIsThirtyNineCharacters) {
    auto record = makeRecord();
    measure(*record, 1, 1);
    // Negative, huge, tiny and non-finite values keep the width.
    const float odd[] = {-3.5f, 1e30f, -1e-30f, std::ldexp(1.0f, -149), INFINITY, -INFINITY, NAN, -0.0f};
    // The odd values go to grid points 0, 150, 300 up to 1050, and for transmittance one point
    // later. Each line thus has at most one of them, and a wrong width points to a single value
    // and column.
    for (std::size_t i = 0; i < std::size(odd); ++i) {
        record->AbsorbanceSpectrum[1][1][i * 150] = odd[i];
        record->TransmittanceSpectrum[1][1][i * 150 + 1] = odd[i];
    }
    const std::vector<std::string> all = lines(BuildReport(*record, choose({{1, 1}}), kDate));
    std::size_t data = 0;
    // Lines are taken by position: twelve head and block lines are skipped, and so is the empty
    // last one. Using dataLines would hide a fault here, because it drops lines of another width.
    for (std::size_t i = 12; i + 1 < all.size(); ++i) {
        ASSERT_EQ(all[i].size(), 39u) << all[i];
        ++data;
    }
    EXPECT_EQ(data, 1201u);
}

TEST(Report, BlocksComeInMaterialMajorOrder) {
    auto record = makeRecord();
    // The cells are filled and chosen out of order on purpose. Measurement 3 has to come before
    // 10, which a comparison as text would turn round.
    measure(*record, 2, 1, 400, 400);
    measure(*record, 1, 10, 400, 400);
    measure(*record, 1, 3, 400, 400);
    measure(*record, 25, 1, 400, 400);
    const std::vector<std::string> heads =
        blockHeads(lines(BuildReport(*record, choose({{25, 1}, {2, 1}, {1, 10}, {1, 3}}), kDate)));
    EXPECT_EQ(heads, (std::vector<std::string>{"Acenaphthene in cyclohexane- measurement number: 3",
                                               "Acenaphthene in cyclohexane- measurement number: 10",
                                               "Acenaphthene in toluene- measurement number: 1",
                                               "Tartrazine in water- measurement number: 1"}));
}

TEST(Report, AllTwoHundredFiftyBlocksInOrder) {
    auto record = makeRecord();
    SpectrumSelection all{};
    for (int m = 1; m <= kMaterialCount; ++m)
        for (int k = 1; k <= kMeasurementCount; ++k) {
            // A scan of one nanometre gives three data lines a block, which keeps a report of 250
            // blocks small.
            measure(*record, m, k, 300, 301);
            all[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)] = true;
        }
    const std::vector<std::string> heads = blockHeads(lines(BuildReport(*record, all, kDate)));
    ASSERT_EQ(heads.size(), 250u);
    for (int m = 1; m <= kMaterialCount; ++m)
        for (int k = 1; k <= kMeasurementCount; ++k)
            EXPECT_EQ(heads[static_cast<std::size_t>((m - 1) * 10 + k - 1)],
                      std::string(Material(m).Name) + "- measurement number: " + std::to_string(k));
}

TEST(Report, ChosenButUnmeasuredSpectraAreLeftOut) {
    auto record = makeRecord();
    measure(*record, 3, 5, 400, 400);
    measure(*record, 3, 6, 400, 400);
    // The spectrum is measured and then cleared, while its flag in the selection stays set. A
    // block needs both the choice and a measurement.
    ClearMeasurement(*record, 3, 6);
    const std::vector<std::string> heads =
        blockHeads(lines(BuildReport(*record, choose({{3, 5}, {3, 6}}), kDate)));
    EXPECT_EQ(heads, std::vector<std::string>{"Anthracene in cyclohexane- measurement number: 5"});
}

// The weight is in milligrams, but the other three numbers are choices that the report turns into
// volumes. The expected texts are the four lines between a block's title and its column headings.
struct PreparationCase {
    float weight;
    int stockFlask;
    int pipette;
    int dilutionFlask;
    std::vector<std::string> expected;
};

class ReportPreparation : public ::testing::TestWithParam<PreparationCase> {};

TEST_P(ReportPreparation, WeightAndVolumeLines) {
    const PreparationCase& c = GetParam();
    auto record = makeRecord();
    measure(*record, 1, 1, 400, 400);
    record->StockWeight[1] = c.weight;
    record->StockFlask[1] = c.stockFlask;
    record->DilutionPipette[1][1] = c.pipette;
    record->DilutionFlask[1][1] = c.dilutionFlask;
    const std::vector<std::string> all = lines(BuildReport(*record, choose({{1, 1}}), kDate));
    ASSERT_GE(all.size(), 12u);
    // Six head lines and the block title take indexes 0 to 6, so the preparation lines are 7 to
    // 10. The size check above keeps both iterators in range.
    EXPECT_EQ(std::vector<std::string>(all.begin() + 7, all.begin() + 11), c.expected);
}

// Flask choices 1 to 5 stand for 5, 10, 25, 50 and 100 ml, and pipette choice n for n * 25 ul. The
// weight 0.125 is an exact tie at two decimals and is expected to go up to 0.13. Without a valid
// choice the caption and its comma stay, so the line keeps two fields.
INSTANTIATE_TEST_SUITE_P(
    Values, ReportPreparation,
    ::testing::Values(PreparationCase{12.5f,
                                      1,
                                      1,
                                      5,
                                      {"Solute weight (mg),12.50", "Flask 1 volume (ml),5.0",
                                       "Pipette volume (ul),25.0", "Flask 2 volume (ml),100.0"}},
                      PreparationCase{5.0f,
                                      2,
                                      2,
                                      4,
                                      {"Solute weight (mg),5.00", "Flask 1 volume (ml),10.0",
                                       "Pipette volume (ul),50.0", "Flask 2 volume (ml),50.0"}},
                      PreparationCase{0.0f,
                                      3,
                                      3,
                                      3,
                                      {"Solute weight (mg),0.00", "Flask 1 volume (ml),25.0",
                                       "Pipette volume (ul),75.0", "Flask 2 volume (ml),25.0"}},
                      PreparationCase{0.125f,
                                      4,
                                      5,
                                      2,
                                      {"Solute weight (mg),0.13", "Flask 1 volume (ml),50.0",
                                       "Pipette volume (ul),125.0", "Flask 2 volume (ml),10.0"}},
                      PreparationCase{103.4f,
                                      5,
                                      6,
                                      1,
                                      {"Solute weight (mg),103.40", "Flask 1 volume (ml),100.0",
                                       "Pipette volume (ul),150.0", "Flask 2 volume (ml),5.0"}},
                      PreparationCase{1.0f,
                                      1,
                                      7,
                                      1,
                                      {"Solute weight (mg),1.00", "Flask 1 volume (ml),5.0",
                                       "Pipette volume (ul),175.0", "Flask 2 volume (ml),5.0"}},
                      // Choices outside the tables leave the value empty.
                      PreparationCase{1.0f,
                                      0,
                                      0,
                                      6,
                                      {"Solute weight (mg),1.00", "Flask 1 volume (ml),",
                                       "Pipette volume (ul),", "Flask 2 volume (ml),"}},
                      PreparationCase{1.0f,
                                      -1,
                                      9,
                                      -7,
                                      {"Solute weight (mg),1.00", "Flask 1 volume (ml),",
                                       "Pipette volume (ul),", "Flask 2 volume (ml),"}}));

TEST(Report, PipetteEightIsTwoHundredMicrolitres) {
    // Choice 8 is the last with a volume, 8 * 25 = 200; the preparation cases expect empty text
    // for 9.
    EXPECT_EQ(PipetteVolumeText(8), "200.0");
}

TEST(Report, ControlCharactersInHeadTextsDoNotBreakLines) {
    auto record = makeRecord();
    record->SessionReference = "A\r\nB";
    record->StudentNames = "x\ty\nz";
    const std::vector<std::string> all =
        lines(BuildReport(*record, SpectrumSelection{}, "1.2.2024\r\n10:00:00"));
    // Each control character becomes one blank, so CR LF leaves two. A line end let through would
    // raise the count above six or fail inside lines.
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[2], "Report  : 1.2.2024  10:00:00");
    EXPECT_EQ(all[3], "Session : A  B");
    EXPECT_EQ(all[4], "Student : x y z");
}

TEST(Report, OutOfRangeScanLimitsStayInsideTheGrid) {
    auto record = makeRecord();
    measure(*record, 1, 1);
    // Limits this large overflow an int as soon as they are doubled into half steps, so they have
    // to be bounded first. The result is the full grid of 1201 points.
    record->ScanStart[1][1] = -2147483647;
    record->ScanEnd[1][1] = 2147483647;
    EXPECT_EQ(dataLines(lines(BuildReport(*record, choose({{1, 1}}), kDate))).size(), 1201u);
    // The end is still huge here. A start beyond 800 nm gives no data lines at all; it is not
    // pulled back to print the last grid point.
    record->ScanStart[1][1] = 900;
    EXPECT_EQ(dataLines(lines(BuildReport(*record, choose({{1, 1}}), kDate))).size(), 0u);
}

} // namespace
} // namespace orvane
