// SPDX-License-Identifier: GPL-3.0-or-later
// New sessions as the supervisor screen and the tool make them: the texts as
// stored, the session file and the text record.

#include "file_contents.h"
#include "password.h"
#include "scratch_folders.h"
#include "session_creation.h"
#include "session_file.h"
#include "whole_file.h"

#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {
namespace {

using testing::FileMode;
using testing::ReadText;
using testing::WorkingFolder;
using testing::WriteText;

// Runs session texts from raw bytes to stored form: upper-casing, cutting to 32 bytes without
// splitting a UTF-8 character, and dropping an incomplete last character for display. Those three
// share one table type of name, input and expected output. The later tests put a header through
// the text record and the session file, then read the result back from disk to compare contents,
// size and permission bits. Tests that touch the disk work in a temporary folder made first in the
// test.
struct TextCase {
    const char* name;
    std::string in;
    std::string out;
};

// GoogleTest builds the test name from this, so a case name must be unique in its suite and use
// only letters, digits and underscores.
std::string printName(const ::testing::TestParamInfo<TextCase>& info) {
    return info.param.name;
}

class UpperCase : public ::testing::TestWithParam<TextCase> {};
TEST_P(UpperCase, TurnsLettersOnly) {
    EXPECT_EQ(UpperCaseLetters(GetParam().in), GetParam().out);
}
// Expected bytes follow UTF-8: ü is C3 BC and Ü is C3 9C, but ÿ (C3 BF) moves to another lead byte
// as Ÿ (C5 B8), and the final sigma CF 82 becomes the ordinary capital CE A3. The division sign
// sits among the lower-case Latin-1 letters yet has no capital. Some literals are split because a
// following d or a would otherwise be read as another hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpperCase,
    ::testing::Values(
        TextCase{"Ascii", "chem-1a_b.c", "CHEM-1A_B.C"}, TextCase{"AlreadyUpper", "ABC 123", "ABC 123"},
        TextCase{"Latin1", "m\xC3\xBCller \xC3\xA9t\xC3\xA9", "M\xC3\x9CLLER \xC3\x89T\xC3\x89"},
        TextCase{"DivisionSignStays", "\xC3\xB7", "\xC3\xB7"}, TextCase{"YDiaeresis", "\xC3\xBF", "\xC5\xB8"},
        TextCase{"LatinExtendedA",
                 "\xC5\x82\xC3\xB3"
                 "d\xC5\xBA",
                 "\xC5\x81\xC3\x93"
                 "D\xC5\xB9"},
        TextCase{"Greek", "\xCE\xB1\xCE\xB2\xCF\x82", "\xCE\x91\xCE\x92\xCE\xA3"},
        TextCase{"Cyrillic", "\xD0\xB4\xD1\x8F\xD1\x91", "\xD0\x94\xD0\xAF\xD0\x81"},
        TextCase{"ThreeByteCharactersStay",
                 "\xE2\x82\xAC"
                 "a",
                 "\xE2\x82\xAC"
                 "A"},
        TextCase{"BrokenBytesStay", "a\xC3", "A\xC3"}),
    printName);

class WholeCharacterCut : public ::testing::TestWithParam<TextCase> {};
// The limit counts bytes, not characters. With 31 letters before É, the character would fill bytes
// 32 and 33, so it goes entirely and 31 bytes remain; with 30 letters it ends exactly at 32 and
// stays.
TEST_P(WholeCharacterCut, KeepsAtMost32BytesOfWholeCharacters) {
    const std::string cut = CutWholeCharacters(GetParam().in);
    EXPECT_EQ(cut, GetParam().out);
    EXPECT_LE(cut.size(), 32u);
}
INSTANTIATE_TEST_SUITE_P(Cases, WholeCharacterCut,
                         ::testing::Values(TextCase{"Short", "ABC", "ABC"},
                                           TextCase{"Exactly32", std::string(32, 'A'), std::string(32, 'A')},
                                           TextCase{"FortyAscii", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD",
                                                    "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"},
                                           TextCase{"TwoByteAcross",
                                                    std::string(31, 'A') + "\xC3\x89"
                                                                           "B",
                                                    std::string(31, 'A')},
                                           TextCase{"TwoByteEndsAt32",
                                                    std::string(30, 'A') + "\xC3\x89"
                                                                           "B",
                                                    std::string(30, 'A') + "\xC3\x89"},
                                           TextCase{"FourByteAcross",
                                                    std::string(30, 'A') + "\xF0\x9F\x98\x80",
                                                    std::string(30, 'A')}),
                         printName);

