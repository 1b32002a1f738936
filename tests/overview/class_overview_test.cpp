// SPDX-License-Identifier: GPL-3.0-or-later
// The class overview: rows read from the head of each file only, and every
// kind of file that is no session listed as such, never waited on.

#include "class_overview.h"
#include "file_contents.h"
#include "password.h"
#include "scratch_folders.h"
#include "session_fixtures.h"

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {
namespace {

using testing::FreshRecord;
using testing::ScratchFolder;
namespace fs = std::filesystem;

// These tests write real session files, and things that merely look like them, into a scratch
// folder, then check what the overview code reports back. Reading one file's head comes first,
// then whole folders of rows, then changes to files, and last the texts made for people: roster
// preview, lock text and CSV. Most folder tests build a record with WorkedSession, save it, and
// read it back with ReadClassOverview through a LockView, which says who is looking and whether a
// lock's holder still runs. Byte counts are checked beside the contents, because reading too much
// would leave the rows correct and go unnoticed. Time is passed in as kNow, so lock ages do not
// depend on the clock.
constexpr std::int64_t kNow = 1'765'880'000;

// The view used where locks are not the subject: a teacher at another computer, with every holder
// reported as running. The lock test starts from it and replaces the computer and the callback.
LockView NoOneElse() {
    return {LockHolder{"teacher", "desk", 1, kNow}, kNow, [](long) { return true; }};
}

// A session with some work: stock of material 3, two dilutions, one spectrum.
std::unique_ptr<SessionRecord> WorkedSession(const std::string& reference) {
    auto record = FreshRecord(reference);
    record->StudentNames = "Ann Lee & Bob Roe";
    // Not empty, so that the row reports passwordSet.
    record->SessionPassword = "x";
    record->CurrentMaterial = 3;
    record->StockPrepared[3] = true;
    record->StockWeight[3] = 12.5f;
    record->DilutionPrepared[3][1] = true;
    record->DilutionPrepared[3][2] = true;
    record->SpectrumMeasured[3][2] = true;
    // A second material with stock only, while CurrentMaterial stays 3. It is why the overview
    // test expects two stocks and the materials 3 and 7.
    record->StockPrepared[7] = true;
    return record;
}

// What is put on disk, kept apart from the HeadStatus expected for it, since several kinds share
// one status: Empty, Short and OneByteShort all read as HeadStatus::Short.
enum class Kind { Session, Empty, Short, Folder, Fifo, WrongTag, OneByteShort, LongerThanASession };

struct HeadCase {
    const char* name;
    Kind kind;
    HeadStatus status;
    // Tells a file refused by its type or size, with 0 bytes read, from one refused by its
    // contents, which costs a whole head.
    std::uint64_t bytesRead;
};

class SessionHeadReading : public ::testing::TestWithParam<HeadCase> {};

TEST_P(SessionHeadReading, ListsEveryFileAsWhatItIs) {
    ScratchFolder folder;
    const fs::path file = folder.sessions() / "X.tvr";
    auto record = WorkedSession("X");
    // Each case with contents starts from this valid image and changes one thing, so the status
    // can be traced to that change.
    std::vector<std::uint8_t> image(kSessionFileSize);
    WriteSessionImage(*record, image.data());
    switch (GetParam().kind) {
    case Kind::Session:
        testing::WriteBytes(file, image);
        break;
    case Kind::Empty:
        testing::WriteBytes(file, {});
        break;
    case Kind::Short:
        // The head is complete here and 10 bytes follow it, yet the file must count as Short with
        // nothing read: the size of the whole session decides, not whether the head would fit.
        image.resize(kSessionHeadSize + 10);
        testing::WriteBytes(file, image);
        break;
    case Kind::OneByteShort:
        image.resize(kSessionFileSize - 1);
        testing::WriteBytes(file, image);
        break;
    case Kind::LongerThanASession:
        // The 100 bytes added are zeros. A file longer than a session is still accepted, and still
        // costs one head.
        image.resize(kSessionFileSize + 100);
        testing::WriteBytes(file, image);
        break;
    case Kind::Folder:
        fs::create_directory(file);
        break;
    case Kind::Fifo:
        // Opening a FIFO to read normally blocks until a writer comes, and none ever does here. A
        // reader that opened it that way would hang the test instead of failing it.
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        break;
    case Kind::WrongTag:
        // One byte of the tag is changed and the size stays right, so the reader has to fetch the
        // head before it can refuse the file. That is why this case expects kSessionHeadSize bytes
        // with NotASession.
        image[SessionOffsets::ProductTag + 1] = 'X';
        testing::WriteBytes(file, image);
        break;
    }
    // The reference is a marker. Any status but Session must leave the caller's record alone, even
    // for the wrong tag, where bytes were already read.
    auto into = FreshRecord("UNTOUCHED");
    const SessionHeadRead read = ReadSessionHead(file, *into);
    EXPECT_EQ(read.status, GetParam().status);
    EXPECT_EQ(read.bytesRead, GetParam().bytesRead);
    if (GetParam().status == HeadStatus::Session) {
        EXPECT_EQ(into->SessionReference, "X");
        EXPECT_EQ(into->StudentNames, "Ann Lee & Bob Roe");
        EXPECT_FLOAT_EQ(into->StockWeight[3], 12.5f);
    } else {
        EXPECT_EQ(into->SessionReference, "UNTOUCHED");
    }
}

// The case names become parts of test names, where GoogleTest takes letters, digits and
// underscores and wants each name once in the suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionHeadReading,
    ::testing::Values(HeadCase{"Session", Kind::Session, HeadStatus::Session, kSessionHeadSize},
                      HeadCase{"LongerThanASession", Kind::LongerThanASession, HeadStatus::Session,
                               kSessionHeadSize},
                      HeadCase{"Empty", Kind::Empty, HeadStatus::Short, 0},
                      HeadCase{"HeadButNoSpectra", Kind::Short, HeadStatus::Short, 0},
                      HeadCase{"OneByteShort", Kind::OneByteShort, HeadStatus::Short, 0},
                      HeadCase{"Folder", Kind::Folder, HeadStatus::NotRegular, 0},
                      HeadCase{"Fifo", Kind::Fifo, HeadStatus::NotRegular, 0},
                      HeadCase{"WrongProductTag", Kind::WrongTag, HeadStatus::NotASession, kSessionHeadSize}),
    [](const ::testing::TestParamInfo<HeadCase>& info) { return std::string(info.param.name); });

TEST(SessionHead, UnreadableFileIsListedNotSkipped) {
    // Root passes the permission check, so the file below would open and the case would prove
    // nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    ScratchFolder folder;
    const fs::path file = folder.sessions() / "X.tvr";
    // Full session size, so that Short cannot be the answer and the missing permission is what
    // decides.
    testing::WriteBytes(file, std::vector<std::uint8_t>(kSessionFileSize));
    fs::permissions(file, fs::perms::none);
    auto into = FreshRecord();
    EXPECT_EQ(ReadSessionHead(file, *into).status, HeadStatus::Unreadable);
}

// Both records are turned back into file images and compared byte by byte. A field that the head
// read leaves out shows up without being named here, as long as the image holds it.
TEST(SessionHead, ReadsWhatAWholeLoadReadsButTheSpectra) {
    ScratchFolder folder;
    auto record = WorkedSession("HEAD");
    record->DilutionRatio[3][2] = 0.02f;
    record->ScanStart[3][2] = 400;
    record->ScanEnd[3][2] = 700;
    record->ScanSpeed[3][2] = 3;
    // A reading that the whole load brings in and the head read does not. The spectra are
    // therefore copied across before the images are compared.
    record->AbsorbanceSpectrum[3][2][10] = 0.75f;
    // Out of range in the file: both loads bring it back alike.
    record->StockFlask[5] = 99;
    std::vector<std::uint8_t> image(kSessionFileSize);
    WriteSessionImage(*record, image.data());
    testing::WriteBytes(folder.sessions() / "HEAD.tvr", image);

    auto whole = std::make_unique<SessionRecord>();
    ASSERT_TRUE(LoadSessionFile(folder.sessions(), "HEAD", *whole));
    auto head = std::make_unique<SessionRecord>();
    ASSERT_EQ(ReadSessionHead(folder.sessions() / "HEAD.tvr", *head).status, HeadStatus::Session);
    // The spectra are the only difference.
    head->AbsorbanceSpectrum = whole->AbsorbanceSpectrum;
    head->TransmittanceSpectrum = whole->TransmittanceSpectrum;
    std::vector<std::uint8_t> fromHead(kSessionFileSize), fromWhole(kSessionFileSize);
    WriteSessionImage(*head, fromHead.data());
    WriteSessionImage(*whole, fromWhole.data());
    EXPECT_EQ(fromHead, fromWhole);
    // Equal images would also result if both reads had kept 99. This pins the value they must
    // agree on: an out-of-range flask comes back as 0.
    EXPECT_EQ(head->StockFlask[5], 0);
}

TEST(ClassOverview, ListsSessionFilesOnlyAndReadsOnlyTheirHeads) {
    ScratchFolder folder;
    // Saved out of name order, so the sorted list expected below cannot come from the order of
    // creation.
    for (const char* reference : {"B-2", "A-1", "C-3"})
        ASSERT_TRUE(SaveSessionFile(folder.sessions(), *WorkedSession(reference)));
    // It has the session extension but is far too small. It must appear as a row, unlike the four
    // files after it, whose names do not end in .tvr.
    testing::WriteBytes(folder.sessions() / "SHORT.tvr", std::vector<std::uint8_t>(100));
    testing::WriteBytes(folder.sessions() / ".A-1.tvr.abc123", {1});   // unfinished save
    testing::WriteBytes(folder.sessions() / ".~lock.A-1.tvr#", {'x'}); // lock file
    testing::WriteBytes(folder.sessions() / "notes.txt", {'x'});
    testing::WriteBytes(folder.sessions() / "A-1.txt", {'x'}); // a text record

    const ClassOverview overview = ReadClassOverview(folder.sessions(), NoOneElse());
    ASSERT_TRUE(overview.folderRead);
    std::vector<std::string> names;
    for (const OverviewRow& row : overview.rows)
        names.push_back(row.fileName);
    EXPECT_EQ(names, (std::vector<std::string>{"A-1.tvr", "B-2.tvr", "C-3.tvr", "SHORT.tvr"}));
    // The short file adds nothing here because its size already rules it out, but its 100 bytes do
    // count in folderBytes. The files that are not listed count in neither sum.
    EXPECT_EQ(overview.bytesRead, 3 * kSessionHeadSize);
    EXPECT_EQ(overview.folderBytes, 3 * kSessionFileSize + 100);

    const OverviewRow& first = overview.rows[0];
    EXPECT_EQ(first.reference, "A-1");
    EXPECT_TRUE(first.referenceMatches());
    EXPECT_EQ(first.studentNames, "Ann Lee & Bob Roe");
    EXPECT_EQ(first.material, 3);
    EXPECT_EQ(first.materialsUsed, (std::vector<int>{3, 7}));
    EXPECT_EQ(first.materialName, std::string(Material(3).Name) + "; " + std::string(Material(7).Name));
    // Counted over all materials, not just the current one: the stocks of 3 and 7 make 2, while
    // both dilutions and the spectrum belong to 3.
    EXPECT_EQ(first.progress.stocks, 2);
    EXPECT_EQ(first.progress.dilutions, 2);
    EXPECT_EQ(first.progress.spectra, 1);
    EXPECT_TRUE(first.passwordSet);
    EXPECT_GT(first.lastSaved, 0);
    EXPECT_EQ(overview.rows[3].status, HeadStatus::Short);
    EXPECT_EQ(overview.rows[3].size, 100u);
}

// The material shown is what the session has worked with, never the first
// material that a session opened and left alone points at.
struct UsedCase {
    const char* name;
    // Changes a fresh record in place. The expected list in used is in ascending order, whatever
    // order the work was done in.
    std::function<void(SessionRecord&)> work;
    std::vector<int> used;
};

class MaterialsOfASession : public ::testing::TestWithParam<UsedCase> {};

TEST_P(MaterialsOfASession, AreTheOnesWorkedWith) {
    auto record = FreshRecord("U");
    GetParam().work(*record);
    EXPECT_EQ(MaterialsUsed(*record), GetParam().used);
    // The expected text is built from the same numbers, so it also covers the ends: no material
    // gives an empty text, and one gives a name with no separator.
    std::string names;
    for (const int m : GetParam().used)
        names += (names.empty() ? "" : "; ") + std::string(Material(m).Name);
    EXPECT_EQ(MaterialNames(MaterialsUsed(*record)), names);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialsOfASession,
    ::testing::Values(UsedCase{"Untouched", [](SessionRecord&) {}, {}},
                      UsedCase{"OnlyChosen", [](SessionRecord& r) { r.CurrentMaterial = 5; }, {}},
                      UsedCase{"SpectraOfTwoWhileAThirdIsChosen",
                               [](SessionRecord& r) {
                                   r.CurrentMaterial = 9;
                                   // A spectrum flag is enough without stock or dilution. Material
                                   // 12 is set before 4 and still comes second, and the chosen 9
                                   // is left out because nothing was done with it.
                                   r.SpectrumMeasured[12][3] = true;
                                   r.SpectrumMeasured[4][10] = true;
                               },
                               {4, 12}},
                      UsedCase{"StockAndDilutionOnly",
                               [](SessionRecord& r) {
                                   // Stock alone and dilution alone each make a material count as
                                   // used, here 25 and 2.
                                   r.StockPrepared[25] = true;
                                   r.DilutionPrepared[2][1] = true;
                               },
                               {2, 25}}),
    [](const ::testing::TestParamInfo<UsedCase>& info) { return std::string(info.param.name); });

// Rows are read several at a time: each row still holds its own file, in
// name order, whatever finishes first; rows known from an earlier read whose
// files did not change are taken as they were.
TEST(ClassOverview, RowsReadTogetherStayInOrderAndEachHoldsItsOwnFile) {
    ScratchFolder folder;
    std::vector<std::string> names;
    // More files than readers, and not a multiple of their number, so readers have to take further
    // files and the last round is uneven.
    for (int i = 0; i < 3 * OverviewReader::kReaders + 5; ++i) {
        char reference[8];
        // The zero padding makes name order equal number order: S002 sorts before S010, where S2
        // would not sort before S10. The checks below rely on it to match row i with file i.
        std::snprintf(reference, sizeof reference, "S%03d", i);
        names.push_back(std::string(reference) + ".tvr");
        // Files 3, 10, 17 and so on are short, with 13, 20, 27 bytes. Each size belongs to one
        // file, so a row that landed in the wrong place would show by its size.
        if (i % 7 == 3) {
            testing::WriteBytes(folder.sessions() / names.back(), std::vector<std::uint8_t>(10 + i));
            continue;
        }
        auto record = WorkedSession(reference);
        record->StudentNames = "Student " + std::to_string(i);
        // Stays within 1 to kMaterialCount, however many files there are.
        record->CurrentMaterial = 1 + i % kMaterialCount;
        ASSERT_TRUE(SaveSessionFile(folder.sessions(), *record));
    }
    const ClassOverview overview = ReadClassOverview(folder.sessions(), NoOneElse());
    ASSERT_EQ(overview.rows.size(), names.size());
    // Counts the rows that cost a head. Short files add no bytes, so names.size() would be too
    // many for the sum checked after the loop.
    std::uint64_t sessions = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const OverviewRow& row = overview.rows[i];
        EXPECT_EQ(row.fileName, names[i]);
        if (i % 7 == 3) {
            EXPECT_EQ(row.status, HeadStatus::Short) << names[i];
            EXPECT_EQ(row.size, 10 + i);
            continue;
        }
        ++sessions;
        EXPECT_EQ(row.storedReference, row.reference);
        EXPECT_EQ(row.studentNames, "Student " + std::to_string(i));
        EXPECT_EQ(row.material, 1 + static_cast<int>(i) % kMaterialCount);
    }
    EXPECT_EQ(overview.bytesRead, sessions * kSessionHeadSize);

    // A second read of a part, knowing the rows: nothing changed, nothing read.
    OverviewReader reader;
    std::uint64_t bytes = 0;
    // Asks for 2 * kReaders rows from position 5. The callback hands out pointers into
    // overview.rows, so overview has to live until the read is done; a null pointer means the row
    // is not known.
    const std::vector<OverviewRow> again =
        reader.read(folder.sessions(), names, 5, 2 * OverviewReader::kReaders, NoOneElse(), &bytes,
                    [&](const std::string& fileName) -> const OverviewRow* {
                        for (const OverviewRow& row : overview.rows)
                            if (row.fileName == fileName)
                                return &row;
                        return nullptr;
                    });
    ASSERT_EQ(again.size(), 2u * OverviewReader::kReaders);
    EXPECT_EQ(again.front().fileName, names[5]);
    // The last row asked for is at 5 + 2 * kReaders - 1, which is 4 + 2 * kReaders in the first
    // overview.
    EXPECT_EQ(again.back().studentNames, overview.rows[4 + 2 * OverviewReader::kReaders].studentNames);
    EXPECT_EQ(bytes, 0u);
    // Past the end: what is left.
    EXPECT_EQ(reader.read(folder.sessions(), names, names.size() - 3, 10, NoOneElse()).size(), 3u);
}

