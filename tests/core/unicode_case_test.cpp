// SPDX-License-Identifier: GPL-3.0-or-later
// The full Unicode upper case of UTF-8 texts, and what it does with bytes
// that are not UTF-8.

#include "unicode_case.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

std::string utf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

struct CaseRow {
    const char* name;
    std::u32string in;
    std::u32string out;
};

std::string rowName(const ::testing::TestParamInfo<CaseRow>& info) {
    return info.param.name;
}

class UpperCaseOfText : public ::testing::TestWithParam<CaseRow> {};
TEST_P(UpperCaseOfText, FollowsTheFullMapping) {
    EXPECT_EQ(ToUpperCase(utf8(GetParam().in)), utf8(GetParam().out));
}
INSTANTIATE_TEST_SUITE_P(
    Letters, UpperCaseOfText,
    ::testing::Values(CaseRow{"Ascii", U"chem-1a_b.c", U"CHEM-1A_B.C"},
                      CaseRow{"Latin1", U"m\u00fcller \u00e9t\u00e9 \u00ff",
                              U"M\u00dcLLER \u00c9T\u00c9 \u0178"},
                      CaseRow{"LatinExtendedB", U"\u01ce\u01c6\u0180", U"\u01cd\u01c4\u0243"},
                      CaseRow{"TitlecaseDigraph", U"\u01c5", U"\u01c4"},
                      CaseRow{"Armenian", U"\u0561\u0562\u0563", U"\u0531\u0532\u0533"},
                      CaseRow{"ArmenianLigatureBecomesTwo", U"\u0587", U"\u0535\u0552"},
                      CaseRow{"Georgian", U"\u10d0", U"\u1c90"}, CaseRow{"Cherokee", U"\uab70", U"\u13a0"},
                      CaseRow{"Fullwidth", U"\uff41\uff5a", U"\uff21\uff3a"},
                      CaseRow{"FourByteDeseret", U"\U00010428x", U"\U00010400X"},
                      CaseRow{"SharpSBecomesSS", U"stra\u00dfe", U"STRASSE"},
                      CaseRow{"LigatureBecomesThree", U"\ufb03", U"FFI"},
                      CaseRow{"GreekDialytikaTonosBecomesThree", U"\u0390", U"\u0399\u0308\u0301"},
                      CaseRow{"GreekFinalSigma", U"\u03b1\u03b2\u03c2", U"\u0391\u0392\u03a3"},
                      CaseRow{"Cyrillic", U"\u0434\u044f\u0451\u04cf", U"\u0414\u042f\u0401\u04c0"},
                      CaseRow{"DotlessIShrinksToOneByte", U"\u0131", U"I"},
                      CaseRow{"NoLanguageRules", U"i\u0130", U"I\u0130"},
                      CaseRow{"CircledLetter", U"\u24d0", U"\u24b6"},
                      CaseRow{"NotLettersStay", U"\u20ac 12 \u00f7 \u4e2d \U0001F600",
                              U"\u20ac 12 \u00f7 \u4e2d \U0001F600"},
                      CaseRow{"Empty", U"", U""}),
    rowName);

struct ByteRow {
    const char* name;
    std::string in;
    std::string out;
};

std::string byteRowName(const ::testing::TestParamInfo<ByteRow>& info) {
    return info.param.name;
}

class UpperCaseOfBytes : public ::testing::TestWithParam<ByteRow> {};
TEST_P(UpperCaseOfBytes, KeepsWhatIsNotUtf8) {
    EXPECT_EQ(ToUpperCase(GetParam().in), GetParam().out);
}
INSTANTIATE_TEST_SUITE_P(Broken, UpperCaseOfBytes,
                         ::testing::Values(ByteRow{"TruncatedAtTheEnd", "a\xC3", "A\xC3"},
                                           ByteRow{"TruncatedFourBytes", "\xF0\x90\x90", "\xF0\x90\x90"},
                                           ByteRow{"LoneContinuation",
                                                   "\x80"
                                                   "b",
                                                   "\x80"
                                                   "B"},
                                           ByteRow{"Overlong", "\xC1\xA1", "\xC1\xA1"},
                                           ByteRow{"OverlongThreeBytes", "\xE0\x81\xA1", "\xE0\x81\xA1"},
                                           ByteRow{"Surrogate", "\xED\xA0\x80z", "\xED\xA0\x80Z"},
                                           ByteRow{"BeyondUnicode", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
                                           ByteRow{"LeadWithoutContinuation",
                                                   "\xC3"
                                                   "a\xC3\xA4",
                                                   "\xC3"
                                                   "A\xC3\x84"},
                                           ByteRow{"ZeroByte", std::string("a\0b", 3),
                                                   std::string("A\0B", 3)}),
                         byteRowName);

// Every code point through the text function: the same as its own mapping,
// and upper case again gives the same (nothing is left half converted).
TEST(UpperCase, EveryCodePointAgreesWithItsMappingAndIsStable) {
    int changed = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::u32string upper = UpperCaseOf(c);
        ASSERT_FALSE(upper.empty());
        ASSERT_LE(upper.size(), 3u);
        const std::string text = ToUpperCase(utf8(std::u32string(1, c)));
        ASSERT_EQ(text, utf8(upper)) << std::hex << static_cast<unsigned long>(c);
        ASSERT_EQ(ToUpperCase(text), text) << std::hex << static_cast<unsigned long>(c);
        changed += upper != std::u32string(1, c) ? 1 : 0;
    }
    EXPECT_GT(changed, 1400); // the whole table, not a few scripts
}

TEST(UpperCase, NamesItsUnicodeVersion) {
    EXPECT_EQ(UpperCaseUnicodeVersion().substr(0, 3), "14.");
}

} // namespace
} // namespace orvane