class BrokenTail : public ::testing::TestWithParam<TextCase> {};
// Only an unfinished character at the end goes: after "Mü", "ll" and a lone C3, the C3 is removed
// while the complete ü earlier in the text is kept. Four-byte characters need all four bytes, so
// F0 9F 98 alone is dropped.
TEST_P(BrokenTail, IsDroppedForDisplay) {
    EXPECT_EQ(DropBrokenTail(GetParam().in), GetParam().out);
}
INSTANTIATE_TEST_SUITE_P(Cases, BrokenTail,
                         ::testing::Values(TextCase{"Ascii", "ANN", "ANN"}, TextCase{"Empty", "", ""},
                                           TextCase{"WholeTwoByte", "M\xC3\xBC", "M\xC3\xBC"},
                                           TextCase{"HalfTwoByte",
                                                    "M\xC3\xBC"
                                                    "ll\xC3",
                                                    "M\xC3\xBC"
                                                    "ll"},
                                           TextCase{"TwoThirdsOfThreeByte", "A\xE2\x82", "A"},
                                           TextCase{"ThreeQuartersOfFourByte", "A\xF0\x9F\x98", "A"},
                                           TextCase{"WholeFourByte", "A\xF0\x9F\x98\x80",
                                                    "A\xF0\x9F\x98\x80"}),
                         printName);

