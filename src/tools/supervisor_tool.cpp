// SPDX-License-Identifier: GPL-3.0-or-later
#include "supervisor_tool.h"

#include "assignment.h"
#include "class_overview.h"
#include "class_results.h"
#include "csv_text.h"
#include "demo_session.h"
#include "folder_check.h"
#include "materials.h"
#include "password.h"
#include "program_identity.h"
#include "session_companion.h"
#include "session_creation.h"
#include "session_file.h"
#include "session_lock.h"
#include "session_progress.h"
#include "spectral_library.h"
#include "supervisor_settings.h"
#include "teaching_instrument.h"
#include "text_safety.h"
#include "whole_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <termios.h>
#include <unistd.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = "orvane3-supervisor";

// Where a session is open now ("lab-02 (user ann) since 10:22"), or empty.
std::string openElsewhere(const std::string& reference) {
    const LockHolder me = ThisProgram();
    const LockInspection lock = InspectSessionLock(SessionsFolder(), reference, me, me.since, ProcessRuns);
    if (lock.state != LockState::HeldByOther)
        return {};
    return lock.holder ? DescribeLockHolder(*lock.holder, me.since) : std::string("another computer");
}

std::vector<std::string> referencesOf(const std::vector<NewSessionHeader>& headers) {
    std::vector<std::string> references;
    for (const NewSessionHeader& header : headers)
        references.push_back(header.SessionReference);
    return references;
}
// A class roster is a few kilobytes; this only keeps a wrong file from being read whole.
constexpr std::size_t kMaxRosterBytes = 4 * 1024 * 1024;

// The parsed command line: the words and the options given.
struct CommandLine {
    std::vector<std::string> words;
    std::vector<std::string> options;
    bool has(const std::string& option) const {
        return std::find(options.begin(), options.end(), option) != options.end();
    }
};

class Tool {
public:
    explicit Tool(ToolIo& io) : m_io(io) {}

    int run(const std::vector<std::string>& args);

private:
    int login(const CommandLine& line);
    int create(const CommandLine& line);
    int roster(const CommandLine& line);
    int show(const CommandLine& line);
    int demo(const CommandLine& line);
    int check(const CommandLine& line);
    int results(const CommandLine& line);
    int showCsv(const CommandLine& line);
    int assign(const CommandLine& line);
    int marks(const CommandLine& line);
    // Where a command's CSV goes, its first word ("-": standard output): never
    // over a session's files, nor over another file without --replace. False
    // after saying why.
    bool outputAllowed(const CommandLine& line, const std::string& what);
    // Writes the CSV there whole and says "Wrote NAME: SUMMARY."; to standard
    // output, the CSV alone.
    int writeOutput(const std::string& name, const std::string& csv, const std::string& summary);
    // The session references of the folder, in order (the words "all"), or
    // those named; false (after saying why) for a name that is no session.
    bool sessionsNamed(const std::vector<std::string>& words, std::vector<std::string>& references);

    // Messages name files and repeat texts read from them: what they hold
    // is shown, never sent to the terminal as escape sequences.
    int fail(const std::string& message) {
        m_io.err << kProgram << ": " << VisibleText(message) << "\n";
        return kToolFailed;
    }
    int usage(const std::string& message) {
        m_io.err << kProgram << ": " << VisibleText(message) << "\n\n" << SupervisorToolUsage();
        return kToolUsage;
    }
    bool haveSessionsFolder() { return ExamineFolder(SessionsFolder()).kind == EntryKind::Folder; }
    int noSessionsFolder() {
        return fail("there is no Sessions folder here; run this in the program's working folder");
    }
    // One line of standard input, or the password typed twice on a terminal.
    std::optional<std::string> readPassword(const std::string& prompt, bool emptyAllowed,
                                            std::string& problem);
    std::optional<std::string> readLine(bool hidden);
    int showOne(const fs::path& file, bool& anyBad);
    void printRoster(const Roster& roster, const std::vector<std::string>& references);

    ToolIo& m_io;
};

