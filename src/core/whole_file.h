// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one door to the file system: reading, replacing, creating,
// locking and examining files in folders that a class may share on a file
// server, where other users (some of them hostile) may plant anything. These
// rules hold for every file the program and its tool touch:
//
// - A file is opened without blocking and must be a regular file: a FIFO,
//   a device or a folder under a session's name is refused, never waited on.
// - A link is never followed at the last step of a path: a symbolic link
//   planted under a file's name is refused, and a file is written in place
//   only while it has exactly one name (no hard link to someone else's file)
//   and belongs to this user, to the owner of its folder or to the folder's
//   group.
// - A file is replaced whole or not at all: the new bytes go to a temporary
//   file in the same folder, flushed, then renamed over the old one. Where the
//   folder refuses that (no right to create files there, or a sticky folder
//   and a file of another user) but the file itself may be written, it is
//   rewritten in place from the complete new contents instead.
// - A replaced file keeps its mode and group; a new one follows the umask
//   (a file holding a secret is readable by its owner only, always).

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace orvane {

// Identity and version of a file on disk: a save by anyone else changes it
// (a rename gives a new inode, a rewrite in place a new modification time).
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

enum class OpenStatus {
    Opened,
    Missing,    // no file of that name
    NotRegular, // a folder, FIFO, device, socket or symbolic link
    Unreadable, // there, but this user may not read it (or another error)
};

// An open regular file, closed when it goes.
class OpenedFile {
public:
    OpenedFile() = default;
    ~OpenedFile();
    OpenedFile(OpenedFile&& other) noexcept;
    OpenedFile& operator=(OpenedFile&& other) noexcept;
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    OpenStatus status = OpenStatus::Missing;
    int error = 0; // errno behind a failure
    FileStamp stamp;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0; // permission bits

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    // Reads up to `size` bytes from the start; the number read.
    std::size_t readInto(std::uint8_t* out, std::size_t size) const { return readAt(0, out, size); }
    // Reads up to `size` bytes from `offset` on; the number read.
    std::size_t readAt(std::uint64_t offset, std::uint8_t* out, std::size_t size) const;

private:
    friend OpenedFile OpenRegularFile(const std::filesystem::path& file);
    int m_fd = -1;
};

// Opens `file` for reading without blocking on a FIFO and without following a
// link; anything but a regular file is refused.
OpenedFile OpenRegularFile(const std::filesystem::path& file);

// Reads a whole regular file of at most `maxBytes` bytes into `text`.
// Opened on success; a larger file is Unreadable with EFBIG.
OpenStatus ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& text,
                           int* error = nullptr);

// The stamp of the file there now (a link's own, never its target's), or false
// when there is none.
bool StampOf(const std::filesystem::path& file, FileStamp& stamp);

// What lies under a name, seen without following a link.
enum class EntryKind { Missing, Regular, Folder, Link, Other };
struct EntryInfo {
    EntryKind kind = EntryKind::Missing;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;         // permission bits, with set-group-id and sticky
    std::uint64_t links = 0; // names of the same file
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
};
EntryInfo ExamineEntry(const std::filesystem::path& path);
// The same for a folder, following links (the Sessions folder may be a link to
// the class's folder on a server).
EntryInfo ExamineFolder(const std::filesystem::path& folder);
// The names in `folder` ("." and ".." left out), unsorted. False when the
// folder cannot be read.
bool ListFolder(const std::filesystem::path& folder, std::vector<std::string>& names);
// Makes a new empty file of its own in `folder`, named `stem` and six random
// characters (for a library that writes only to a named file): its path, or
// empty on failure.
std::filesystem::path MakeScratchFile(const std::filesystem::path& folder, std::string_view stem);
// Makes the one folder `folder`, never over anything already there: 0 or
// errno (EEXIST when something is there). Unlike an exclusive create of a
// file, this stays exclusive through SMB clients that create files by
// "create or overwrite".
int MakeNewFolder(const std::filesystem::path& folder);
// Waits a moment (a retry's pause, never a way to wait for a result).
void PauseMilliseconds(long milliseconds);
// Removes an empty folder: 0 or errno.
int RemoveFolder(const std::filesystem::path& folder);
// Makes `folder` (and the folders above it that are missing) a folder of this
// user's that nobody else may enter (0700): 0 or errno (ENOTDIR when a link
// or anything but a folder is there, EPERM when it belongs to another user).
int MakeOwnerOnlyFolder(const std::filesystem::path& folder);
// Makes `folder` and the folders above it that are missing: 0 or errno.
int MakeFolders(const std::filesystem::path& folder);
// True when `path` lies on a network or user-space file system (NFS, SMB,
// FUSE, AFS, 9P, Ceph): there a client cannot check owners and modes, nor
// see another computer's flock, and an open file may stop a rename.
bool OnNetworkFileSystem(const std::filesystem::path& path);
// True when this user may write `path` (as access(2) says).
bool MayWrite(const std::filesystem::path& path);
// The user this program runs as.
uid_t ThisUser();