// Each of the three texts has its own 32-byte limit. The names are 31 letters plus a two-byte é,
// 33 bytes in all, so the result is 31 bytes long and not 32.
TEST(StoredSessionHeader, CutsEachTextToWholeCharacters) {
    const NewSessionHeader header = StoredSessionHeader(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD", std::string(40, 'p'), std::string(31, 'n') + "\xC3\xA9");
    EXPECT_EQ(header.SessionReference, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    EXPECT_EQ(header.Password, std::string(32, 'p'));
    EXPECT_EQ(header.StudentNames, std::string(31, 'n'));
}

// Labels are padded to 18 characters before the colon, the longest being "Session reference" with
// 17 and one space. Lines end in CR LF, and the blank second and last lines count towards the six.
TEST(SessionTextRecord, IsSixLinesWithAlignedLabels) {
    EXPECT_EQ(SessionTextRecord({"CHEM-01", "tulip", "Ann Lee"}), "Brenvale - Orvane 3\r\n"
                                                                  "\r\n"
                                                                  "Session reference : CHEM-01\r\n"
                                                                  "Password          : tulip\r\n"
                                                                  "Student names     : Ann Lee\r\n"
                                                                  "\r\n");
}

TEST(SessionTextRecord, IsWrittenReadableByItsOwnerOnlyAndReplacesAnOldOne) {
    WorkingFolder folder;
    const auto file = SessionsFolder() / "CHEM-01.txt";
    // The old text is there to be overwritten and the mode is opened to 0644 on purpose: a mode
    // passed when opening a file takes effect only if the file is created, so an existing one
    // needs its permissions tightened separately.
    WriteText(file, "old and longer text from another day\r\n");
    ::chmod(file.c_str(), 0644);
    ASSERT_TRUE(WriteSessionTextRecord(SessionsFolder(), {"CHEM-01", "", "Ann"}));
    EXPECT_EQ(ReadText(file), SessionTextRecord({"CHEM-01", "", "Ann"}));
    EXPECT_EQ(FileMode(file), 0600u);
}

TEST(SessionTextRecord, RefusesAReferenceThatIsNoPlainFileName) {
    WorkingFolder folder;
    EXPECT_FALSE(WriteSessionTextRecord(SessionsFolder(), {"../X", "", ""}));
    // The reference "../X" would lead out of the sessions folder to its parent, so that is where a
    // stray file would show up.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "X.txt"));
}

TEST(CreateSessionFile, WritesAnEmptySessionWithTheHeader) {
    WorkingFolder folder;
    ASSERT_TRUE(CreateSessionFile(SessionsFolder(), {"CHEM-01", "tulip", "Ann Lee"}));
    const std::string image = ReadText(SessionsFolder() / "CHEM-01.tvr");
    ASSERT_EQ(image.size(), kSessionFileSize);

    // The record carries two spectra of 1201 floats for each of 250 measurements, about 2.4 MB, so
    // it is held on the heap.
    auto loaded = std::make_unique<SessionRecord>();
    ASSERT_TRUE(LoadSessionFile(SessionsFolder(), "CHEM-01", *loaded));
    // The field read back is not the typed password but a salted form of it, so it can be checked
    // only through PasswordAccepted, not by comparing texts.
    EXPECT_TRUE(PasswordAccepted(loaded->SessionPassword, "tulip"));
    EXPECT_FALSE(PasswordAccepted(loaded->SessionPassword, ""));

    // Byte for byte a reset record with this header.
    auto expected = std::make_unique<SessionRecord>();
    ResetSession(*expected);
    expected->ProductTag = kProductTag;
    expected->SessionReference = "CHEM-01";
    expected->SessionPassword = loaded->SessionPassword; // salted: taken from the file
    expected->StudentNames = "Ann Lee";
    std::string expectedImage(kSessionFileSize, '\0');
    WriteSessionImage(*expected, reinterpret_cast<std::uint8_t*>(expectedImage.data()));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two images of over 2 MB each.
    EXPECT_TRUE(image == expectedImage);
}

TEST(SessionFileExists, SeesAnyFileOfThatName) {
    WorkingFolder folder;
    EXPECT_FALSE(SessionFileExists(SessionsFolder(), "A"));
    // Five bytes are far too few for a session, yet the name counts as taken: existence is decided
    // without looking at the content.
    WriteText(SessionsFolder() / "A.tvr", "short");
    EXPECT_TRUE(SessionFileExists(SessionsFolder(), "A"));
}

TEST(PrivateFolder, IsMadeForItsOwnerAloneAndNeverThroughALink) {
    WorkingFolder folder;
    const std::filesystem::path records = folder.path() / "home" / "Orvane3 text records";
    // Zero means success here, and any other value is a failure.
    EXPECT_EQ(MakeOwnerOnlyFolder(records), 0);
    EXPECT_EQ(FileMode(records), 0700u);
    // One opened to others is closed again.
    ::chmod(records.c_str(), 0755);
    EXPECT_EQ(MakeOwnerOnlyFolder(records), 0);
    EXPECT_EQ(FileMode(records), 0700u);
    // A link in its place is refused, and its target keeps its mode.
    const std::filesystem::path open = folder.path() / "open";
    std::filesystem::create_directory(open);
    ::chmod(open.c_str(), 0755);
    const std::filesystem::path planted = folder.path() / "home" / "planted";
    // Must succeed before going on: with no link in place, the call below would meet an ordinary
    // path and prove nothing.
    ASSERT_EQ(::symlink(open.c_str(), planted.c_str()), 0);
    EXPECT_NE(MakeOwnerOnlyFolder(planted), 0);
    // chmod follows links, so a mode change made through the link would show up here as 0700.
    EXPECT_EQ(FileMode(open), 0755u);
}

} // namespace
} // namespace orvane