// Turns terminal echo off for its lifetime.
class EchoOff {
public:
    EchoOff() {
        if (::tcgetattr(STDIN_FILENO, &m_saved) == 0) {
            termios quiet = m_saved;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            m_active = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        }
    }
    ~EchoOff() {
        if (m_active)
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    termios m_saved{};
    bool m_active = false;
};

std::optional<std::string> Tool::readLine(bool hidden) {
    std::unique_ptr<EchoOff> echo;
    if (hidden)
        echo = std::make_unique<EchoOff>();
    std::string line;
    const bool got = static_cast<bool>(std::getline(m_io.in, line));
    if (hidden)
        m_io.err << "\n";
    if (!got && line.empty())
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

std::optional<std::string> Tool::readPassword(const std::string& prompt, bool emptyAllowed,
                                              std::string& problem) {
    if (!m_io.terminal) {
        auto line = readLine(false);
        if (!line)
            problem = emptyAllowed ? "no password on standard input (give an empty line for no password)"
                                   : "no password on standard input (give the password as one line)";
        return line;
    }
    m_io.err << prompt << ": " << std::flush;
    auto first = readLine(true);
    m_io.err << "Type it again: " << std::flush;
    auto second = readLine(true);
    if (!first || !second) {
        problem = "no password given";
        return std::nullopt;
    }
    if (*first != *second) {
        problem = "the two passwords differ; nothing was changed";
        return std::nullopt;
    }
    return first;
}

int Tool::run(const std::vector<std::string>& args) {
    // The conventions of every command-line program, alone on the line.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        m_io.out << SupervisorToolUsage();
        return kToolDone;
    }
    if (args.size() == 1 && args[0] == "--version") {
        m_io.out << VersionText(kProgram);
        return kToolDone;
    }
    // Options start with "--"; anything else is a word, as student names
    // and file names may start with "-" ("results -" writes to standard output).
    CommandLine line;
    for (const std::string& arg : args) {
        if (arg.size() > 2 && arg.rfind("--", 0) == 0)
            line.options.push_back(arg);
        else
            line.words.push_back(arg);
    }
    if (line.has("--help")) {
        m_io.out << SupervisorToolUsage();
        return kToolDone;
    }
    if (line.words.empty()) {
        if (!line.options.empty())
            return usage("unknown option " + line.options.front());
        return usage("no command given");
    }
    const std::string command = line.words.front();
    line.words.erase(line.words.begin());

    struct Command {
        const char* name;
        int (Tool::*run)(const CommandLine&);
        std::size_t minWords, maxWords;
        std::vector<std::string> options;
    };
    const Command commands[] = {
        {"login", &Tool::login, 1, 1, {"--system"}},
        {"create", &Tool::create, 1, 2, {"--replace", "--text-record"}},
        {"roster", &Tool::roster, 1, 1, {"--replace", "--text-records"}},
        {"show", &Tool::show, 0, 1, {"--csv"}},
        {"demo", &Tool::demo, 0, 0, {"--replace"}},
        {"check", &Tool::check, 0, 0, {}},
        {"results", &Tool::results, 1, 1, {"--replace"}},
        {"assign", &Tool::assign, 3, 1000, {"--replace", "--no-feedback", "--tolerance="}},
        {"marks", &Tool::marks, 1, 1, {"--replace", "--moodle"}},
    };
    if (command == "help") {
        m_io.out << SupervisorToolUsage();
        return kToolDone;
    }
    for (const Command& c : commands) {
        if (command != c.name)
            continue;
        for (const std::string& option : line.options)
            // An option ending in "=" takes a value: "--tolerance=10".
            if (std::none_of(c.options.begin(), c.options.end(), [&](const std::string& allowed) {
                    return option == allowed || (allowed.back() == '=' && option.rfind(allowed, 0) == 0 &&
                                                 option.size() > allowed.size());
                }))
                return usage("unknown option " + option + " for " + command);
        if (line.words.size() < c.minWords || line.words.size() > c.maxWords)
            return usage("wrong number of arguments for " + command);
        return (this->*c.run)(line);
    }
    return usage("unknown command " + command);
}

int Tool::login(const CommandLine& line) {
    const std::string name = UpperCaseLetters(line.words[0]);
    if (const std::string problem = SupervisorNameProblem(name); !problem.empty())
        return fail(problem);
    const bool system = line.has("--system");
    const fs::path file = system ? SystemSupervisorSettingsPath() : SupervisorSettingsPath();
    if (!system) {
        if (!haveSessionsFolder())
            return noSessionsFolder();
        if (ReadSupervisorSettings(SystemSupervisorSettingsPath()).status != SettingsStatus::Missing)
            return fail(
                "the system-wide login in " + SystemSupervisorSettingsPath().string() +
                " is in force here; change it with: orvane3-supervisor login NAME --system (as root)");
    } else {
        MakeFolders(file.parent_path());
    }
    // Nobody may take over another user's login file, even where the folder would let them.
    if (const std::string problem = SettingsOwnerProblem(file); !problem.empty())
        return fail(problem + "; nothing was changed");
    if (const std::string problem = SettingsPlaceProblem(file); !problem.empty())
        return fail(problem + "; nothing was changed");
    std::string problem;
    const auto password = readPassword("Supervisor password", false, problem);
    if (!password)
        return fail(problem);
    if (password->empty())
        return fail("the supervisor password must not be empty; nothing was changed");
    const SettingsReading old = ReadSupervisorSettings(file);
    SupervisorSettings settings{name, HashSettingsPassword(*password)};
    if (old.settings)
        settings.OtherSettings = old.settings->OtherSettings;
    if (!SaveSupervisorSettings(file, settings))
        return fail("cannot write " + file.string() + "; nothing was changed");
    m_io.out << "Supervisor login " << (old.status == SettingsStatus::Missing ? "set" : "changed")
             << ": name " << name << ", in " << file.string()
             << " (password stored as a salted hash only).\n";
    return kToolDone;
}

int Tool::create(const CommandLine& line) {
    const std::string reference = UpperCaseLetters(line.words[0]);
    const std::string names = line.words.size() > 1 ? line.words[1] : std::string();
    // The same texts as a roster row would be refused.
    if (const std::string problem = NewSessionProblem(reference, {}, names); !problem.empty())
        return fail(problem);
    if (!haveSessionsFolder())
        return noSessionsFolder();
    std::string problem;
    const auto password = readPassword("Session password (empty for none)", true, problem);
    if (!password)
        return fail(problem);
    if (const std::string passwordProblem = NewSessionProblem(reference, *password, names);
        !passwordProblem.empty())
        return fail(passwordProblem);
    const NewSessionHeader header = StoredSessionHeader(reference, *password, names);
    if (SessionFileExists(SessionsFolder(), header.SessionReference) && !line.has("--replace"))
        return fail("session " + header.SessionReference + " already exists (" +
                    SessionFilePath(SessionsFolder(), header.SessionReference).string() +
                    "); add --replace to replace it and erase the work saved in it");
    // A session a student has open is not pulled from under them.
    if (const std::string where = openElsewhere(header.SessionReference); !where.empty())
        return fail("session " + header.SessionReference + " is open on " + where +
                    "; replace it once the student has logged out");
    if (!CreateSessionFile(SessionsFolder(), header))
        return fail(kFileCreationFailed);
    m_io.out << kSessionFileCreated << "\n";
    m_io.out << "Session reference : " << header.SessionReference << "\n";
    m_io.out << "Student names     : " << header.StudentNames << "\n";
    if (line.has("--text-record")) {
        if (!WriteSessionTextRecord(SessionsFolder(), header))
            return fail("the session was created, but its text record could not be written");
        m_io.out << "Text record       : "
                 << SessionTextRecordPath(SessionsFolder(), header.SessionReference).string() << "\n";
    }
    return kToolDone;
}

int Tool::roster(const CommandLine& line) {
    const std::string& name = line.words[0];
    std::string text;
    if (name == "-") {
        text.assign(std::istreambuf_iterator<char>(m_io.in), std::istreambuf_iterator<char>());
        if (text.size() > kMaxRosterBytes)
            return fail(name + " is too large to be a class roster");
    } else {
        int error = 0;
        switch (ReadRegularFile(name, kMaxRosterBytes, text, &error)) {
        case OpenStatus::Opened:
            break;
        case OpenStatus::NotRegular:
            return fail("cannot read the roster " + name + ": it is not a regular file");
        case OpenStatus::Unreadable:
            if (error == EFBIG)
                return fail(name + " is too large to be a class roster");
            [[fallthrough]];
        case OpenStatus::Missing:
            return fail("cannot read the roster " + name);
        }
    }

    Roster roster = ParseRoster(text);
    if (!roster.problems.empty()) {
        for (const RosterProblem& problem : roster.problems)
            m_io.err << VisibleText(name) << ":" << problem.line << ": " << VisibleText(problem.message)
                     << "\n";
        return fail("the roster has " + std::to_string(roster.problems.size()) +
                    (roster.problems.size() == 1 ? " bad row" : " bad rows") + "; no session was created");
    }
    if (roster.entries.empty())
        return fail(name + " holds no sessions; no session was created");
    if (!haveSessionsFolder())
        return noSessionsFolder();
    if (!line.has("--replace")) {
        int existing = 0;
        for (const RosterEntry& entry : roster.entries) {
            if (SessionFileExists(SessionsFolder(), entry.header.SessionReference)) {
                m_io.err << VisibleText(name) << ":" << entry.line << ": session "
                         << entry.header.SessionReference << " already exists\n";
                ++existing;
            }
        }
        if (existing > 0)
            return fail(
                "no session was created; add --replace to replace existing sessions and erase the work "
                "saved in them");
    }

    int open = 0;
    for (const RosterEntry& entry : roster.entries) {
        if (const std::string where = openElsewhere(entry.header.SessionReference); !where.empty()) {
            m_io.err << VisibleText(name) << ":" << entry.line << ": session "
                     << entry.header.SessionReference << " is open on " << VisibleText(where) << "\n";
            ++open;
        }
    }
    if (open > 0)
        return fail(
            "no session was created; replace sessions that are open once their students have logged out");

    FillMissingPasswords(roster, m_io.randomBytes ? m_io.randomBytes : RandomBytesFunction(FillRandomBytes));
    std::vector<NewSessionHeader> headers;
    for (const RosterEntry& entry : roster.entries)
        headers.push_back(entry.header);
    // All or nothing: a full disk halfway leaves the folder as it was.
    const BatchCreation made = CreateSessionFiles(SessionsFolder(), headers);
    if (!made.ok) {
        m_io.err << kProgram << ": " << kFileCreationFailed << " (" << VisibleText(made.failedReference)
                 << ")\n";
        if (made.keptNew.empty())
            return fail("no session was created");
        // Sessions that could not be taken back keep their new passwords: they are listed.
        printRoster(roster, made.keptNew);
        return fail(
            std::to_string(made.keptNew.size()) + " of " + std::to_string(roster.entries.size()) +
            " sessions were replaced before the failure and could not be restored; their passwords are "
            "listed above");
    }

    std::vector<std::string> missingRecords;
    if (line.has("--text-records"))
        for (const RosterEntry& entry : roster.entries)
            if (!WriteSessionTextRecord(SessionsFolder(), entry.header))
                missingRecords.push_back(entry.header.SessionReference);

    m_io.out << roster.entries.size() << (roster.entries.size() == 1 ? " session" : " sessions")
             << " created in " << SessionsFolder().string() << ".\n\n";
    // The passwords are printed whatever else fails: they exist nowhere else in the clear.
    printRoster(roster, headers.empty() ? std::vector<std::string>{} : referencesOf(headers));
    if (!missingRecords.empty()) {
        std::string list;
        for (const std::string& reference : missingRecords)
            list += (list.empty() ? "" : ", ") + reference;
        return fail("the text records of " + list + " could not be written; the passwords are listed above");
    }
    return kToolDone;
}

void Tool::printRoster(const Roster& roster, const std::vector<std::string>& references) {
    std::size_t width = std::string("Reference").size();
    std::size_t passwordWidth = std::string("Password").size();
    for (const RosterEntry& entry : roster.entries) {
        width = std::max(width, entry.header.SessionReference.size());
        passwordWidth = std::max(passwordWidth, entry.header.Password.size());
    }
    const auto row = [&](const std::string& reference, const std::string& password,
                         const std::string& names) {
        m_io.out << reference << std::string(width - reference.size() + 2, ' ') << password
                 << std::string(passwordWidth - password.size() + 2, ' ') << names << "\n";
    };
    row("Reference", "Password", "Student names");
    for (const RosterEntry& entry : roster.entries)
        if (std::find(references.begin(), references.end(), entry.header.SessionReference) !=
            references.end())
            row(entry.header.SessionReference, entry.header.Password, entry.header.StudentNames);
}

int Tool::showOne(const fs::path& file, bool& anyBad) {
    auto record = std::make_unique<SessionRecord>();
    const std::string reference = file.stem().string();
    if (!LoadSessionFile(file.parent_path(), reference, *record)) {
        m_io.err << kProgram << ": " << VisibleText(file.string())
                 << ": not a session file (missing, unreadable or shorter than " << kSessionFileSize
                 << " bytes)\n";
        anyBad = true;
        return kToolFailed;
    }
    SessionCompanion companion;
    ReadCompanion(file.parent_path(), reference, companion);
    m_io.out << DescribeSession(*record, file.string(), reference, &companion);
    return kToolDone;
}

int Tool::show(const CommandLine& line) {
    if (line.has("--csv"))
        return showCsv(line);
    fs::path target = line.words.empty() ? SessionsFolder() : fs::path(line.words[0]);
    bool anyBad = false;
    if (ExamineFolder(target).kind == EntryKind::Folder) {
        std::vector<fs::path> files;
        std::vector<std::string> names;
        if (!ListFolder(target, names))
            return fail("cannot read the folder " + target.string());
        for (const std::string& fileName : names)
            // Hidden files are unfinished saves, locks and journals.
            if (fs::path(fileName).extension() == ".tvr" && fileName.front() != '.')
                files.push_back(target / fileName);
        std::sort(files.begin(), files.end());
        if (files.empty()) {
            m_io.out << "No session files in " << VisibleText(target.string()) << ".\n";
            return kToolDone;
        }
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (i > 0)
                m_io.out << "\n";
            showOne(files[i], anyBad);
        }
        return anyBad ? kToolFailed : kToolDone;
    }
    if (target.extension() != ".tvr") {
        // A reference, as a student types it.
        const std::string reference = UpperCaseLetters(target.string());
        if (!IsPlainFileName(reference))
            return fail(line.words[0] + ": neither a folder, a .tvr file nor a session reference");
        target = SessionFilePath(SessionsFolder(), reference);
    }
    if (ExamineEntry(target).kind == EntryKind::Missing)
        return fail("no session file " + target.string());
    return showOne(target, anyBad);
}

