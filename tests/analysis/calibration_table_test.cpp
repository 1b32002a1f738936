// SPDX-License-Identifier: GPL-3.0-or-later
// The calibration table as exact text.

#include "calibration_table.h"
#include "spreadsheet_cells.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace orvane {
namespace {

// One number and the exact cell text it must give. An empty text stands for an empty cell, which
// is what NaN and infinity leave behind.
struct NumberCase {
    double value;
    const char* text;
};

class TableNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TableNumbers, WrittenWithoutADecimalSeparator) {
    EXPECT_EQ(TableNumber(GetParam().value), GetParam().text);
}

// A fraction becomes a whole number with a power of ten, so no separator appears: 641.5 is 6415 ×
// 10^-1. At most seven significant digits are kept, hence -0.000123456789 gives -1234568E-10, and
// 0.99999996 rounds up to a plain 1. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Cases, TableNumbers,
                         ::testing::Values(NumberCase{0.0, "0"}, NumberCase{-0.0, "0"}, NumberCase{1.0, "1"},
                                           NumberCase{289.0, "289"}, NumberCase{-12.0, "-12"},
                                           NumberCase{641.5, "6415E-1"}, NumberCase{0.9999899, "9999899E-7"},
                                           NumberCase{-0.000123456789, "-1234568E-10"},
                                           NumberCase{12345.6, "123456E-1"}, NumberCase{2.5e6, "2500000"},
                                           NumberCase{1.25e13, "125E+11"}, NumberCase{0.99999996, "1"},
                                           NumberCase{NAN, ""}, NumberCase{INFINITY, ""}));

