// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbertext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane {
namespace {

struct FixedCase {
    double value;
    int decimals;
    int width;
    const char* expected;
};

class FormatFixedTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTest, RoundsHalfAwayFromZeroFromTheExactValue) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.decimals, c.width), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixedTest,
    ::testing::Values(
        // 2.675 is stored just below the half, as float and as double: it rounds down.
        FixedCase{2.675, 2, 4, "2.67"}, FixedCase{static_cast<double>(2.675f), 2, 4, "2.67"},
        // 0.005 as a double is just above the half.
        FixedCase{0.005, 2, 4, "0.01"},
        // Exact ties round away from zero.
        FixedCase{0.125, 2, 4, "0.13"}, FixedCase{-0.125, 2, 4, "-0.13"}, FixedCase{2.5, 0, 1, "3"},
        FixedCase{-0.5, 0, 1, "-1"}, FixedCase{0.25, 1, 5, "  0.3"},
        // Widths pad on the left and never cut.
        FixedCase{0.0, 2, 4, "0.00"}, FixedCase{5.0, 2, 4, "5.00"}, FixedCase{5.5, 2, 4, "5.50"},
        FixedCase{103.4, 2, 4, "103.40"}, FixedCase{300.5, 1, 5, "300.5"}, FixedCase{0.5, 4, 6, "0.5000"},
        FixedCase{1.0, 4, 8, "  1.0000"}, FixedCase{12345.678, 1, 3, "12345.7"},
        // Carries run through every digit.
        FixedCase{9.995, 2, 4, "9.99"}, FixedCase{9.9951, 2, 4, "10.00"}, FixedCase{999.96, 1, 5, "1000.0"},
        // A negative value that rounds to zero shows no sign.
        FixedCase{-0.001, 2, 4, "0.00"}));

struct ExponentCase {
    float value;
    const char* expected;
};

class FormatExponentTest : public ::testing::TestWithParam<ExponentCase> {};

TEST_P(FormatExponentTest, TenSignificantDigitsHalfAwayFromZero) {
    EXPECT_EQ(FormatExponent(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatExponentTest,
                         ::testing::Values(ExponentCase{1.0f, " 1.000000000E+00"},
                                           ExponentCase{0.0f, " 0.000000000E+00"},
                                           ExponentCase{0.1f, " 1.000000015E-01"},
                                           ExponentCase{std::ldexp(1.0f, -15), " 3.051757813E-05"},
                                           ExponentCase{-0.5f, "-5.000000000E-01"},
                                           ExponentCase{2.0f, " 2.000000000E+00"},
                                           ExponentCase{0.01f, " 9.999999776E-03"}));

TEST(ParseInteger, AcceptsOnlyWholeDecimalIntegers) {
    int value = 0;
    EXPECT_TRUE(ParseInteger("250", value));
    EXPECT_EQ(value, 250);
    EXPECT_TRUE(ParseInteger(" -12 ", value));
    EXPECT_EQ(value, -12);
    EXPECT_TRUE(ParseInteger("+0007", value));
    EXPECT_EQ(value, 7);
    for (const char* bad : {"", " ", "abc", "12a", "1.5", "1e3", "99999999999", "--1", "+-1", "NaN"})
        EXPECT_FALSE(ParseInteger(bad, value)) << bad;
}

TEST(ParseReal, AcceptsFiniteDecimalNumbersOnly) {
    double value = 0;
    EXPECT_TRUE(ParseReal("300.25", value));
    EXPECT_DOUBLE_EQ(value, 300.25);
    EXPECT_TRUE(ParseReal("3e2", value));
    EXPECT_DOUBLE_EQ(value, 300.0);
    EXPECT_TRUE(ParseReal("-.5", value));
    EXPECT_DOUBLE_EQ(value, -0.5);
    for (const char* bad : {"", "NaN", "nan", "inf", "1e400", "0x10", "3,5", "abc", "1..2"})
        EXPECT_FALSE(ParseReal(bad, value)) << bad;
}

} // namespace
} // namespace orvane