int Tool::demo(const CommandLine& line) {
    if (!haveSessionsFolder())
        return noSessionsFolder();
    const NewSessionHeader header = StoredSessionHeader("DEMO", "", "Demonstration");
    if (SessionFileExists(SessionsFolder(), header.SessionReference) && !line.has("--replace"))
        return fail("the demo session already exists; add --replace to start it afresh");
    // Measured as the program would measure it here.
    const SettingsReading settings = ReadInstallationSettings();
    const std::string edition = settings.setting("SpectralEdition");
    if (const DisplayText problem = SpectralEditionSettingProblem(edition, settings.file.string());
        problem.text)
        m_io.err << "Note: " << FilledText(problem) << "\n";
    UseSpectralEdition(ParseSpectralEdition(edition).value_or(SpectralEdition::Standard));
    const std::string instrument = settings.setting("Instrument");
    if (const DisplayText problem = InstrumentSettingProblem(instrument, settings.file.string());
        problem.text)
        m_io.err << "Note: " << FilledText(problem) << "\n";
    UseInstrument(ParseInstrumentKind(instrument).value_or(InstrumentKind::Specified));
    auto record = std::make_unique<SessionRecord>();
    ResetSession(*record);
    ApplySessionHeader(*record, header);
    SessionCompanion companion;
    FillDemoSession(*record, companion);
    if (!SaveSessionFile(SessionsFolder(), *record))
        return fail(std::string(kFileCreationFailed) + " (Sessions/DEMO.tvr)");
    WriteCompanion(SessionsFolder(), *record, companion);
    m_io.out << "Created " << SessionFilePath(SessionsFolder(), header.SessionReference).string()
             << " (reference DEMO, no password).\n";
    return kToolDone;
}

