// SPDX-License-Identifier: GPL-3.0-or-later
// The report's number texts checked against an independent exact expansion of
// each float: m * 2^e written out in decimal digits with plain big-number
// arithmetic, then rounded to ten significant digits half away from zero.

#include "numbertext.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace orvane {
namespace {

// Decimal digits, most significant first, of a non-negative integer.
using Digits = std::string;

Digits multiplySmall(const Digits& digits, std::int64_t factor) {
    Digits out(digits.size(), '0');
    std::int64_t carry = 0;
    for (std::size_t i = digits.size(); i-- > 0;) {
        const std::int64_t d = (digits[i] - '0') * factor + carry;
        out[i] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    std::string front;
    for (; carry > 0; carry /= 10)
        front.insert(front.begin(), static_cast<char>('0' + carry % 10));
    return front + out;
}

// digits * base^count, in steps that keep every product inside 64 bits.
Digits multiplyPower(Digits digits, int base, int count) {
    const int chunk = base == 2 ? 30 : 13;
    for (; count > 0; count -= chunk) {
        std::int64_t factor = 1;
        for (int i = 0; i < std::min(count, chunk); ++i)
            factor *= base;
        digits = multiplySmall(digits, factor);
    }
    return digits;
}

// The exact decimal value of a finite float as digits and the power of ten of
// the first digit.
struct ExactDecimal {
    Digits digits;
    int exponent;
};

ExactDecimal exactDecimal(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    std::uint32_t mantissa = bits & 0x7FFFFF;
    int e = -149;
    if (biased != 0) {
        mantissa |= 0x800000;
        e = biased - 150;
    }
    Digits digits = std::to_string(mantissa);
    if (e >= 0) {
        digits = multiplyPower(digits, 2, e);
        return {digits, static_cast<int>(digits.size()) - 1};
    }
    // m * 2^e = m * 5^-e / 10^-e
    digits = multiplyPower(digits, 5, -e);
    return {digits, static_cast<int>(digits.size()) - 1 + e};
}

std::string referenceExponent(float value) {
    if (value == 0.0f)
        return " 0.000000000E+00";
    ExactDecimal exact = exactDecimal(std::fabs(value));
    Digits digits = exact.digits;
    int exponent = exact.exponent;
    digits.resize(std::max<std::size_t>(digits.size(), 11), '0');
    const bool up = digits[10] >= '5'; // a five and anything behind it: half or more
    digits.resize(10);
    if (up) {
        int i = 9;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            digits = "1000000000";
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    std::string out = std::signbit(value) ? "-" : " ";
    out += digits[0];
    out += '.';
    out += digits.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    out += static_cast<char>('0' + magnitude / 10);
    out += static_cast<char>('0' + magnitude % 10);
    return out;
}

float fromBits(std::uint32_t bits) {
    return std::bit_cast<float>(bits);
}

struct ExponentCase {
    float value;
    const char* expected;
};

class ExponentTable : public ::testing::TestWithParam<ExponentCase> {};

TEST_P(ExponentTable, MatchesTheWrittenText) {
    EXPECT_EQ(FormatExponent(GetParam().value), GetParam().expected);
    EXPECT_EQ(referenceExponent(GetParam().value), GetParam().expected) << "the reference itself";
}

// Expected texts worked out by hand from the exact binary values.
INSTANTIATE_TEST_SUITE_P(
    Values, ExponentTable,
    ::testing::Values(
        ExponentCase{1.0f, " 1.000000000E+00"}, ExponentCase{0.0f, " 0.000000000E+00"},
        ExponentCase{-0.0f, " 0.000000000E+00"}, ExponentCase{0.1f, " 1.000000015E-01"},
        // 2^-15 = 3.0517578125E-05 exactly: a tie, away from zero.
        ExponentCase{std::ldexp(1.0f, -15), " 3.051757813E-05"},
        ExponentCase{-std::ldexp(1.0f, -15), "-3.051757813E-05"},
        // 3 * 2^-14 = 1.8310546875E-04 and 15 * 2^-14 = 9.1552734375E-04: ties too.
        ExponentCase{std::ldexp(3.0f, -14), " 1.831054688E-04"},
        ExponentCase{std::ldexp(15.0f, -14), " 9.155273438E-04"}, ExponentCase{-0.5f, "-5.000000000E-01"},
        ExponentCase{0.3f, " 3.000000119E-01"}, ExponentCase{-2.5e-3f, "-2.499999944E-03"},
        ExponentCase{0.99999994f, " 9.999999404E-01"},
        // Carries through seven and six nines.
        ExponentCase{std::ldexp(13657996.0f, -33), " 1.590000000E-03"},
        ExponentCase{std::ldexp(8683887.0f, -26), " 1.294000000E-01"},
        ExponentCase{std::ldexp(16385835.0f, -14), " 1.000112000E+03"},
        // 9.9999999995 has no float of its own: the nearest is 10.
        ExponentCase{9.9999999995f, " 1.000000000E+01"}, ExponentCase{123456789.0f, " 1.234567920E+08"},
        ExponentCase{1e10f, " 1.000000000E+10"}, ExponentCase{1e11f, " 9.999999795E+10"},
        ExponentCase{1e38f, " 9.999999680E+37"}, ExponentCase{3.4028234663852886e38f, " 3.402823466E+38"},
        ExponentCase{1e-22f, " 1.000000031E-22"}, ExponentCase{1e-30f, " 1.000000003E-30"},
        ExponentCase{std::ldexp(1.0f, -126), " 1.175494351E-38"}, ExponentCase{-1e-40f, "-9.999946101E-41"},
        ExponentCase{std::ldexp(1.0f, -149), " 1.401298464E-45"}));

TEST(ExponentText, NonFiniteValuesGiveTheLargestText) {
    EXPECT_EQ(FormatExponent(INFINITY), " 9.999999999E+99");
    EXPECT_EQ(FormatExponent(-INFINITY), "-9.999999999E+99");
    EXPECT_EQ(FormatExponent(NAN).size(), 16u);
}

TEST(ExponentText, EveryPowerOfTwoAndItsNeighbours) {
    for (int e = -149; e <= 127; ++e) {
        const float power = std::ldexp(1.0f, e);
        for (float value : {power, std::nextafter(power, 0.0f), std::nextafter(power, INFINITY)}) {
            if (!std::isfinite(value) || value == 0.0f)
                continue;
            ASSERT_EQ(FormatExponent(value), referenceExponent(value)) << std::hexfloat << value;
        }
    }
}

TEST(ExponentText, EveryFloatNextToAPowerOfTen) {
    for (int k = -45; k <= 38; ++k) {
        const float nearest = static_cast<float>(std::pow(10.0L, k));
        if (nearest == 0.0f || !std::isfinite(nearest))
            continue;
        float value = nearest;
        for (int step = 0; step < 4; ++step)
            value = std::nextafter(value, 0.0f);
        for (int step = 0; step < 9; ++step, value = std::nextafter(value, INFINITY)) {
            if (value != 0.0f && std::isfinite(value)) {
                ASSERT_EQ(FormatExponent(value), referenceExponent(value)) << std::hexfloat << value;
            }
        }
    }
}

// Every float m * 2^-j whose exact value has eleven significant digits ends in
// a five: the ties. They exist only for j from 4 to 15; each is checked with
// both neighbours, which must round the other way or agree with the reference.
TEST(ExponentText, TiesRoundAwayFromZeroAndTheirNeighboursDoNot) {
    int ties = 0;
    for (int j = 4; j <= 15; ++j) {
        const double five = std::pow(5.0, j);
        const auto lowest = static_cast<std::uint64_t>(std::ceil(1e10 / five));
        const auto highest =
            std::min<std::uint64_t>(static_cast<std::uint64_t>(std::ceil(1e11 / five)), 1u << 24);
        const std::uint64_t stride = std::max<std::uint64_t>(1, (highest - lowest) / 400) | 1; // odd steps
        for (std::uint64_t m = lowest | 1; m < highest; m += stride) {
            const float tie = std::ldexp(static_cast<float>(m), -j);
            ASSERT_EQ(static_cast<double>(tie), std::ldexp(static_cast<double>(m), -j));
            const std::string expected = referenceExponent(tie);
            ASSERT_EQ(FormatExponent(tie), expected) << m << " * 2^-" << j;
            ASSERT_EQ(FormatExponent(-tie), "-" + expected.substr(1));
            for (float neighbour : {std::nextafter(tie, 0.0f), std::nextafter(tie, INFINITY)})
                ASSERT_EQ(FormatExponent(neighbour), referenceExponent(neighbour))
                    << std::hexfloat << neighbour;
            ++ties;
        }
    }
    EXPECT_GT(ties, 1000);
}

TEST(ExponentText, RandomFloatsOfEveryMagnitude) {
    std::mt19937 generator(20240607);
    std::uniform_int_distribution<std::uint32_t> bits(0, 0xFFFFFFFFu);
    for (int i = 0; i < 100000; ++i) {
        const float value = fromBits(bits(generator));
        if (!std::isfinite(value))
            continue;
        ASSERT_EQ(FormatExponent(value), referenceExponent(value)) << std::hexfloat << value;
    }
}

// Absorbance and transmittance live between about 1e-5 and 10: every float of
// a few stretches there, consecutively.
TEST(ExponentText, ConsecutiveFloatsWhereSpectraLive) {
    for (float start : {1e-5f, 0.01f, 0.1f, 0.5f, 1.0f, 2.0f, 3.99f}) {
        float value = start;
        for (int i = 0; i < 20000; ++i, value = std::nextafter(value, INFINITY))
            ASSERT_EQ(FormatExponent(value), referenceExponent(value)) << std::hexfloat << value;
    }
}

TEST(ExponentText, WritesSixteenCharactersInPlace) {
    char buffer[20];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    EXPECT_EQ(FormatExponentTo(0.25f, buffer), 16);
    EXPECT_EQ(std::string(buffer, 20), " 2.500000000E-01####");
}

struct FixedCase {
    double value;
    int decimals;
    int width;
    const char* expected;
};

class ReportFixedTable : public ::testing::TestWithParam<FixedCase> {};

TEST_P(ReportFixedTable, TwoAndOneDecimalForms) {
    EXPECT_EQ(FormatFixed(GetParam().value, GetParam().decimals, GetParam().width), GetParam().expected);
}

// The weight (two decimals, at least 4 characters) and wavelength (one
// decimal, at least 5) forms, weights as the float the record stores.
INSTANTIATE_TEST_SUITE_P(Values, ReportFixedTable,
                         ::testing::Values(FixedCase{12.5f, 2, 4, "12.50"}, FixedCase{5.0f, 2, 4, "5.00"},
                                           FixedCase{0.0f, 2, 4, "0.00"}, FixedCase{-0.0f, 2, 4, "0.00"},
                                           FixedCase{0.125f, 2, 4, "0.13"},
                                           // 0.005f is 0.004999999888...: below the half.
                                           FixedCase{0.005f, 2, 4, "0.00"}, FixedCase{1.005f, 2, 4, "1.00"},
                                           FixedCase{1.375f, 2, 4, "1.38"}, FixedCase{-1.375f, 2, 4, "-1.38"},
                                           FixedCase{9.995f, 2, 4, "9.99"},
                                           FixedCase{99.995f, 2, 4, "100.00"},
                                           FixedCase{1234.5678f, 2, 4, "1234.57"},
                                           FixedCase{200.0, 1, 5, "200.0"}, FixedCase{200.5, 1, 5, "200.5"},
                                           FixedCase{800.0, 1, 5, "800.0"}, FixedCase{7.25, 1, 5, "  7.3"},
                                           // Carry out of every digit, and the double just below that half.
                                           FixedCase{9.99999999951, 9, 1, "10.000000000"},
                                           FixedCase{9.9999999995, 9, 1, "9.999999999"}));

} // namespace
} // namespace orvane
