// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The student login rule. A student is admitted only after their session file
// has been read whole and its reference and password match; a session known
// only in memory (the one this program last had open) admits its student only
// when its file is really missing. A file that is there but cannot be read is
// never replaced by what memory holds.

#include "session_file.h"
#include "session_record.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace orvane {

enum class StudentLoginOutcome {
    Admitted,
    Refused,        // no such session, or the password does not match
    FileUnreadable, // the file is there but is no readable session file
};

struct StudentLogin {
    StudentLoginOutcome outcome = StudentLoginOutcome::Refused;
    std::unique_ptr<SessionRecord> record; // the loaded session; none when admitted from memory
    SessionFileRead file;                  // the loaded file as read
};

// Checks a login to `reference` with `password` against folder/reference.tvr,
// and against `inMemory` where that file is missing. Changes nothing.
StudentLogin CheckStudentLogin(const std::filesystem::path& folder, const std::string& reference,
                               const std::string& password, const SessionRecord& inMemory);

// Makes an admitted login's session the program-wide one. Where its last save
// was cut short, the file is first completed from that save's journal; true
// then (the student is told).
bool AdmitStudent(StudentLogin&& login, const std::filesystem::path& folder = SessionsFolder());

} // namespace orvane