int Tool::check(const CommandLine&) {
    std::error_code error;
    const fs::path work = fs::current_path(error);
    const std::vector<FolderFinding> findings =
        CheckWorkingFolder(work.empty() ? fs::path(".") : work, std::time(nullptr));
    m_io.out << "Working folder " << VisibleText(work.string()) << ":\n";
    std::size_t problems = 0;
    bool unverified = false;
    for (const FolderFinding& finding : findings) {
        m_io.out << (finding.problem ? "  problem: " : "  note: ") << VisibleText(finding.what) << "\n";
        if (!finding.fix.empty())
            m_io.out << "    fix: " << VisibleText(finding.fix) << "\n";
        problems += finding.problem ? 1 : 0;
        unverified = unverified || finding.unverified;
    }
    if (problems == 0 && unverified) {
        m_io.out << "Nothing unsafe was found from this computer, but owners and modes must be checked on "
                    "the server.\n";
        return kToolFailed;
    }
    if (problems == 0) {
        m_io.out << "The working folder is safe.\n";
        return kToolDone;
    }
    m_io.out << problems << (problems == 1 ? " problem" : " problems") << " found.\n";
    return kToolFailed;
}

// The overview table of a folder as CSV on standard output: one row per file,
// read from the head of each file only.
int Tool::showCsv(const CommandLine& line) {
    const fs::path folder = line.words.empty() ? SessionsFolder() : fs::path(line.words[0]);
    if (ExamineFolder(folder).kind != EntryKind::Folder)
        return fail(folder.string() + ": show --csv lists a folder of sessions");
    const std::int64_t now = std::time(nullptr);
    const ClassOverview overview = ReadClassOverview(folder, LockView{ThisProgram(), now, ProcessRuns});
    if (!overview.folderRead)
        return fail("cannot read the folder " + folder.string());
    m_io.out << ClassOverviewCsv(overview.rows, now);
    return kToolDone;
}

