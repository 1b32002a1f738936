// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session file: the session record as one fixed image of 2,411,248 bytes,
// little-endian, no header, in the folder "Sessions" below the working
// directory, named after the session reference with ".tvr" appended.

#include "display_text.h"
#include "session_companion.h"
#include "session_record.h"
#include "whole_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace orvane {

inline constexpr std::size_t kSessionFileSize = 2'411'248;

namespace SessionOffsets {
inline constexpr std::size_t ProductTag = 81, SessionReference = 114, SessionPassword = 147,
                             StudentNames = 180;
inline constexpr std::size_t CurrentMaterial = 216, CurrentMeasurement = 220, StockPrepared = 320;
inline constexpr std::size_t DilutionPrepared = 345, SpectrumMeasured = 595;
inline constexpr std::size_t StockWeight = 848, StockFlask = 948, StockFill = 1048, StockConcentration = 1148;
inline constexpr std::size_t DilutionPipette = 1248, DilutionFlask = 2248, DilutionFill = 3248,
                             DilutionRatio = 4248;
inline constexpr std::size_t ScanStart = 5248, ScanEnd = 6248, ScanSpeed = 7248, ScanMode = 8248;
inline constexpr std::size_t AbsorbanceSpectrum = 9248, TransmittanceSpectrum = 1'210'248;
} // namespace SessionOffsets

// Writes the record's file image into `image`, which holds kSessionFileSize bytes.
void WriteSessionImage(const SessionRecord& record, std::uint8_t* image);
// Reads a file image of `size` bytes. A shorter image is no session file: false,
// `record` untouched. Bytes behind the image are ignored. The loaded record is
// sanitized (out-of-range fields back to their initial values).
bool ReadSessionImage(const std::uint8_t* image, std::size_t size, SessionRecord& record);

// The head of a session file: everything before the spectra (header texts,
// work plan, amounts and scan settings), 9,248 bytes.
inline constexpr std::size_t kSessionHeadSize = SessionOffsets::AbsorbanceSpectrum;
// Reads the head of a file image, `size` bytes of it, into `record`: every
// field but the two spectrum arrays, which stay as they were. A head shorter
// than kSessionHeadSize: false, `record` untouched. Sanitized as a whole load is.
bool ReadSessionHeadImage(const std::uint8_t* head, std::size_t size, SessionRecord& record);

// True when the reference can serve as a file name inside the Sessions folder:
// not empty, none of "\", "/", ":", and no "..".
bool IsPlainFileName(const std::string& reference);

// The folder "Sessions" below the working directory (a relative path).
std::filesystem::path SessionsFolder();
std::filesystem::path SessionFilePath(const std::filesystem::path& folder, const std::string& reference);

enum class LoadStatus {
    Loaded,
    Missing,     // no file of that name
    NotRegular,  // a folder, FIFO or device under the session's name: never waited on
    Unreadable,  // there, but it cannot be read
    NotASession, // shorter than a session image
};

// A session file as read, for the check before the next save.
struct SessionFileRead {
    LoadStatus status = LoadStatus::Missing;
    FileStamp stamp;               // of the file as read
    std::uint64_t checksum = 0;    // ContentChecksum of its image
    bool completesCutSave = false; // the image came from the journal of a save cut short
    bool journalLeftOver = false;  // a whole journal equal to the file: a save cut just before its end
};

// Reads folder/reference.tvr into `record`. Anything but Loaded leaves the
// record exactly as it was. A save rewritten in place that was cut short
// leaves its complete image in a journal beside the file: where that journal
// is whole and the file differs from it, the journal's image is read instead
// (never a torn file), and `completesCutSave` says so.
SessionFileRead ReadSessionFileState(const std::filesystem::path& folder, const std::string& reference,
                                     SessionRecord& record);
// The same; `stamp`, when given, receives the loaded file's.
LoadStatus ReadSessionFile(const std::filesystem::path& folder, const std::string& reference,
                           SessionRecord& record, FileStamp* stamp = nullptr);

