// SPDX-License-Identifier: GPL-3.0-or-later
// Unknown samples: the supervisor's file reads back exactly and refuses what
// was changed or makes no sense, every drawn concentration is measurable on
// the instrument, the answers read back, and the marking rule holds at its
// edges.
#include "assignment.h"
#include "materials.h"
#include "random.h"
#include "spectral_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace orvane {
namespace {

// Material numbers of the library, counted from 1. They appear as plain numbers in the texts
// expected below ("substance 25", "answer 2 ... 25"), so the two have to change together.
constexpr int kCongoRed = 9;
constexpr int kPermanganate = 20;
constexpr int kTartrazine = 25;
constexpr int kBrilliantBlue = 7;
constexpr int kBenzene = 6;

// The sound assignment that the tests below write, spoil and mark. Its tolerance isn't set, so the
// default of 0.05 applies, on which the marking cases rest. The expected file text and the
// replaced "2.1375e-05" repeat its values literally.
Assignment Mixture() {
    Assignment a;
    a.number = 2;
    a.kind = UnknownKind::Mixture;
    a.substances = {{kTartrazine, 2.1375e-05}, {kBrilliantBlue, 3.84e-06}};
    a.feedback = false;
    a.assignedAt = 1766048400;
    return a;
}

TEST(AssignmentFile, ReadsBackEveryKindExactly) {
    Assignment single;
    single.substances = {{kCongoRed, 1.234e-05}};
    single.assignedAt = 1766000000;
    // Copies the single assignment, so its true substance stays Congo red, which has to be among
    // the candidates for the file to be read.
    Assignment identify = single;
    identify.kind = UnknownKind::Identify;
    identify.candidates = {kPermanganate, kCongoRed, kTartrazine};
    identify.tolerance = 0.1;
    for (const Assignment& a : {single, identify, Mixture()}) {
        const std::string text = AssignmentText(a, "CHEM-01");
        const std::optional<Assignment> read = ParseAssignment(text, "CHEM-01");
        ASSERT_TRUE(read) << text;
        // Writing the read assignment again compares every field that reaches the file at once,
        // without naming them one by one.
        EXPECT_EQ(AssignmentText(*read, "CHEM-01"), text);
        // Compares the doubles exactly: the decimal text has to carry enough digits to give back
        // the same value.
        EXPECT_EQ(read->substances[0].molar, a.substances[0].molar);
    }
    const std::string text = AssignmentText(Mixture(), "CHEM-01");
    // The closing "end" line is cut off before the comparison, so its value isn't fixed here; the
    // lines above it are, with their order and number format.
    EXPECT_EQ(text.substr(0, text.rfind("end ")), "Orvane 3 assignment 1\n"
                                                  "session CHEM-01\n"
                                                  "number 2\n"
                                                  "kind mixture\n"
                                                  "substance 25 2.1375e-05\n"
                                                  "substance 7 3.84e-06\n"
                                                  "tolerance 0.05\n"
                                                  "feedback no\n"
                                                  "assigned 1766048400\n");
}

TEST(AssignmentFile, RefusesAChangedCutOrForeignFile) {
    const std::string text = AssignmentText(Mixture(), "CHEM-01");
    EXPECT_FALSE(ParseAssignment(text, "CHEM-02")); // beside another session
    std::string raised = text;
    // The new value has the same length and is itself a plausible concentration, so neither the
    // layout nor the range of the number gives the change away.
    raised.replace(raised.find("2.1375e-05"), 10, "2.2375e-05"); // a student "mending" the truth
    EXPECT_FALSE(ParseAssignment(raised, "CHEM-01"));
    // Five characters less damage the closing line while the lines with the values stay whole.
    EXPECT_FALSE(ParseAssignment(text.substr(0, text.size() - 5), "CHEM-01"));
    EXPECT_FALSE(ParseAssignment("", "CHEM-01"));
    // One byte more than the limit, to test its edge.
    EXPECT_FALSE(ParseAssignment(std::string(kMaxAssignmentBytes + 1, '\n'), "CHEM-01"));
}

// The parameter is a function that spoils a sound mixture, so a case states just its difference
// from Mixture().
class UnsoundAssignment : public ::testing::TestWithParam<std::function<void(Assignment&)>> {};

// A case should break a single rule, or it could be refused for another reason than the one it
// tests. Together they hold the bounds: a concentration of 0 or 2 and a tolerance of 0 or 1.5 are
// already outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnsoundAssignment,
    ::testing::Values([](Assignment& a) { a.substances[1].material = a.substances[0].material; },
                      [](Assignment& a) { a.substances[1].material = kBenzene; }, // cyclohexane and water
                      [](Assignment& a) { a.substances.pop_back(); },
                      [](Assignment& a) { a.substances[0].molar = 0.0; },
                      [](Assignment& a) { a.substances[0].molar = 2.0; },
                      [](Assignment& a) { a.substances[0].molar = NAN; },
                      [](Assignment& a) { a.substances[0].material = 26; },
                      [](Assignment& a) { a.tolerance = 0.0; }, [](Assignment& a) { a.tolerance = 1.5; },
                      [](Assignment& a) { a.number = 0; },
                      [](Assignment& a) {
                          // Changing the kind isn't enough: the second substance goes too, so that
                          // the missing truth is what remains wrong.
                          a.kind = UnknownKind::Identify;
                          a.substances.pop_back();
                          a.candidates = {kCongoRed, kPermanganate}; // the truth not among them
                      },
                      [](Assignment& a) {
                          a.kind = UnknownKind::Identify;
                          a.substances.pop_back();
                          // The one candidate is the true substance, so the length of the list is
                          // the fault, not its contents.
                          a.candidates = {kTartrazine}; // nothing to choose from
                      }));