// A comma locale must not turn the decimal point into a comma, which would
// split every number into two cells.
TEST(TableNumbersLocale, IgnoreTheProgramsLocale) {
    // A null locale only asks for the current one. The answer is copied into a string because a
    // later setlocale call may overwrite the buffer it points to.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // A failed setlocale changes nothing, so the skip has no locale to restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no comma locale installed";
    // EXPECT, not ASSERT: a failure must still reach the line that restores the locale for the
    // tests that follow.
    EXPECT_EQ(TableNumber(0.5), "5E-1");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

struct ReadableCase {
    double value;
    int significant;
    const char* text;
};
class ReadableNumbers : public ::testing::TestWithParam<ReadableCase> {};
TEST_P(ReadableNumbers, FixedInTheMiddleExponentAtTheEnds) {
    EXPECT_EQ(ReadableNumber(GetParam().value, GetParam().significant), GetParam().text);
}
// Fixed notation keeps every digit before the point, so 12345.678 at four digits is 12346.
// Decimals are counted after rounding: 0.99995 carries over to 1.000, not 1.0000. NaN shows a dash
// here, where the table leaves its cell empty.
INSTANTIATE_TEST_SUITE_P(Cases, ReadableNumbers,
                         ::testing::Values(ReadableCase{12345.678, 4, "12346"},
                                           ReadableCase{0.0123456, 3, "0.0123"},
                                           ReadableCase{0.99995, 4, "1.000"}, ReadableCase{-1.5, 2, "-1.5"},
                                           ReadableCase{0.0, 3, "0.00"},
                                           ReadableCase{1.2345e-5, 4, "1.234E-05"},
                                           ReadableCase{2.5e7, 2, "2.5E+07"}, ReadableCase{NAN, 3, "-"}));

TEST(TableTexts, QuotedWithInnerQuotesDoubled) {
    EXPECT_EQ(TableText("Acenaphthene, 2"), "\"Acenaphthene, 2\"");
    EXPECT_EQ(TableText("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(TableText(""), "\"\"");
}

// A session reference stored to be a formula stays text in every spreadsheet.
class HostileReference : public ::testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(HostileReference, NeverBecomesAFormula) {
    EXPECT_EQ(TableText(GetParam().first), GetParam().second);
    CalibrationTableInput in;
    in.sessionReference = GetParam().first;
    in.materialName = "Acenaphthene in cyclohexane";
    // The negative absorbance also makes both slopes negative (-6 and -1.2), so the table holds
    // plain numbers with a leading minus that must not count as formulas.
    in.points = {{1, 1.0, 2.0, DetectorLimit::None, true}, {2, 2.0, -4.0, DetectorLimit::None, true}};
    in.fits = FitCalibration(in.points);
    EXPECT_EQ(testing::FormulaCells(CalibrationTable(in)), std::vector<std::string>{});
}

// The apostrophe goes in front of a formula sign at the start and also after a semicolon, comma or
// tab inside the text, since a spreadsheet splitting at that character would begin a new cell
// there.
INSTANTIATE_TEST_SUITE_P(Cases, HostileReference,
                         ::testing::Values(std::pair<std::string, std::string>{"=1+1", "\"'=1+1\""},
                                           std::pair<std::string, std::string>{"S4;=4+4;", "\"S4;'=4+4;\""},
                                           std::pair<std::string, std::string>{"A,@B\t-C",
                                                                               "\"A,'@B\t'-C\""}));

TEST(CalibrationTableText, WholeTableOfASmallCase) {
    CalibrationTableInput in;
    in.sessionReference = "DEMO";
    in.materialName = "Acenaphthene in cyclohexane";
    in.wavelength_nm = 288.5;
    // Both used points lie on A = 2c, so every expected figure can be checked by hand. The marks
    // are taken as given: the third point has absorbance 6 but no mark, and stays in the fit.
    in.points = {{1, 1.0, 2.0, DetectorLimit::None, true},
                 {2, 2.0, 4.0, DetectorLimit::HighAbsorbance, false},
                 {3, 3.0, 6.0, DetectorLimit::None, true}};
    in.fits = FitCalibration(in.points);
    in.libraryAbsorptivity = 2.5;
    CalibrationUnknown unknown;
    unknown.label = "Typed absorbance";
    unknown.absorbance = 5.0;
    // Only the line through the origin gets a prediction, 5 / 2 = 2.5; the other is left unset to
    // show its row with empty cells.
    unknown.throughOrigin = PredictX(*in.fits.throughOrigin, 5.0);
    in.unknown = unknown;
    const std::string expected =
        "\"Session\",\"DEMO\"\r\n"
        "\"Material\",\"Acenaphthene in cyclohexane\"\r\n"
        "\"Wavelength (nm)\",2885E-1\r\n"
        "\"Path length (cm)\",1\r\n"
        "\r\n"
        "\"Measurement\",\"Concentration (mol/L)\",\"Absorbance\",\"Used\",\"Residual with intercept\","
        "\"Residual through origin\",\"Note\"\r\n"
        "1,1,2,\"yes\",0,0,\r\n"
        "2,2,4,\"no\",,,\"Absorbance above 1.5\"\r\n"
        "3,3,6,\"yes\",0,0,\r\n"
        "\r\n"
        "\"Line\",\"Slope (L/(mol cm))\",\"Slope standard error\",\"Intercept\",\"Intercept standard error\","
        "\"R squared\",\"Residual standard deviation\",\"Points\"\r\n"
        "\"With intercept\",2,,0,,1,,2\r\n"
        "\"Through origin\",2,0,0,0,1,0,2\r\n"
        "\r\n"
        "\"Library molar absorptivity (L/(mol cm))\",25E-1\r\n"
        "\"Difference with intercept (%)\",-20\r\n"
        "\"Difference through origin (%)\",-20\r\n"
        "\r\n"
        "\"Unknown\",\"Absorbance\",\"Line\",\"Concentration (mol/L)\",\"Standard uncertainty (mol/L)\"\r\n"
        "\"Typed absorbance\",5,\"With intercept\",,\r\n"
        "\"Typed absorbance\",5,\"Through origin\",25E-1,0\r\n";
    // Two used points leave the line with intercept no degree of freedom, so its standard errors
    // are empty, while the line through the origin has one left and shows 0. Both differences are
    // (2 - 2.5) / 2.5 = -20 %.
    EXPECT_EQ(CalibrationTable(in), expected);
}

TEST(CalibrationTableText, FeedbackOffLeavesTheLibraryOut) {
    CalibrationTableInput in;
    in.points = {{1, 1.0, 2.0, DetectorLimit::None, true}, {2, 2.0, 4.1, DetectorLimit::None, true}};
    // Both lines can be fitted here, so the difference rows are absent only because no library
    // value was set.
    in.fits = FitCalibration(in.points);
    const std::string text = CalibrationTable(in);
    EXPECT_EQ(text.find("Library"), std::string::npos);
    EXPECT_EQ(text.find("Difference"), std::string::npos);
}

} // namespace
} // namespace orvane
