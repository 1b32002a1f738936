// SPDX-License-Identifier: GPL-3.0-or-later
// The supervisor's command-line tool, run through its entry point with
// scripted standard input and random bytes, in a scratch working folder.

#include "assignment.h"
#include "child_process.h"
#include "file_contents.h"
#include "password.h"
#include "scratch_folders.h"
#include "session_companion.h"
#include "session_file.h"
#include "session_fixtures.h"
#include "session_lock.h"
#include "spectral_library.h"
#include "supervisor_settings.h"
#include "supervisor_tool.h"
#include "text_safety.h"

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane {
namespace {

using testing::FileMode;
using testing::ReadText;
using testing::WriteText;

// Runs the supervisor tool's commands against real files in a temporary working folder and checks
// the exit status, the output text and what is left on disk. SupervisorTool holds the shared
// state: the folder, the byte source and the two output streams that run() empties before a
// command. Tests pass a command through run() and then read the result back with load(), ReadText
// or the companion and assignment readers. The parameterized fixtures derive from it, so each case
// gets a fresh folder, while the free helpers split CSV text, hand in answers and run code in a
// child process.
class SupervisorTool : public ::testing::Test {
protected:
    // No system-wide settings file but the test's own.
    SupervisorTool() { SetSystemSettingsFolder(folder.path() / "etc"); }
    // The settings folder is set for the whole process, so it is put back here; otherwise later
    // tests would look in a folder that has been deleted.
    ~SupervisorTool() override { SetSystemSettingsFolder("/etc/orvane3"); }

    // Runs one command, with input as the whole of standard input and terminal telling the tool
    // whether it talks to a terminal. The empty default means that no password line is given,
    // whereas "\n" gives an empty password. The output of the command before is dropped, so out
    // and err describe the last run.
    int run(const std::vector<std::string>& args, const std::string& input = "", bool terminal = false) {
        std::istringstream in(input);
        out.str("");
        err.str("");
        // std::ref hands over the fixture's own counter, so a second command in a test goes on in
        // the byte sequence instead of starting again at 0.
        ToolIo io{in, out, err, terminal, std::ref(bytes)};
        return RunSupervisorTool(args, io);
    }
    // The reference is used as it stands. The tool stores references in upper case, so a test may
    // pass chem-01 to run() but has to pass CHEM-01 here.
    static std::filesystem::path session(const std::string& reference) {
        return SessionsFolder() / (reference + ".tvr");
    }
    // A failed load is reported without ending the test, because ASSERT needs a function that
    // returns void. The record is returned either way, so the pointer is not null.
    static std::unique_ptr<SessionRecord> load(const std::string& reference) {
        auto record = std::make_unique<SessionRecord>();
        EXPECT_TRUE(LoadSessionFile(SessionsFolder(), reference, *record)) << reference;
        return record;
    }

    // Members are built before the constructor's body runs, so folder.path() is valid there. From
    // then on the scratch folder is also the current one, and relative names such as class.csv
    // land in it.
    testing::WorkingFolder folder;
    testing::CountingBytes bytes;
    std::ostringstream out;
    std::ostringstream err;
};

// References come back in upper case, the quoted comma stays inside one name, and the row without
// a password gets one generated from the counting bytes, which makes abcd-efgh a fixed
// expectation. The listed passwords are tried on the saved records too, because a list that
// disagreed with the files would lock students out.
TEST_F(SupervisorTool, RosterCreatesEverySessionAndListsThePasswords) {
    WriteText("class.csv", "reference,student names,password\nchem-01,Ann Lee,tulip\nchem-02,\"Roe, Bob\"\n");
    ASSERT_EQ(run({"roster", "class.csv", "--text-records"}), kToolDone) << err.str();
    EXPECT_EQ(out.str(), "2 sessions created in Sessions.\n"
                         "\n"
                         "Reference  Password   Student names\n"
                         "CHEM-01    tulip      Ann Lee\n"
                         "CHEM-02    abcd-efgh  Roe, Bob\n");
    EXPECT_EQ(err.str(), "");
    const auto first = load("CHEM-01");
    EXPECT_EQ(first->StudentNames, "Ann Lee");
    EXPECT_TRUE(PasswordAccepted(first->SessionPassword, "tulip"));
    const auto second = load("CHEM-02");
    EXPECT_TRUE(PasswordAccepted(second->SessionPassword, "abcd-efgh"));
    // The text record holds the generated password in clear, where the session has a check value.
    EXPECT_EQ(ReadText(SessionsFolder() / "CHEM-02.txt"),
              SessionTextRecord({"CHEM-02", "abcd-efgh", "Roe, Bob"}));
}

// The roster is judged as a whole before anything is written: rows 1 and 3 are good, yet the
// folder stays empty. Row 4 holds g1, which becomes G1 and so repeats row 1, since references are
// compared after the change to upper case. Both bad rows are reported in one run.
TEST_F(SupervisorTool, RosterWithABadRowWritesNothing) {
    WriteText("class.csv", "G1,Ann\nG/2,Bob\nG3,Cy\ng1,Di\n");
    EXPECT_EQ(run({"roster", "class.csv"}), kToolFailed);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("class.csv:2: reference \"G/2\": Invalid filename."), std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("class.csv:4: reference \"G1\" is already used on line 1"), std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("no session was created"), std::string::npos) << err.str();
    EXPECT_TRUE(std::filesystem::is_empty(SessionsFolder()));
}

// A semicolon roster without a heading whose row also splits at its commas:
// no session "LAB-01;SURNAME" is made, the row is named and nothing written.
TEST_F(SupervisorTool, RosterRowThatReadsTwoWaysWritesNothing) {
    // Cut at the semicolon, the row is LAB-01 and a name with commas in it; cut at the commas, it
    // is three fields, the first of them LAB-01;Surname.
    WriteText("class.csv", "LAB-01;Surname, Given, Other\n");
    EXPECT_EQ(run({"roster", "class.csv"}), kToolFailed);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("class.csv:1: reads two ways"), std::string::npos) << err.str();
    EXPECT_TRUE(std::filesystem::is_empty(SessionsFolder()));
}

// H2 exists and H1 does not. One existing session is enough to refuse the whole roster, H1
// included, so the supervisor is not left with half a class; with --replace both are written.
TEST_F(SupervisorTool, RosterRefusesToReplaceExistingSessionsUnlessTold) {
    ASSERT_EQ(run({"create", "H2", "Old Student"}, "old\n"), kToolDone);
    const std::string before = ReadText(session("H2"));
    WriteText("class.csv", "H1,Ann\nH2,Bob\n");

    EXPECT_EQ(run({"roster", "class.csv"}), kToolFailed);
    EXPECT_NE(err.str().find("class.csv:2: session H2 already exists"), std::string::npos) << err.str();
    // EXPECT_TRUE on the comparison keeps the binary contents out of a failure message, where
    // EXPECT_EQ would print both files.
    EXPECT_TRUE(ReadText(session("H2")) == before);
    EXPECT_FALSE(std::filesystem::exists(session("H1"))) << "nothing may be written when one session exists";

    EXPECT_EQ(run({"roster", "class.csv", "--replace"}), kToolDone) << err.str();
    EXPECT_EQ(load("H2")->StudentNames, "Bob");
    EXPECT_TRUE(std::filesystem::exists(session("H1")));
}

// A roster with just a heading and a blank line is a failure, as is one that is not there. The
// messages differ, so the supervisor can tell an empty file from a mistyped name.
TEST_F(SupervisorTool, RosterOfNothingOrUnreadableIsRefused) {
    WriteText("empty.csv", "reference,names\n\n");
    EXPECT_EQ(run({"roster", "empty.csv"}), kToolFailed);
    EXPECT_NE(err.str().find("holds no sessions"), std::string::npos);
    EXPECT_EQ(run({"roster", "missing.csv"}), kToolFailed);
    EXPECT_NE(err.str().find("cannot read the roster missing.csv"), std::string::npos);
}

