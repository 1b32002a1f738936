// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_overview.h"

#include "csv_text.h"
#include "session_creation.h"
#include "text_safety.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>

namespace orvane {
namespace fs = std::filesystem;
namespace {

// A stored text as one line to show: no broken character at its end, its
// controls and invisible characters shown, so that no name passes for another.
std::string printable(const std::string& text) {
    return VisibleText(DropBrokenTail(text));
}

// The tag is stored as a length byte followed by its characters. Comparing the length too refuses
// a longer tag that merely begins the same. The head must be completely read before this is
// called.
bool hasProductTag(const std::uint8_t* head) {
    const std::size_t length = std::strlen(kProductTag);
    return head[SessionOffsets::ProductTag] == length &&
           std::memcmp(head + SessionOffsets::ProductTag + 1, kProductTag, length) == 0;
}

std::string localTime(std::int64_t seconds) {
    // Zero or a negative time gives an empty text instead of a date around 1970.
    if (seconds <= 0)
        return {};
    const std::time_t t = static_cast<std::time_t>(seconds);
    // localtime_r fills this local structure rather than a buffer shared between threads.
    std::tm parts{};
    ::localtime_r(&t, &parts);
    // The format needs 17 bytes for a four-digit year, the closing zero included.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &parts);
    return text;
}

} // namespace

std::string HeadStatusText(HeadStatus status) {
    switch (status) {
    case HeadStatus::Session:
        return "Session";
    case HeadStatus::Short:
        return "Short file";
    case HeadStatus::NotRegular:
        return "Not a regular file";
    case HeadStatus::Unreadable:
        return "Unreadable";
    case HeadStatus::NotASession:
        return "Not a session";
    }
    return "Unreadable";
}

// The checks run from the cheapest to the most specific, and record is written only on the way to
// HeadStatus::Session. With any other status it still holds what it held before, so callers must
// look at the status first.
SessionHeadRead ReadSessionHead(const fs::path& file, SessionRecord& record) {
    SessionHeadRead read;
    const OpenedFile opened = OpenRegularFile(file);
    switch (opened.status) {
    case OpenStatus::Opened:
        break;
    case OpenStatus::NotRegular:
        read.status = HeadStatus::NotRegular;
        return read;
    // A file can vanish between the listing and this open; it then gets the same status as one
    // that cannot be read.
    case OpenStatus::Missing:
    case OpenStatus::Unreadable:
        read.status = HeadStatus::Unreadable;
        return read;
    }
    // Set before the remaining checks, so that short and foreign files still report their size and
    // time.
    read.stamp = opened.stamp;
    // Measured against the whole session, although only the head is read: a file with a complete
    // head but a missing end is Short.
    if (opened.stamp.size < static_cast<std::int64_t>(kSessionFileSize)) {
        read.status = HeadStatus::Short;
        return read;
    }
    // Left uninitialised; nothing looks at it until the read has filled it completely.
    std::array<std::uint8_t, kSessionHeadSize> head;
    read.bytesRead = opened.readInto(head.data(), head.size());
    if (read.bytesRead < head.size()) {
        // Cut short since it was opened: a save in place under way, or an I/O error.
        read.status = HeadStatus::Unreadable;
        return read;
    }
    // The tag is tested before the image is decoded, so the bytes of some other kind of file never
    // reach the record.
    if (!hasProductTag(head.data())) {
        read.status = HeadStatus::NotASession;
        return read;
    }
    ReadSessionHeadImage(head.data(), head.size(), record);
    read.status = HeadStatus::Session;
    return read;
}

// Materials and measurements are numbered from 1, so index 0 of these arrays is not counted.
SessionProgress CountProgress(const SessionRecord& record) {
    SessionProgress progress;
    for (int m = 1; m <= kMaterialCount; ++m) {
        progress.stocks += record.StockPrepared[m] ? 1 : 0;
        for (int j = 1; j <= kMeasurementCount; ++j) {
            progress.dilutions += record.DilutionPrepared[m][j] ? 1 : 0;
            progress.spectra += record.SpectrumMeasured[m][j] ? 1 : 0;
        }
    }
    return progress;
}

// A material counts as used when it has a stock, a dilution or a spectrum, so a spectrum without a
// stock is enough. The numbers come out in ascending order.
std::vector<int> MaterialsUsed(const SessionRecord& record) {
    std::vector<int> materials;
    for (int m = 1; m <= kMaterialCount; ++m) {
        bool used = record.StockPrepared[m];
        for (int j = 1; j <= kMeasurementCount && !used; ++j)
            used = record.DilutionPrepared[m][j] || record.SpectrumMeasured[m][j];
        if (used)
            materials.push_back(m);
    }
    return materials;
}

std::string MaterialNames(const std::vector<int>& materials) {
    std::string names;
    for (const int m : materials) {
        // The separator goes before each name but the first, so one name stands alone and an empty
        // list gives an empty text.
        if (!names.empty())
            names += "; ";
        names += Material(m).Name;
    }
    return names;
}

bool ListSessionFiles(const fs::path& folder, std::vector<std::string>& fileNames,
                      std::unordered_set<std::string>* lockNames) {
    std::vector<std::string> names;
    // Both results are cleared before the folder is read, so a failure leaves them empty and not
    // with an earlier folder's names.
    fileNames.clear();
    if (lockNames)
        lockNames->clear();
    if (!ListFolder(folder, names))
        return false;
    for (std::string& name : names) {
        // The size test comes first: it refuses a bare ".tvr" and keeps name.size() - 4 from
        // wrapping round on short names. The ending is case-sensitive. For "ab.tvr" the comparison
        // starts at position 2.
        if (name.size() > 4 && name.front() != '.' && name.compare(name.size() - 4, 4, ".tvr") == 0)
            fileNames.push_back(std::move(name));
        else if (lockNames && IsSessionLockName(name))
            lockNames->insert(std::move(name));
    }
    // Sorted by byte value, so that rows do not depend on the order the folder gives and "B.tvr"
    // stands before "a.tvr".
    std::sort(fileNames.begin(), fileNames.end());
    return true;
}

namespace {

// Who has the session open, as the row's lock view sees it.
LockInspection inspectLock(const fs::path& folder, const std::string& reference, const LockView& locks) {
    // Without a check of its own, the view falls back to asking the system whether the process
    // runs.
    const ProcessAlive alive = locks.alive ? locks.alive : ProcessAlive(ProcessRuns);
    // When the caller has listed the lock files, a name not among them is treated as having no
    // lock text and the disk is not asked. A lock made after the listing shows only after the next
    // one. Without a list the lock is inspected on disk.
    if (locks.listedLocks &&
        !locks.listedLocks->contains(SessionLockPath(folder, reference).filename().string()))
        return InspectLockText(std::nullopt, 0, locks.me, locks.now, alive);
    return InspectSessionLock(folder, reference, locks.me, locks.now, alive);
}

} // namespace

// Reuses the known row when name and stamp still match, and otherwise reads the head into scratch.
// On the reuse path scratch and bytesRead are left alone, so callers must take their data from the
// row and not from scratch.
OverviewRow ReadOverviewRow(const fs::path& folder, const std::string& fileName, const LockView& locks,
                            SessionRecord& scratch, std::uint64_t* bytesRead, const OverviewRow* known) {
    FileStamp now;
    if (known && known->fileName == fileName && known->stamp.inode != 0 && StampOf(folder / fileName, now) &&
        now == known->stamp) {
        // The lock is inspected again even for an unchanged file, because opening or closing a
        // session elsewhere need not touch the session file.
        OverviewRow row = *known;
        if (row.status != HeadStatus::NotRegular && IsPlainFileName(row.reference))
            row.lock = inspectLock(folder, row.reference, locks);
        return row;
    }
    OverviewRow row;
    row.fileName = fileName;
    // Drops the four characters of the ending: "ab.tvr" gives "ab". A name too short to have one
    // is kept whole.
    row.reference = fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : fileName;
    const SessionHeadRead read = ReadSessionHead(folder / fileName, scratch);
    if (bytesRead)
        *bytesRead += read.bytesRead;
    row.status = read.status;
    // A negative size would become a huge number in the unsigned field.
    row.size = static_cast<std::uint64_t>(std::max<std::int64_t>(read.stamp.size, 0));
    row.lastSaved = read.stamp.modifiedSeconds;
    row.stamp = read.stamp;
    // scratch is reused from file to file. Taking these fields for any other status would show the
    // names and progress of the session read before.
    if (read.status == HeadStatus::Session) {
        row.storedReference = printable(scratch.SessionReference);
        row.studentNames = printable(scratch.StudentNames);
        row.material = scratch.CurrentMaterial;
        row.materialsUsed = MaterialsUsed(scratch);
        row.materialName = MaterialNames(row.materialsUsed);
        row.progress = CountProgress(scratch);
        row.passwordSet = !scratch.SessionPassword.empty();
    }
    // The reference becomes part of the lock file's path, so a name that is not plain gets no lock
    // inspection.
    if (read.status != HeadStatus::NotRegular && IsPlainFileName(row.reference))
        row.lock = inspectLock(folder, row.reference, locks);
    return row;
}

OverviewReader::OverviewReader() = default;
OverviewReader::~OverviewReader() = default;

// Fills rows in the order of names, whichever thread finishes first. One reader must not run two
// reads at once, since both would use the same scratch records. known may be called from several
// threads at the same time.
std::vector<OverviewRow> OverviewReader::read(const fs::path& folder, const std::vector<std::string>& names,
                                              std::size_t first, std::size_t count, const LockView& locks,
                                              std::uint64_t* bytesRead, const KnownRow& known) {
    // first is limited before the subtraction, which therefore cannot wrap. With 10 names, first =
    // 8 and count = 5, two rows are read.
    first = std::min(first, names.size());
    count = std::min(count, names.size() - first);
    std::vector<OverviewRow> rows(count);
    const std::size_t threads = std::min<std::size_t>(count, kReaders);
    // One record for each thread, kept for the next call, so that paging through a folder does not
    // allocate them again.
    while (m_scratch.size() < threads)
        m_scratch.push_back(std::make_unique<SessionRecord>());
    // Each thread adds to its own element, so the counts need no lock.
    std::vector<std::uint64_t> bytes(threads, 0);
    // Each thread takes the next row not yet taken, so a slow file holds up
    // only its own thread.
    std::atomic<std::size_t> next{0};
    const auto work = [&](std::size_t t) {
        // next++ is atomic and hands out each index once. As rows already has its full length,
        // threads write to different elements and nothing moves under them.
        for (std::size_t i = next++; i < count; i = next++) {
            const std::string& name = names[first + i];
            rows[i] =
                ReadOverviewRow(folder, name, locks, *m_scratch[t], &bytes[t], known ? known(name) : nullptr);
        }
    };
    {
        // The destructors of the jthreads wait for the helpers at the end of this block. Only then
        // may bytes be added up and rows returned.
        std::vector<std::jthread> helpers;
        // Starts at 1 because the calling thread does the work of number 0. With no rows there are
        // no threads, and work(0) is skipped since its scratch record may not exist.
        for (std::size_t t = 1; t < threads; ++t)
            helpers.emplace_back(work, t);
        if (threads > 0)
            work(0);
    }
    if (bytesRead)
        for (const std::uint64_t b : bytes)
            *bytesRead += b;
    return rows;
}

ClassOverview ReadClassOverview(const fs::path& folder, const LockView& locks) {
    ClassOverview overview;
    std::vector<std::string> names;
    std::unordered_set<std::string> lockNames;
    // Sessions and locks come from one pass over the folder. If it fails, folderRead is false and
    // the lists are empty, so the overview has no rows.
    overview.folderRead = ListSessionFiles(folder, names, &lockNames);
    LockView view = locks;
    // Replaces any list the caller set. The pointer is to a local set, which is fine because view
    // does not outlive this function.
    view.listedLocks = &lockNames;
    OverviewReader reader;
    overview.rows = reader.read(folder, names, 0, names.size(), view, &overview.bytesRead);
    for (const OverviewRow& row : overview.rows)
        overview.folderBytes += row.size;
    return overview;
}

// Refuses anything but a plain name of a regular file, so neither a path out of the folder nor a
// subfolder can be removed. The session goes first; if that fails, its companion is left in place.
bool DeleteSessionFile(const fs::path& folder, const std::string& fileName) {
    if (!IsPlainFileName(fileName))
        return false;
    const fs::path file = folder / fileName;
    if (ExamineEntry(file).kind != EntryKind::Regular)
        return false;
    if (RemoveEntry(file) != 0)
        return false;
    // Its companion goes with it.
    std::string reference = fileName.substr(0, fileName.size() - std::min<std::size_t>(4, fileName.size()));
    // Only with this ending were the four characters cut off above really the ending. The result
    // is ignored: the session is gone, and a session may have no companion.
    if (fileName.ends_with(".tvr") && IsPlainFileName(reference))
        RemoveEntry(CompanionPath(folder, reference));
    return true;
}

// Loads the whole session, puts the new password into a header built from the stored texts, and
// writes the session back. False means that the name was refused, or that loading or writing did
// not succeed.
bool ChangeSessionPassword(const fs::path& folder, const std::string& reference,
                           const std::string& password) {
    if (!IsPlainFileName(reference))
        return false;
    auto record = std::make_unique<SessionRecord>();
    if (ReadSessionFile(folder, reference, *record) != LoadStatus::Loaded)
        return false;
    // The stored header texts stay; only the check value changes.
    NewSessionHeader header{record->SessionReference, password, record->StudentNames};
    // Kept aside and put back after ApplySessionHeader, so the file's own tag survives whatever
    // that call sets.
    const std::string tag = record->ProductTag;
    ApplySessionHeader(*record, header);
    record->ProductTag = tag;
    // The file keeps its name even where its stored reference differs.
    if (record->SessionReference != reference)
        return false;
    return WriteSessionFile(folder, *record).ok();
}

// Builds the text shown before a roster is used: how it was read, the sessions it would create,
// then the refused rows. Either list is left out when empty, and both are cut at a fixed length
// with a count of the rest.
std::string RosterPreviewText(const Roster& roster, const std::vector<std::string>& existingReferences) {
    std::string text =
        std::string("Read as ") + (roster.separator == ';' ? "semicolon" : "comma") + "-separated " +
        (roster.encoding == RosterEncoding::Windows1252 ? "Windows-1252" : "UTF-8") + " text.\r\n";
    if (!roster.entries.empty()) {
        text += "\r\n" + std::to_string(roster.entries.size()) +
                (roster.entries.size() == 1 ? " session:\r\n" : " sessions:\r\n");
        const auto exists = [&](const RosterEntry& entry) {
            return std::find(existingReferences.begin(), existingReferences.end(),
                             entry.header.SessionReference) != existingReferences.end();
        };
        // In file order; a list too long to show whole begins with the
        // sessions whose work would be erased.
        std::vector<const RosterEntry*> listed;
        for (const RosterEntry& entry : roster.entries)
            listed.push_back(&entry);
        // The stable partition keeps file order within both groups. With room for three and A B C
        // D, of which only D exists, the order becomes D A B C; D, A and B are shown, followed by
        // "1 more".
        if (listed.size() > kRosterPreviewSessions)
            std::stable_partition(listed.begin(), listed.end(),
                                  [&](const RosterEntry* entry) { return exists(*entry); });
        for (std::size_t i = 0; i < listed.size() && i < kRosterPreviewSessions; ++i)
            text += "  " + VisibleText(listed[i]->header.SessionReference) + "  " +
                    VisibleText(listed[i]->header.StudentNames) +
                    (exists(*listed[i]) ? "  (exists: its work would be erased)" : "") + "\r\n";
        if (listed.size() > kRosterPreviewSessions)
            text += "  ... and " + std::to_string(listed.size() - kRosterPreviewSessions) + " more\r\n";
    }
    if (!roster.problems.empty()) {
        text += "\r\n" + std::to_string(roster.problems.size()) +
                (roster.problems.size() == 1 ? " row refused:\r\n" : " rows refused:\r\n");
        for (std::size_t i = 0; i < roster.problems.size() && i < kRosterPreviewProblems; ++i)
            text += "  line " + std::to_string(roster.problems[i].line) + ": " +
                    VisibleText(roster.problems[i].message) + "\r\n";
        // The test also makes the index below valid: it is the first problem not shown, and its
        // line tells the reader where to go on.
        if (roster.problems.size() > kRosterPreviewProblems)
            text += "  ... and " + std::to_string(roster.problems.size() - kRosterPreviewProblems) +
                    " more, from line " + std::to_string(roster.problems[kRosterPreviewProblems].line) +
                    "\r\n";
    }
    return text;
}

// An empty text means that nobody holds the session. The holder can be missing, so it is tested
// before it is described.
std::string LockText(const LockInspection& lock, std::int64_t now) {
    switch (lock.state) {
    case LockState::Free:
        return {};
    case LockState::Ours:
        return "this program";
    case LockState::Stale:
        return lock.holder ? "left behind by " + DescribeLockHolder(*lock.holder, now) : "left behind";
    case LockState::HeldByOther:
        return lock.holder ? DescribeLockHolder(*lock.holder, now) : "an unknown program";
    }
    return {};
}

// The cells of each row must keep the order and number of the ten headings.
std::string ClassOverviewCsv(const std::vector<OverviewRow>& rows, std::int64_t now) {
    std::string csv = CsvRow({"File", "Reference", "Status", "Student names", "Material", "Stock solutions",
                              "Dilutions", "Spectra", "Last saved", "Open on"});
    for (const OverviewRow& row : rows) {
        // A file that is no session gets empty cells instead of zeros, so it cannot be mistaken
        // for a session without work. Its reference then comes from the file name, as none was
        // read.
        const bool session = row.status == HeadStatus::Session;
        csv += CsvRow({CsvTextField(VisibleText(row.fileName)),
                       CsvTextField(session ? row.storedReference : VisibleText(row.reference)),
                       CsvField(HeadStatusText(row.status)), CsvTextField(row.studentNames),
                       session ? CsvField(row.materialName) : std::string(),
                       session ? std::to_string(row.progress.stocks) : std::string(),
                       session ? std::to_string(row.progress.dilutions) : std::string(),
                       session ? std::to_string(row.progress.spectra) : std::string(),
                       CsvField(localTime(row.lastSaved)), CsvTextField(LockText(row.lock, now))});
    }
    return csv;
}

} // namespace orvane
