// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_creation.h"

#include "owner_only_file.h"
#include "password.h"
#include "session_file.h"
#include "unicode_case.h"

#include "text_safety.h"
#include "whole_file.h"

#include <memory>
#include <pwd.h>
#include <system_error>
#include <vector>

namespace orvane {
namespace {

// Builds new session files from typed texts and writes the optional text record beside them. Typed
// texts are checked by NewSessionProblem and cut to the stored size by StoredSessionHeader; the
// resulting header then feeds the session record, where the password becomes a check value, and
// the text record, which shows it as stored. One session is saved directly, while a batch is first
// staged in full and then renamed into place. The only state kept between calls is the folder
// override for private text records.
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Number of bytes of the UTF-8 sequence a lead byte starts, 0 for no lead byte.
std::size_t sequenceLength(unsigned char lead) {
    // The ranges leave out bytes that cannot start valid UTF-8: 0x80 to 0xBF are continuations,
    // 0xC0 and 0xC1 would only encode overlong forms, and 0xF5 upwards lies beyond U+10FFFF. All
    // of these fall through to 0.
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

// The result can be longer in bytes than the input ("ŉ" takes 2 bytes, its upper case "ʼN" takes
// 3), so convert before measuring or cutting to 32 bytes.
std::string UpperCaseLetters(std::string_view text) {
    return ToUpperCase(text);
}

std::string CutWholeCharacters(std::string_view text) {
    if (text.size() <= kTextCapacity)
        return std::string(text);
    std::size_t cut = kTextCapacity;
    // Step back over at most three continuation bytes to the start of the character cut through.
    std::size_t back = 0;
    // text[cut] is the first byte left out, and it exists because the text is longer than the
    // capacity. With 31 ASCII letters and "é" (33 bytes), text[32] is a continuation, so cut moves
    // to 31, finds the lead byte there and the whole "é" is dropped.
    while (back < 3 && cut > 0 && isContinuation(static_cast<unsigned char>(text[cut]))) {
        --cut;
        ++back;
    }
    if (isContinuation(static_cast<unsigned char>(text[cut])))
        cut = kTextCapacity; // not UTF-8 there: plain byte cut
    return std::string(text.substr(0, cut));
}

std::string DropBrokenTail(std::string_view text) {
    // Find where the last character starts (at most three continuation bytes back).
    std::size_t start = text.size();
    std::size_t back = 0;
    // The limit is four bytes, not three, because the lead byte itself is examined too. Empty text
    // skips the loop and leaves start at the end.
    while (start > 0 && back < 4) {
        --start;
        ++back;
        if (!isContinuation(static_cast<unsigned char>(text[start])))
            break;
    }
    if (start < text.size()) {
        const std::size_t need = sequenceLength(static_cast<unsigned char>(text[start]));
        const std::size_t have = text.size() - start;
        // Only a genuine lead byte with too few bytes after it is dropped: "A" followed by a lone
        // 0xC3 needs 2, has 1, and becomes "A". A stray continuation gives need 0 and stays, as
        // does ASCII with need 1.
        if (need > 1 && have < need)
            return std::string(text.substr(0, start));
    }
    return std::string(text);
}

NewSessionHeader StoredSessionHeader(std::string_view reference, std::string_view password,
                                     std::string_view studentNames) {
    // The values follow the member order of NewSessionHeader. The password is cut here, before
    // ApplySessionHeader derives its check value, so both the check value and the text record rest
    // on the same shortened text.
    return {CutWholeCharacters(reference), CutWholeCharacters(password), CutWholeCharacters(studentNames)};
}

void ApplySessionHeader(SessionRecord& record, const NewSessionHeader& header) {
    record.ProductTag = kProductTag;
    record.SessionReference = header.SessionReference;
    record.SessionPassword = MakePasswordCheckValue(header.Password);
    record.StudentNames = header.StudentNames;
}

std::string SessionReferenceProblem(const std::string& reference) {
    // This test has to come first: it turns away the empty reference, on which front() below would
    // be undefined.
    if (!IsPlainFileName(reference))
        return std::string(kInvalidFilename) + " (empty, or holds \\, /, : or ..)";
    if (reference.front() == '.')
        return std::string(kInvalidFilename) + " (must not start with \".\")";
    if (reference.size() > kTextCapacity)
        return "reference is " + std::to_string(reference.size()) +
               " bytes long; a session stores at most 32";
    return SessionTextProblem(reference);
}

std::string NewSessionProblem(const std::string& reference, std::string_view password,
                              std::string_view studentNames) {
    // The first problem found is the one reported: reference, then student names, then password.
    // Lengths are measured on the texts as given, so one of 33 bytes is refused here rather than
    // silently cut.
    if (std::string problem = SessionReferenceProblem(reference); !problem.empty())
        return problem;
    const std::pair<const char*, std::string_view> texts[] = {{"student names", studentNames},
                                                              {"password", password}};
    for (const auto& [what, text] : texts) {
        if (text.size() > kTextCapacity)
            return std::string(what) + " is " + std::to_string(text.size()) +
                   " bytes long; a session stores at most 32";
        if (std::string problem = SessionTextProblem(text); !problem.empty())
            return std::string(what) + ": " + problem;
    }
    return {};
}

bool SessionFileExists(const std::filesystem::path& folder, const std::string& reference) {
    // Anything at that path counts, not just a regular file, so a folder of that name also makes
    // the reference taken.
    return ExamineEntry(SessionFilePath(folder, reference)).kind != EntryKind::Missing;
}

bool CreateSessionFile(const std::filesystem::path& folder, const NewSessionHeader& header) {
    auto record = std::make_unique<SessionRecord>();
    // ApplySessionHeader sets just four fields, so the reset must precede it to give the rest
    // their empty-session values.
    ResetSession(*record);
    ApplySessionHeader(*record, header);
    // The companion and assignment are removed only after the save succeeds; a failed save leaves
    // those of the earlier session in place.
    if (!SaveSessionFile(folder, *record))
        return false;
    // The companion of a session replaced says nothing of the new one.
    RemoveEntry(CompanionPath(folder, header.SessionReference));
    RemoveEntry(AssignmentPath(folder, header.SessionReference));
    return true;
}

BatchCreation CreateSessionFiles(const std::filesystem::path& folder,
                                 const std::vector<NewSessionHeader>& headers) {
    namespace fs = std::filesystem;
    BatchCreation result;
    std::vector<std::string> staged; // temporary files, one per header
    // Captures the list by reference, so it removes whatever has been staged by the time it is
    // called.
    const auto removeStaged = [&staged] {
        for (const std::string& file : staged)
            RemoveEntry(file);
    };
    auto record = std::make_unique<SessionRecord>();
    std::vector<std::uint8_t> image(kSessionFileSize);
    for (const NewSessionHeader& header : headers) {
        // Checked before the reference becomes part of a path. Length and content of the texts are
        // not checked here; that is the job of NewSessionProblem.
        if (!IsPlainFileName(header.SessionReference)) {
            result.failedReference = header.SessionReference;
            removeStaged();
            return result;
        }
        // One record and one image buffer serve all headers, so each round starts from a reset
        // record.
        ResetSession(*record);
        ApplySessionHeader(*record, header);
        WriteSessionImage(*record, image.data());
        // A file of its own name for now: the final one appears only in the second step.
        const fs::path stage = folder / ("." + SessionTemporaryStem(header.SessionReference) + ".staged");
        ReplaceOptions options;
        options.temporaryStem = SessionTemporaryStem(header.SessionReference);
        options.shareWithFolderGroup = true;
        if (!ReplaceFileWhole(
                 stage, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()), options)
                 .ok()) {
            result.failedReference = header.SessionReference;
            removeStaged();
            return result;
        }
        // Exactly one entry is added per header, in order; the second step relies on staged[i]
        // belonging to headers[i].
        staged.push_back(stage.string());
        // A session replaced keeps its mode and group (a link planted in its
        // place lends neither).
        if (const EntryInfo existing = ExamineEntry(SessionFilePath(folder, header.SessionReference));
            existing.kind == EntryKind::Regular)
            SetModeAndGroup(stage, existing.mode, existing.group);
    }
    // Second step: every image is complete by now, and each lies in its target's folder, so the
    // renames stay within one file system.
    std::vector<std::string> madeNew; // sessions that did not exist before
    for (std::size_t i = 0; i < headers.size(); ++i) {
        const fs::path target = SessionFilePath(folder, headers[i].SessionReference);
        // Has to be read before the rename, after which the target exists either way. It decides
        // whether a rollback may delete the file.
        const bool existed = SessionFileExists(folder, headers[i].SessionReference);
        if (RenameEntry(staged[i], target) != 0) {
            result.failedReference = headers[i].SessionReference;
            // Starts at i because earlier staged files have already been renamed away. If the
            // second of three fails, staged files 1 and 2 are removed, and session 0 is deleted if
            // it was new or stays listed in keptNew if it replaced one.
            for (std::size_t k = i; k < staged.size(); ++k)
                RemoveEntry(staged[k]);
            for (const std::string& file : madeNew)
                RemoveEntry(file);
            return result;
        }
        // A journal of a cut save of the session replaced is no copy of it
        // any more, and its companion says nothing of the new one.
        RemoveEntry(SessionJournalPath(folder, headers[i].SessionReference));
        RemoveEntry(CompanionPath(folder, headers[i].SessionReference));
        RemoveEntry(AssignmentPath(folder, headers[i].SessionReference));
        if (!existed)
            madeNew.push_back(target.string());
        else
            result.keptNew.push_back(headers[i].SessionReference);
    }
    FlushFolder(folder);
    result.ok = true;
    // keptNew was filled as a precaution during the renames; it has meaning only after a failure.
    result.keptNew.clear();
    return result;
}

std::string SessionTextRecord(const NewSessionHeader& header) {
    std::string text;
    text += "Brenvale - Orvane 3\r\n";
    text += "\r\n";
    text += "Session reference : " + header.SessionReference + "\r\n";
    text += "Password          : " + header.Password + "\r\n";
    text += "Student names     : " + header.StudentNames + "\r\n";
    text += "\r\n";
    return text;
}

namespace {

// Returns a reference to the single stored path, so the setter can assign through it.
std::filesystem::path& privateTextRecordsFolder() {
    static std::filesystem::path folder;
    return folder;
}

// "Orvane3 text records" in the home folder of the user this program runs as.
std::filesystem::path homeTextRecordsFolder() {
    if (!privateTextRecordsFolder().empty())
        return privateTextRecordsFolder();
    passwd account{};
    passwd* found = nullptr;
    // Holds the strings that account points to, so it must live until the path has been built from
    // pw_dir.
    std::vector<char> buffer(16384);
    // getpwuid_r also returns 0 when the user has no entry, leaving found null, hence the separate
    // test. An absent or relative home folder gives an empty path, which WriteSessionTextRecord
    // treats as failure.
    if (::getpwuid_r(ThisUser(), &account, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir || found->pw_dir[0] != '/')
        return {};
    return std::filesystem::path(found->pw_dir) / "Orvane3 text records";
}

} // namespace

void SetPrivateTextRecordsFolder(const std::filesystem::path& folder) {
    privateTextRecordsFolder() = folder;
}

std::filesystem::path SessionTextRecordFolder(const std::filesystem::path& sessions) {
    return OnNetworkFileSystem(sessions) ? homeTextRecordsFolder() : sessions;
}

std::filesystem::path SessionTextRecordPath(const std::filesystem::path& sessions,
                                            const std::string& reference) {
    return SessionTextRecordFolder(sessions) / (reference + ".txt");
}

bool WriteSessionTextRecord(const std::filesystem::path& sessions, const NewSessionHeader& header) {
    if (!IsPlainFileName(header.SessionReference))
        return false;
    const std::filesystem::path folder = SessionTextRecordFolder(sessions);
    // Only the private folder is created with owner-only access; the Sessions folder is used as it
    // stands. The folder is looked up once, so the one checked here is the one written to.
    if (folder.empty() || (folder != sessions && MakeOwnerOnlyFolder(folder) != 0))
        return false;
    return WriteOwnerOnlyFile(folder / (header.SessionReference + ".txt"), SessionTextRecord(header));
}

} // namespace orvane