// Fills a record by hand so that each part of the listing has a known value. Material 3 has two
// dilutions and a spectrum for the first of them, which gives the counts 1 stock solution, 2
// dilutions and 1 spectrum, and so both singular and plural forms. The listing is compared whole,
// spacing included.
TEST_F(SupervisorTool, ShowListsHeaderAndProgress) {
    auto record = std::make_unique<SessionRecord>();
    ResetSession(*record);
    record->ProductTag = kProductTag;
    record->SessionReference = "CHEM-01";
    record->SessionPassword = MakePasswordCheckValue("tulip");
    record->StudentNames = "Ann Lee";
    record->CurrentMaterial = 3;
    record->CurrentMeasurement[3] = 2;
    record->StockPrepared[3] = true;
    record->StockWeight[3] = 12.5f;
    // Flasks and pipettes are stored as numbers, not as volumes. In the text expected below, flask
    // 3 is the 25 ml one and flask 2 the 10 ml one, while pipette 4 gives 100 microlitres and
    // pipette 2 gives 50.
    record->StockFlask[3] = 3;
    record->StockFill[3] = 100.0f;
    record->StockConcentration[3] = 0.5f;
    record->DilutionPrepared[3][1] = true;
    record->DilutionPipette[3][1] = 4;
    record->DilutionFlask[3][1] = 2;
    record->DilutionFill[3][1] = 100.0f;
    record->SpectrumMeasured[3][1] = true;
    record->ScanStart[3][1] = 250;
    record->ScanEnd[3][1] = 700;
    record->DilutionPrepared[3][2] = true;
    record->DilutionPipette[3][2] = 2;
    record->DilutionFlask[3][2] = 2;
    record->DilutionFill[3][2] = 98.5f;
    ASSERT_TRUE(SaveSessionFile(SessionsFolder(), *record));

    // The bytes C2 B5 in the dilution lines are the micro sign in UTF-8. The l after them is no
    // hex digit, so the escape ends where it should.
    const std::string expected =
        "Session CHEM-01 (Sessions/CHEM-01.tvr)\n"
        "  Student names : Ann Lee\n"
        "  Password      : set\n"
        "  Working on    : 3 Anthracene in cyclohexane, measurement 02\n"
        "  Done          : 1 stock solution, 2 dilutions, 1 spectrum\n"
        "  3 Anthracene in cyclohexane\n"
        "      stock solution: 12.50 mg in the 25 ml flask, filled to 100.0 %, 0.5000 mg/ml\n"
        "      01 dilution: 100 \xC2\xB5l into the 10 ml flask, filled to 100.0 %; spectrum 250-700 nm, "
        "edition not recorded\n"
        "      02 dilution: 50 \xC2\xB5l into the 10 ml flask, filled to 98.5 %; no spectrum\n";
    ASSERT_EQ(run({"show", "chem-01"}), kToolDone) << err.str();
    EXPECT_EQ(out.str(), expected);
    // The argument may be a reference, in lower case too, or the path of a session file; both give
    // the same text.
    ASSERT_EQ(run({"show", "Sessions/CHEM-01.tvr"}), kToolDone) << err.str();
    EXPECT_EQ(out.str(), expected);
    // Its companion tells the spectrum's edition.
    SessionCompanion companion;
    // The edition is kept in the companion and not in the session file, which is why the listings
    // before this point say that it is not recorded. The session file itself is not saved again
    // here.
    TagSpectrum(companion, *record, 3, 1, "literature");
    ASSERT_TRUE(WriteCompanion(SessionsFolder(), *record, companion).ok());
    ASSERT_EQ(run({"show", "CHEM-01"}), kToolDone) << err.str();
    EXPECT_NE(out.str().find("spectrum 250-700 nm, literature edition\n"), std::string::npos) << out.str();
}

// One unreadable file makes the command fail, but the good sessions are still listed in full, B
// before DEMO although DEMO was created first. The name .B.tvr.x12345 does not end in .tvr, and
// that file must not turn up in the listing.
TEST_F(SupervisorTool, ShowOfAFolderListsEverySessionAndNamesBadFiles) {
    // The empty line on standard input is an empty password, which the listing shows as none.
    ASSERT_EQ(run({"create", "DEMO", "Demonstration"}, "\n"), kToolDone);
    ASSERT_EQ(run({"create", "B", "Bob"}, "\n"), kToolDone);
    WriteText(SessionsFolder() / "BROKEN.tvr", "not a session");
    WriteText(SessionsFolder() / ".B.tvr.x12345", "an unfinished save");

    EXPECT_EQ(run({"show"}), kToolFailed);
    EXPECT_EQ(out.str(), "Session B (Sessions/B.tvr)\n"
                         "  Student names : Bob\n"
                         "  Password      : none\n"
                         "  Working on    : 1 Acenaphthene in cyclohexane, measurement 01\n"
                         "  Done          : 0 stock solutions, 0 dilutions, 0 spectra\n"
                         "\n"
                         "\n"
                         "Session DEMO (Sessions/DEMO.tvr)\n"
                         "  Student names : Demonstration\n"
                         "  Password      : none\n"
                         "  Working on    : 1 Acenaphthene in cyclohexane, measurement 01\n"
                         "  Done          : 0 stock solutions, 0 dilutions, 0 spectra\n");
    EXPECT_NE(err.str().find("Sessions/BROKEN.tvr: not a session file"), std::string::npos) << err.str();
}

// The reference stored in the file stays A after the rename. The session can still be shown and
// the command succeeds, with the mismatch told in the listing; a reference with no file behind it
// is a failure.
TEST_F(SupervisorTool, ShowWarnsWhenAFileIsNamedAfterAnotherReference) {
    ASSERT_EQ(run({"create", "A"}, "\n"), kToolDone);
    std::filesystem::rename(session("A"), session("RENAMED"));
    ASSERT_EQ(run({"show", "RENAMED"}), kToolDone);
    EXPECT_NE(out.str().find("does not match its reference"), std::string::npos) << out.str();
    EXPECT_EQ(run({"show", "NOSUCH"}), kToolFailed);
    EXPECT_NE(err.str().find("no session file Sessions/NOSUCH.tvr"), std::string::npos) << err.str();
}

// The reference is 32 bytes long, 26 letters and 6 digits, and must be kept whole; the refusal
// cases further down show that 33 bytes are too many. It is typed in lower case, and both the
// record and the file names carry it in upper case.
TEST_F(SupervisorTool, CreateMakesTheSameFilesAsTheSupervisorScreen) {
    ASSERT_EQ(run({"create", "abcdefghijklmnopqrstuvwxyz012345", "Ann Lee", "--text-record"}, "tulip\n"),
              kToolDone)
        << err.str();
    const std::string reference = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    EXPECT_NE(out.str().find("Session file created."), std::string::npos);
    const auto record = load(reference);
    EXPECT_EQ(record->SessionReference, reference);
    EXPECT_TRUE(PasswordAccepted(record->SessionPassword, "tulip"));
    EXPECT_EQ(ReadText(SessionsFolder() / (reference + ".txt")),
              SessionTextRecord({reference, "tulip", "Ann Lee"}));
    // The text record shows the password in clear, so the owner alone may read it.
    EXPECT_EQ(FileMode(SessionsFolder() / (reference + ".txt")), 0600u);
}

// One create command that has to fail. args is the whole command line, input its standard input,
// and messagePart a text that standard error must contain.
struct RefusedCreate {
    // Becomes the last part of the test's name, so it must be unique in the list and hold letters,
    // digits or underscores only, as GoogleTest requires.
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string messagePart;
};

// Adds the parameter to the fixture. Each case builds its own SupervisorTool and therefore starts
// with an empty Sessions folder.
class CreateRefusal : public SupervisorTool, public ::testing::WithParamInterface<RefusedCreate> {};

// TAKEN is created first, so there is something a refused command could damage. Its bytes are
// compared afterwards, which matters above all for the case that names this very session.
TEST_P(CreateRefusal, TellsWhyAndWritesNothing) {
    ASSERT_EQ(run({"create", "TAKEN", "First"}, "\n"), kToolDone);
    const std::string taken = ReadText(session("TAKEN"));
    EXPECT_EQ(run(GetParam().args, GetParam().input), kToolFailed);
    EXPECT_NE(err.str().find(GetParam().messagePart), std::string::npos) << err.str();
    std::size_t files = 0;
    // directory_iterator visits names that begin with a dot as well, so a temporary file left
    // behind would raise the count above the one session made at the start.
    for ([[maybe_unused]] const auto& item : std::filesystem::directory_iterator(SessionsFolder()))
        ++files;
    EXPECT_EQ(files, 1u);
    EXPECT_TRUE(ReadText(session("TAKEN")) == taken);
}

