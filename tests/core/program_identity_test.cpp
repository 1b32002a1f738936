// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' --help and --version, and what they ignore on the command line.

#include "display_text.h"
#include "program_identity.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

struct CommandLineCase {
    const char* name;
    std::vector<std::string> args;
    CommandLineReading reading;
};

class ReadingTheCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(ReadingTheCommandLine, AnswersHelpAndVersionAndRefusesEverythingElse) {
    EXPECT_EQ(ReadCommandLine(GetParam().args), GetParam().reading);
}

constexpr auto kRun = CommandLineRequest::Run;
constexpr auto kHelp = CommandLineRequest::Help;
constexpr auto kVersion = CommandLineRequest::Version;
constexpr auto kMistake = CommandLineRequest::Mistake;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingTheCommandLine,
    ::testing::Values(CommandLineCase{"Nothing",          {},                      {kRun, ""}},
                      CommandLineCase{"Help",             {"--help"},              {kHelp, ""}},
                      CommandLineCase{"ShortHelp",        {"-h"},                  {kHelp, ""}},
                      CommandLineCase{"Version",          {"--version"},           {kVersion, ""}},
                      CommandLineCase{"FirstOfTwoWins",   {"--version", "--help"}, {kVersion, ""}},
                      CommandLineCase{"HelpAfterMistake", {"--verison", "--help"}, {kHelp, ""}},
                      // Everything else is refused, the first argument named.
                      CommandLineCase{"Misspelt",         {"--verison"},           {kMistake, "--verison"}},
                      CommandLineCase{"QtStyleOption",    {"-style", "fusion"},    {kMistake, "-style"}},
                      CommandLineCase{"PrefixOnly",       {"--vers"},              {kMistake, "--vers"}},
                      CommandLineCase{"UpperCase",        {"--HELP"},              {kMistake, "--HELP"}},
                      CommandLineCase{"AWord",            {"DEMO"},                {kMistake, "DEMO"}},
                      CommandLineCase{"Dash",             {"-"},                   {kMistake, "-"}},
                      CommandLineCase{"Empty",            {""},                    {kMistake, ""}}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });
// clang-format on

struct MistakeCase {
    const char* name;
    std::string argument;
    std::string firstLine;
};

class TellingTheMistake : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(TellingTheMistake, NamesTheArgumentVisiblyAndWhereHelpIs) {
    const std::string text = CommandLineMistakeText("orvane3", GetParam().argument);
    EXPECT_EQ(text.substr(0, text.find('\n')), GetParam().firstLine);
    EXPECT_NE(text.find("\nTry 'orvane3 --help' for more information.\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TellingTheMistake,
    ::testing::Values(MistakeCase{"Option", "--verison", "orvane3: unknown option '--verison'"},
                      MistakeCase{"Word", "DEMO", "orvane3: unexpected argument 'DEMO'"},
                      // A terminal's escape sequence is shown, never sent.
                      MistakeCase{"Escape", "--\x1b[2J", "orvane3: unknown option '--\\x1b[2J'"}),
    [](const ::testing::TestParamInfo<MistakeCase>& info) { return std::string(info.param.name); });

TEST(VersionText, NamesProgramReleaseCopyrightAndLicence) {
    const std::string text = VersionText("orvane3");
    EXPECT_EQ(text.substr(0, text.find('\n')), "orvane3 (Orvane 3) " ORVANE_VERSION);
    EXPECT_NE(text.find("Copyright (C) 2026 The Orvane 3 developers\n"), std::string::npos);
    EXPECT_NE(text.find("GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl-3.0.html>"),
              std::string::npos);
    EXPECT_NE(text.find("NO WARRANTY"), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
}

// The About box's text, every placeholder of its translatable form filled.
TEST(AboutText, IsTheWholeTextWithItsValuesFilledIn) {
    EXPECT_EQ(AboutText(),
              "Orvane 3, version " ORVANE_VERSION "\n"
              "A teaching simulator for ultraviolet-visible absorption spectroscopy.\n\n"
              "Copyright (C) 2026 The Orvane 3 developers\n"
              "Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later):\n"
              "you may share and change it under its terms. It comes with NO WARRANTY.\n"
              "https://www.gnu.org/licenses/gpl-3.0.html\n\n"
              "Built with Qt, libsodium and libxlsxwriter.\n"
              "Fonts: Tahoma from Wine, Liberation Sans, DejaVu Sans.\n"
              "Press F1 on any screen for the \"Getting Started\" guide.\n");
}

// A marked text with its values put in, as the core says it in English.
struct FilledCase {
    const char* name;
    const char* text;
    std::vector<std::string> values;
    std::string filled;
};

class FilledTextTest : public ::testing::TestWithParam<FilledCase> {};

TEST_P(FilledTextTest, PutsEachValueInItsPlaceOnce) {
    EXPECT_EQ(FilledText({GetParam().text, GetParam().values}), GetParam().filled);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FilledTextTest, ::testing::Values(
    FilledCase{"NoPlaceholder",     "plain text",               {},             "plain text"},
    FilledCase{"TwoValues",         "%1 cannot be read (%2)",   {"a.ini", "No such file"}, "a.ini cannot be read (No such file)"},
    FilledCase{"OneValueTwice",     "%1 (chmod 600 %1)",        {"x"},          "x (chmod 600 x)"},
    FilledCase{"ValuesInTextOrder", "%2 before %1",             {"one", "two"}, "two before one"},
    FilledCase{"ValueHoldsAMarker", "%1: %2",                   {"f%2", "why"}, "f%2: why"},
    FilledCase{"MissingValueKept",  "%1 and %3",                {"a"},          "a and %3"},
    FilledCase{"PercentAtTheEnd",   "100%",                     {"a"},          "100%"},
    FilledCase{"NoText",            nullptr,                    {"a"},          ""}),
    [](const ::testing::TestParamInfo<FilledCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(SimulatorHelpText, ListsEveryOptionItAnswers) {
    const std::string text = SimulatorHelpText();
    for (const char* option : {"-h, --help", "--version"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
    EXPECT_EQ(text.substr(0, text.find('\n')), "Usage: orvane3 [--help | --version]");
}

} // namespace
} // namespace orvane