// The journal of a session's rewrites in place: "Sessions/.~save.REF.tvr#".
std::string SessionJournalName(const std::string& reference);
std::filesystem::path SessionJournalPath(const std::filesystem::path& folder, const std::string& reference);
// True when `name` is a journal's name; `reference` receives the session's.
bool IsSessionJournalName(std::string_view name, std::string* reference = nullptr);
// Reads what a summary of the measurements needs of folder/reference.tvr
// from one opened file: the head and the absorbance spectra of the measured
// samples, a few kilobytes of its 2.4 MB where a file server charges for each
// one. The other spectra of `record` stay as they were. Statuses as
// ReadSessionFile; a session whose save was cut short (its journal beside
// it) is read whole, as a load reads it. `bytesRead`, when given, grows by
// the bytes read.
LoadStatus ReadSessionMeasurements(const std::filesystem::path& folder, const std::string& reference,
                                   SessionRecord& record, std::uint64_t* bytesRead = nullptr);

// Writes a cut save's journal into the session file and removes the journal
// (where this user may); a journal left over after the file was complete is
// only removed. True when the file now holds the journal's image.
bool CompleteCutSave(const std::filesystem::path& folder, const std::string& reference,
                     SessionFileRead& state);
// The same, true exactly when Loaded.
bool LoadSessionFile(const std::filesystem::path& folder, const std::string& reference,
                     SessionRecord& record);

// Writes the record whole to folder/SessionReference.tvr. The old file is
// replaced only once the new image is complete on disk (written to a temporary
// file ".REF.tvr.XXXXXX" in the same folder, flushed, then renamed over it), so
// a crash or a full disk never leaves a short or mixed file. A replaced file
// keeps its mode and group; a new one in a folder its group may write (a
// class's Sessions folder) is readable and writable by that group. Where the folder refuses the rename but
// the file may be written, it is rewritten in place from the complete image. The record is never changed.
ReplaceOutcome WriteSessionFile(const std::filesystem::path& folder, const SessionRecord& record);
// The same, true on success.
bool SaveSessionFile(const std::filesystem::path& folder, const SessionRecord& record);
// The stem of the temporary files of a session's saves: "REF.tvr".
std::string SessionTemporaryStem(const std::string& reference);

// The program-wide session record: zero at program start.
SessionRecord& Session();

// The program's own operations on the program-wide record, in the Sessions
// folder. A failed save reports "File creation failed." through the reporter,
// with its cause where the file was in use on another computer.
//
// The program remembers the stamp of the session file it last loaded or saved,
// and a checksum of its contents. Before each save, holding an advisory lock
// on the file so that no other program can save between the check and the
// write, it compares that with the file on disk: when someone else has saved
// the session since (another computer, the supervisor), the conflict resolver
// decides whether this program's work replaces theirs; without a resolver, or
// when it says no, nothing is written and SaveSession is false. The contents
// are compared too while the file's time could hide a save (a file written
// within the same tick of its clock, or a file server's cached time). A file
// removed since is simply written again.
//
// The session's companion (session_companion.h) goes with it: read when the
// session is loaded or a student is admitted, written right after the
// session file under the same lock. A companion that cannot be written
// leaves the save done: its spectra then only lose their edition tags.
void LoadSession(const std::string& reference);
bool SaveSession();
void ResetSession();
// The companion of the program-wide session.
SessionCompanion& Companion();

// Makes `record` the program-wide session, loaded from the file as `read`
// says (nullptr: a session known only in memory, whose file is missing).
void AdoptSession(SessionRecord&& record, const SessionFileRead* read);
// Forgets the remembered file stamp (at log-out).
void ForgetSessionFile();

struct SaveConflict {
    std::string reference;
};
// True: write this program's work over the file on disk.
using SaveConflictResolver = std::function<bool(const SaveConflict& conflict)>;
void SetSaveConflictResolver(SaveConflictResolver resolver);

// Where the core's messages go (the screens install the message box).
using MessageReporter = std::function<void(const std::string& message)>;
void SetSessionMessageReporter(MessageReporter reporter);

inline constexpr const char* kFileCreationFailed = ORVANE_TEXT("CoreMessages", "File creation failed.");
inline constexpr const char* kFileInUseElsewhere =
    ORVANE_TEXT("CoreMessages", "File creation failed: the session file is in use on another computer. "
                                "Your work is still here; save again in a moment.");

} // namespace orvane