// Existing passes taken in lower case, which meets the file of TAKEN because references are turned
// into upper case. The reference of 33 bytes is one longer than the longest accepted above. In
// NotUtf8 the byte FC cannot begin a UTF-8 sequence, and the refused password has a carriage
// return in the middle of its line, not at the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreateRefusal,
    ::testing::Values(
        RefusedCreate{"Dots", {"create", "..", "x"}, "\n", "Invalid filename."},
        RefusedCreate{"Slash", {"create", "A/B", "x"}, "\n", "Invalid filename."},
        RefusedCreate{"Colon", {"create", "C:X", "x"}, "\n", "Invalid filename."},
        RefusedCreate{"Empty", {"create", "", "x"}, "\n", "Invalid filename."},
        RefusedCreate{"NoPasswordLine", {"create", "NEW", "x"}, "", "no password on standard input"},
        RefusedCreate{"Existing", {"create", "taken", "Second"}, "\n", "add --replace"},
        // What a roster row may not hold, create refuses too.
        RefusedCreate{"DotAlone", {"create", ".", "x"}, "\n", "must not start with"},
        RefusedCreate{"HiddenName", {"create", ".HIDDEN", "x"}, "\n", "must not start with"},
        RefusedCreate{"LineBreakInNames", {"create", "NEW", "Ann\nLee"}, "\n", "line breaks"},
        RefusedCreate{"TabInReference", {"create", "NE\tW", "x"}, "\n", "control characters"},
        RefusedCreate{"RightToLeftOverride", {"create", "NEW", "\u202EEVIL"}, "\n", "right-to-left"},
        RefusedCreate{"PasswordWithLineFeedInside", {"create", "NEW", "x"}, "a\rb\n", "control"},
        RefusedCreate{"ReferenceTooLong", {"create", std::string(33, 'R'), "x"}, "\n", "33 bytes"},
        RefusedCreate{"NamesTooLong", {"create", "NEW", std::string(33, 'n')}, "\n", "33 bytes"},
        RefusedCreate{"NotUtf8", {"create", "NEW", "M\xFCller"}, "\n", "not UTF-8"}),
    [](const ::testing::TestParamInfo<RefusedCreate>& info) { return std::string(info.param.name); });

// The student names tell the two records apart. The same command without --replace is the Existing
// case of the refusals.
TEST_F(SupervisorTool, CreateReplacesOnlyWhenTold) {
    ASSERT_EQ(run({"create", "A", "First"}, "\n"), kToolDone);
    ASSERT_EQ(run({"create", "A", "Second", "--replace"}, "\n"), kToolDone);
    EXPECT_EQ(load("A")->StudentNames, "Second");
}

// Looks at the stored login from both sides: the right password is accepted, and its text is
// nowhere in the file, which has mode 0600. The name is given as smith and stored as SMITH. A
// second login takes the place of the first without an option such as --replace, and the output
// says that it was changed.
TEST_F(SupervisorTool, LoginStoresTheUpperCaseNameAndAHashOnly) {
    ASSERT_EQ(run({"login", "smith"}, "correct horse\n"), kToolDone) << err.str();
    const auto settings = LoadSupervisorSettings(SupervisorSettingsPath());
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->SupervisorName, "SMITH");
    EXPECT_TRUE(SupervisorLoginValid(settings, "SMITH", "correct horse"));
    EXPECT_EQ(ReadText("supervisor.ini").find("correct horse"), std::string::npos);
    EXPECT_EQ(FileMode("supervisor.ini"), 0600u);

    ASSERT_EQ(run({"login", "JONES"}, "battery\n"), kToolDone) << err.str();
    EXPECT_NE(out.str().find("changed"), std::string::npos);
    EXPECT_TRUE(SupervisorLoginValid(LoadSupervisorSettings(SupervisorSettingsPath()), "JONES", "battery"));
}

// With terminal set, the password is asked for twice, so the input holds two lines. Upper and
// lower case count: two and Two differ, the command fails, and the password of the first login
// must still be the valid one.
TEST_F(SupervisorTool, LoginOnATerminalAsksTwiceAndKeepsTheOldLoginOnAMismatch) {
    ASSERT_EQ(run({"login", "SMITH"}, "one\none\n", true), kToolDone) << err.str();
    EXPECT_EQ(run({"login", "SMITH"}, "two\nTwo\n", true), kToolFailed);
    EXPECT_NE(err.str().find("the two passwords differ"), std::string::npos) << err.str();
    EXPECT_TRUE(SupervisorLoginValid(LoadSupervisorSettings(SupervisorSettingsPath()), "SMITH", "one"));
}

// The demo is measured with the installation's edition, and reads below
// A = 1 in each (the literature edition's permanganate is ten times stronger).
struct DemoEditionCase {
    const char* name;
    // Written after SpectralEdition= in the settings file.
    const char* setting;
    // The edition expected in the companion, which need not be the one the setting spells out.
    SpectralEdition measuredWith;
    bool noted; // a misspelt setting is said, not taken silently
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's name where it
// would otherwise show the bytes of the struct.
void PrintTo(const DemoEditionCase& c, std::ostream* out) {
    *out << c.name;
}

class DemoEdition : public SupervisorTool, public ::testing::WithParamInterface<DemoEditionCase> {
protected:
    // The edition is a choice for the whole process. Without this, a case that selects the
    // literature edition would leave it in force for the tests that run after it.
    ~DemoEdition() override { UseSpectralEdition(SpectralEdition::Standard); }
};

// The settings file goes into the etc folder that the fixture has named as the system settings
// folder, and it has to be there before demo runs. The same bounds for the peak hold in all cases,
// so the demo's solution has to suit the edition in use.
TEST_P(DemoEdition, IsMeasuredWithTheEditionSetAndStaysBelowOne) {
    const DemoEditionCase& c = GetParam();
    std::filesystem::create_directories(folder.path() / "etc");
    WriteText(folder.path() / "etc" / "supervisor.ini",
              std::string("[Supervisor]\nSpectralEdition=") + c.setting + "\n");
    ASSERT_EQ(run({"demo"}), kToolDone);
    // Compared in both directions: a correct setting must bring no message, and a misspelt one
    // must bring it.
    EXPECT_EQ(err.str().find("names no spectral edition") != std::string::npos, c.noted) << err.str();
    const auto demo = load("DEMO");
    const GridArray& spectrum = demo->AbsorbanceSpectrum[20][1];
    // The search starts at 300 nm, so a higher absorbance at shorter wavelengths does not count as
    // the peak.
    const float peak = *std::max_element(spectrum.begin() + IndexOfWholeWavelength(300), spectrum.end());
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 1.0f);
    SessionCompanion companion;
    ASSERT_EQ(ReadCompanion(SessionsFolder(), "DEMO", companion), CompanionStatus::Read);
    // The edition is read from the companion that demo wrote, so this also shows that the spectrum
    // was tagged when it was measured.
    EXPECT_EQ(SpectrumEdition(companion, *demo, 20, 1), std::string(SpectralEditionName(c.measuredWith)));
}

// The misspelt name falls back to the standard edition: demo still succeeds, and the message is
// what sets this case apart from the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, DemoEdition,
    ::testing::Values(DemoEditionCase{"Standard", "standard", SpectralEdition::Standard, false},
                      DemoEditionCase{"Literature", "literature", SpectralEdition::Literature, false},
                      DemoEditionCase{"Misspelt", "literatur", SpectralEdition::Standard, true}),
    [](const ::testing::TestParamInfo<DemoEditionCase>& info) { return std::string(info.param.name); });

// Three refusals in a row: an empty password line, a name with a letter outside ASCII, and no
// password line at all. The name's bytes C3 BC are well-formed UTF-8, so it is the letter and not
// the encoding that is refused. One check at the end is enough, since a file written by any of
// them would still be there.
TEST_F(SupervisorTool, LoginRefusesAnEmptyPasswordOrAnUntypableName) {
    EXPECT_EQ(run({"login", "SMITH"}, "\n"), kToolFailed);
    EXPECT_NE(err.str().find("must not be empty"), std::string::npos);
    EXPECT_EQ(run({"login", "M\xC3\xBCLLER"}, "pw\n"), kToolFailed);
    EXPECT_EQ(run({"login", "SMITH"}, ""), kToolFailed);
    EXPECT_FALSE(std::filesystem::exists("supervisor.ini"));
}

