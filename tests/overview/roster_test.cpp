// SPDX-License-Identifier: GPL-3.0-or-later
// Class rosters: which rows become sessions and which are refused, and why.

#include "roster.h"
#include "session_fixtures.h"
#include "text_safety.h"

#include <gtest/gtest.h>
#include <regex>

namespace orvane {
namespace {

// Parses roster texts held as literals and compares the resulting sessions and refusals, one by
// one, with the expected ones. Rows are identified by their line in the file, so one text can show
// a row kept and its neighbour refused. A second table checks the separator and encoding that the
// parser reports. The remaining tests cover the conversion from Windows-1252 and the generated
// passwords, where a counting byte source makes the drawn text predictable.
struct Good {
    int line;
    std::string reference, names, password;
    bool passwordGiven;
};
// The part is searched for within the message, so a case pins the telling words and leaves the
// rest of the sentence free.
struct Bad {
    int line;
    std::string messagePart;
};
// Both lists stand in file order, because the test pairs them with the parser's results by index.
// The name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits or underscores.
struct RosterCase {
    const char* name;
    std::string csv;
    std::vector<Good> good;
    std::vector<Bad> bad;
};

class RosterParsing : public ::testing::TestWithParam<RosterCase> {};

TEST_P(RosterParsing, KeepsGoodRowsAndNamesBadOnes) {
    const Roster roster = ParseRoster(GetParam().csv);
    // A wrong count ends the test here; going on would index past the end of the shorter list.
    ASSERT_EQ(roster.entries.size(), GetParam().good.size());
    for (std::size_t i = 0; i < roster.entries.size(); ++i) {
        const RosterEntry& got = roster.entries[i];
        const Good& want = GetParam().good[i];
        EXPECT_EQ(got.line, want.line) << "entry " << i;
        EXPECT_EQ(got.header.SessionReference, want.reference) << "entry " << i;
        EXPECT_EQ(got.header.StudentNames, want.names) << "entry " << i;
        EXPECT_EQ(got.header.Password, want.password) << "entry " << i;
        // The flag is checked apart from the text: an empty third field, as in the quoted "B2" row
        // that ends in a comma, counts as no password given.
        EXPECT_EQ(got.passwordGiven, want.passwordGiven) << "entry " << i;
    }
    ASSERT_EQ(roster.problems.size(), GetParam().bad.size());
    for (std::size_t i = 0; i < roster.problems.size(); ++i) {
        EXPECT_EQ(roster.problems[i].line, GetParam().bad[i].line) << roster.problems[i].message;
        EXPECT_NE(roster.problems[i].message.find(GetParam().bad[i].messagePart), std::string::npos)
            << roster.problems[i].message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RosterParsing,
    ::testing::Values(
        RosterCase{"HeaderSkippedReferencesUpperCased",
                   "Reference,Student names,Password\nchem-01,Ann Lee,tulip\nchem-02,Bob Roe\n",
                   {{2, "CHEM-01", "Ann Lee", "tulip", true}, {3, "CHEM-02", "Bob Roe", "", false}},
                   {}},
        RosterCase{"CrLfBomBlankAndCommentLines",
                   "\xEF\xBB\xBF# group A\r\n\r\nA1,Ann\r\n  \r\nA2 , Bob , pw \r\n",
                   {{3, "A1", "Ann", "", false}, {5, "A2", "Bob", "pw", true}},
                   {}},
        RosterCase{"QuotedCommasQuotesAndBlanks",
                   "\"B1\",\"Lee, Ann\",\" p w \"\n\"B2\",\"Sam \"\"Red\"\" Roe\",\n",
                   {{1, "B1", "Lee, Ann", " p w ", true}, {2, "B2", "Sam \"Red\" Roe", "", false}},
                   {}},
        RosterCase{"SpreadsheetTrailingCommas", "C1,Ann,,,\n", {{1, "C1", "Ann", "", false}}, {}},
        RosterCase{"NoLineEndAtTheEnd", "D1,Ann", {{1, "D1", "Ann", "", false}}, {}},
        RosterCase{"EmptyNamesAllowed", "E1,\n", {{1, "E1", "", "", false}}, {}},
        RosterCase{"NotPlainFileNames",
                   ",Ann\n..,Bob\nA/B,Cy\nC:X,Di\nA\\B,Ed\n",
                   {},
                   {{1, "Invalid filename."},
                    {2, "Invalid filename."},
                    {3, "Invalid filename."},
                    {4, "Invalid filename."},
                    {5, "Invalid filename."}}},
        RosterCase{
            "WrongFieldCounts", "F1\nF2,Ann,pw,extra\n", {}, {{1, "found 1 field"}, {2, "found 4 fields"}}},
        RosterCase{
            "TooLongForTheFile",
            std::string(33, 'R') + ",Ann\nG2," + std::string(33, 'n') + "\nG3,Ann," + std::string(33, 'p') +
                "\n",
            {},
            {{1, "reference is 33 bytes"}, {2, "student names is 33 bytes"}, {3, "password is 33 bytes"}}},
        RosterCase{"DuplicateAfterUpperCase",
                   "h1,Ann\nH1,Bob\n",
                   {{1, "H1", "Ann", "", false}},
                   {{2, "already used on line 1"}}},
        // With a byte-order mark the file says it is UTF-8: a stray byte is refused.
        RosterCase{"NotUtf8AfterByteOrderMark", "\xEF\xBB\xBFI1,M\xFCller\n", {}, {{1, "not UTF-8"}}},
        // Without one, a file that is not UTF-8 is a Windows-1252 spreadsheet's.
        RosterCase{"Windows1252Names",
                   "I1,M\xFCller\nI2,Fran\xE7ois \x8Cuvre\nI3,Ren\xE9"
                   "e \x80\n",
                   {{1, "I1", "M\xC3\xBCller", "", false},
                    {2, "I2", "Fran\xC3\xA7ois \xC5\x92uvre", "", false},
                    {3, "I3",
                     "Ren\xC3\xA9"
                     "e \xE2\x82\xAC",
                     "", false}},
                   {}},
        // The code page leaves 0x81 undefined: a control character, refused.
        RosterCase{"Windows1252UndefinedByte", "I4,Ann\x81\n", {}, {{1, "control"}}},
        RosterCase{"SemicolonSeparated",
                   "Reference;Student names;Password\nS1;Lee, Ann;pw\nS2;\"Roe; Bob\"\n",
                   {{2, "S1", "Lee, Ann", "pw", true}, {3, "S2", "Roe; Bob", "", false}},
                   {}},
        RosterCase{"SemicolonsAfterCommentAndBlankLines",
                   "# group B, second year\n\nS3;Cy\nS4;Di;x\n",
                   {{3, "S3", "Cy", "", false}, {4, "S4", "Di", "x", true}},
                   {}},
        RosterCase{
            "CommaFileWithSemicolonInQuotes", "T1,\"Ann; Bob\"\n", {{1, "T1", "Ann; Bob", "", false}}, {}},
        RosterCase{"SpreadsheetSeparatorLine",
                   "sep=;\r\nU1;Ann, Bob, Cy, Di\r\nU2\r\n",
                   {{2, "U1", "Ann, Bob, Cy, Di", "", false}},
                   {{3, "found 1 field"}}},
        RosterCase{"SemicolonWindows1252WithTrailingSeparators",
                   "V1;J\xF6rg;;\r\n",
                   {{1, "V1", "J\xC3\xB6rg", "", false}},
                   {}},
        RosterCase{"LineBreakInsideQuotes",
                   "J1,\"Ann\nLee\"\nJ2,Bob\n",
                   {{3, "J2", "Bob", "", false}},
                   {{1, "control characters"}}},
        RosterCase{"TextAfterClosingQuote", "K1,\"Ann\" Lee\n", {}, {{1, "after a closing quote"}}},
        RosterCase{"UnclosedQuote", "L1,Ann\nL2,\"Bob\n", {{1, "L1", "Ann", "", false}}, {{2, "not closed"}}},
        // Split at "," the row would make a session "LAB-01;SURNAME" with
        // the password "Other"; nothing in the file says which split is meant.
        RosterCase{
            "RowReadingTwoWaysIsRefused",
            "LAB-01;Surname, Given, Other\n",
            {},
            {{1, "reads two ways: reference \"LAB-01;SURNAME\" split at \",\", \"LAB-01\" split at \";\""}}},
        RosterCase{"CommaFileRowReadingTwoWaysIsRefused",
                   "\n# one group\nT2,Ann; Bob\n",
                   {},
                   {{3, "reference \"T2\" split at \",\", \"T2,ANN\" split at \";\""}}},
        RosterCase{"OtherSemicolonRowsSettleIt",
                   "LAB-01;Surname, Given, Other\nLAB-02;Doe\n",
                   {{1, "LAB-01", "Surname, Given, Other", "", false}, {2, "LAB-02", "Doe", "", false}},
                   {}},
        RosterCase{"OtherCommaRowsSettleIt",
                   "T2,Ann; Bob\nT3,Cy\n",
                   {{1, "T2", "Ann; Bob", "", false}, {2, "T3", "Cy", "", false}},
                   {}},
        RosterCase{"HeadingSettlesIt",
                   "Reference;Student names\nLAB-01;Surname, Given\n",
                   {{2, "LAB-01", "Surname, Given", "", false}},
                   {}},
        RosterCase{"SeparatorLineSettlesIt",
                   "sep=,\nLAB-01;Surname, Given, Other\n",
                   {{2, "LAB-01;SURNAME", "Given", "Other", true}},
                   {}},
        // Rows that read only one way each, but not the same way: the
        // ambiguous one among them is still refused.
        RosterCase{"ConflictingRowsSettleNothing",
                   "A1,Ann\nA2;Bob\nA3;Lee, Cy\n",
                   {{1, "A1", "Ann", "", false}},
                   {{2, "found 1 field"}, {3, "reads two ways"}}},
        RosterCase{"GoodAndBadMixed",
                   "reference,names\nM1,Ann\nM/2,Bob\nM3,Cy,x\nM1,Di\n",
                   {{2, "M1", "Ann", "", false}, {4, "M3", "Cy", "x", true}},
                   {{3, "Invalid filename."}, {5, "already used on line 2"}}}),
    [](const ::testing::TestParamInfo<RosterCase>& info) { return std::string(info.param.name); });

struct RosterFormCase {
    const char* name;
    std::string csv;
    char separator;
    RosterEncoding encoding;
};

class RosterForm : public ::testing::TestWithParam<RosterFormCase> {};

// Separator and encoding are results of their own, reported even for an empty text, where they
// fall back to a comma and UTF-8.
TEST_P(RosterForm, IsToldForThePreview) {
    const Roster roster = ParseRoster(GetParam().csv);
    EXPECT_EQ(roster.separator, GetParam().separator);
    EXPECT_EQ(roster.encoding, GetParam().encoding);
}

// Byte C9 followed by "m" is no UTF-8 sequence, so "SemicolonLatin" is taken as Windows-1252; C3
// 89 is the same letter in valid UTF-8. The byte-order mark is a literal of its own because the
// "A" after it is a hex digit and would otherwise be read as part of the \xBF escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, RosterForm,
    ::testing::Values(RosterFormCase{"Comma", "A,B\n", ',', RosterEncoding::Utf8},
                      RosterFormCase{"Semicolon", "A;B\n", ';', RosterEncoding::Utf8},
                      RosterFormCase{"SemicolonLatin", "A;\xC9mile\n", ';', RosterEncoding::Windows1252},
                      RosterFormCase{"Utf8WithBom",
                                     "\xEF\xBB\xBF"
                                     "A;\xC3\x89mile\n",
                                     ';', RosterEncoding::Utf8},
                      RosterFormCase{"Empty", "", ',', RosterEncoding::Utf8}),
    [](const ::testing::TestParamInfo<RosterFormCase>& info) { return std::string(info.param.name); });

TEST(Windows1252, EveryByteBecomesValidUtf8) {
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string text = Windows1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(text));
    // One byte may grow to three or two: 80 is the euro sign U+20AC, 9F is U+0178 and FF is
    // U+00FF. The range 80 to 9F needs a table, since there the code page differs from Latin-1.
    EXPECT_EQ(Windows1252ToUtf8("\x80\x9F\xFF"), "\xE2\x82\xAC\xC5\xB8\xC3\xBF");
}

TEST(ReadablePassword, HasTwoGroupsOfFourWithoutLookAlikes) {
    testing::CountingBytes bytes;
    // The classes leave out "l", "o", "0" and "1", which leaves 24 letters and 8 digits. With 32
    // characters, 256 byte values divide evenly, 8 to a character, so none need be favoured.
    const std::regex form("[a-km-np-z2-9]{4}-[a-km-np-z2-9]{4}");
    std::string seen;
    for (int i = 0; i < 64; ++i) { // every byte value 0..255 once per 32 draws
        // std::ref hands over the one source instead of a copy, so the count can run on from one
        // password to the next.
        const std::string password = GenerateReadablePassword(std::ref(bytes));
        EXPECT_TRUE(std::regex_match(password, form)) << password;
        seen += password;
    }
    // The form check alone would pass a generator that never reaches part of the alphabet, so each
    // of the 32 characters must have turned up at least once.
    for (const char c : std::string("abcdefghijkmnpqrstuvwxyz23456789"))
        EXPECT_NE(seen.find(c), std::string::npos) << "never drawn: " << c;
}

TEST(ReadablePassword, FillsOnlyTheRowsWithoutOne) {
    Roster roster = ParseRoster("N1,Ann,given\nN2,Bob\nN3,Cy\n");
    testing::CountingBytes bytes;
    FillMissingPasswords(roster, std::ref(bytes));
    EXPECT_EQ(roster.entries[0].header.Password, "given");
    // The count starts at the first letter here, which shows that the row with a given password
    // drew no bytes. The next row goes on at "i" and skips "l", giving "ijkm-npqr".
    EXPECT_EQ(roster.entries[1].header.Password, "abcd-efgh");
    EXPECT_EQ(roster.entries[2].header.Password, "ijkm-npqr");
}

} // namespace
} // namespace orvane