// One row per measured spectrum of every session in the Sessions folder.
int Tool::results(const CommandLine& line) {
    if (!haveSessionsFolder())
        return noSessionsFolder();
    const std::string& name = line.words[0];
    if (!outputAllowed(line, "the results"))
        return kToolFailed;
    const ClassResults results = CollectClassResults(SessionsFolder());
    if (!results.folderRead)
        return fail("cannot read the folder " + SessionsFolder().string());
    for (const ClassResults::Skipped& skipped : results.skipped)
        m_io.err << kProgram << ": " << VisibleText((SessionsFolder() / skipped.fileName).string())
                 << ": skipped (" << HeadStatusText(skipped.status) << ")\n";
    const std::size_t sessions = results.sessions, spectra = results.spectra;
    return writeOutput(name, results.csv,
                       std::to_string(spectra) + (spectra == 1 ? " spectrum" : " spectra") + " of " +
                           std::to_string(sessions) + (sessions == 1 ? " session" : " sessions"));
}

bool Tool::outputAllowed(const CommandLine& line, const std::string& what) {
    const std::string& name = line.words[0];
    if (name == "-")
        return true;
    const std::string extension = fs::path(name).extension().string();
    if (extension == ".tvr" || extension == ".tva" || extension == ".tvc") {
        fail(name + ": " + what + " go to a .csv file, never over a session's files");
        return false;
    }
    if (ExamineEntry(name).kind != EntryKind::Missing && !line.has("--replace")) {
        fail(name + " already exists; add --replace to replace it");
        return false;
    }
    return true;
}