// Checks the two halves of the demo: material 20 is finished and has a spectrum, while material 9
// is prepared and selected but not measured. An empty check value stands for no password and
// accepts the empty text. A second demo is refused because DEMO exists by then, until --replace is
// given.
TEST_F(SupervisorTool, DemoHasNoPasswordAndWorkToViewAndToContinue) {
    ASSERT_EQ(run({"demo"}), kToolDone);
    const auto demo = load("DEMO");
    EXPECT_EQ(demo->SessionReference, "DEMO");
    EXPECT_EQ(demo->SessionPassword, "");
    EXPECT_TRUE(PasswordAccepted(demo->SessionPassword, ""));
    // Potassium permanganate: measured, so it can be viewed and exported.
    EXPECT_TRUE(demo->StockPrepared[20]);
    EXPECT_TRUE(demo->DilutionPrepared[20][1]);
    EXPECT_TRUE(demo->SpectrumMeasured[20][1]);
    // The stock is in mg/ml, which equals g/l. Multiplied by the dilution ratio and divided by the
    // molar mass it gives mol/l: for instance 0.5 * 0.01 / 158 is about 3.2e-5.
    const double molar = demo->StockConcentration[20] * demo->DilutionRatio[20][1] / Material(20).MolarMass;
    // The grid begins at 200 nm and has two points for each nm, so 566 nm is at index 732.
    const int band = (566 - 200) * 2;
    // By the Beer-Lambert law, absorbance is concentration times molar absorptivity for a path of
    // 1 cm. The margin of 0.01 leaves room for the detector noise in the measured value.
    EXPECT_NEAR(demo->AbsorbanceSpectrum[20][1][band], molar * MolarAbsorptivity(20, band), 0.01);
    // Congo red: prepared and selected, waiting to be measured.
    EXPECT_EQ(demo->CurrentMaterial, 9);
    EXPECT_TRUE(demo->DilutionPrepared[9][1]);
    EXPECT_FALSE(demo->SpectrumMeasured[9][1]);
    EXPECT_GT(demo->StockConcentration[9], 0.0f);
    EXPECT_EQ(run({"demo"}), kToolFailed);
    EXPECT_EQ(run({"demo", "--replace"}), kToolDone);
}

// remove() can delete the folder because it is still empty. login is refused as well, although its
// file would lie beside the Sessions folder and not in it, and no settings file may appear.
TEST_F(SupervisorTool, EveryCommandNeedsTheSessionsFolder) {
    std::filesystem::remove(SessionsFolder());
    EXPECT_EQ(run({"demo"}), kToolFailed);
    EXPECT_NE(err.str().find("no Sessions folder here"), std::string::npos);
    EXPECT_EQ(run({"create", "A"}, "\n"), kToolFailed);
    EXPECT_EQ(run({"login", "SMITH"}, "pw\n"), kToolFailed);
    EXPECT_FALSE(std::filesystem::exists("supervisor.ini"));
}

// Lines of a CSV text without quoted line breaks.
std::vector<std::string> CsvLines(const std::string& csv) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Moves from one \r\n to the next: for "a\r\nb\r\n" start goes from 0 to 3 to 6, and the lines
    // are a and b. Text after the last \r\n is not returned as a line, which the check after the
    // loop reports.
    for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(csv.substr(start, end - start));
    EXPECT_EQ(start, csv.size()) << "the last row ends with \\r\\n";
    return lines;
}

// Hands in an answer for session `reference`, as the student's program does.
void HandIn(const std::string& reference, const Answer& answer) {
    auto record = std::make_unique<SessionRecord>();
    // A failing ASSERT leaves this helper only, not the test that called it; the test is still
    // marked as failed.
    ASSERT_TRUE(LoadSessionFile(SessionsFolder(), reference, *record));
    SessionCompanion companion;
    // The companion is read first so that what it already holds is written back with the new
    // answer. The status is not looked at, since a session may have no companion yet. The answer
    // is appended, so earlier ones stay in the list.
    ReadCompanion(SessionsFolder(), reference, companion);
    companion.otherLines.push_back(AnswerLine(answer));
    ASSERT_TRUE(WriteCompanion(SessionsFolder(), *record, companion).ok());
}