TEST(ClassOverview, MissingFolderIsToldNotCrashed) {
    ScratchFolder folder;
    const ClassOverview overview = ReadClassOverview(folder.path() / "nowhere", NoOneElse());
    // folderRead is what tells a missing folder from an empty one, since both give no rows.
    EXPECT_FALSE(overview.folderRead);
    EXPECT_TRUE(overview.rows.empty());
}

TEST(ClassOverview, RenamedFileIsShownWithItsStoredReference) {
    ScratchFolder folder;
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *WorkedSession("OLD")));
    // Renaming leaves the contents alone. The row's reference follows the file name and
    // storedReference comes from the head, so the two now differ.
    fs::rename(folder.sessions() / "OLD.tvr", folder.sessions() / "NEW.tvr");
    const ClassOverview overview = ReadClassOverview(folder.sessions(), NoOneElse());
    ASSERT_EQ(overview.rows.size(), 1u);
    EXPECT_EQ(overview.rows[0].reference, "NEW");
    EXPECT_EQ(overview.rows[0].storedReference, "OLD");
    EXPECT_FALSE(overview.rows[0].referenceMatches());
}

TEST(SessionChanges, DeleteRemovesOnlyRegularFiles) {
    ScratchFolder folder;
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *WorkedSession("GONE")));
    // Named like a session, so it is the type of the entry and not its name that keeps it from
    // being deleted.
    fs::create_directory(folder.sessions() / "DIR.tvr");
    EXPECT_TRUE(DeleteSessionFile(folder.sessions(), "GONE.tvr"));
    EXPECT_FALSE(fs::exists(folder.sessions() / "GONE.tvr"));
    EXPECT_FALSE(DeleteSessionFile(folder.sessions(), "GONE.tvr"));
    EXPECT_FALSE(DeleteSessionFile(folder.sessions(), "DIR.tvr"));
    EXPECT_TRUE(fs::is_directory(folder.sessions() / "DIR.tvr"));
    EXPECT_FALSE(DeleteSessionFile(folder.sessions(), "../x.tvr"));
}