int Tool::writeOutput(const std::string& name, const std::string& csv, const std::string& summary) {
    if (name == "-") {
        m_io.out << csv;
        return kToolDone;
    }
    ReplaceOptions options;
    options.temporaryStem = fs::path(name).filename().string();
    if (!ReplaceFileWhole(name, csv, options).ok())
        return fail("cannot write " + name);
    m_io.out << "Wrote " << VisibleText(name) << ": " << summary << ".\n";
    return kToolDone;
}

bool Tool::sessionsNamed(const std::vector<std::string>& words, std::vector<std::string>& references) {
    references.clear();
    if (words.size() == 1 && words[0] == "all") {
        std::vector<std::string> names;
        if (!ListFolder(SessionsFolder(), names)) {
            fail("cannot read the folder " + SessionsFolder().string());
            return false;
        }
        for (const std::string& name : names)
            if (fs::path(name).extension() == ".tvr" && name.front() != '.')
                references.push_back(fs::path(name).stem().string());
        std::sort(references.begin(), references.end());
        return true;
    }
    for (const std::string& word : words) {
        const std::string reference = UpperCaseLetters(word);
        if (!IsPlainFileName(reference) || !SessionFileExists(SessionsFolder(), reference)) {
            fail("no session " + word + " in " + SessionsFolder().string());
            return false;
        }
        references.push_back(reference);
    }
    return true;
}

namespace {

// "25,7" or "tartrazine": material numbers 1..25, or a material's name as
// the library writes it, letter case ignored.
std::optional<std::vector<int>> materialsNamed(const std::string& text) {
    std::vector<int> materials;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t stop = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, stop - start);
        int number = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), number);
        if (error == std::errc() && end == item.data() + item.size() && number >= 1 &&
            number <= kMaterialCount) {
            materials.push_back(number);
        } else {
            // "Tartrazine in water", or "tartrazine" where one material alone is of that substance.
            int found = 0;
            int matches = 0;
            for (int m = 1; m <= kMaterialCount; ++m) {
                const std::string whole = UpperCaseLetters(std::string(Material(m).Name));
                if (whole == UpperCaseLetters(item)) {
                    found = m;
                    matches = 1;
                    break;
                }
                if (whole.substr(0, whole.rfind(" IN ")) == UpperCaseLetters(item)) {
                    found = m;
                    ++matches;
                }
            }
            if (matches != 1)
                return std::nullopt;
            materials.push_back(found);
        }
        start = stop + 1;
    }
    return materials;
}

std::string percentText(double fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", fraction * 100.0);
    return text;
}

std::string molarCell(double molar) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4E", molar);
    return text;
}

} // namespace