// Goes through the whole exercise: create, assign, hand in, mark and assign again. The four
// sessions stand for the outcomes right, wrong, not handed in and damaged, and each step works on
// the files left by the steps before, so their order matters.
TEST_F(SupervisorTool, AssignGivesEachSessionItsOwnUnknownAndMarksTheAnswers) {
    for (const char* reference : {"LAB-01", "LAB-02", "LAB-03", "LAB-04"})
        ASSERT_EQ(run({"create", reference, "Student"}, "\n"), kToolDone);
    ASSERT_EQ(run({"assign", "mixture", "tartrazine,7", "all", "--tolerance=10"}), kToolDone) << err.str();
    EXPECT_EQ(out.str(), "Assigned an unknown (mixture) to 4 sessions.\n");
    std::vector<Assignment> given;
    for (const char* reference : {"LAB-01", "LAB-02", "LAB-03", "LAB-04"}) {
        const StoredAssignment stored = ReadAssignment(SessionsFolder(), reference);
        ASSERT_EQ(stored.status, AssignmentStatus::Read) << reference;
        // The option gives a percentage and the assignment stores a fraction: 10 becomes 0.1.
        EXPECT_EQ(stored.assignment.tolerance, 0.1);
        EXPECT_TRUE(stored.assignment.feedback);
        given.push_back(stored.assignment);
    }
    EXPECT_NE(given[0].substances[0].molar, given[1].substances[0].molar); // not one answer for all to copy

    // LAB-01 right within 10 %, LAB-02 wrong, LAB-03 nothing, LAB-04's file changed by hand.
    const auto answer = [&](const Assignment& a, double factor) {
        // factor changes the first substance's concentration only, and the second is given
        // exactly. One substance outside the tolerance is thus enough to lose the mark for the
        // whole answer.
        return Answer{a.number,
                      1766050000,
                      {{a.substances[0].material, a.substances[0].molar * factor},
                       {a.substances[1].material, a.substances[1].molar}}};
    };
    // 1.09 is 9 % too high and lies within the tolerance of 10 %; the 1.2 on the next line is 20 %
    // too high and lies outside.
    HandIn("LAB-01", answer(given[0], 1.09));
    HandIn("LAB-02", answer(given[1], 1.2));
    std::string planted = ReadText(AssignmentPath(SessionsFolder(), "LAB-04"));
    // 13 is the length of "tolerance 0.1". The changed text is just as long and reads as well as
    // the old one, so the tool has to notice the change from more than the file's form.
    planted.replace(planted.find("tolerance 0.1"), 13, "tolerance 0.9");
    WriteText(AssignmentPath(SessionsFolder(), "LAB-04"), planted);

    // This form has one row for each session with a readable assignment: 100, 0, or nothing where
    // no answer was handed in. LAB-04 gets no row and is named on standard error instead, and the
    // command still succeeds.
    ASSERT_EQ(run({"marks", "-", "--moodle"}), kToolDone);
    EXPECT_EQ(out.str(), "Reference,Unknown sample\r\nLAB-01,100\r\nLAB-02,0\r\nLAB-03,\r\n");
    EXPECT_NE(err.str().find("LAB-04.tva: damaged or changed; no mark"), std::string::npos) << err.str();
    ASSERT_EQ(run({"marks", "marks.csv"}), kToolDone);
    const std::vector<std::string> lines = CsvLines(ReadText("marks.csv"));
    ASSERT_EQ(lines.size(), 1u + 2 + 2 + 2 + 1);
    EXPECT_EQ(lines[1].rfind("LAB-01,Student,1,mixture,Tartrazine in water,", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find(",9.0,yes,correct"), std::string::npos) << lines[1];
    EXPECT_NE(lines[3].find(",20.0,no,not correct"), std::string::npos) << lines[3];
    EXPECT_NE(lines[5].find(",not handed in"), std::string::npos) << lines[5];
    EXPECT_NE(lines[7].find("damaged assignment"), std::string::npos) << lines[7];

    // A new unknown after a hand-in only when asked; the answer stays on record.
    EXPECT_EQ(run({"assign", "single", "9", "LAB-01"}), kToolFailed);
    // The refused command leaves unknown number 1 in place, and --replace then makes number 2. An
    // answer carries the number of the unknown it belongs to, so the old one can stay in the
    // companion without earning a mark for the new unknown.
    EXPECT_EQ(ReadAssignment(SessionsFolder(), "LAB-01").assignment.number, 1);
    ASSERT_EQ(run({"assign", "single", "9", "LAB-01", "--replace"}), kToolDone);
    EXPECT_EQ(ReadAssignment(SessionsFolder(), "LAB-01").assignment.number, 2);
    SessionCompanion companion;
    ReadCompanion(SessionsFolder(), "LAB-01", companion);
    EXPECT_EQ(AnswersIn(companion.otherLines).size(), 1u);
    ASSERT_EQ(run({"marks", "-", "--moodle"}), kToolDone);
    EXPECT_NE(out.str().find("LAB-01,\r\n"), std::string::npos)
        << out.str(); // the new one is not answered yet
}

// One assign command that must not succeed, with a text that standard error has to contain.
struct AssignRefusal {
    const char* name;
    std::vector<std::string> args;
    const char* says;
};

class AssignRefused : public SupervisorTool, public ::testing::WithParamInterface<AssignRefusal> {};

// LAB-01 has to exist, or a missing session would be the reason in all cases. The status is only
// required to differ from kToolDone, so the message is what tells one refusal from another. LAB-01
// must end with no assignment even in NoSuchSession, where it is named before the missing LAB-09.
TEST_P(AssignRefused, SaysWhyAndWritesNothing) {
    ASSERT_EQ(run({"create", "LAB-01", "Student"}, "\n"), kToolDone);
    EXPECT_NE(run(GetParam().args), kToolDone);
    EXPECT_NE(err.str().find(GetParam().says), std::string::npos) << err.str();
    EXPECT_EQ(ReadAssignment(SessionsFolder(), "LAB-01").status, AssignmentStatus::None);
}

// TwoSolvents asks for a mixture of materials 6 and 7, which are not in the same solvent. OneOfOne
// gives identify a single candidate, which would leave the student nothing to find out. The name
// fluorescein is not enough to pick a substance, so its message asks for the number.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssignRefused,
    ::testing::Values(
        AssignRefusal{"UnknownKind", {"assign", "double", "9", "LAB-01"}, "single, identify or mixture"},
        AssignRefusal{"NoSuchSubstance", {"assign", "single", "gold", "LAB-01"}, "by number (1 to 25)"},
        AssignRefusal{"AmbiguousName", {"assign", "single", "fluorescein", "LAB-01"}, "by number"},
        AssignRefusal{"TwoSolvents", {"assign", "mixture", "6,7", "LAB-01"}, "share their solvent"},
        AssignRefusal{"OneOfOne", {"assign", "identify", "9", "LAB-01"}, "two or more"},
        AssignRefusal{"NoSuchSession", {"assign", "single", "9", "LAB-01", "LAB-09"}, "no session LAB-09"},
        AssignRefusal{"BadTolerance", {"assign", "single", "9", "LAB-01", "--tolerance=0"}, "percentage"}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected number of rows is counted from the demo's own record, so the test does not depend
// on how many spectra demo makes. EMPTY has none and gets no row. BROKEN.tvr is named on standard
// error but does not make the command fail, as it does with show.
TEST_F(SupervisorTool, ResultsWriteARowPerMeasuredSpectrumAndNameSkippedFiles) {
    ASSERT_EQ(run({"demo"}), kToolDone);
    ASSERT_EQ(run({"create", "EMPTY", "Nobody yet"}, "\n"), kToolDone);
    WriteText(SessionsFolder() / "BROKEN.tvr", "not a session");
    const auto demo = load("DEMO");
    std::size_t measured = 0;
    // Materials and measurements are numbered from 1.
    for (int m = 1; m <= kMaterialCount; ++m)
        for (int j = 1; j <= kMeasurementCount; ++j)
            measured += demo->SpectrumMeasured[m][j] ? 1 : 0;
    ASSERT_GT(measured, 0u);

    ASSERT_EQ(run({"results", "class.csv"}), kToolDone) << err.str();
    const std::vector<std::string> lines = CsvLines(ReadText("class.csv"));
    ASSERT_EQ(lines.size(), 1 + measured);
    EXPECT_EQ(lines[0].rfind("Reference,Student names,Material,", 0), 0u) << lines[0];
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind("DEMO,Demonstration,20,", 0), 0u) << lines[i];
    // The word is cut short so that it matches both spectrum and spectra.
    EXPECT_NE(out.str().find(std::to_string(measured) + " spectr"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("Sessions/BROKEN.tvr: skipped (Short file)"), std::string::npos) << err.str();

    // Standard output gives the same text.
    ASSERT_EQ(run({"results", "-"}), kToolDone);
    EXPECT_EQ(out.str(), ReadText("class.csv"));
}

// --replace lets an existing results file be overwritten but does not extend to sessions: with
// Sessions/DEMO.tvr as the target the command fails all the same and leaves the session's bytes
// alone. Without the option, last week's text must survive.
TEST_F(SupervisorTool, ResultsNeverReplaceAFileUnaskedNorASession) {
    ASSERT_EQ(run({"demo"}), kToolDone);
    WriteText("class.csv", "last week's results");
    EXPECT_EQ(run({"results", "class.csv"}), kToolFailed);
    EXPECT_NE(err.str().find("already exists; add --replace"), std::string::npos) << err.str();
    EXPECT_EQ(ReadText("class.csv"), "last week's results");
    EXPECT_EQ(run({"results", "class.csv", "--replace"}), kToolDone);
    EXPECT_NE(ReadText("class.csv"), "last week's results");

    const std::string before = ReadText(session("DEMO"));
    EXPECT_EQ(run({"results", "Sessions/DEMO.tvr", "--replace"}), kToolFailed);
    EXPECT_EQ(ReadText(session("DEMO")), before);
}

// Unlike the plain listing, the CSV form succeeds when an entry is no session and gives it a row
// with the reason as its status. ODD.tvr is a directory, so its other columns stay empty. The
// comma in Lee, Ann forces quotes around that name. The option belongs to the listing of the
// folder and is refused together with a reference.
TEST_F(SupervisorTool, ShowCsvListsEveryFileOfTheFolder) {
    ASSERT_EQ(run({"demo"}), kToolDone);
    ASSERT_EQ(run({"create", "B-1", "Lee, Ann"}, "pw\n"), kToolDone);
    std::filesystem::create_directory(SessionsFolder() / "ODD.tvr");

    ASSERT_EQ(run({"show", "--csv"}), kToolDone) << err.str();
    const std::vector<std::string> lines = CsvLines(out.str());
    ASSERT_EQ(lines.size(), 4u) << out.str();
    EXPECT_EQ(lines[0], "File,Reference,Status,Student names,Material,Stock solutions,Dilutions,Spectra,"
                        "Last saved,Open on");
    // A session nobody has worked in yet has no material.
    EXPECT_EQ(lines[1].rfind("B-1.tvr,B-1,Session,\"Lee, Ann\",,0,0,0,", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("DEMO.tvr,DEMO,Session,Demonstration,", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3], "ODD.tvr,ODD,Not a regular file,,,,,,,");

    EXPECT_EQ(run({"show", "DEMO", "--csv"}), kToolFailed);
}

// --- Names that would act on the teacher's terminal ----------------------------

// The first line of `text` that holds a control character (other than its
// line end), a bidirectional control or bytes that are not UTF-8; empty when none.
std::string lineWithHiddenCharacters(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // One carriage return at the end is part of a CR LF row end and is taken off, so CSV
        // output is not reported for it. A carriage return anywhere else in the line still counts.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!SessionTextProblem(line).empty())
            return line;
    }
    return {};
}

// One command to run over a folder of files with awkward names.
struct HostileCommand {
    const char* name;
    std::vector<std::string> args;
    bool namesTheFiles; // the output lists the session files by name
};

class HostileNames : public SupervisorTool, public ::testing::WithParamInterface<HostileCommand> {};

// Escape sequences come in through two doors, the names of files and the texts stored in a
// session, and both streams are searched for them. The command's exit status is left unchecked;
// what counts is the text it prints.
TEST_P(HostileNames, ReachTheTerminalOnlyAsVisibleText) {
    ASSERT_EQ(run({"demo"}), kToolDone);
    // Session files named to clear the screen, set the window title and fake a
    // green verdict, or to read backwards; a session whose stored texts do the same.
    const std::string names[] = {"S4\x1b[2J\x1b[H\x1b]0;owned\x07", "\x1b[32mAll sessions OK\x1b[0m",
                                 "ANN\xE2\x80\xAE"
                                 "1-BOB",
                                 "\x9b"
                                 "2J"};
    // Each copy is a readable session whose stored reference is still DEMO, so it is the file name
    // that brings in the control characters. The last name begins with the byte 9B, which on its
    // own is not valid UTF-8.
    for (const std::string& name : names)
        std::filesystem::copy_file(session("DEMO"), session(name));
    WriteText(session("\x1b[31mSHORT"), "not a session");
    auto record = load("DEMO");
    record->SessionReference = "TEXTS";
    // The literal is split before Ann because A is a hex digit and would otherwise be taken into
    // the escape \xAE.
    record->StudentNames = "\x1b]0;t\x07\xE2\x80\xAE"
                           "Ann\x1b[2J";
    ASSERT_TRUE(SaveSessionFile(SessionsFolder(), *record));

    run(GetParam().args);
    EXPECT_EQ(lineWithHiddenCharacters(out.str()), "") << out.str();
    EXPECT_EQ(lineWithHiddenCharacters(err.str()), "") << err.str();
    if (GetParam().namesTheFiles) {
        const std::string all = out.str() + err.str();
        // Hidden characters are expected in a readable form: the single byte 1B as the four
        // characters \x1b, and the right-to-left override as its code point in angle brackets.
        // This also shows that the names were printed and not just left out.
        EXPECT_NE(all.find("S4\\x1b[2J\\x1b[H\\x1b]0;owned\\x07"), std::string::npos) << all;
        EXPECT_NE(all.find("ANN<U+202E>1-BOB"), std::string::npos) << all;
    }
}

// The last two commands need not name the copies, so for them the test asks only that no hidden
// character gets through.
INSTANTIATE_TEST_SUITE_P(Cases, HostileNames,
                         ::testing::Values(HostileCommand{"Show", {"show"}, true},
                                           HostileCommand{"ShowCsv", {"show", "--csv"}, true},
                                           HostileCommand{"Results", {"results", "-"}, true},
                                           HostileCommand{"ResultsToFile", {"results", "out.csv"}, false},
                                           HostileCommand{"Check", {"check"}, false}),
                         [](const ::testing::TestParamInfo<HostileCommand>& info) {
                             return std::string(info.param.name);
                         });

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* firstLine; // of standard error
};

// Each case starts with an empty Sessions folder, which the test relies on when it checks that
// nothing was written.
class WrongUse : public SupervisorTool, public ::testing::WithParamInterface<UsageCase> {};

// Wrong use has a status of its own, kToolUsage, apart from kToolFailed for a command that was
// understood but could not be carried out. The first line of standard error is compared whole and
// not searched, so the cases fix its exact wording. The folder stays empty even for demo --force,
// where the command itself is a valid one.
TEST_P(WrongUse, SaysWhatIsWrongShowsTheUsageAndExitsWithTwo) {
    EXPECT_EQ(run(GetParam().args), kToolUsage);
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')), GetParam().firstLine);
    EXPECT_NE(err.str().find("Usage: orvane3-supervisor"), std::string::npos);
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(std::filesystem::is_empty(SessionsFolder()));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, WrongUse,
    ::testing::Values(
        UsageCase{"Nothing",              {},                     "orvane3-supervisor: no command given"},
        UsageCase{"UnknownCommand",       {"make"},               "orvane3-supervisor: unknown command make"},
        UsageCase{"UnknownOption",        {"demo", "--force"},    "orvane3-supervisor: unknown option --force for demo"},
        UsageCase{"MisspeltVersion",      {"--verison"},          "orvane3-supervisor: unknown option --verison"},
        UsageCase{"UnknownShortOption",   {"-x"},                 "orvane3-supervisor: unknown command -x"},
        UsageCase{"TooManyWords",         {"create", "A", "B", "C"}, "orvane3-supervisor: wrong number of arguments for create"},
        UsageCase{"LoginWithoutName",     {"login"},              "orvane3-supervisor: wrong number of arguments for login"},
        UsageCase{"ResultsWithoutFile",   {"results"},            "orvane3-supervisor: wrong number of arguments for results"},
        UsageCase{"CsvForAnotherCommand", {"demo", "--csv"},      "orvane3-supervisor: unknown option --csv for demo"}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });
// clang-format on

// --- A class on one shared folder ------------------------------------------------

// Runs `body` in a child process (as another user where it drops root),
// ended should it block for ten seconds; its exit code, or 100 + the signal.
int InChild(const std::function<int()>& body) {
    return testing::InChild(body, 10);
}

// A user other than root. setuid and chown take the number without an account for it.
constexpr uid_t kStudent = 4242;

// A directory bears the name of A5's staged file, so writing that file fails for root too, which
// missing permissions would not bring about. A1 to A4 come earlier in the roster and must leave
// nothing behind either. The directory is taken away before the folder is checked for being empty.
TEST_F(SupervisorTool, RosterFailingHalfwayLeavesTheFolderAsItWas) {
    WriteText("class.csv", "A1,Ann\nA2,Bob\nA3,Cy\nA4,Di\nA5,Ed\nA6,Flo\n");
    // The fifth session cannot be written (as on a disk that is full by then).
    std::filesystem::create_directory(SessionsFolder() / ".A5.tvr.staged");
    EXPECT_EQ(run({"roster", "class.csv"}), kToolFailed);
    EXPECT_NE(err.str().find("no session was created"), std::string::npos) << err.str();
    std::filesystem::remove(SessionsFolder() / ".A5.tvr.staged");
    EXPECT_TRUE(std::filesystem::is_empty(SessionsFolder()));
    // So the same roster runs again without --replace.
    ASSERT_EQ(run({"roster", "class.csv"}), kToolDone) << err.str();
    std::istringstream table(out.str());
    std::string line;
    int checked = 0;
    while (std::getline(table, line)) {
        // Reads the printed table back: the first two words of a row are the reference and the
        // password.
        std::istringstream row(line);
        std::string reference, password;
        row >> reference >> password;
        // Lets through A1 to A6 and passes over the title, the blank line and the heading.
        if (reference.size() == 2 && reference[0] == 'A') {
            EXPECT_TRUE(PasswordAccepted(load(reference)->SessionPassword, password)) << line;
            ++checked;
        }
    }
    // Guards against a table in which no row was recognised, for the loop would then have checked
    // nothing.
    EXPECT_EQ(checked, 6) << out.str();
}

// B2.txt is a directory, so that text record cannot be written. The command fails, but both
// sessions are kept and the table is still printed. For B2 the table is then the one place that
// shows the generated password.
TEST_F(SupervisorTool, RosterWhoseTextRecordsFailStillListsEveryPassword) {
    WriteText("class.csv", "B1,Ann\nB2,Bob\n");
    std::filesystem::create_directory(SessionsFolder() / "B2.txt");
    EXPECT_EQ(run({"roster", "class.csv", "--text-records"}), kToolFailed);
    EXPECT_NE(out.str().find("B1         abcd-efgh"), std::string::npos) << out.str();
    // B2's password goes on in the counting sequence where B1's stopped. The letters l and o do
    // not occur in it, hence ijkm-npqr.
    EXPECT_NE(out.str().find("B2         ijkm-npqr"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("text records of B2"), std::string::npos) << err.str();
    EXPECT_TRUE(PasswordAccepted(load("B2")->SessionPassword, "ijkm-npqr"));
}

// Opening a FIFO to read normally waits until somebody writes to it, so the tool has to refuse it
// without such a wait. The commands run in a child with a limit of ten seconds: a tool that waited
// would give 114, which is 100 + SIGALRM, and the test would fail instead of hanging.
TEST_F(SupervisorTool, ARosterOrASessionThatIsAFifoIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo("class.csv", 0600), 0);
    ASSERT_EQ(::mkfifo((SessionsFolder() / "PIPE.tvr").c_str(), 0600), 0);
    EXPECT_EQ(InChild([this] {
                  // Failures that GoogleTest records in the child do not reach the parent, so the
                  // checks are folded into the exit code, 0 when they all hold.
                  const bool roster = run({"roster", "class.csv"}) == kToolFailed &&
                                      err.str().find("not a regular file") != std::string::npos;
                  const bool show = run({"show", "PIPE"}) == kToolFailed && run({"show"}) == kToolFailed;
                  return roster && show ? 0 : 1;
              }),
              0);
}

// Mode 01777 lets another user add files to the folder, while the sticky bit keeps them from
// renaming or deleting supervisor.ini, which belongs to root here. The refusal has to name the
// owner as the reason, and the file must come out unchanged.
TEST_F(SupervisorTool, LoginNeverTakesOverAnotherUsersFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of two users need root to set up";
    ASSERT_EQ(run({"login", "TEACHER"}, "apple\n"), kToolDone) << err.str();
    // A student who may write the working folder still may not replace the teacher's login.
    ASSERT_EQ(::chmod(folder.path().c_str(), 01777), 0);
    const std::string before = ReadText("supervisor.ini");
    // setuid gives up root for good, so it is done in a child and the test itself goes on as root.
    // Exit code 10 stands for a setuid that failed and 1 for a check that failed. Standard error
    // is searched here because the parent's err does not see what the child writes.
    EXPECT_EQ(InChild([this] {
                  if (::setuid(kStudent) != 0)
                      return 10;
                  return run({"login", "MALLORY"}, "pear\n") == kToolFailed &&
                                 err.str().find("belongs to another user") != std::string::npos
                             ? 0
                             : 1;
              }),
              0);
    EXPECT_EQ(ReadText("supervisor.ini"), before);
    ::chmod(folder.path().c_str(), 0755);
}

// chown changes the working folder alone and not what is in it, so Sessions still belongs to root.
// This difference between the two owners is what check has to report.
TEST_F(SupervisorTool, CheckFlagsAWorkingFolderOfAnotherUserThanItsSessions) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of two users need root to set up";
    ASSERT_EQ(run({"demo"}), kToolDone);
    // A student's own working folder with a link to the class's Sessions.
    ASSERT_EQ(::chown(folder.path().c_str(), kStudent, kStudent), 0);
    EXPECT_EQ(run({"check"}), kToolFailed);
    EXPECT_NE(out.str().find("belongs to another user than its Sessions folder"), std::string::npos)
        << out.str();
    ::chown(folder.path().c_str(), 0, 0);
}

