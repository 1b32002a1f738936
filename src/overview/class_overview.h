// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class overview: one row per file in a Sessions folder, for the
// supervisor. A row is read from the head of the file only (its first 9,248
// bytes: header, work plan, amounts and scan settings), never the spectra, so
// that a folder of hundreds of sessions on a file server is read in a moment.
// Files are opened without blocking; a file that is short, unreadable, not
// regular or not a session is listed as such.

#include "roster.h"
#include "session_file.h"
#include "session_lock.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace orvane {

enum class HeadStatus {
    Session,     // a session file; its head was read
    Short,       // a regular file shorter than a session image
    NotRegular,  // a folder, FIFO, device or socket under a session's name
    Unreadable,  // there, but it cannot be read (or it went while being read)
    NotASession, // long enough, but not made by this program (another product tag)
};

// "Session", "Short file", "Not a regular file", "Unreadable", "Not a session".
std::string HeadStatusText(HeadStatus status);

struct SessionHeadRead {
    HeadStatus status = HeadStatus::Unreadable;
    FileStamp stamp;             // of the file opened (size and time of its last save)
    std::uint64_t bytesRead = 0; // never more than kSessionHeadSize
};

// Reads the head of the session file `file` into `record` (see
// ReadSessionHeadImage: the spectra are left as they were). Anything but
// Session leaves `record` as it was.
SessionHeadRead ReadSessionHead(const std::filesystem::path& file, SessionRecord& record);

// What a session holds, counted from its head.
struct SessionProgress {
    int stocks = 0;
    int dilutions = 0;
    int spectra = 0;
};
SessionProgress CountProgress(const SessionRecord& record);
// The materials with a stock solution, a dilution or a spectrum, in order.
std::vector<int> MaterialsUsed(const SessionRecord& record);
// Their names joined by "; "; "" for none.
std::string MaterialNames(const std::vector<int>& materials);

struct OverviewRow {
    // As in the folder, the keys to the file; shown only through VisibleText.
    std::string fileName;  // "CHEM-01.tvr"
    std::string reference; // the name without ".tvr": what a student types
    HeadStatus status = HeadStatus::Unreadable;
    // Of a session only; texts made visible on one line (VisibleText).
    std::string storedReference;
    std::string studentNames;
    int material = 0; // the material chosen last, 1..25 (a fresh session's is the first)
    // The materials the session has used (a stock solution, a dilution or a
    // spectrum of), in material order, and their names joined by "; ": what
    // the overview shows and its filter finds. Empty for a session untouched.
    std::vector<int> materialsUsed;
    std::string materialName;
    SessionProgress progress;
    bool passwordSet = false;
    // Of every regular file.
    std::int64_t lastSaved = 0; // seconds since 1970, UTC; 0 when unknown
    std::uint64_t size = 0;     // bytes
    FileStamp stamp;            // of the file as its head was read
    LockInspection lock;        // who has the session open now
    bool referenceMatches() const { return storedReference == reference; }
};

// The files of a Sessions folder to list, sorted by name: every "*.tvr"
// except hidden files (unfinished saves and lock files). False when the
// folder cannot be read. `lockNames`, when given, receives the names of the
// session locks the same listing holds.
bool ListSessionFiles(const std::filesystem::path& folder, std::vector<std::string>& fileNames,
                      std::unordered_set<std::string>* lockNames = nullptr);

// Where a row looks for locks: this program as the holder and the clock.
struct LockView {
    LockHolder me;
    std::int64_t now = 0;
    ProcessAlive alive;
    // The lock files the folder's listing held: a session whose lock is not
    // among them is not open, and nobody looks for its lock file (on a file
    // server each look waits for the network). nullptr: look for each.
    const std::unordered_set<std::string>* listedLocks = nullptr;
};

// The row of one file of `folder`. `scratch` is a record the head is read
// into (a session record is large: callers keep one for all rows). `known`,
// when given, is the row of the same file read earlier: while the file's
// stamp is unchanged its head is not read again (only its lock is).
OverviewRow ReadOverviewRow(const std::filesystem::path& folder, const std::string& fileName,
                            const LockView& locks, SessionRecord& scratch, std::uint64_t* bytesRead = nullptr,
                            const OverviewRow* known = nullptr);

// Reads rows several at a time: on a file server each call waits for the
// network, and a class of hundreds of sessions would otherwise wait for each
// in turn. Keeps one scratch record per reader thread for all its reads.
class OverviewReader {
public:
    // Threads reading at once: enough to hide a file server's delay per call.
    static constexpr int kReaders = 16;

    OverviewReader();
    ~OverviewReader();
    OverviewReader(const OverviewReader&) = delete;
    OverviewReader& operator=(const OverviewReader&) = delete;

    // The rows of names[first .. first + count), in that order, as
    // ReadOverviewRow reads them. `known(fileName)` gives the row read
    // earlier, or nullptr (no function: none known); it is called from the
    // reading threads, so it must only look.
    using KnownRow = std::function<const OverviewRow*(const std::string& fileName)>;
    std::vector<OverviewRow> read(const std::filesystem::path& folder, const std::vector<std::string>& names,
                                  std::size_t first, std::size_t count, const LockView& locks,
                                  std::uint64_t* bytesRead = nullptr, const KnownRow& known = {});

private:
    std::vector<std::unique_ptr<SessionRecord>> m_scratch;
};

struct ClassOverview {
    bool folderRead = false;
    std::vector<OverviewRow> rows;
    std::uint64_t bytesRead = 0;   // read from the session files
    std::uint64_t folderBytes = 0; // their sizes added up
};

// Every row of the folder, in file-name order.
ClassOverview ReadClassOverview(const std::filesystem::path& folder, const LockView& locks);

// The supervisor's changes to one session of the folder.
//
// Removes folder/fileName when it is a regular file (a folder or FIFO under a
// session's name is left alone). False when nothing was removed.
bool DeleteSessionFile(const std::filesystem::path& folder, const std::string& fileName);
// Gives the session folder/reference.tvr the password `password` (its check
// value), keeping all its work; written whole, as every save. False when the
// file is no session or cannot be written.
bool ChangeSessionPassword(const std::filesystem::path& folder, const std::string& reference,
                           const std::string& password);

// What a roster would make, for the supervisor to read before anything is
// written: the file's form, the sessions with their names (those that exist
// marked), and the refused rows with their lines. Lines end with "\r\n".
// However long the roster, the text stays short enough for a message box on
// a screen 768 pixels high: at most kRosterPreviewSessions sessions (those
// that exist first) and kRosterPreviewProblems refused rows are listed, the
// rest counted.
inline constexpr std::size_t kRosterPreviewSessions = 12;
inline constexpr std::size_t kRosterPreviewProblems = 5;
std::string RosterPreviewText(const Roster& roster, const std::vector<std::string>& existingReferences);

// Open now: "", "lab-pc-12 (user alice) since 10:22", "this program", "left
// behind by ...".
std::string LockText(const LockInspection& lock, std::int64_t now);

// The overview as CSV (see csv_text.h): a heading and one row per file.
std::string ClassOverviewCsv(const std::vector<OverviewRow>& rows, std::int64_t now);

} // namespace orvane
