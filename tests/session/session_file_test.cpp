// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_contents.h"
#include "scratch_folders.h"
#include "session_fixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace orvane {
namespace {

using namespace orvane::testing;
namespace Off = SessionOffsets;

// Pins the session file down byte by byte: records are written to an image or a file, and fixed
// offsets are then read to see where each value landed. The load tests damage saved files, by
// length or by value, and check what reaches the record and what leaves it untouched. The save
// tests cover replacement, refused names and folders that cannot be written. Materials and
// measurements count from 1 in the record but from 0 in the file, which the two index helpers
// translate. The program session tests also use the process-wide record, message reporter and
// current folder.
constexpr std::size_t MaterialAt(int m) {
    return static_cast<std::size_t>(m - 1);
}
// Ten measurements per material lie next to each other, so material 3, measurement 7 is entry 2 *
// 10 + 6 = 26, and the last one, 25 and 10, is entry 249.
constexpr std::size_t MeasurementAt(int m, int j) {
    return static_cast<std::size_t>((m - 1) * 10 + (j - 1));
}

TEST(SessionFile, FreshSessionHasTheExactLayoutAndInitialValues) {
    ScratchFolder folder;
    auto record = FreshRecord("CLASS1");
    record->SessionPassword = "";
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *record));
    const auto bytes = ReadBytes(folder.sessions() / "CLASS1.tvr");
    // The second spectrum block starts at 1,210,248 and holds 250 * 1201 floats of 4 bytes,
    // 1,201,000 bytes, which ends at 2,411,248.
    ASSERT_EQ(bytes.size(), 2'411'248u);

    for (std::size_t at = 0; at <= 80; ++at)
        ASSERT_EQ(bytes[at], 0) << at;
    // The four texts start 33 bytes apart: one length byte followed by room for 32 bytes of text.
    EXPECT_EQ(TextAt(bytes, 81), "Tevra - Orvane 1");
    EXPECT_EQ(TextAt(bytes, 114), "CLASS1");
    EXPECT_EQ(TextAt(bytes, 147), "");
    EXPECT_EQ(TextAt(bytes, 180), "Ada Lovelace");
    // Filler bytes: they bring the numbers that follow to 216 and 848, both multiples of four, and
    // must be written as zero.
    for (std::size_t at : {213u, 214u, 215u, 845u, 846u, 847u})
        EXPECT_EQ(bytes[at], 0) << at;
    EXPECT_EQ(I32At(bytes, 216), 1);
    for (int m = 1; m <= 25; ++m) {
        EXPECT_EQ(I32At(bytes, 220 + 4 * MaterialAt(m)), 1);
        EXPECT_EQ(bytes[320 + MaterialAt(m)], 0);
        // Some of these fields are floats, but reading them as integers works because 0.0f has all
        // bits clear; a negative zero would fail.
        for (std::size_t field : {848u, 948u, 1048u, 1148u})
            EXPECT_EQ(I32At(bytes, field + 4 * MaterialAt(m)), 0);
        for (int j = 1; j <= 10; ++j) {
            const std::size_t b = MeasurementAt(m, j);
            EXPECT_EQ(bytes[345 + b], 0);
            EXPECT_EQ(bytes[595 + b], 0);
            for (std::size_t field : {1248u, 2248u, 3248u, 4248u})
                EXPECT_EQ(I32At(bytes, field + 4 * b), 0);
            EXPECT_EQ(I32At(bytes, 5248 + 4 * b), 200);
            EXPECT_EQ(I32At(bytes, 6248 + 4 * b), 800);
            EXPECT_EQ(I32At(bytes, 7248 + 4 * b), 1);
            EXPECT_EQ(I32At(bytes, 8248 + 4 * b), 1);
        }
    }
    for (std::size_t at = 9248; at < 1'210'248; at += 4)
        ASSERT_EQ(I32At(bytes, at), 0) << at;
    // The bytes 00 00 80 3F are 1.0f stored low byte first, the starting transmittance, while
    // absorbance before it starts at zero.
    for (std::size_t at = 1'210'248; at < 2'411'248; at += 4) {
        ASSERT_EQ(bytes[at], 0x00);
        ASSERT_EQ(bytes[at + 1], 0x00);
        ASSERT_EQ(bytes[at + 2], 0x80);
        ASSERT_EQ(bytes[at + 3], 0x3F);
    }
}

