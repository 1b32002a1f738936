// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_check.h"

#include "assignment.h"
#include "session_companion.h"
#include "session_creation.h"
#include "session_file.h"
#include "session_lock.h"
#include "spectral_library.h"
#include "supervisor_settings.h"
#include "teaching_instrument.h"
#include "text_safety.h"
#include "whole_file.h"

#include <algorithm>
#include <sys/stat.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path) {
    std::string text = "'";
    for (const char c : path.string())
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

class Findings {
public:
    void problem(std::string what, std::string fix) {
        m_list.push_back({true, false, std::move(what), std::move(fix)});
    }
    void note(std::string what, std::string fix = {}) {
        m_list.push_back({false, false, std::move(what), std::move(fix)});
    }
    void unverified(std::string what, std::string fix) {
        m_list.push_back({false, true, std::move(what), std::move(fix)});
    }
    std::vector<FolderFinding> take() { return std::move(m_list); }

private:
    std::vector<FolderFinding> m_list;
};

void checkSettings(Findings& findings, const fs::path& work, const fs::path& sessions) {
    const SettingsReading reading = ReadInstallationSettings();
    switch (reading.status) {
    case SettingsStatus::Loaded:
        findings.note("supervisor login " + VisibleText(reading.settings->SupervisorName) + " in " +
                      reading.file.string() + ", protected from other users");
        break;
    case SettingsStatus::Missing:
        findings.note("no supervisor login is set, so no supervisor can log in",
                      "orvane3-supervisor login NAME");
        break;
    default:
        findings.problem("supervisor logins are refused: " + reading.problem,
                         "see the message; then run orvane3-supervisor check again");
        break;
    }
    // A misspelt edition must not pass for the standard one unnoticed.
    const std::string edition = reading.setting("SpectralEdition");
    if (SpectralEditionSettingProblem(edition, reading.file.string()).text)
        findings.problem("SpectralEdition=" + VisibleText(edition) + " in " + reading.file.string() +
                             " names no spectral edition, so the standard edition is in use",
                         "set SpectralEdition=standard or SpectralEdition=literature in " +
                             quoted(reading.file));
    const std::string instrument = reading.setting("Instrument");
    if (InstrumentSettingProblem(instrument, reading.file.string()).text)
        findings.problem("Instrument=" + VisibleText(instrument) + " in " + reading.file.string() +
                             " names no instrument, so the specified instrument is in use",
                         "set Instrument=specified or Instrument=teaching in " + quoted(reading.file));
    const bool systemWide = reading.file == SystemSupervisorSettingsPath();
    // The working folder's login is for its owner's eyes only: its hash read by
    // the class could be attacked at leisure.
    if (!systemWide && reading.status != SettingsStatus::Missing) {
        const EntryInfo settings = ExamineEntry(reading.file);
        if (settings.kind == EntryKind::Regular && (settings.mode & 077) != 0)
            findings.problem(reading.file.string() +
                                 " may be read by other users, who could try passwords against its hash "
                                 "at leisure",
                             "chmod 600 " + quoted(reading.file));
    }
    const EntryInfo folder = ExamineFolder(work);
    if ((folder.mode & (S_IWGRP | S_IWOTH)) != 0 && (folder.mode & S_ISVTX) == 0 && !systemWide)
        findings.problem("the working folder " + work.string() +
                             " may be changed by other users: they could put their own supervisor.ini there",
                         "chmod go-w " + quoted(work) + " (the Sessions folder stays open to the class)");
    const EntryInfo governed = ExamineFolder(sessions);
    if (!systemWide && folder.kind == EntryKind::Folder && governed.kind == EntryKind::Folder &&
        folder.owner != governed.owner && folder.owner != 0)
        findings.problem("the working folder " + work.string() +
                             " belongs to another user than its Sessions folder: that user may put their own "
                             "supervisor.ini there",
                         "let the owner of Sessions own the working folder (chown), or set the login with "
                         "orvane3-supervisor login NAME --system");
}