TEST(SessionChanges, NewPasswordKeepsTheWork) {
    ScratchFolder folder;
    auto record = WorkedSession("PW");
    // The spectra lie outside the head. A password change that rewrote the file from a head read
    // alone would lose this value, and the image comparison below would show it.
    record->AbsorbanceSpectrum[3][2][100] = 0.5f;
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *record));
    ASSERT_TRUE(ChangeSessionPassword(folder.sessions(), "PW", "abcd-efgh"));
    auto after = std::make_unique<SessionRecord>();
    ASSERT_TRUE(LoadSessionFile(folder.sessions(), "PW", *after));
    EXPECT_TRUE(PasswordAccepted(after->SessionPassword, "abcd-efgh"));
    // The old password must stop working, not just the new one start.
    EXPECT_FALSE(PasswordAccepted(after->SessionPassword, "x"));
    // Everything else as it was.
    after->SessionPassword = record->SessionPassword;
    // The password is put back first because it is the one permitted difference. After that the
    // two images must match in every byte, spectra included.
    std::vector<std::uint8_t> a(kSessionFileSize), b(kSessionFileSize);
    WriteSessionImage(*record, a.data());
    WriteSessionImage(*after, b.data());
    EXPECT_EQ(a, b);
    EXPECT_FALSE(ChangeSessionPassword(folder.sessions(), "NOSUCH", "x"));
}