// Each field written at one chosen index lands at the offset the layout gives it.
struct PlacedField {
    const char* name;
    // Changes one field of an otherwise fresh record, so the value found at the offset can be tied
    // to that field.
    std::function<void(SessionRecord&)> set;
    std::size_t offset;
    // A double holds any 32-bit integer and any float exactly, so one member serves both kinds of
    // field.
    double expected;
    bool isFloat;
    // Tested before isFloat; a flag takes one byte, and when both are false the field is a 32-bit
    // integer.
    bool isFlag;
};

class SessionFieldPlacement : public ::testing::TestWithParam<PlacedField> {};

TEST_P(SessionFieldPlacement, LandsAtItsOffset) {
    const PlacedField& field = GetParam();
    auto record = FreshRecord();
    field.set(*record);
    std::vector<std::uint8_t> image(kSessionFileSize);
    WriteSessionImage(*record, image.data());
    if (field.isFlag)
        EXPECT_EQ(image[field.offset], 1);
    else if (field.isFloat)
        EXPECT_EQ(F32At(image, field.offset), static_cast<float>(field.expected));
    else
        EXPECT_EQ(I32At(image, field.offset), static_cast<std::int32_t>(field.expected));

    // The offset check above exercises only the writer. Reading the image and writing it again
    // also catches a reader that takes a field from another place or loses it.
    auto back = std::make_unique<SessionRecord>();
    ASSERT_TRUE(ReadSessionImage(image.data(), image.size(), *back));
    std::vector<std::uint8_t> again(kSessionFileSize);
    WriteSessionImage(*back, again.data());
    EXPECT_EQ(image, again) << "round trip changed the image";
}

// Different values make swapped indices visible: 3 and 7 give entry 26, while 7 and 3 would give
// 62. Being at namespace scope, they can be used in the lambdas below without a capture.
constexpr int m = 3, j = 7, k = 5;
// Equals 26, so absorbance point 5 of this measurement lies at 9248 + 4 * (26 * 1201 + 5) =
// 134,172.
const std::size_t b = MeasurementAt(m, j);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fields, SessionFieldPlacement,
    ::testing::Values(
        PlacedField{"CurrentMaterial", [](SessionRecord& r) { r.CurrentMaterial = 17; }, 216, 17, false, false},
        PlacedField{"CurrentMeasurement", [](SessionRecord& r) { r.CurrentMeasurement[m] = 9; }, 220 + 4 * 2, 9, false, false},
        PlacedField{"StockPrepared", [](SessionRecord& r) { r.StockPrepared[m] = true; }, 320 + 2, 1, false, true},
        PlacedField{"DilutionPrepared", [](SessionRecord& r) { r.DilutionPrepared[m][j] = true; }, 345 + b, 1, false, true},
        PlacedField{"SpectrumMeasured", [](SessionRecord& r) { r.SpectrumMeasured[m][j] = true; }, 595 + b, 1, false, true},
        PlacedField{"StockWeight", [](SessionRecord& r) { r.StockWeight[m] = 12.0f; }, 848 + 8, 12, true, false},
        PlacedField{"StockFlask", [](SessionRecord& r) { r.StockFlask[m] = 4; }, 948 + 8, 4, false, false},
        PlacedField{"StockFill", [](SessionRecord& r) { r.StockFill[m] = 99.0f; }, 1048 + 8, 99, true, false},
        PlacedField{"StockConcentration", [](SessionRecord& r) { r.StockConcentration[m] = 3.0f; }, 1148 + 8, 3, true, false},
        PlacedField{"DilutionPipette", [](SessionRecord& r) { r.DilutionPipette[m][j] = 8; }, 1248 + 4 * b, 8, false, false},
        PlacedField{"DilutionFlask", [](SessionRecord& r) { r.DilutionFlask[m][j] = 5; }, 2248 + 4 * b, 5, false, false},
        PlacedField{"DilutionFill", [](SessionRecord& r) { r.DilutionFill[m][j] = 98.0f; }, 3248 + 4 * b, 98, true, false},
        PlacedField{"DilutionRatio", [](SessionRecord& r) { r.DilutionRatio[m][j] = 2.0f; }, 4248 + 4 * b, 2, true, false},
        PlacedField{"ScanStart", [](SessionRecord& r) { r.ScanStart[m][j] = 250; }, 5248 + 4 * b, 250, false, false},
        PlacedField{"ScanEnd", [](SessionRecord& r) { r.ScanEnd[m][j] = 700; }, 6248 + 4 * b, 700, false, false},
        PlacedField{"ScanSpeed", [](SessionRecord& r) { r.ScanSpeed[m][j] = 3; }, 7248 + 4 * b, 3, false, false},
        PlacedField{"ScanMode", [](SessionRecord& r) { r.ScanMode[m][j] = 2; }, 8248 + 4 * b, 2, false, false},
        PlacedField{"AbsorbanceSpectrum", [](SessionRecord& r) { r.AbsorbanceSpectrum[m][j][k] = 1.5f; },
                    9248 + 4 * (b * 1201 + k), 1.5, true, false},
        PlacedField{"TransmittanceSpectrum", [](SessionRecord& r) { r.TransmittanceSpectrum[m][j][k] = 0.25f; },
                    1'210'248 + 4 * (b * 1201 + k), 0.25, true, false}),
    [](const ::testing::TestParamInfo<PlacedField>& info) { return std::string(info.param.name); });