// Gives each session named a fresh unknown: its own random concentration.
int Tool::assign(const CommandLine& line) {
    if (!haveSessionsFolder())
        return noSessionsFolder();
    const std::string& kindWord = line.words[0];
    UnknownKind kind = UnknownKind::Single;
    if (kindWord == "identify")
        kind = UnknownKind::Identify;
    else if (kindWord == "mixture")
        kind = UnknownKind::Mixture;
    else if (kindWord != "single")
        return usage("the kind of unknown is single, identify or mixture, not " + kindWord);
    const std::optional<std::vector<int>> materials = materialsNamed(line.words[1]);
    if (!materials)
        return fail(line.words[1] + ": give the substances by number (1 to 25) or name, separated by commas");
    double tolerance = kDefaultTolerance;
    for (const std::string& option : line.options)
        if (option.rfind("--tolerance=", 0) == 0) {
            const std::string value = option.substr(12);
            double percent = 0.0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
            if (error != std::errc() || end != value.data() + value.size() ||
                !(percent > 0.0 && percent <= 100.0))
                return fail("--tolerance takes a percentage above 0 and at most 100, not " + value);
            tolerance = percent / 100.0;
        }
    std::vector<std::string> references;
    if (!sessionsNamed({line.words.begin() + 2, line.words.end()}, references))
        return kToolFailed;
    const SettingsReading settings = ReadInstallationSettings();
    const SpectralEdition edition =
        ParseSpectralEdition(settings.setting("SpectralEdition")).value_or(SpectralEdition::Standard);
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    // Checked for every session before any is written.
    std::vector<Assignment> drawn;
    for (const std::string& reference : references) {
        const StoredAssignment old = ReadAssignment(SessionsFolder(), reference);
        SessionCompanion companion;
        ReadCompanion(SessionsFolder(), reference, companion);
        bool handedIn = false;
        for (const Answer& answer : AnswersIn(companion.otherLines))
            handedIn =
                handedIn || (old.status == AssignmentStatus::Read && answer.number == old.assignment.number);
        if (handedIn && !line.has("--replace"))
            return fail(reference +
                        " has handed in an answer to its unknown; add --replace to give it a new one "
                        "(the answer stays on record)");
        const int number = old.status == AssignmentStatus::Read ? old.assignment.number + 1 : 1;
        Assignment a = DrawAssignment(kind, *materials, edition, number, now);
        a.tolerance = tolerance;
        a.feedback = !line.has("--no-feedback");
        if (const DisplayText problem = AssignmentProblem(a); problem.text)
            return fail(FilledText(problem));
        drawn.push_back(a);
    }
    for (std::size_t i = 0; i < references.size(); ++i)
        if (!WriteAssignment(SessionsFolder(), references[i], drawn[i]))
            return fail("cannot write " + AssignmentPath(SessionsFolder(), references[i]).string() + " (" +
                        std::to_string(i) + " of " + std::to_string(references.size()) +
                        " sessions assigned)");
    m_io.out << "Assigned an unknown (" << UnknownKindName(kind) << ") to " << references.size()
             << (references.size() == 1 ? " session" : " sessions") << ".\n";
    return kToolDone;
}

// The marks of every session's unknown: one row per substance, or in the
// form a learning platform's grade import takes.
int Tool::marks(const CommandLine& line) {
    if (!haveSessionsFolder())
        return noSessionsFolder();
    const std::string& name = line.words[0];
    if (!outputAllowed(line, "the marks"))
        return kToolFailed;
    std::vector<std::string> references;
    if (!sessionsNamed({"all"}, references))
        return kToolFailed;
    const bool moodle = line.has("--moodle");
    std::string csv = moodle ? "Reference,Unknown sample\r\n"
                             : "Reference,Student names,Assignment,Kind,Substance,True (mol/L),"
                               "Answer (mol/L),Handed in,Relative error (%),Within tolerance,Mark\r\n";
    std::size_t assigned = 0;
    for (const std::string& reference : references) {
        const StoredAssignment stored = ReadAssignment(SessionsFolder(), reference);
        if (stored.status == AssignmentStatus::None)
            continue;
        auto record = std::make_unique<SessionRecord>();
        const bool loaded = LoadSessionFile(SessionsFolder(), reference, *record);
        const std::string names = loaded ? CsvField(FormulaSafeText(record->StudentNames)) : "";
        if (stored.status == AssignmentStatus::Damaged) {
            m_io.err << kProgram << ": " << VisibleText(AssignmentPath(SessionsFolder(), reference).string())
                     << ": damaged or changed; no mark\n";
            if (!moodle)
                csv += reference + "," + names + ",,,,,,,,,damaged assignment\r\n";
            continue;
        }
        ++assigned;
        const Assignment& a = stored.assignment;
        SessionCompanion companion;
        if (loaded)
            ReadCompanion(SessionsFolder(), reference, companion);
        std::optional<Answer> last;
        for (const Answer& answer : AnswersIn(companion.otherLines))
            if (answer.number == a.number)
                last = answer;
        const bool handedIn = last.has_value();
        const Mark mark = handedIn ? MarkAnswer(a, *last) : Mark{};
        if (moodle) {
            csv += reference + "," + (handedIn ? (mark.correct ? "100" : "0") : "") + "\r\n";
            continue;
        }
        for (const AssignedSubstance& truth : a.substances) {
            std::string row = reference + "," + names + "," + std::to_string(a.number) + "," +
                              std::string(UnknownKindName(a.kind)) + "," +
                              CsvField(std::string(Material(truth.material).Name)) + "," +
                              molarCell(truth.molar) + ",";
            const SubstanceMark* given = nullptr;
            for (const SubstanceMark& s : mark.substances)
                if (s.material == truth.material)
                    given = &s;
            if (given)
                row += molarCell(given->answered) + "," + std::to_string(last->handedIn) + "," +
                       percentText(given->relativeError) + "," + (given->within ? "yes" : "no") + ",";
            else
                row += std::string(",") + (handedIn ? std::to_string(last->handedIn) : "") + ",,,";
            row += handedIn ? (mark.correct ? "correct" : "not correct") : "not handed in";
            csv += row + "\r\n";
        }
    }
    return writeOutput(name, csv,
                       "the marks of " + std::to_string(assigned) +
                           (assigned == 1 ? " session" : " sessions") + " with an unknown");
}

} // namespace

