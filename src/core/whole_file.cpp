// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTemporarySuffix = 6; // mkstemp's "XXXXXX"

FileStamp stampOf(const struct stat& info) {
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::int64_t>(info.st_size);
    stamp.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return stamp;
}

std::int64_t& writesBeforeCut() {
    static std::int64_t bytes = -1;
    return bytes;
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        std::size_t chunk = size;
        std::int64_t& cut = writesBeforeCut();
        if (cut >= 0 && static_cast<std::int64_t>(chunk) > cut)
            chunk = static_cast<std::size_t>(cut);
        if (cut == 0)
            ::_exit(0);
        const ssize_t written = ::write(fd, data, chunk);
        if (cut >= 0 && written > 0)
            cut -= written;
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The process's umask, read without changing it where the system tells it.
mode_t currentUmask() {
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned int mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return static_cast<mode_t>(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// The mode of a new file: the umask's, and group read and write where the
// file is shared with the group of a folder that group may write.
mode_t newFileMode(const fs::path& folder, const ReplaceOptions& options) {
    mode_t mode = 0666 & ~currentUmask();
    struct stat place {};
    if (options.shareWithFolderGroup && ::stat(folder.c_str(), &place) == 0 && (place.st_mode & S_IWGRP) != 0)
        mode |= S_IRGRP | S_IWGRP;
    return mode;
}

// The folder refused to take a new file or the rename: only then is a
// rewrite in place worth trying.
bool folderRefused(int error) {
    return error == EACCES || error == EPERM;
}

// The rename over the old file was refused because that file may not go
// away now: a sticky folder and a file of another user, or (on an SMB share,
// whose clients replace a file by deleting it first) a file that another
// computer has open or that the server will not delete, which the client then
// reports as there already (EEXIST) or busy.
bool renameRefused(int error) {
    return error == EEXIST || error == EBUSY || error == ETXTBSY || folderRefused(error);
}

// The old file is busy: on a share, maybe only for a moment (another
// computer loading it, a virus scanner). A refusal by the rights of a local
// folder (EACCES, EPERM) is final and not worth waiting for.
bool mayPassSoon(int error) {
    return error == EEXIST || error == EBUSY || error == ETXTBSY;
}

// A busy file's rename is tried this often, this far apart, before the file
// is rewritten in place instead.
constexpr int kRenameTries = 4;
constexpr long kRenamePause_ms = 25;

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Whether an opened file may be written in place: a regular file with exactly
// one name, belonging to this user, to its folder's owner or to its folder's
// group. Anything else is a link planted to make this user write someone
// else's file.
bool writableInPlace(const struct stat& info, const fs::path& folder) {
    if (!S_ISREG(info.st_mode) || info.st_nlink != 1)
        return false;
    if (info.st_uid == ::geteuid())
        return true;
    struct stat place {};
    return ::stat(folder.c_str(), &place) == 0 &&
           (info.st_uid == place.st_uid || info.st_gid == place.st_gid);
}

constexpr char kJournalMagic[16] = {'o', 'r', 'v', 'a', 'n', 'e', '-', 'j',
                                    'o', 'u', 'r', 'n', 'a', 'l', 0,   0};
constexpr std::size_t kJournalTrailer = 32;

void putU64(std::string& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string journalTrailer(std::string_view contents) {
    std::string trailer(kJournalMagic, sizeof kJournalMagic);
    putU64(trailer, contents.size());
    putU64(trailer, ContentChecksum(contents));
    return trailer;
}

std::uint64_t getU64(const char* in) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[i]);
    return value;
}

ReplaceOutcome failure(ReplaceStatus status, int error) {
    ReplaceOutcome outcome;
    outcome.status = status;
    outcome.error = error;
    return outcome;
}

// Rewrites an existing regular file in place from the complete new contents.
// Opened for reading too where it may be read: an SMB client through FUSE
// (smbnetfs) cannot shorten a file opened for writing only (EIO after four
// seconds). A file no longer than the new contents is not shortened at all
// (a session file never is).
ReplaceOutcome rewriteInPlace(const fs::path& target, std::string_view bytes) {
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(target.c_str(), O_RDWR | kFlags);
    if (fd < 0 && (errno == EACCES || errno == EPERM))
        fd = ::open(target.c_str(), O_WRONLY | kFlags);
    if (fd < 0)
        return failure(ReplaceStatus::CannotCreate, errno == ELOOP ? EINVAL : errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !writableInPlace(info, folderOf(target))) {
        ::close(fd);
        return failure(ReplaceStatus::CannotCreate, EINVAL);
    }
    const auto size = static_cast<off_t>(bytes.size());
    bool ok = ::fcntl(fd, F_SETFL, 0) == 0 && writeAll(fd, bytes.data(), bytes.size());
    ok = ok && (info.st_size <= size || ::ftruncate(fd, size) == 0);
    ok = ok && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok)
        return failure(ReplaceStatus::CannotWrite, error);
    ReplaceOutcome outcome;
    outcome.status = ReplaceStatus::WrittenInPlace;
    // The stamp as the file is now: a file server sets the time at the close.
    StampOf(target, outcome.stamp);
    return outcome;
}

// Makes the complete temporary file `temporary` the journal of a rewrite in
// place: its trailer appended and flushed, then renamed to the journal's name.
// The trailer is written at the contents' end, not through O_APPEND: an SMB
// client through FUSE (smbnetfs) fails an open for appending only with EIO
// and loses its connection to the share with it.
bool makeJournal(const std::string& temporary, std::string_view bytes, const fs::path& journal) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const std::string trailer = journalTrailer(bytes);
    bool ok = ::lseek(fd, static_cast<off_t>(bytes.size()), SEEK_SET) == static_cast<off_t>(bytes.size()) &&
              writeAll(fd, trailer.data(), trailer.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok && ::rename(temporary.c_str(), journal.c_str()) == 0;
}

// Rewrites the target in place where the folder refused the rename of the
// complete temporary file `temporary` (empty: none could be made). That file
// becomes the save's journal first, where it can, so that a crash halfway
// through the rewrite can be completed later; where it cannot (a folder
// closed to new files, a journal of another user in the way), the rewrite
// goes on without one, not crash-safe, as documented.
ReplaceOutcome rewriteInPlaceJournaled(const fs::path& target, std::string_view bytes,
                                       const ReplaceOptions& options, const std::string& temporary) {
    const fs::path journal = folderOf(target) / options.journalName;
    const bool journaled =
        !options.journalName.empty() && !temporary.empty() && makeJournal(temporary, bytes, journal);
    if (!temporary.empty() && !journaled)
        ::unlink(temporary.c_str());
    const ReplaceOutcome written = rewriteInPlace(target, bytes);
    // A rewrite that failed halfway keeps its journal: the next login completes it.
    if (journaled && written.status != ReplaceStatus::CannotWrite)
        ::unlink(journal.c_str());
    return written;
}

} // namespace