// clang-format on

TEST(SessionFile, SpectrumValuesLandAtTheirGridPosition) {
    auto record = FreshRecord();
    record->AbsorbanceSpectrum[m][j][k] = 1.5f;
    // The last point of the last measurement: entry 249 * 1201 + 1200 = 300,249 of the block,
    // whose four bytes are the final ones of the image.
    record->TransmittanceSpectrum[25][10][1200] = 0.25f;
    std::vector<std::uint8_t> image(kSessionFileSize);
    WriteSessionImage(*record, image.data());
    EXPECT_EQ(F32At(image, 9248 + 4 * (b * 1201 + k)), 1.5f);
    EXPECT_EQ(F32At(image, 2'411'248 - 4), 0.25f);
}

TEST(SessionFile, TextsAreCutAfter32BytesAndPaddedWithZeros) {
    auto record = FreshRecord(std::string(40, 'R'));
    std::vector<std::uint8_t> image(kSessionFileSize);
    WriteSessionImage(*record, image.data());
    // The length byte gives the stored 32 bytes, not the original 40; a larger count would reach
    // into the next text at 147.
    EXPECT_EQ(image[114], 32);
    EXPECT_EQ(TextAt(image, 114), std::string(32, 'R'));
    EXPECT_EQ(image[180], 12);
    // "Ada Lovelace" takes 12 bytes after its length byte, so 193 to 212 are unused and must be
    // zero.
    for (std::size_t at = 180 + 1 + 12; at < 213; ++at)
        EXPECT_EQ(image[at], 0);
}

TEST(SessionFile, AnyNonZeroFlagByteReadsAsTrue) {
    auto record = FreshRecord();
    std::vector<std::uint8_t> image(kSessionFileSize);
    WriteSessionImage(*record, image.data());
    // Offset 320 is the stock flag of material 1. The writer stores 1 for true, but the reader has
    // to accept other non-zero bytes too.
    image[320] = 0x7F;
    auto back = std::make_unique<SessionRecord>();
    ASSERT_TRUE(ReadSessionImage(image.data(), image.size(), *back));
    EXPECT_TRUE(back->StockPrepared[1]);
}

TEST(SessionLoad, MissingFileLeavesEveryFieldAsItWas) {
    ScratchFolder folder;
    auto record = FreshRecord("KEEP");
    record->StockWeight[4] = 7.0f;
    // A copy taken before the load. Both records are turned into images afterwards, which compares
    // every stored field at once.
    auto before = std::make_unique<SessionRecord>(*record);
    EXPECT_FALSE(LoadSessionFile(folder.sessions(), "NOSUCH", *record));
    std::vector<std::uint8_t> a(kSessionFileSize), b2(kSessionFileSize);
    WriteSessionImage(*record, a.data());
    WriteSessionImage(*before, b2.data());
    EXPECT_EQ(a, b2);
}

