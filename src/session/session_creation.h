// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Making a new session: the header a supervisor types, the texts as stored,
// the session file and the optional session text record. The supervisor
// screen and the supervisor's command-line tool both go through here, so the
// files they write are the same byte for byte.

#include "display_text.h"
#include "session_record.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

inline constexpr const char* kInvalidFilename = ORVANE_TEXT("CoreMessages", "Invalid filename.");
inline constexpr const char* kSessionFileCreated = ORVANE_TEXT("CoreMessages", "Session file created.");

// The upper case the reference and login edits apply to every typed letter
// (UTF-8 in and out): the full Unicode mapping of ToUpperCase (unicode_case.h),
// so a letter may become two or three ("ß" becomes "SS"). Bytes that are not
// UTF-8 stay as they are.
std::string UpperCaseLetters(std::string_view text);

// The longest beginning of `text` of at most 32 bytes that does not end
// inside a UTF-8 character. A new session stores its texts cut this way, so
// what the supervisor is shown is exactly what a student can type.
std::string CutWholeCharacters(std::string_view text);

// A stored text ready to show: an incomplete UTF-8 character at its end (a
// text cut after 32 bytes by another writer) is dropped.
std::string DropBrokenTail(std::string_view text);

// The header of a new session as stored; the password is the stored password
// itself, before it becomes a check value.
struct NewSessionHeader {
    std::string SessionReference;
    std::string Password;
    std::string StudentNames;
};

// The stored header for the reference, password and student names as typed
// (the reference already in upper case): each cut to whole characters within
// 32 bytes.
NewSessionHeader StoredSessionHeader(std::string_view reference, std::string_view password,
                                     std::string_view studentNames);

// Puts the header into the record: ProductTag, SessionReference, the password
// check value and StudentNames. Every other field stays as it is.
void ApplySessionHeader(SessionRecord& record, const NewSessionHeader& header);

// Why `reference` (already in upper case) cannot name a new session, or empty
// when it can: it must be a plain file name ("Invalid filename." otherwise), not
// start with "." (a hidden file no listing shows), fit the 32 bytes a session
// stores, and be a session text (see SessionTextProblem).
std::string SessionReferenceProblem(const std::string& reference);
// Why the texts of a new session cannot be stored, or empty when they can: the
// reference as above, and names and password each a session text within 32 bytes.
std::string NewSessionProblem(const std::string& reference, std::string_view password,
                              std::string_view studentNames);

// True when folder/reference.tvr exists (whatever it holds).
bool SessionFileExists(const std::filesystem::path& folder, const std::string& reference);

// Writes a new, empty session with this header to folder/reference.tvr. The
// reference must be a plain file name. False when the file cannot be written.
bool CreateSessionFile(const std::filesystem::path& folder, const NewSessionHeader& header);

// Writes several new sessions all or nothing: every image is first written to
// a temporary file beside its target; only when all are complete are they
// renamed into place. On a failure, the temporary files are removed and the
// sessions made by this call before it are removed again, so that the folder is
// as before (a session it replaced cannot come back: those are named in
// `keptNew`, as they now hold the new headers).
struct BatchCreation {
    bool ok = false;
    std::string failedReference;
    std::vector<std::string> keptNew; // after a failure: references replaced that stay replaced
};
BatchCreation CreateSessionFiles(const std::filesystem::path& folder,
                                 const std::vector<NewSessionHeader>& headers);

// The session text record: six lines, each ended by "\r\n":
//   "Brenvale - Orvane 3", "", "Session reference : " + reference,
//   "Password          : " + password, "Student names     : " + names, "".
std::string SessionTextRecord(const NewSessionHeader& header);
// Where the text records of the sessions in `sessions` go: beside them, but
// for a Sessions folder on a network file system, where nobody can check from
// a computer who may read a file, into the writer's own private folder
// "Orvane3 text records" in their home folder (0700).
std::filesystem::path SessionTextRecordFolder(const std::filesystem::path& sessions);
std::filesystem::path SessionTextRecordPath(const std::filesystem::path& sessions,
                                            const std::string& reference);
// The private folder of text records (tests put it elsewhere; empty: the home folder's).
void SetPrivateTextRecordsFolder(const std::filesystem::path& folder);
// Writes the text record where SessionTextRecordFolder says, readable by its
// owner only (it holds the password in the clear, to be handed out). False on
// failure.
bool WriteSessionTextRecord(const std::filesystem::path& sessions, const NewSessionHeader& header);

} // namespace orvane
