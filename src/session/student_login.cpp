// SPDX-License-Identifier: GPL-3.0-or-later
#include "student_login.h"

#include "password.h"

namespace orvane {

StudentLogin CheckStudentLogin(const std::filesystem::path& folder, const std::string& reference,
                               const std::string& password, const SessionRecord& inMemory) {
    StudentLogin login;
    if (!IsPlainFileName(reference))
        return login;
    auto record = std::make_unique<SessionRecord>();
    login.file = ReadSessionFileState(folder, reference, *record);
    switch (login.file.status) {
    case LoadStatus::Loaded:
        if (record->SessionReference == reference && PasswordAccepted(record->SessionPassword, password)) {
            login.outcome = StudentLoginOutcome::Admitted;
            login.record = std::move(record);
        }
        return login;
    case LoadStatus::Missing:
        if (inMemory.SessionReference == reference && PasswordAccepted(inMemory.SessionPassword, password))
            login.outcome = StudentLoginOutcome::Admitted;
        return login;
    case LoadStatus::NotRegular:
    case LoadStatus::Unreadable:
    case LoadStatus::NotASession:
        login.outcome = StudentLoginOutcome::FileUnreadable;
        return login;
    }
    return login;
}

bool AdmitStudent(StudentLogin&& login, const std::filesystem::path& folder) {
    if (login.outcome != StudentLoginOutcome::Admitted)
        return false;
    if (!login.record) {
        AdoptSession(std::move(Session()), nullptr);
        return false;
    }
    const bool cutSave = login.file.completesCutSave;
    if (cutSave || login.file.journalLeftOver)
        CompleteCutSave(folder, login.record->SessionReference, login.file);
    AdoptSession(std::move(*login.record), &login.file);
    ReadCompanion(folder, Session().SessionReference, Companion());
    return cutSave;
}

} // namespace orvane