TEST_P(UnsoundAssignment, IsNeitherWrittenAsSoundNorRead) {
    Assignment a = Mixture();
    GetParam()(a);
    EXPECT_NE(AssignmentProblem(a).text, nullptr);
    // The spoiled values go through the same writer as sound ones, so ParseAssignment has to judge
    // the values themselves and not just the form of the file.
    EXPECT_FALSE(ParseAssignment(AssignmentText(a, "CHEM-01"), "CHEM-01"));
}

// The absorbance of an unknown at the strongest band its solvent lets through.
double StrongestAbsorbance(const Assignment& a, SpectralEdition edition = SpectralEdition::Standard) {
    // Takes the solvent of the first substance for the whole sample; that holds because a mixture
    // across two solvents is refused as unsound.
    const float* solvent = SolventAbsorbanceRow(Material(a.substances[0].material).Solvent);
    double strongest = 0.0;
    for (int i = 0; i < kGridPoints; ++i) {
        // Where the solvent alone absorbs 0.5 or more, a band of the sample doesn't count as
        // measurable. If no grid point is left, the result is 0 and the lower limits below fail.
        if (solvent[i] >= 0.5)
            continue;
        // Absorbances of dissolved substances add up, each being concentration times molar
        // absorptivity for a path of 1 cm: 2e-05 mol/L at 40000 gives 0.8.
        double total = 0.0;
        for (const AssignedSubstance& s : a.substances)
            total += s.molar * MolarAbsorptivityRow(s.material, edition)[i];
        strongest = std::max(strongest, total);
    }
    return strongest;
}

class DrawnUnknown : public ::testing::TestWithParam<int> {};

// Range() leaves out its end, so the + 1 brings in the last material.
INSTANTIATE_TEST_SUITE_P(Library, DrawnUnknown, ::testing::Range(1, kMaterialCount + 1));

TEST_P(DrawnUnknown, IsAlwaysMeasurable) {
    const int m = GetParam();
    // A seed of its own for each material makes a failure repeatable, even when that material is
    // run alone.
    SeedRandom(static_cast<std::uint32_t>(m));
    for (int student = 0; student < 200; ++student) {
        const Assignment a = DrawAssignment(UnknownKind::Single, {m}, SpectralEdition::Standard, 1, 0);
        ASSERT_EQ(AssignmentProblem(a).text, nullptr);
        const double absorbance = StrongestAbsorbance(a);
        // The slack of 0.1 % covers the rounding of the drawn concentration to four digits, which
        // shifts it by at most 0.05 %. The limits are thus 0.1998 and 1.001.
        EXPECT_GE(absorbance, 0.2 * (1 - 1e-3)) << Material(m).Name;
        EXPECT_LE(absorbance, 1.0 * (1 + 1e-3)) << Material(m).Name;
    }
}

TEST(DrawnUnknown, AMixtureStaysMeasurableAndEachStudentGetsAnother) {
    SeedRandom(30);
    std::set<double> drawn;
    for (int student = 0; student < 30; ++student) {
        // The absorbance below has to be taken from the same edition as the draw, because the
        // limits hold for the absorptivities the draw was made with.
        const Assignment a = DrawAssignment(UnknownKind::Mixture, {kTartrazine, kBrilliantBlue},
                                            SpectralEdition::Literature, 1, 0);
        ASSERT_EQ(AssignmentProblem(a).text, nullptr);
        EXPECT_LE(StrongestAbsorbance(a, SpectralEdition::Literature), 1.0 + 1e-3);
        // The lower limit is 0.15 here, not the 0.2 of a single substance.
        EXPECT_GE(StrongestAbsorbance(a, SpectralEdition::Literature), 0.15 * (1 - 1e-3));
        drawn.insert(a.substances[0].molar);
    }
    EXPECT_GE(drawn.size(), 28u); // four digits: two alike in thirty at most by chance
}