OpenedFile::~OpenedFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

OpenedFile::OpenedFile(OpenedFile&& other) noexcept
    : status(other.status), error(other.error), stamp(other.stamp), owner(other.owner), group(other.group),
      mode(other.mode), m_fd(other.m_fd) {
    other.m_fd = -1;
}

OpenedFile& OpenedFile::operator=(OpenedFile&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        status = other.status;
        error = other.error;
        stamp = other.stamp;
        owner = other.owner;
        group = other.group;
        mode = other.mode;
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

std::size_t OpenedFile::readAt(std::uint64_t offset, std::uint8_t* out, std::size_t size) const {
    std::size_t got = 0;
    while (m_fd >= 0 && got < size) {
        const ssize_t n = ::pread(m_fd, out + got, size - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

OpenedFile OpenRegularFile(const fs::path& file) {
    OpenedFile opened;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        opened.error = errno;
        // A name too long for the system names no file either.
        opened.status = (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) ? OpenStatus::Missing
                        : errno == ELOOP ? OpenStatus::NotRegular
                                         : OpenStatus::Unreadable;
        return opened;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        opened.error = errno;
        opened.status = OpenStatus::Unreadable;
        ::close(fd);
        return opened;
    }
    if (!S_ISREG(info.st_mode)) {
        opened.error = EINVAL;
        opened.status = OpenStatus::NotRegular;
        ::close(fd);
        return opened;
    }
    ::fcntl(fd, F_SETFL, 0);
    opened.status = OpenStatus::Opened;
    opened.stamp = stampOf(info);
    opened.owner = info.st_uid;
    opened.group = info.st_gid;
    opened.mode = info.st_mode & 07777;
    opened.m_fd = fd;
    return opened;
}

OpenStatus ReadRegularFile(const fs::path& file, std::size_t maxBytes, std::string& text, int* error) {
    const OpenedFile opened = OpenRegularFile(file);
    if (!opened.isOpen()) {
        if (error)
            *error = opened.error;
        return opened.status;
    }
    std::string read(maxBytes + 1, '\0');
    read.resize(opened.readInto(reinterpret_cast<std::uint8_t*>(read.data()), read.size()));
    if (read.size() > maxBytes) {
        if (error)
            *error = EFBIG;
        return OpenStatus::Unreadable;
    }
    text = std::move(read);
    return OpenStatus::Opened;
}

bool StampOf(const fs::path& file, FileStamp& stamp) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0)
        return false;
    stamp = stampOf(info);
    return true;
}

namespace {
EntryInfo entryInfo(const struct stat& info) {
    EntryInfo entry;
    entry.kind = S_ISREG(info.st_mode)   ? EntryKind::Regular
                 : S_ISDIR(info.st_mode) ? EntryKind::Folder
                 : S_ISLNK(info.st_mode) ? EntryKind::Link
                                         : EntryKind::Other;
    entry.owner = info.st_uid;
    entry.group = info.st_gid;
    entry.mode = info.st_mode & 07777;
    entry.links = static_cast<std::uint64_t>(info.st_nlink);
    entry.size = static_cast<std::int64_t>(info.st_size);
    entry.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    return entry;
}
} // namespace

EntryInfo ExamineEntry(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.empty() ? "." : path.c_str(), &info) != 0)
        return {};
    return entryInfo(info);
}