std::string SupervisorToolUsage() {
    return "Usage: orvane3-supervisor COMMAND [ARGUMENTS]\n"
           "Run it in the program's working folder, the one holding the Sessions folder.\n"
           "\n"
           "  login NAME [--system]\n"
           "      Set or change the supervisor login. The password is read twice without echo\n"
           "      from the terminal, or as one line from standard input; only a salted hash of\n"
           "      it is kept, in supervisor.ini (with --system, as root: in\n"
           "      /etc/orvane3/supervisor.ini, which then holds for every working folder).\n"
           "      The file is trusted only while other users cannot change it or its folder.\n"
           "  create REFERENCE [STUDENT-NAMES] [--text-record] [--replace]\n"
           "      Create one empty session. The password is read as for login (an empty line\n"
           "      gives a session without password). --text-record also writes REFERENCE.txt.\n"
           "  roster FILE.csv [--text-records] [--replace]\n"
           "      Create a session for each row \"reference,student names[,password]\" and print\n"
           "      the references with their passwords; rows without a password get a generated\n"
           "      one. Nothing is written when a row is bad or a session already exists.\n"
           "  show [REFERENCE | FILE.tvr | FOLDER]\n"
           "      Show the header and progress of one session, or of every session in a\n"
           "      folder (the Sessions folder when nothing is given).\n"
           "  show [FOLDER] --csv\n"
           "      Print the class overview as CSV: one row per session file with the student\n"
           "      names, the material, what has been made, the last save and where the\n"
           "      session is open now. Only the head of each file is read.\n"
           "  assign KIND SUBSTANCES (REFERENCE... | all) [--tolerance=PERCENT] [--no-feedback]\n"
           "         [--replace]\n"
           "      Give each session its own unknown sample, at a random concentration that is\n"
           "      measurable on the instrument. KIND is single (one substance), identify (one\n"
           "      of the substances given, which the student names) or mixture (two\n"
           "      substances of one solvent); SUBSTANCES are numbers 1 to 25 or names,\n"
           "      separated by commas. An answer within the tolerance (default 5 %) is\n"
           "      correct; with --no-feedback students do not see their mark. A session that\n"
           "      has handed in an answer gets a new unknown only with --replace.\n"
           "  marks OUT.csv [--moodle] [--replace]\n"
           "      Write the marks of every session with an unknown: the true and the handed-in\n"
           "      concentrations, the relative error and the mark (\"-\" for standard output).\n"
           "      --moodle writes the reference and a grade of 100 or 0, as a learning\n"
           "      platform's grade import takes it.\n"
           "  results OUT.csv [--replace]\n"
           "      Write the class results: one CSV row per measured spectrum of every session\n"
           "      (preparation, molar concentration, scan, the absorbance maximum within the\n"
           "      scan). \"-\" writes to standard output.\n"
           "  demo [--replace]\n"
           "      Create the demonstration session: reference DEMO, no password.\n"
           "  check\n"
           "      Examine this working folder as an administrator would: supervisor login\n"
           "      protected, Sessions there and open to the class, leftover temporary files,\n"
           "      sessions in use, unsafe file modes, references no student can type. Prints\n"
           "      each problem with its fix; exit status 0 only when the folder is safe.\n"
           "\n"
           "Existing sessions are replaced only with --replace: replacing one erases the\n"
           "student's saved work. Exit status: 0 done, 1 failed or bad input, 2 wrong use.\n";
}

int RunSupervisorTool(const std::vector<std::string>& args, ToolIo& io) {
    return Tool(io).run(args);
}

} // namespace orvane
