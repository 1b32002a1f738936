// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_safety.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

struct TextCase {
    const char* name;
    std::string text;
    std::string expected;
};

std::string caseName(const ::testing::TestParamInfo<TextCase>& info) {
    return info.param.name;
}

class VisibleTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(VisibleTexts, ShowWhatHidesAndKeepTheRest) {
    EXPECT_EQ(VisibleText(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VisibleTexts,
    ::testing::Values(
        TextCase{"Plain", "CHEM-01.tvr", "CHEM-01.tvr"}, TextCase{"Empty", "", ""},
        TextCase{"Umlaut", "M\xC3\xBCller", "M\xC3\xBCller"}, TextCase{"BackslashStays", "a\\x1b", "a\\x1b"},
        // Persian with a zero-width non-joiner, an emoji with its presentation selector.
        TextCase{"JoinersStay", "\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xAE\xD9\x88\xD8\xA7\xD9\x87\xD9\x85",
                 "\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xAE\xD9\x88\xD8\xA7\xD9\x87\xD9\x85"},
        TextCase{"EmojiStays", "\xE2\x9D\xA4\xEF\xB8\x8F", "\xE2\x9D\xA4\xEF\xB8\x8F"},
        TextCase{"ClearScreen", "\x1b[2J\x1b[HAll sessions OK", "\\x1b[2J\\x1b[HAll sessions OK"},
        TextCase{"WindowTitle", "\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        TextCase{"LineBreaks", "a\tb\nc\rd", "a\\tb\\nc\\rd"}, TextCase{"Delete", "a\x7f", "a\\x7f"},
        TextCase{"Nul", std::string("a\0b", 3), "a\\x00b"},
        TextCase{"C1Introducer",
                 "\xC2\x9B"
                 "31m",
                 "<U+009B>31m"},
        TextCase{"RightToLeftOverride", "S4\xE2\x80\xAErvt.1", "S4<U+202E>rvt.1"},
        TextCase{"Isolate", "\xE2\x81\xA7x\xE2\x81\xA9", "<U+2067>x<U+2069>"},
        TextCase{"LineSeparator", "a\xE2\x80\xA8", "a<U+2028>"},
        TextCase{"ZeroWidthSpace", "AN\xE2\x80\x8BN", "AN<U+200B>N"},
        TextCase{"ByteOrderMark",
                 "\xEF\xBB\xBF"
                 "ANN",
                 "<U+FEFF>ANN"},
        TextCase{"SoftHyphen", "AN\xC2\xADN", "AN<U+00AD>N"},
        TextCase{"TagCharacter", "A\xF3\xA0\x81\x81", "A<U+E0041>"}, TextCase{"NotUtf8", "a\xFF", "a\\xff"},
        TextCase{"CutCharacter", "a\xE2\x80", "a\\xe2\\x80"}, TextCase{"Overlong", "\xC0\xAF", "\\xc0\\xaf"}),
    caseName);

// Whatever a file's name holds, what is shown is UTF-8 in which no character
// acts on the terminal or the layout.
TEST(VisibleText, NoCodePointOrByteGetsThroughUnseen) {
    const auto utf8 = [](char32_t c) {
        std::string s;
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (c >> 18));
            s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
        return s;
    };
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::string shown = VisibleText(utf8(c));
        ASSERT_EQ(SessionTextProblem(shown), "") << "U+" << std::hex << static_cast<unsigned>(c);
        if (IsInvisibleCharacter(c)) {
            ASSERT_NE(shown, utf8(c)) << "U+" << std::hex << static_cast<unsigned>(c);
        }
    }
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        ASSERT_EQ(SessionTextProblem(VisibleText(std::string(1, static_cast<char>(byte)))), "") << byte;
}

TEST(VisibleText, NamesThatDifferOnlyUnseenLookDifferent) {
    const std::string names[] = {"ANN",
                                 "AN\xE2\x80\x8BN",
                                 "ANN\xE2\x80\xAE",
                                 "\xE2\x80\x8E"
                                 "ANN",
                                 "ANN\xEF\xBB\xBF",
                                 "ANN\x1b"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        for (std::size_t k = i + 1; k < std::size(names); ++k)
            EXPECT_NE(VisibleText(names[i]), VisibleText(names[k])) << i << " " << k;
}

class FormulaSafeTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(FormulaSafeTexts, NoCellStartsAFormula) {
    EXPECT_EQ(FormulaSafeText(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaSafeTexts,
    ::testing::Values(TextCase{"Plain", "Ann Lee", "Ann Lee"}, TextCase{"Empty", "", ""},
                      TextCase{"CommaAndSpace", "Lee, Ann", "Lee, Ann"},
                      TextCase{"SignsInside", "a=b 1-2 x+y a@b", "a=b 1-2 x+y a@b"},
                      TextCase{"Equals", "=1+2", "'=1+2"}, TextCase{"Plus", "+49", "'+49"},
                      TextCase{"Minus", "-", "'-"}, TextCase{"At", "@SUM(A1)", "'@SUM(A1)"},
                      TextCase{"Tab", "\t=1", "'\t'=1"}, TextCase{"Return", "\rx", "'\rx"},
                      TextCase{"AfterSemicolon", "A;=2+3;", "A;'=2+3;"},
                      TextCase{"SessionFile", "S4;=4+4;.tvr", "S4;'=4+4;.tvr"},
                      TextCase{"AfterComma", "x,+1,-2", "x,'+1,'-2"}, TextCase{"AfterTab", "a\t@b", "a\t'@b"},
                      TextCase{"AfterLineBreak", "a\r\n-b\n+c", "a\r\n'-b\n'+c"},
                      TextCase{"Repeated", ";;=", ";;'="}),
    caseName);

} // namespace
} // namespace orvane