TEST(RosterPreview, TellsTheFormTheSessionsAndTheRefusedRows) {
    // The byte F6 is an o with umlaut in Windows-1252 and cannot occur in UTF-8, so this text has
    // to be recognised as the former. The preview gives the letter back as the UTF-8 pair C3 B6.
    const Roster roster = ParseRoster("A-1;J\xF6rg\nB/2;Bo\nC-3;Cy;pw\n");
    EXPECT_EQ(RosterPreviewText(roster, {"C-3"}),
              "Read as semicolon-separated Windows-1252 text.\r\n"
              "\r\n2 sessions:\r\n"
              "  A-1  J\xC3\xB6rg\r\n"
              "  C-3  Cy  (exists: its work would be erased)\r\n"
              "\r\n1 row refused:\r\n"
              "  line 2: reference \"B/2\": Invalid filename. (empty, or holds \\, /, : or ..)\r\n");
}

// A roster of a whole year stays a short text: the sessions whose work would
// be erased are listed first, the rest counted; so are the refused rows.
TEST(RosterPreview, OfManyRowsListsAFewAndCountsTheRest) {
    std::string csv;
    for (int i = 1; i <= 120; ++i)
        csv += "S-" + std::to_string(i) + ",Student " + std::to_string(i) + "\n";
    for (int i = 1; i <= 30; ++i)
        csv += "B/" + std::to_string(i) + ",Bad\n";
    const Roster roster = ParseRoster(csv);
    // The existing references are given with S-100 first, yet the preview lists S-7 first:
    // sessions at risk keep the order of the roster.
    const std::string text = RosterPreviewText(roster, {"S-100", "S-7"});
    std::size_t lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++lines;
    // The form, then a blank line, a title, the list and its count, twice.
    EXPECT_LE(lines, 1 + (3 + kRosterPreviewSessions) + (3 + kRosterPreviewProblems)) << text;
    EXPECT_NE(text.find("120 sessions:\r\n  S-7  Student 7  (exists: its work would be erased)\r\n"
                        "  S-100  Student 100  (exists: its work would be erased)\r\n  S-1  Student 1\r\n"),
              std::string::npos)
        << text;
    // 120 sessions less 108 leaves 12 listed, the two existing ones among them.
    EXPECT_NE(text.find("  ... and 108 more\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("30 rows refused:\r\n  line 121: "), std::string::npos) << text;
    EXPECT_NE(text.find("  ... and 25 more, from line 126\r\n"), std::string::npos) << text;
}

struct LockCase {
    const char* name;
    bool lockThere;
    // What the view's callback answers about the holder when the overview is read. It matters in
    // the cases where a lock was taken.
    bool holderRuns;
    LockState state;
    const char* textPart;
};

class OverviewLock : public ::testing::TestWithParam<LockCase> {};

TEST_P(OverviewLock, TellsWhoHasTheSessionOpen) {
    ScratchFolder folder;
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *WorkedSession("L1")));
    const LockHolder student{"alice", "lab-pc-12", 4711, kNow - 600};
    if (GetParam().lockThere) {
        ASSERT_EQ(
            TakeSessionLock(folder.sessions(), "L1", student, false, nullptr, [](long) { return true; }),
            LockResult::Taken);
    }
    LockView view = NoOneElse();
    // Puts the viewer on the holder's own computer. With the same lock on disk in both locked
    // cases, the callback's answer alone separates HeldByOther from Stale.
    view.me.computer = "lab-pc-12";
    const bool runs = GetParam().holderRuns;
    // The flag is captured by value, so the callback stays valid wherever the view is copied.
    view.alive = [runs](long) { return runs; };
    const ClassOverview overview = ReadClassOverview(folder.sessions(), view);
    ASSERT_EQ(overview.rows.size(), 1u);
    EXPECT_EQ(overview.rows[0].lock.state, GetParam().state);
    const std::string text = LockText(overview.rows[0].lock, kNow);
    EXPECT_NE(text.find(GetParam().textPart), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverviewLock,
    ::testing::Values(LockCase{"Free", false, true, LockState::Free, ""},
                      LockCase{"OpenOnALabComputer", true, true, LockState::HeldByOther,
                               "lab-pc-12 (user alice)"},
                      LockCase{"LeftBehind", true, false, LockState::Stale, "left behind"}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST(ClassOverviewCsv, OneRowPerFileWithTextsSafeForSpreadsheets) {
    // Filled in by hand with no folder behind it, so the text can be compared exactly. The last
    // save and the lock keep their defaults, which print as empty fields.
    OverviewRow session;
    session.fileName = "A-1.tvr";
    session.reference = "A-1";
    session.storedReference = "A-1";
    session.status = HeadStatus::Session;
    // Needs both treatments: an apostrophe before the equals sign so that a spreadsheet takes it
    // as text, and quotes around the field with the inner ones doubled, because it holds a comma
    // and quotes.
    session.studentNames = "=HYPERLINK(\"x\"), Lee";
    session.material = 3;
    session.materialName = "Caffeine";
    session.progress = {1, 2, 3};
    OverviewRow folderRow;
    folderRow.fileName = "B.tvr";
    folderRow.reference = "B";
    // A row that is no session leaves its counts empty instead of printing 0, which would read as
    // a session without work. Its three filled fields and seven empty ones still make the ten
    // columns of the heading.
    folderRow.status = HeadStatus::NotRegular;
    const std::string csv = ClassOverviewCsv({session, folderRow}, kNow);
    EXPECT_EQ(csv,
              "File,Reference,Status,Student names,Material,Stock solutions,Dilutions,Spectra,Last saved,"
              "Open on\r\n"
              "A-1.tvr,A-1,Session,\"'=HYPERLINK(\"\"x\"\"), Lee\",Caffeine,1,2,3,,\r\n"
              "B.tvr,B,Not a regular file,,,,,,,\r\n");
}

} // namespace
} // namespace orvane