void checkSessionsFolder(Findings& findings, const fs::path& sessions, bool& usable) {
    const EntryInfo info = ExamineFolder(sessions);
    usable = info.kind == EntryKind::Folder;
    if (!usable) {
        findings.problem("there is no Sessions folder, so no session can be opened",
                         "mkdir " + quoted(sessions) +
                             " (for a class: chgrp CLASS Sessions; chmod 3770 Sessions)");
        return;
    }
    const bool shared = (info.mode & (S_IWGRP | S_IWOTH)) != 0;
    if (!shared)
        findings.note(
            "only the owner of Sessions may make files in it: right for one user; a class sharing it "
            "needs it group-writable",
            "chgrp CLASS " + quoted(sessions) + "; chmod 3770 " + quoted(sessions));
    else if ((info.mode & S_ISVTX) == 0)
        findings.problem("anyone who may write Sessions may delete or replace the other students' sessions",
                         "chmod +t " + quoted(sessions) + " (saves then rewrite files of others in place)");
    if ((info.mode & S_IWOTH) != 0)
        findings.problem("every user of this computer, not only the class, may make files in Sessions",
                         "chmod o-rwx " + quoted(sessions) + " (for a class: chmod 3770)");
    if (!MayWrite(sessions))
        findings.note("you may not make files in Sessions yourself");
}

// A lock, a journal or a session that is a link, a hard link or no regular
// file is planted: whoever writes it would write someone else's file.
// `afterRemoving`: what else the fix of a hard link takes.
bool plantedEntry(Findings& findings, const fs::path& path, const std::string& name, const EntryInfo& info,
                  const char* what, const std::string& afterRemoving = {}) {
    if (info.kind == EntryKind::Link) {
        findings.problem(std::string(what) + " " + VisibleText(name) +
                             " is a link, planted to make a program write another file",
                         "rm " + quoted(path));
        return true;
    }
    if (info.kind != EntryKind::Regular) {
        findings.problem(std::string(what) + " " + VisibleText(name) + " is not a regular file",
                         "rm " + quoted(path));
        return true;
    }
    if (info.links > 1) {
        findings.problem(std::string(what) + " " + VisibleText(name) +
                             " has another name too (a hard link): writing it changes another file",
                         "rm " + quoted(path) + afterRemoving);
        return true;
    }
    return false;
}