// Mode 0775 lets the folder's group replace files in it, a new supervisor.ini included. login
// therefore writes nothing and names the chmod command that takes the right away.
TEST_F(SupervisorTool, LoginRefusesAFolderWhereTheFileWouldNotBeTrusted) {
    ASSERT_EQ(::chmod(folder.path().c_str(), 0775), 0);
    EXPECT_EQ(run({"login", "SMITH"}, "apple\n"), kToolFailed);
    EXPECT_NE(err.str().find("chmod go-w"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists("supervisor.ini"));
    ::chmod(folder.path().c_str(), 0755);
}

// --system writes to the etc folder that the fixture set, with mode 0644 where a login in the
// working folder has 0600. While that file holds a login, a plain login is refused with a hint at
// --system, and the first login must still be valid afterwards.
TEST_F(SupervisorTool, ASystemWideLoginIsChangedOnlyThere) {
    ASSERT_EQ(run({"login", "ADMIN", "--system"}, "apple\n"), kToolDone) << err.str();
    // Every supervisor of the computer logs in with it, not root alone.
    EXPECT_EQ(FileMode(folder.path() / "etc" / "supervisor.ini"), 0644u);
    EXPECT_EQ(run({"login", "SMITH"}, "pear\n"), kToolFailed);
    EXPECT_NE(err.str().find("--system"), std::string::npos) << err.str();
    EXPECT_TRUE(SupervisorLoginValid(ReadInstallationSettings().settings, "ADMIN", "apple"));
}

// No line and an empty line are different mistakes. Here there was no line at all, so the message
// must tell how to give one and must not speak of an empty line.
TEST_F(SupervisorTool, LoginWithoutAPasswordLineSaysHowToGiveOne) {
    EXPECT_EQ(run({"login", "SMITH"}, ""), kToolFailed);
    EXPECT_NE(err.str().find("give the password as one line"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("empty line"), std::string::npos) << err.str();
}

// The lock names another computer and carries the present time, so the session counts as open.
// create and roster then refuse even with --replace, and the roster does not write B2 either,
// although nobody has it open.
TEST_F(SupervisorTool, ASessionOpenOnAComputerIsNotReplacedFromUnderItsStudent) {
    ASSERT_EQ(run({"create", "B1", "Ann"}, "\n"), kToolDone);
    const std::string before = ReadText(session("B1"));
    TakeSessionLock(SessionsFolder(), "B1", {"ann", "lab-pc-09", 7, std::time(nullptr)}, false);
    EXPECT_EQ(run({"create", "B1", "Bob", "--replace"}, "\n"), kToolFailed);
    EXPECT_NE(err.str().find("session B1 is open on lab-pc-09 (user ann)"), std::string::npos) << err.str();
    WriteText("class.csv", "B1,Bob\nB2,Cy\n");
    EXPECT_EQ(run({"roster", "class.csv", "--replace"}), kToolFailed);
    EXPECT_NE(err.str().find("class.csv:1: session B1 is open on lab-pc-09"), std::string::npos) << err.str();
    EXPECT_EQ(ReadText(session("B1")), before);
    EXPECT_FALSE(std::filesystem::exists(session("B2")));
    // Once the student has logged out, it may be replaced.
    ReleaseSessionLock(SessionsFolder(), "B1", {"ann", "lab-pc-09", 7, 0});
    // The lock file goes as well after the release, so that nothing of the lock is left when
    // create runs again.
    std::filesystem::remove(SessionLockPath(SessionsFolder(), "B1"));
    EXPECT_EQ(run({"create", "B1", "Bob", "--replace"}, "\n"), kToolDone) << err.str();
}

// One state of the folder to put before the check command. reportPart must be in the report even
// where status is kToolDone, since some findings are mentioned without being failures.
struct CheckCase {
    const char* name;
    // Gets the working folder once it holds a login and the DEMO session, and changes it for the
    // case.
    std::function<void(const std::filesystem::path& work)> arrange;
    int status;
    std::string reportPart;
};

class FolderCheck : public SupervisorTool, public ::testing::WithParamInterface<CheckCase> {};

// Starts from a folder with a login and a demo session, so what arrange changes is what the report
// is about. The case that changes nothing shows that this starting point gives no finding of its
// own. check writes its findings to standard output, not to standard error.
TEST_P(FolderCheck, NamesEachProblemWithItsFix) {
    ASSERT_EQ(run({"login", "SMITH"}, "apple\n"), kToolDone);
    ASSERT_EQ(run({"demo"}), kToolDone);
    GetParam().arrange(folder.path());
    EXPECT_EQ(run({"check"}), GetParam().status) << out.str();
    EXPECT_NE(out.str().find(GetParam().reportPart), std::string::npos) << out.str();
    ::chmod(folder.path().c_str(), 0755);
}

// Writes a small file and sets both its times to age seconds ago. The times come after the write,
// which would otherwise set them to now. check uses the age to tell a left-over save from a
// running one.
void Touch(const std::filesystem::path& file, int age) {
    WriteText(file, "x");
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = std::time(nullptr) - age;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
}

// Some cases mark a border: the same temporary file is a failure at an age of 600 seconds but not
// at 0, and Sessions fails with mode 0770 but passes with 03770. Modes are octal with the special
// bits in front, 1000 for sticky and 2000 for set-group-ID, so 03770 is both of them plus full
// rights for owner and group. A link, a FIFO or a second name is reported even where the contents
// are a good session.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderCheck,
    ::testing::Values(
        CheckCase{"Safe", [](const auto&) {}, kToolDone, "The working folder is safe."},
        CheckCase{
            "AssignmentChangedByHand",
            [](const auto& w) { WriteText(w / "Sessions" / "DEMO.tva", "Orvane 3 assignment 1\nend x\n"); },
            kToolFailed, "assignment of session DEMO is damaged"},
        CheckCase{"AssignmentOfNoSession",
                  [](const auto& w) {
                      // The assignment itself is well formed, but no session GONE exists. That is
                      // worth a line in the report and no failure.
                      Assignment a;
                      a.substances = {{9, 1e-5}};
                      ASSERT_TRUE(WriteAssignment(w / "Sessions", "GONE", a));
                  },
                  kToolDone, "assignment GONE.tva belongs to no session"},
        CheckCase{"AssignmentStudentsCanChange",
                  [](const auto& w) {
                      // The file is written by WriteAssignment before its mode is changed, so its
                      // contents are in order and mode 0666 is the one thing to report.
                      Assignment a;
                      a.substances = {{9, 1e-5}};
                      ASSERT_TRUE(WriteAssignment(w / "Sessions", "DEMO", a));
                      ::chmod((w / "Sessions" / "DEMO.tva").c_str(), 0666);
                  },
                  kToolFailed, "may be changed by others, students included"},
        CheckCase{"SettingsWritableByOthers",
                  [](const auto& w) { ::chmod((w / "supervisor.ini").c_str(), 0666); }, kToolFailed,
                  "chmod 600"},
        CheckCase{"WorkingFolderWritableByTheClass", [](const auto& w) { ::chmod(w.c_str(), 0775); },
                  kToolFailed, "chmod go-w"},
        CheckCase{"NoSessionsFolder", [](const auto& w) { std::filesystem::remove_all(w / "Sessions"); },
                  kToolFailed, "there is no Sessions folder"},
        CheckCase{"ClassFolderWithoutStickyBit",
                  [](const auto& w) { ::chmod((w / "Sessions").c_str(), 0770); }, kToolFailed, "chmod +t"},
        CheckCase{"ClassFolderWithStickyBit",
                  [](const auto& w) {
                      ::chmod((w / "Sessions").c_str(), 03770);
                      ::chmod((w / "Sessions" / "DEMO.tvr").c_str(), 0660);
                  },
                  kToolDone, "The working folder is safe."},
        CheckCase{"ClassFolderWithASessionTheClassCannotWrite",
                  [](const auto& w) {
                      ::chmod((w / "Sessions").c_str(), 03770);
                      ::chmod((w / "Sessions" / "DEMO.tvr").c_str(), 0644);
                  },
                  kToolFailed, "chmod g+rw"},
        CheckCase{"LeftoverOfAKilledSave",
                  [](const auto& w) { Touch(w / "Sessions" / ".DEMO.tvr.Ab12Cd", 600); }, kToolFailed,
                  "rm '"},
        CheckCase{"SaveRunningNow", [](const auto& w) { Touch(w / "Sessions" / ".DEMO.tvr.Ab12Cd", 0); },
                  kToolDone, "safe"},
        CheckCase{
            "SessionInUse",
            [](const auto& w) {
                // The lock carries the present time, so it belongs to a session at work and not to
                // one cut short. The report mentions it, and the status stays kToolDone.
                TakeSessionLock(w / "Sessions", "DEMO", {"ann", "lab-02", 7, std::time(nullptr)}, false);
            },
            kToolDone, "session DEMO is in use on lab-02 (user ann)"},
        CheckCase{"WorldWritableSession",
                  [](const auto& w) { ::chmod((w / "Sessions" / "DEMO.tvr").c_str(), 0666); }, kToolFailed,
                  "chmod o-w"},
        CheckCase{"TextRecordReadableByOthers",
                  [](const auto& w) {
                      // The file holds a password in clear, and mode 0644 lets all users of the
                      // computer read it.
                      WriteText(w / "Sessions" / "DEMO.txt", "Password : x\r\n");
                      ::chmod((w / "Sessions" / "DEMO.txt").c_str(), 0644);
                  },
                  kToolFailed, "chmod 600"},
        CheckCase{"LowerCaseReference",
                  [](const auto& w) {
                      // The copy is a readable session, but references are turned into upper case
                      // when they are given, so nobody can ask for demo2.
                      std::filesystem::copy_file(w / "Sessions" / "DEMO.tvr", w / "Sessions" / "demo2.tvr");
                  },
                  kToolFailed, "no student can type the reference of demo2.tvr"},
        CheckCase{"FifoAsSession",
                  [](const auto& w) { ::mkfifo((w / "Sessions" / "PIPE.tvr").c_str(), 0600); }, kToolFailed,
                  "PIPE.tvr is not a regular file"},
        // Links planted to make a login or a save write another file.
        CheckCase{"LockLinkedToAFile",
                  [](const auto& w) {
                      ::symlink((w / "supervisor.ini").c_str(),
                                SessionLockPath(w / "Sessions", "DEMO").c_str());
                  },
                  kToolFailed, "lock .~lock.DEMO.tvr# is a link"},
        CheckCase{"LockHardLinkedToASession",
                  [](const auto& w) {
                      ::link((w / "Sessions" / "DEMO.tvr").c_str(),
                             SessionLockPath(w / "Sessions", "OTHER").c_str());
                  },
                  kToolFailed, "has another name too (a hard link)"},
        CheckCase{"LockThatIsAFifo",
                  [](const auto& w) { ::mkfifo(SessionLockPath(w / "Sessions", "DEMO").c_str(), 0666); },
                  kToolFailed, "lock .~lock.DEMO.tvr# is not a regular file"},
        CheckCase{"SessionLinkedElsewhere",
                  [](const auto& w) {
                      ::symlink((w / "Sessions" / "DEMO.tvr").c_str(), (w / "Sessions" / "COPY.tvr").c_str());
                  },
                  kToolFailed, "COPY.tvr is a link"},
        CheckCase{"SessionHardLinkedToAnother",
                  [](const auto& w) {
                      ::link((w / "Sessions" / "DEMO.tvr").c_str(), (w / "Sessions" / "TWIN.tvr").c_str());
                  },
                  kToolFailed, "session DEMO.tvr has another name too"},
        CheckCase{"SessionsWritableByEveryone",
                  [](const auto& w) { ::chmod((w / "Sessions").c_str(), 03777); }, kToolFailed,
                  "chmod o-rwx"},
        CheckCase{"SessionsLikeTmp", [](const auto& w) { ::chmod((w / "Sessions").c_str(), 01777); },
                  kToolFailed, "not only the class"},
        CheckCase{"SettingsReadableByTheClass",
                  [](const auto& w) { ::chmod((w / "supervisor.ini").c_str(), 0640); }, kToolFailed,
                  "may be read by other users"},
        CheckCase{"LoginCutShortWhileTakingTheLock",
                  [](const auto& w) {
                      // This path is a directory and not a file, hence the advice rmdir and not
                      // rm. Touch would write a regular file, so the times are set here by hand;
                      // 600 seconds make the directory count as left over.
                      const auto deciding = SessionLockDecisionPath(w / "Sessions", "DEMO");
                      std::filesystem::create_directory(deciding);
                      struct timespec times[2];
                      times[0].tv_sec = times[1].tv_sec = std::time(nullptr) - 600;
                      times[0].tv_nsec = times[1].tv_nsec = 0;
                      ::utimensat(AT_FDCWD, deciding.c_str(), times, 0);
                  },
                  kToolFailed, "rmdir '"},
        CheckCase{"SaveCutShort",
                  [](const auto& w) { WriteText(SessionJournalPath(w / "Sessions", "DEMO"), "x"); },
                  kToolDone, "the last save of session DEMO was cut short"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// A command line that asks for information only, with the exact first line it has to print.
struct ConventionCase {
    const char* name;
    std::vector<std::string> args;
    const char* firstLine;
};

class CommandLineConvention : public SupervisorTool, public ::testing::WithParamInterface<ConventionCase> {};

// Help and version were asked for, so they go to standard output with kToolDone, whereas the usage
// text after a mistake goes to standard error. create --help must not be taken for a create with
// its arguments missing, and the empty folder shows that no session was made.
TEST_P(CommandLineConvention, PrintsOnStandardOutputAndExitsWithZero) {
    EXPECT_EQ(run(GetParam().args), kToolDone) << err.str();
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), GetParam().firstLine);
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(std::filesystem::is_empty(SessionsFolder()));
}

// ORVANE_VERSION is a string literal that the compiler joins to the text before it, so the
// expected line follows the version being built.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineConvention,
    ::testing::Values(
        ConventionCase{"Help", {"--help"}, "Usage: orvane3-supervisor COMMAND [ARGUMENTS]"},
        ConventionCase{"ShortHelp", {"-h"}, "Usage: orvane3-supervisor COMMAND [ARGUMENTS]"},
        ConventionCase{"HelpCommand", {"help"}, "Usage: orvane3-supervisor COMMAND [ARGUMENTS]"},
        ConventionCase{
            "HelpAfterCommand", {"create", "--help"}, "Usage: orvane3-supervisor COMMAND [ARGUMENTS]"},
        ConventionCase{"Version", {"--version"}, "orvane3-supervisor (Orvane 3) " ORVANE_VERSION}),
    [](const ::testing::TestParamInfo<ConventionCase>& info) { return std::string(info.param.name); });

// The cases above compare the first line of --version alone, so the licence is looked for in the
// whole output.
TEST_F(SupervisorTool, VersionNamesTheLicence) {
    ASSERT_EQ(run({"--version"}), kToolDone);
    EXPECT_NE(out.str().find("GNU GPL version 3 or later"), std::string::npos) << out.str();
}

} // namespace
} // namespace orvane