// Creates `file` anew with `bytes`, never over anything already there (no
// file, link or folder of that name may exist): 0 on success, else errno
// (EEXIST when something is there). Mode 0666 less the umask, with group read
// and write when `shareWithFolderGroup` and the folder's group may write it.
int CreateNewFile(const std::filesystem::path& file, std::string_view bytes, bool shareWithFolderGroup);
// Removes the name `file` (a link itself, never its target): 0 or errno.
int RemoveEntry(const std::filesystem::path& file);
// Renames `from` to `to` in one step: 0 or errno.
int RenameEntry(const std::filesystem::path& from, const std::filesystem::path& to);
// Gives an existing regular file `mode` and, where this user may, `group`,
// without following a link: 0 or errno.
int SetModeAndGroup(const std::filesystem::path& file, mode_t mode, gid_t group);
// Flushes a folder's entries (after renames into it).
void FlushFolder(const std::filesystem::path& folder);

// An advisory lock on a file, held while the object lives (flock: every
// program of every user on this computer sees it; on a network file system,
// where other computers would not and an open file may stop a rename, none
// is taken). Saves of
// one session take it on the session file around the check of its stamp and
// the write, so that two programs saving at once cannot both pass the check.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return m_fd >= 0; }

private:
    friend FileLock LockFileExclusively(const std::filesystem::path& file, int attempts);
    int m_fd = -1;
};
// Locks the regular file now under the name `file` (re-trying when it is
// replaced meanwhile), waiting 10 ms between at most `attempts` tries while
// another program holds it: ten seconds, as a save's flush to a busy disk
// can take seconds. Not held: no such file, or still locked by another
// program (which then is hung or hostile: the caller goes on without).
FileLock LockFileExclusively(const std::filesystem::path& file, int attempts = 1000);

enum class ReplaceStatus {
    Written,        // renamed into place
    WrittenInPlace, // the folder refused the rename; the file was rewritten in place
    CannotCreate,   // the folder is missing or closed, or the target is no regular file or read-only
    CannotWrite,    // writing, flushing or the rename failed (disk full, name too long ...)
};

struct ReplaceOptions {
    // Temporary files are named "." + temporaryStem + "." + six characters.
    std::string temporaryStem;
    // The file holds a secret: mode 0600 whatever the umask or the old mode.
    bool ownerOnly = false;
    // The file is meant for every user (a system-wide setting): mode 0644
    // whatever the umask or the old mode.
    bool readableByAll = false;
    // An existing target must be writable by this user (otherwise the folder's
    // rights alone would decide).
    bool requireWritableTarget = false;
    // A new file in a folder its group may write (a class's shared folder) is
    // readable and writable by that group too, whatever the umask: in a sticky
    // folder the others can then still save it in place.
    bool shareWithFolderGroup = false;
    // Where the folder refuses the rename and the file must be rewritten in
    // place, the complete new contents first go to this file beside it (a
    // journal, see JournalBytes), removed once the rewrite is complete. A
    // rewrite cut short by a crash can then be completed. A file replaced
    // whole removes a journal left under that name. Empty: no journal.
    std::string journalName;
};

struct ReplaceOutcome {
    ReplaceStatus status = ReplaceStatus::CannotCreate;
    int error = 0;   // errno behind a failure
    FileStamp stamp; // of the file written
    // The old file was in use: its replacement kept being refused as busy (on
    // a share: another computer has it open, or the server will not delete
    // it) and rewriting it in place failed too.
    bool busy = false;
    bool ok() const { return status == ReplaceStatus::Written || status == ReplaceStatus::WrittenInPlace; }
};

// Replaces `target` by `bytes` as the header describes. On failure an
// existing file keeps its old content and no temporary file is left behind.
ReplaceOutcome ReplaceFileWhole(const std::filesystem::path& target, std::string_view bytes,
                                const ReplaceOptions& options);

// A journal: the complete contents, then a trailer that proves them whole
// ("orvane-journal" padded to 16 bytes, the contents' size and their
// checksum, little-endian 64-bit each).
std::string JournalBytes(std::string_view contents);
// The contents of a whole journal, or false for anything else (missing,
// short, not ours, a link, a checksum that does not match).
bool ReadJournal(const std::filesystem::path& journal, std::size_t maxBytes, std::string& contents);
// A 64-bit checksum of `bytes` (FNV-1a), the same on every computer.
std::uint64_t ContentChecksum(std::string_view bytes);

// For tests of a crash in the middle of a save: when set (>= 0), the process
// ends at once (_exit(0)) once `bytes` more bytes have gone through the
// door's writes, wherever in a journal, a temporary file or a rewrite in place.
void CutWritesForTesting(std::int64_t bytes);

// A temporary file younger than this may belong to a save still running on
// another computer; an older one is a leftover of a writer that was killed.
inline constexpr std::time_t kLeftoverTemporaryAge = 60;

// Removes the temporary files "." + temporaryStem + ".XXXXXX" in `folder` that a
// killed writer left behind: those of this user not changed for `minimumAge`
// seconds (a younger one may belong to a save still running elsewhere).
// The number removed.
int RemoveLeftoverTemporaries(const std::filesystem::path& folder, std::string_view temporaryStem,
                              std::time_t minimumAge);

// True when `name` has the form of one of those temporary files, for any stem.
bool IsTemporaryFileName(std::string_view name);

} // namespace orvane