void checkEntry(Findings& findings, const fs::path& sessions, const std::string& name, std::time_t now) {
    const fs::path path = sessions / name;
    const EntryInfo info = ExamineEntry(path);
    if (info.kind == EntryKind::Missing)
        return;
    std::string reference;
    if (IsSessionLockName(name, &reference)) {
        if (plantedEntry(findings, path, name, info, "lock"))
            return;
        const LockHolder me = ThisProgram();
        const LockInspection lock = InspectSessionLock(sessions, reference, me, now, ProcessRuns);
        if (lock.state == LockState::Stale)
            findings.note("session " + VisibleText(reference) +
                              " has a stale lock (taken over at the next login)",
                          "rm " + quoted(path));
        else if (lock.holder)
            findings.note("session " + VisibleText(reference) + " is in use on " +
                          DescribeLockHolder(*lock.holder, now));
        else
            findings.note("session " + VisibleText(reference) + " is in use (its lock cannot be read)");
        return;
    }
    if (IsSessionLockDecisionName(name, &reference)) {
        if (now - info.modifiedSeconds >= kLeftoverTemporaryAge)
            findings.problem("a login to session " + VisibleText(reference) +
                                 " was cut short while it took the lock; later logins wait for " +
                                 VisibleText(name) + " a moment",
                             "rmdir " + quoted(path));
        return;
    }
    if (IsSessionJournalName(name, &reference)) {
        if (plantedEntry(findings, path, name, info, "journal"))
            return;
        findings.note("the last save of session " + VisibleText(reference) +
                      " was cut short; its student's next login completes it from " + VisibleText(name));
        return;
    }
    if (IsCompanionName(name, &reference)) {
        if (plantedEntry(findings, path, name, info, "companion"))
            return;
        if (ExamineEntry(SessionFilePath(sessions, reference)).kind == EntryKind::Missing) {
            findings.note("companion " + VisibleText(name) + " belongs to no session", "rm " + quoted(path));
            return;
        }
        SessionCompanion companion;
        if (ReadCompanion(sessions, reference, companion) == CompanionStatus::Damaged)
            findings.note(
                "the companion of session " + VisibleText(reference) +
                " is damaged: its spectra show \"edition not recorded\" until they are measured again");
        return;
    }
    if (path.extension() == ".tva" && name.front() != '.') {
        if (plantedEntry(findings, path, name, info, "assignment"))
            return;
        reference = path.stem().string();
        if (ExamineEntry(SessionFilePath(sessions, reference)).kind == EntryKind::Missing) {
            findings.note("assignment " + VisibleText(name) + " belongs to no session", "rm " + quoted(path));
            return;
        }
        if (ReadAssignment(sessions, reference).status == AssignmentStatus::Damaged) {
            findings.problem(
                "the assignment of session " + VisibleText(reference) +
                    " is damaged or was changed by hand: its student sees no unknown and gets no mark",
                "orvane3-supervisor assign ... " + VisibleText(reference) + " --replace");
            return;
        }
        // The student must not be able to change what is asked of them, nor its true values.
        if ((info.mode & 022) != 0)
            findings.problem("assignment " + VisibleText(name) +
                                 " may be changed by others, students included",
                             "chmod go-w " + quoted(path));
        return;
    }
    if (info.kind == EntryKind::Link) {
        findings.problem(VisibleText(name) + " is a link, planted to make a program write another file",
                         "rm " + quoted(path));
        return;
    }
    if (IsTemporaryFileName(name)) {
        if (now - info.modifiedSeconds >= kLeftoverTemporaryAge)
            findings.problem("leftover temporary file " + VisibleText(name) + " of a save that was cut short",
                             "rm " + quoted(path));
        return;
    }
    const std::string extension = path.extension().string();
    if (extension == ".txt" && info.kind == EntryKind::Regular && OnNetworkFileSystem(sessions)) {
        findings.problem("text record " + VisibleText(name) +
                             " holds a password in the clear on a network file system, where nobody can "
                             "check from here who may read it",
                         "move it to your own folder of text records: mv " + quoted(path) +
                             " ~/'Orvane3 text records'/ (where new ones for a share go)");
        return;
    }
    if (extension == ".txt" && info.kind == EntryKind::Regular && (info.mode & 077) != 0) {
        findings.problem("text record " + VisibleText(name) +
                             " holds a password in the clear and other users may read it",
                         "chmod 600 " + quoted(path));
        return;
    }
    if (extension != ".tvr" || name.front() == '.')
        return;
    const std::string stem = path.stem().string();
    if (info.kind != EntryKind::Regular) {
        findings.problem(VisibleText(name) + " is not a regular file, so no student can open it",
                         "rm " + quoted(path));
        return;
    }
    if (plantedEntry(findings, path, name, info, "session",
                     " and make the session anew with orvane3-supervisor create REF --replace"))
        return;
    if (static_cast<std::size_t>(info.size) < kSessionFileSize)
        findings.problem(VisibleText(name) + " is shorter than a session file",
                         "make the session anew: orvane3-supervisor create " + VisibleText(stem) +
                             " --replace");
    const std::string nameProblem = SessionReferenceProblem(stem);
    if (!nameProblem.empty() || UpperCaseLetters(stem) != stem)
        findings.problem(
            "no student can type the reference of " + VisibleText(name) +
                (nameProblem.empty() ? std::string(" (lower-case letters)") : " (" + nameProblem + ")"),
            "make the session anew under a plain upper-case reference with orvane3-supervisor create");
    if ((info.mode & S_IWOTH) != 0)
        findings.problem("every user of this computer may change " + VisibleText(name),
                         "chmod o-w " + quoted(path));
    // In a class's folder, a session the group may not write cannot be saved by its student.
    const EntryInfo place = ExamineFolder(sessions);
    if ((place.mode & S_IWGRP) != 0 && (info.mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP) &&
        info.owner == place.owner)
        findings.problem("the class may not write " + VisibleText(name) + ", so its student cannot save",
                         "chmod g+rw " + quoted(path));
}

} // namespace

std::vector<FolderFinding> CheckWorkingFolder(const fs::path& work, std::time_t now) {
    Findings findings;
    const fs::path sessions = work / SessionsFolder();
    if (OnNetworkFileSystem(work) || OnNetworkFileSystem(sessions))
        findings.unverified(
            "the working folder lies on a network file system: this computer sees owners and modes that the "
            "server makes up, so it cannot check who may change what",
            "check them on the server (for Samba: the working folder read-only to the class, e.g. a share "
            "of its own or \"read list\"; for Sessions \"force group = CLASS\", \"create mask = 0660\", "
            "\"directory mask = 2770\", \"inherit permissions = yes\"; see the guide), and set the "
            "supervisor login on each computer with orvane3-supervisor login NAME --system");
    checkSettings(findings, work, sessions);
    bool usable = false;
    checkSessionsFolder(findings, sessions, usable);
    if (usable) {
        std::vector<std::string> names;
        if (!ListFolder(sessions, names))
            findings.problem("the Sessions folder cannot be listed", "chmod u+rx " + quoted(sessions));
        std::sort(names.begin(), names.end());
        for (const std::string& name : names)
            checkEntry(findings, sessions, name, now);
    }
    return findings.take();
}

} // namespace orvane