TEST(DrawnUnknown, AnIdentificationDrawsOneOfTheCandidates) {
    SeedRandom(4);
    std::set<int> picked;
    // With equal chances, 60 draws miss a given one of three candidates with a probability of
    // (2/3)^60, about 3e-11, and the fixed seed makes the result repeatable.
    for (int student = 0; student < 60; ++student) {
        const Assignment a = DrawAssignment(UnknownKind::Identify, {kCongoRed, kPermanganate, kTartrazine},
                                            SpectralEdition::Standard, 1, 0);
        ASSERT_EQ(AssignmentProblem(a).text, nullptr);
        picked.insert(a.substances[0].material);
    }
    // Equality also shows that nothing outside the candidates was drawn. The extra parentheses
    // keep the macro from splitting the list at its commas.
    EXPECT_EQ(picked, (std::set<int>{kCongoRed, kPermanganate, kTartrazine}));
}

TEST(Answers, ReadBackAndLeaveOtherLinesAlone) {
    const Answer answer{2, 1766050000, {{kTartrazine, 2.2e-05}, {kBrilliantBlue, 3.9e-06}}};
    EXPECT_EQ(AnswerLine(answer), "answer 2 1766050000 25 2.2e-05 7 3.9e-06");
    // Of the six lines two are answers. The others are a spectrum line, one with "x" for its time,
    // one with the unknown material 26 and one whose substance has no value; they are passed over
    // without stopping the reading.
    const std::vector<Answer> read = AnswersIn({"spectrum 3 2 standard 0123456789abcdef", AnswerLine(answer),
                                                "answer 2 x 25 1e-5", "answer 3 1766060000 25 2.3e-05",
                                                "answer 3 1766060000 26 2.3e-05", "answer 3 1766060000 25"});
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].values[1].molar, 3.9e-06);
    EXPECT_EQ(read[1].number, 3);
}

// The name is printed when a case fails, so it should say which edge of the rule is tested.
struct MarkCase {
    const char* name;
    Answer answer;
    bool correct;
};

class Marking : public ::testing::TestWithParam<MarkCase> {};

// The answers are marked against Mixture(), number 2 with a tolerance of 0.05. Exactly 5 % off
// still counts, even though 2.1375e-05 * 1.05 may come out a hair over the limit in floating
// point, while 5.1 % doesn't. One substance outside, missing or wrong spoils the whole answer, and
// right values under number 1 belong to another assignment.
INSTANTIATE_TEST_SUITE_P(
    Edges, Marking,
    ::testing::Values(
        MarkCase{"exact", {2, 0, {{kTartrazine, 2.1375e-05}, {kBrilliantBlue, 3.84e-06}}}, true},
        MarkCase{"order of the substances does not matter",
                 {2, 0, {{kBrilliantBlue, 3.84e-06}, {kTartrazine, 2.1375e-05}}},
                 true},
        MarkCase{"both 5 % off",
                 {2, 0, {{kTartrazine, 2.1375e-05 * 1.05}, {kBrilliantBlue, 3.84e-06 * 0.95}}},
                 true},
        MarkCase{
            "one 5.1 % off", {2, 0, {{kTartrazine, 2.1375e-05 * 1.051}, {kBrilliantBlue, 3.84e-06}}}, false},
        MarkCase{"only one substance", {2, 0, {{kTartrazine, 2.1375e-05}}}, false},
        MarkCase{"the wrong substance", {2, 0, {{kTartrazine, 2.1375e-05}, {kCongoRed, 3.84e-06}}}, false},
        MarkCase{"an earlier assignment",
                 {1, 0, {{kTartrazine, 2.1375e-05}, {kBrilliantBlue, 3.84e-06}}},
                 false}));

TEST_P(Marking, FollowsTheTolerance) {
    const MarkCase c = GetParam();
    const Mark mark = MarkAnswer(Mixture(), c.answer);
    EXPECT_EQ(mark.correct, c.correct) << c.name;
}

TEST(Marking, GivesEachSubstancesRelativeError) {
    const Mark mark =
        MarkAnswer(Mixture(), {2, 0, {{kTartrazine, 2.1375e-05 * 1.1}, {kBrilliantBlue, 3.84e-06}}});
    // Stops here if a substance is missing, since the lines below index both marks.
    ASSERT_EQ(mark.substances.size(), 2u);
    // 1.1 times the truth is a relative error of 0.1, given as a fraction and not in percent;
    // 1e-12 allows for rounding.
    EXPECT_NEAR(mark.substances[0].relativeError, 0.1, 1e-12);
    EXPECT_FALSE(mark.substances[0].within);
    // A substance is judged by itself: the 10 % error of the first leaves the second within the
    // tolerance, although the answer as a whole would be wrong.
    EXPECT_TRUE(mark.substances[1].within);
}

} // namespace
} // namespace orvane