EntryInfo ExamineFolder(const fs::path& folder) {
    struct stat info {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &info) != 0)
        return {};
    return entryInfo(info);
}

bool ListFolder(const fs::path& folder, std::vector<std::string>& names) {
    names.clear();
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return false;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            names.emplace_back(name);
        errno = 0;
    }
    const bool complete = errno == 0;
    ::closedir(dir);
    return complete;
}

fs::path MakeScratchFile(const fs::path& folder, std::string_view stem) {
    std::string name = (folder / (std::string(stem) + "XXXXXX")).string();
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0)
        return {};
    ::close(descriptor);
    return name;
}

void PauseMilliseconds(long milliseconds) {
    timespec wait{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (::nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

int MakeNewFolder(const fs::path& folder) {
    return ::mkdir(folder.c_str(), 0777) == 0 ? 0 : errno;
}

int RemoveFolder(const fs::path& folder) {
    return ::rmdir(folder.c_str()) == 0 ? 0 : errno;
}

int MakeOwnerOnlyFolder(const fs::path& folder) {
    if (ExamineEntry(folder).kind == EntryKind::Missing) {
        if (const int error = folder.has_parent_path() ? MakeFolders(folder.parent_path()) : 0; error != 0)
            return error;
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP ? ENOTDIR : errno;
    struct stat info {};
    int error = ::fstat(fd, &info) != 0 ? errno : 0;
    if (error == 0 && info.st_uid != ::geteuid())
        error = EPERM;
    if (error == 0 && (info.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0)
        error = errno;
    ::close(fd);
    return error;
}

int MakeFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return error ? error.value() : 0;
}

bool OnNetworkFileSystem(const fs::path& path) {
    struct statfs info {};
    if (::statfs(path.empty() ? "." : path.c_str(), &info) != 0)
        return false;
    // Magic numbers of statfs(2): NFS, SMB, CIFS, SMB2, FUSE, AFS, Coda, 9P, Ceph, NCP.
    constexpr unsigned long kNetworkTypes[] = {0x6969,     0x517B,     0xFF534D42, 0xFE534D42, 0x65735546,
                                               0x5346414F, 0x73757245, 0x01021997, 0x00C36400, 0x564C};
    const auto type = static_cast<unsigned long>(info.f_type);
    for (const unsigned long network : kNetworkTypes)
        if (type == network)
            return true;
    return false;
}

bool MayWrite(const fs::path& path) {
    return ::access(path.empty() ? "." : path.c_str(), W_OK) == 0;
}

uid_t ThisUser() {
    return ::geteuid();
}

int CreateNewFile(const fs::path& file, std::string_view bytes, bool shareWithFolderGroup) {
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    if (shareWithFolderGroup) {
        ReplaceOptions shared;
        shared.shareWithFolderGroup = true;
        ::fchmod(fd, newFileMode(folderOf(file), shared));
    }
    const bool ok = writeAll(fd, bytes.data(), bytes.size());
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(file.c_str());
    return error;
}

int RemoveEntry(const fs::path& file) {
    return ::unlink(file.c_str()) == 0 ? 0 : errno;
}

int RenameEntry(const fs::path& from, const fs::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int SetModeAndGroup(const fs::path& file, mode_t mode, gid_t group) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat info {};
    int error = ::fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : EINVAL;
    if (error == 0) {
        [[maybe_unused]] const int sameGroup = ::fchown(fd, static_cast<uid_t>(-1), group);
        if (::fchmod(fd, mode & 07777) != 0)
            error = errno;
    }
    ::close(fd);
    return error;
}

void FlushFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

FileLock::~FileLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

FileLock::FileLock(FileLock&& other) noexcept : m_fd(other.m_fd) {
    other.m_fd = -1;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

FileLock LockFileExclusively(const fs::path& file, int attempts) {
    FileLock lock;
    if (OnNetworkFileSystem(folderOf(file)))
        return lock;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return lock;
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return lock;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // Replaced while this program waited: the lock is on a file that
            // no longer has the name; take it on the one that has.
            if (::lstat(file.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
                named.st_ino == opened.st_ino) {
                lock.m_fd = fd;
                return lock;
            }
            ::close(fd);
            continue;
        }
        const int error = errno;
        ::close(fd);
        // A file system without such locks: nothing to wait for.
        if (error != EWOULDBLOCK && error != EINTR)
            return lock;
        PauseMilliseconds(10);
    }
    return lock;
}

std::string JournalBytes(std::string_view contents) {
    std::string out;
    out.reserve(contents.size() + kJournalTrailer);
    out.append(contents);
    out.append(journalTrailer(contents));
    return out;
}

bool ReadJournal(const fs::path& journal, std::size_t maxBytes, std::string& contents) {
    std::string text;
    if (ReadRegularFile(journal, maxBytes + kJournalTrailer, text) != OpenStatus::Opened ||
        text.size() < kJournalTrailer)
        return false;
    const char* trailer = text.data() + text.size() - kJournalTrailer;
    const std::size_t size = text.size() - kJournalTrailer;
    if (std::memcmp(trailer, kJournalMagic, sizeof kJournalMagic) != 0 || getU64(trailer + 16) != size ||
        getU64(trailer + 24) != ContentChecksum(std::string_view(text.data(), size)))
        return false;
    text.resize(size);
    contents = std::move(text);
    return true;
}

std::uint64_t ContentChecksum(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

void CutWritesForTesting(std::int64_t bytes) {
    writesBeforeCut() = bytes;
}

ReplaceOutcome ReplaceFileWhole(const fs::path& target, std::string_view bytes,
                                const ReplaceOptions& options) {
    if (target.empty() || !target.has_filename())
        return failure(ReplaceStatus::CannotCreate, EINVAL);
    const fs::path folder = folderOf(target);

    // A link under the target's name is replaced by the new file, never
    // written through, and lends it neither mode nor group.
    struct stat existing {};
    const bool named = ::lstat(target.c_str(), &existing) == 0;
    if (named && S_ISDIR(existing.st_mode))
        return failure(ReplaceStatus::CannotCreate, EISDIR);
    const bool exists = named && S_ISREG(existing.st_mode);
    if (named && !exists && !S_ISLNK(existing.st_mode))
        return failure(ReplaceStatus::CannotCreate, EINVAL);
    if (exists && options.requireWritableTarget && ::access(target.c_str(), W_OK) != 0)
        return failure(ReplaceStatus::CannotCreate, errno);

    const std::string stem =
        options.temporaryStem.empty() ? target.filename().string() : options.temporaryStem;
    std::string temporary = (folder / ("." + stem + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data()); // mode 0600 until told otherwise
    if (fd < 0) {
        const int error = errno;
        if (exists && folderRefused(error))
            return rewriteInPlaceJournaled(target, bytes, options, {});
        return failure(ReplaceStatus::CannotCreate, error);
    }

    bool ok = true;
    if (options.ownerOnly) {
        ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    } else if (options.readableByAll) {
        ok = ::fchmod(fd, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH) == 0;
    } else if (exists) {
        // Keep the group where this user may give it; the mode in any case.
        [[maybe_unused]] const int sameGroup = ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
        ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
    } else {
        ok = ::fchmod(fd, newFileMode(folder, options)) == 0;
    }
    ok = ok && writeAll(fd, bytes.data(), bytes.size());
    ok = ok && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return failure(ReplaceStatus::CannotWrite, error);
    }
    bool renamed = ::rename(temporary.c_str(), target.c_str()) == 0;
    error = renamed ? 0 : errno;
    // Where the old file may be written, a refused rename is tried again a
    // few times, then the file is rewritten in place.
    const bool mayRewrite = exists && renameRefused(error) && ::access(target.c_str(), W_OK) == 0;
    for (int tries = 1; !renamed && mayRewrite && mayPassSoon(error) && tries < kRenameTries; ++tries) {
        PauseMilliseconds(kRenamePause_ms);
        renamed = ::rename(temporary.c_str(), target.c_str()) == 0;
        error = renamed ? 0 : errno;
    }
    if (!renamed) {
        if (mayRewrite || (exists && folderRefused(error))) {
            ReplaceOutcome rewritten = rewriteInPlaceJournaled(target, bytes, options, temporary);
            rewritten.busy = !rewritten.ok() && mayPassSoon(error);
            return rewritten;
        }
        ::unlink(temporary.c_str());
        return failure(ReplaceStatus::CannotWrite, error);
    }
    // A journal of an earlier save cut short is older than the file now: it
    // must never be taken for the last whole copy.
    if (!options.journalName.empty())
        ::unlink((folder / options.journalName).c_str());
    FlushFolder(folder);
    ReplaceOutcome outcome;
    outcome.status = ReplaceStatus::Written;
    // The stamp of the file under its name now: a file server sets the time
    // at the close, after anything this program could read from its descriptor.
    StampOf(target, outcome.stamp);
    return outcome;
}

bool IsTemporaryFileName(std::string_view name) {
    if (name.size() < 3 + kTemporarySuffix || name.front() != '.')
        return false;
    const std::size_t dot = name.size() - kTemporarySuffix - 1;
    if (name[dot] != '.')
        return false;
    for (const char c : name.substr(dot + 1))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

int RemoveLeftoverTemporaries(const fs::path& folder, std::string_view temporaryStem,
                              std::time_t minimumAge) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return 0;
    const std::string prefix = "." + std::string(temporaryStem) + ".";
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() != prefix.size() + kTemporarySuffix || name.substr(0, prefix.size()) != prefix ||
            !IsTemporaryFileName(name))
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || now - info.st_mtim.tv_sec < minimumAge)
            continue;
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

} // namespace orvane