TEST(SessionLoad, ShortFileIsNoSessionAndLeavesTheRecord) {
    ScratchFolder folder;
    auto saved = FreshRecord("SHORT");
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *saved));
    auto bytes = ReadBytes(folder.sessions() / "SHORT.tvr");
    // One byte too few is enough for refusal, and the record must keep its earlier reference
    // instead of being partly filled.
    bytes.resize(kSessionFileSize - 1);
    WriteBytes(folder.sessions() / "SHORT.tvr", bytes);

    auto record = FreshRecord("OTHER");
    EXPECT_FALSE(LoadSessionFile(folder.sessions(), "SHORT", *record));
    EXPECT_EQ(record->SessionReference, "OTHER");
}

TEST(SessionLoad, LongerFileLoadsFromItsFirstImage) {
    ScratchFolder folder;
    auto saved = FreshRecord("LONG");
    saved->StockWeight[2] = 42.5f;
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *saved));
    auto bytes = ReadBytes(folder.sessions() / "LONG.tvr");
    // Bytes after the first full image are ignored, so a larger file is still a valid session.
    bytes.insert(bytes.end(), 1000, 0xEE);
    WriteBytes(folder.sessions() / "LONG.tvr", bytes);

    auto record = std::make_unique<SessionRecord>();
    ASSERT_TRUE(LoadSessionFile(folder.sessions(), "LONG", *record));
    EXPECT_EQ(record->SessionReference, "LONG");
    EXPECT_EQ(record->StockWeight[2], 42.5f);
}

TEST(SessionLoad, OutOfRangeValuesComeBackAsInitialValues) {
    ScratchFolder folder;
    auto saved = FreshRecord("BAD");
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *saved));
    auto bytes = ReadBytes(folder.sessions() / "BAD.tvr");
    // Puts the lowest byte first, as the file does: -4 becomes FC FF FF FF. Going through an
    // unsigned value gives the shift a well-defined bit pattern.
    auto putI32 = [&](std::size_t at, std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
    };
    putI32(216, 99);          // CurrentMaterial
    putI32(220, -4);          // CurrentMeasurement[1]
    putI32(948, 6);           // StockFlask[1]
    putI32(1248, 9);          // DilutionPipette[1][1]
    putI32(2248, -1);         // DilutionFlask[1][1]
    putI32(848, 0x7FC00000);  // StockWeight[1] = NaN
    putI32(3248, 0x7F800000); // DilutionFill[1][1] = +inf
    putI32(5248, 900);        // ScanStart[1][1]
    putI32(7248, 0);          // ScanSpeed[1][1]
    putI32(8248, 3);          // ScanMode[1][1]
    // This constant is too large for a signed 32-bit value, but the conversion keeps its bits, so
    // 00 00 80 FF reaches the file.
    putI32(9248, 0xFF800000); // AbsorbanceSpectrum[1][1][0] = -inf
    WriteBytes(folder.sessions() / "BAD.tvr", bytes);

    auto record = std::make_unique<SessionRecord>();
    // Bad values do not make the file unreadable: the load succeeds and each of them is replaced
    // by the value a fresh session has.
    ASSERT_TRUE(LoadSessionFile(folder.sessions(), "BAD", *record));
    EXPECT_EQ(record->CurrentMaterial, 1);
    EXPECT_EQ(record->CurrentMeasurement[1], 1);
    EXPECT_EQ(record->StockFlask[1], 0);
    EXPECT_EQ(record->DilutionPipette[1][1], 0);
    EXPECT_EQ(record->DilutionFlask[1][1], 0);
    EXPECT_EQ(record->StockWeight[1], 0.0f);
    EXPECT_EQ(record->DilutionFill[1][1], 0.0f);
    // 900 lies beyond the scan end of 800. The start returns to 200, and the end, not altered in
    // the file, still reads 800.
    EXPECT_EQ(record->ScanStart[1][1], 200);
    EXPECT_EQ(record->ScanEnd[1][1], 800);
    EXPECT_EQ(record->ScanSpeed[1][1], 1);
    EXPECT_EQ(record->ScanMode[1][1], 1);
    EXPECT_EQ(record->AbsorbanceSpectrum[1][1][0], 0.0f);
}

