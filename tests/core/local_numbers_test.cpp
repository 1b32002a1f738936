// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as each language writes them: the English texts unchanged, the
// others with their decimal separator and their textbooks' powers of ten.

#include "local_numbers.h"

#include <gtest/gtest.h>

#include <string>

using namespace orvane;

namespace {

struct FixedCase {
    double value;
    int decimals;
    int minWidth;
    NumberLanguage language;
    std::string expected;
};

class LocalFixedTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(LocalFixedTest, WritesTheLanguagesSeparatorAndKeepsWidthAndRounding) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(LocalFixed(c.value, c.decimals, c.minWidth, c.language), c.expected);
}

using L = NumberLanguage;
INSTANTIATE_TEST_SUITE_P(
    Languages, LocalFixedTest,
    ::testing::Values(
        FixedCase{308.59, 2, 4, L::English, "308.59"}, FixedCase{308.59, 2, 4, L::German, "308,59"},
        FixedCase{308.59, 2, 4, L::French, "308,59"}, FixedCase{308.59, 2, 4, L::Spanish, "308,59"},
        // Padding on the left and half away from zero as FormatFixed does it.
        FixedCase{0.74646, 4, 6, L::English, "0.7465"}, FixedCase{0.74646, 4, 6, L::German, "0,7465"},
        FixedCase{-0.00005, 4, 8, L::French, " -0,0001"}, FixedCase{5.0, 2, 6, L::Spanish, "  5,00"},
        FixedCase{25.0, 0, 2, L::German, "25"}, FixedCase{300.5, 1, 5, L::German, "300,5"}));

struct TextCase {
    std::string english;
    NumberLanguage language;
    std::string expected;
};

class LocalNumberTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(LocalNumberTextTest, WritesPowersOfTenAsTheTextbooksDo) {
    const TextCase& c = GetParam();
    EXPECT_EQ(LocalNumberText(c.english, c.language), c.expected);
}

// U+00A0 keeps the power of ten on the line of its mantissa.
INSTANTIATE_TEST_SUITE_P(
    Languages, LocalNumberTextTest,
    ::testing::Values(TextCase{"7.814E-05", L::English, "7.814E-05"},
                      TextCase{"7.814E-05", L::German, "7,814\u00A0\u00B7\u00A010\u207B\u2075"},
                      TextCase{"7.814E-05", L::Spanish, "7,814\u00A0\u00B7\u00A010\u207B\u2075"},
                      TextCase{"7.814E-05", L::French, "7,814\u00A0\u00D7\u00A010\u207B\u2075"},
                      TextCase{"1.5E+12", L::German, "1,5\u00A0\u00B7\u00A010\u00B9\u00B2"},
                      TextCase{"-2.0E+00", L::French, "-2,0\u00A0\u00D7\u00A010\u2070"},
                      TextCase{"3E-10", L::Spanish, "3\u00A0\u00B7\u00A010\u207B\u00B9\u2070"},
                      // Not a number in exponent form: only the separator changes.
                      TextCase{"  0.5", L::German, "  0,5"}, TextCase{"Error", L::French, "Error"},
                      TextCase{"E-5", L::German, "E-5"}, TextCase{"1.2E", L::German, "1,2E"}));

struct ScientificCase {
    double value;
    int digits;
    NumberLanguage language;
    std::string expected;
};

class LocalScientificTest : public ::testing::TestWithParam<ScientificCase> {};

TEST_P(LocalScientificTest, RoundsToTheSignificantDigits) {
    const ScientificCase& c = GetParam();
    EXPECT_EQ(LocalScientific(c.value, c.digits, c.language), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LocalScientificTest,
    ::testing::Values(ScientificCase{7.81449e-5, 4, L::English, "7.814E-05"},
                      ScientificCase{7.81449e-5, 4, L::German, "7,814\u00A0\u00B7\u00A010\u207B\u2075"},
                      ScientificCase{12345.0, 2, L::French, "1,2\u00A0\u00D7\u00A010\u2074"},
                      ScientificCase{1.0, 1, L::English, "1E+00"}));

struct ParseCase {
    std::string typed;
    bool read;
    double value;
};

class ParseLocalRealTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseLocalRealTest, TakesEitherSeparator) {
    const ParseCase& c = GetParam();
    double value = -123.0;
    EXPECT_EQ(ParseLocalReal(c.typed, value), c.read) << c.typed;
    EXPECT_DOUBLE_EQ(value, c.read ? c.value : -123.0) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(Typed, ParseLocalRealTest,
                         ::testing::Values(ParseCase{"300.5", true, 300.5}, ParseCase{"300,5", true, 300.5},
                                           ParseCase{" 1,5E2 ", true, 150.0}, ParseCase{"-0,25", true, -0.25},
                                           ParseCase{"1,5.2", false, 0}, ParseCase{"1,5,2", false, 0},
                                           ParseCase{",", false, 0}, ParseCase{"nan", false, 0},
                                           ParseCase{"", false, 0}));

} // namespace