struct FileNameCase {
    const char* reference;
    bool plain;
};
class PlainFileName : public ::testing::TestWithParam<FileNameCase> {};
TEST_P(PlainFileName, Decides) {
    EXPECT_EQ(IsPlainFileName(GetParam().reference), GetParam().plain);
}
// One dot inside a name is accepted, but two in a row are refused even in the middle, as are both
// kinds of slash, a colon and the empty name. Letters beyond ASCII are allowed.
INSTANTIATE_TEST_SUITE_P(Cases, PlainFileName,
                         ::testing::Values(FileNameCase{"DEMO", true}, FileNameCase{"CLASS 3B", true},
                                           FileNameCase{"A.B", true}, FileNameCase{"", false},
                                           FileNameCase{"..", false}, FileNameCase{"A..B", false},
                                           FileNameCase{"A/B", false}, FileNameCase{"A\\B", false},
                                           FileNameCase{"C:X", false}, FileNameCase{"/etc/passwd", false},
                                           FileNameCase{"ÉLÈVE", true}));

TEST(SessionSave, ReplacesTheOldFileWholeAndLeavesNoTemporaryFile) {
    ScratchFolder folder;
    auto record = FreshRecord("SAVE");
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *record));
    record->StockWeight[1] = 5.0f;
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *record));
    // Counts whatever is left in the folder after two saves under one name; a forgotten temporary
    // file would make it two.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.sessions()))
        ++files;
    EXPECT_EQ(files, 1);
    EXPECT_EQ(F32At(ReadBytes(folder.sessions() / "SAVE.tvr"), 848), 5.0f);
}

TEST(SessionSave, RefusesAReferenceThatIsNoPlainFileName) {
    ScratchFolder folder;
    auto record = FreshRecord("../ESCAPE");
    EXPECT_FALSE(SaveSessionFile(folder.sessions(), *record));
    // "../ESCAPE" would lead to the parent of the sessions folder, so a file written despite the
    // refusal would appear here.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "ESCAPE.tvr"));
}

TEST(ProgramSession, SaveWithoutSessionsFolderReportsAndKeepsTheRecord) {
    ScratchFolder folder;
    std::filesystem::remove_all(folder.sessions());
    // The current folder belongs to the whole process, and SaveSession finds its folder from
    // there, so the old path is kept and put back at the end.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    std::vector<std::string> messages;
    // The reporter holds a reference to the local list, so it must be removed before the test
    // returns.
    SetSessionMessageReporter([&](const std::string& text) { messages.push_back(text); });

    // Session() is one record shared across the program, so values left by another test are
    // cleared first.
    ResetSession(Session());
    Session().SessionReference = "NOFOLDER";
    Session().StockWeight[3] = 9.0f;
    // EXPECT rather than ASSERT matters here: a failed ASSERT would return at once and skip
    // restoring the reporter and the current folder.
    EXPECT_FALSE(SaveSession());
    EXPECT_EQ(messages, std::vector<std::string>{"File creation failed."});
    EXPECT_EQ(Session().StockWeight[3], 9.0f);

    std::filesystem::create_directory(folder.sessions());
    EXPECT_TRUE(SaveSession());
    // Still the one message from the failed attempt: a successful save reports nothing.
    EXPECT_EQ(messages.size(), 1u);
    SetSessionMessageReporter(nullptr);
    std::filesystem::current_path(previous);
}

TEST(ProgramSession, ReadOnlyFolderAndFileFailAndKeepTheOldFileIntact) {
    // Root may write despite the permission bits, so the save would succeed and the test would
    // fail for no fault of the code.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    ScratchFolder folder;
    auto record = FreshRecord("LOCKED");
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *record));
    const auto before = ReadBytes(folder.sessions() / "LOCKED.tvr");
    // Protecting the file alone would not be enough, because replacing a file by renaming needs
    // write permission on the folder, not on the file. The folder therefore loses its write
    // permission as well.
    std::filesystem::permissions(folder.sessions() / "LOCKED.tvr", std::filesystem::perms::owner_read);
    std::filesystem::permissions(folder.sessions(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    record->StockWeight[1] = 3.0f;
    EXPECT_FALSE(SaveSessionFile(folder.sessions(), *record));
    // Write permission is given back before the test ends, since entries cannot be removed from a
    // folder without it.
    std::filesystem::permissions(folder.sessions(), std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadBytes(folder.sessions() / "LOCKED.tvr"), before);
}

} // namespace
} // namespace orvane
