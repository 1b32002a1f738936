// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench.h"

#include "materials.h"
#include "random.h"
#include "session_file.h"
#include "session_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

namespace orvane {
namespace {

// Checks the bench, the state machine that weighs a solute, fills a stock flask, dilutes it and
// stores the result in a session record. Steps 1 to 3 are flask, weight and stock fill; steps 4 to
// 6 are dilution flask, pipette and dilution fill. A test usually gets a bench from `benchAt` or
// `open`, starts a weighing or a fill, lets `tick` add to the quantity, then confirms the step and
// reads the state and readout texts. Ticks depend on a random source installed outside the bench,
// so tests that tick script it first. The store tests compare whole serialised records, so a stray
// write to a saved field shows up.
constexpr int kFluoresceinInWater = 12;
// Material numbers serve both as the argument of `Material()` and as the index into the
// per-material arrays of a record.
constexpr int kCobaltNitrate = 8;

// A session record is 2.4 MB: always on the heap.
std::unique_ptr<SessionRecord> newRecord() {
    // make_unique value-initialises the record, so a test sets just the slots it cares about.
    return std::make_unique<SessionRecord>();
}

// Every tick draws the given uniform values in turn.
void scriptDraws(std::vector<double> uniforms) {
    // The source takes raw 32-bit draws, so each uniform value is first converted to the draw that
    // produces it.
    std::vector<std::uint32_t> draws;
    for (double u : uniforms)
        draws.push_back(drawForUniform(u));
    // The source is handed to a free function and not to a bench, so it stays installed until
    // another call replaces it. Script the draws before the first tick that depends on them.
    SetRandomSource(std::make_unique<ScriptedRandomSource>(draws));
}

// A bench opened in Go mode and brought to `step` with the given choices.
Bench benchAt(int step, int stockFlask = 1, int dilutionFlask = 1, int pipette = 1) {
    // The choices and the step are set after `open`, because `open` clears what an earlier visit
    // left. Setting BenchStep directly skips the confirmations, so earlier steps hold no weight or
    // level unless the test adds them.
    Bench bench;
    // Steps 1 to 3 belong to mode 1 and steps 4 to 6 to mode 3. The record is a temporary that is
    // destroyed at the end of this statement, so the returned bench must not depend on it; `store`
    // is given its own record.
    bench.open(step <= 3 ? 1 : 3, *newRecord(), 1);
    bench.stockFlask = stockFlask;
    bench.dilutionFlask = dilutionFlask;
    bench.pipette = pipette;
    bench.state.BenchStep = step;
    return bench;
}

// --- Value tables and formulas -------------------------------------------

TEST(BenchValues, FlaskAndPipetteSizes) {
    // Index 0 is the "none" choice and holds no volume; indexes 1 to 5 are the real flasks.
    const double ml[] = {0.0, 5.0, 10.0, 25.0, 50.0, 100.0};
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(FlaskMillilitres(i), ml[i]);
        EXPECT_DOUBLE_EQ(FlaskLitres(i), ml[i] / 1000.0);
    }
    // An index off either end of the table reads as 0.0, the same as "none", which the
    // concentration formulas then turn into a zero result.
    EXPECT_EQ(FlaskMillilitres(6), 0.0);
    EXPECT_EQ(FlaskMillilitres(-1), 0.0);
    // Pipette positions go up in steps of 25 µl: position 1 is 25 µl, 4 is 100 µl and 8 is 200 µl.
    EXPECT_DOUBLE_EQ(PipetteLitres(1), 0.000025);
    EXPECT_DOUBLE_EQ(PipetteLitres(4), 0.0001);
    EXPECT_DOUBLE_EQ(PipetteLitres(8), 0.0002);
    EXPECT_EQ(PipetteLitres(0), 0.0);
    EXPECT_EQ(PipetteLitres(9), 0.0);
    // The item texts share their index with the volume functions, so item 4 must name the volume
    // that PipetteLitres(4) returns.
    EXPECT_EQ(kPipetteItems[4], "100 \u00b5l");
    EXPECT_EQ(kFlaskItems[5], "100 ml");
}

TEST(BenchConcentration, WorkedExample) {
    // 12.50 mg in flask 3 (25 ml) filled to 100 % gives 12.5 / 25 = 0.5 mg per ml, which is the
    // same number in grams per litre.
    const double stock = StockConcentration(12.50, 3, 100.00);
    EXPECT_DOUBLE_EQ(stock, 0.5);
    // Pipette 4 is 0.1 ml and flask 2 is 10 ml, so the ratio is 0.01 at the mark. At 98 % there is
    // less liquid and the ratio rises to 0.01 × 100 / 98 = 0.010204.
    const double ratio = DilutionRatio(4, 2, 98.00);
    EXPECT_NEAR(ratio, 0.010204081632653, 1e-15);
    EXPECT_NEAR(stock * ratio, 0.0051020408163265, 1e-15);
}

TEST(BenchConcentration, OverfilledFlaskDilutesInProportion) {
    // The fill level is a percentage of the nominal volume, so 103.4 % divides the concentration
    // by 1.034: 0.5 becomes about 0.4836.
    EXPECT_DOUBLE_EQ(StockConcentration(12.5, 3, 103.4), 0.5 * 100.0 / 103.4);
    EXPECT_DOUBLE_EQ(DilutionRatio(8, 1, 103.4), (0.0002 / 0.005) * 100.0 / 103.4);
}

TEST(BenchConcentration, NoLiquidGivesZeroNotADivisionByZero) {
    // The volume is flask size times level, so either factor being zero would put a zero in the
    // divisor. Each formula is tried with an empty flask and with the "none" flask.
    EXPECT_EQ(StockConcentration(10.0, 1, 0.0), 0.0);
    EXPECT_EQ(StockConcentration(10.0, 0, 100.0), 0.0);
    EXPECT_EQ(DilutionRatio(4, 2, 0.0), 0.0);
    EXPECT_EQ(DilutionRatio(4, 0, 100.0), 0.0);
}

TEST(BenchSpeed, FactorPerTrackBarPosition) {
    // The factors follow e^(2p/3): position 3 gives e^2 = 7.389 and position 6 gives e^4 = 54.60.
    // The table has four significant digits, hence the relative tolerance of 5e-4.
    const float expected[] = {1.0f,   1.948f, 3.794f, 7.389f, 14.39f, 28.03f,
                              54.60f, 106.3f, 207.1f, 403.4f, 785.8f};
    for (int p = 0; p <= 10; ++p)
        EXPECT_NEAR(SpeedFactor(p), expected[p], expected[p] * 5e-4) << "position " << p;
    EXPECT_EQ(SpeedFactor(0), 1.0f);
    // Positions outside 0 to 10 are clamped to the nearest end rather than extrapolated.
    EXPECT_EQ(SpeedFactor(-4), 1.0f);
    EXPECT_EQ(SpeedFactor(25), SpeedFactor(10));
}

TEST(BenchTexts, MessagesAndReadouts) {
    EXPECT_EQ(MessageText(BenchMessage::SelectFlaskSize), "You need to select a flask size.");
    EXPECT_EQ(MessageText(BenchMessage::NeedMoreSolute), "You need more than 1.0 mg.");
    EXPECT_EQ(MessageText(BenchMessage::NeedMoreLiquid), "You need more than 1.0 ml.");
    EXPECT_EQ(MessageText(BenchMessage::SelectPipetteVolume), "You need to select a pipette volume.");
    EXPECT_EQ(MessageText(BenchMessage::None), "");
    EXPECT_EQ(WeightText(0.0f, false), "Weight = 0.00");
    EXPECT_EQ(WeightText(5.5f, false), "Weight = 5.50");
    // The flag alone adds the "(max)" marker; the function is told that the limit was reached and
    // does not work it out from the weight.
    EXPECT_EQ(WeightText(4.0f, true), "Weight = 4.00 (max)");
    EXPECT_EQ(VolumeText(103.4f), "Volume = 103.40 %");
    EXPECT_EQ(VolumeText(0.0f), "Volume = 0.00 %");
}

// A readout for the screen: the marked text and its number apart, so a translation keeps the number.
struct ReadoutCase {
    // The marked text carries a %1 placeholder and the formatted number is held separately in
    // `values`. Filling the placeholder must give the English text again.
    DisplayText shown;
    std::string text;
    std::string value;
    std::string english;
};

// One case per readout form; the same test body checks the placeholder text, the separate number
// and the filled result.
class BenchReadoutText : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(BenchReadoutText, KeepsTheNumberApartFromTheMarkedText) {
    const ReadoutCase& c = GetParam();
    // ASSERT stops the case here, because building a std::string from a null pointer on the next
    // line would be undefined.
    ASSERT_NE(c.shown.text, nullptr);
    EXPECT_EQ(std::string(c.shown.text), c.text);
    EXPECT_EQ(c.shown.values, std::vector<std::string>{c.value});
    EXPECT_EQ(FilledText(c.shown), c.english);
}

INSTANTIATE_TEST_SUITE_P(
    Readouts, BenchReadoutText,
    ::testing::Values(
        ReadoutCase{WeightReadout(5.5f, false), "Weight = %1", "5.50", "Weight = 5.50"},
        ReadoutCase{WeightReadout(4.0f, true), "Weight = %1 (max)", "4.00", "Weight = 4.00 (max)"},
        ReadoutCase{WeightReadout(1000.0f, true), "Weight = %1 (max)", "1000.00", "Weight = 1000.00 (max)"},
        ReadoutCase{VolumeReadout(103.4f), "Volume = %1 %", "103.40", "Volume = 103.40 %"},
        ReadoutCase{VolumeReadout(0.0f), "Volume = %1 %", "0.00", "Volume = 0.00 %"}));

// What the screen shows, marked, is what the bench reads in English, at every step that changes it.
TEST(BenchTexts, MarkedReadoutsFollowTheEnglishOnes) {
    // Each readout is kept twice, as a marked text and as a plain English string. A change that
    // updates one must update the other, and this helper checks all three pairs after each action.
    const auto same = [](const Bench& bench) {
        EXPECT_EQ(FilledText(bench.weightShown), bench.weightReadout);
        EXPECT_EQ(FilledText(bench.stockVolumeShown), bench.stockVolumeReadout);
        EXPECT_EQ(FilledText(bench.dilutionVolumeShown), bench.dilutionVolumeReadout);
    };
    // With R = 0.9 at position 8 the tick is worth 0.02 × 207.1 × 1.45, about 6.0 mg. That passes
    // the 4.0 mg limit of the 5 ml flask in a single tick.
    scriptDraws({0.9});
    Bench bench = benchAt(2, 1);
    same(bench);
    bench.startWeighing(Material(kFluoresceinInWater).MaxSolutePerMl);
    bench.tick(8); // past the limit: "(max)"
    same(bench);
    EXPECT_EQ(std::string(bench.weightShown.text), "Weight = %1 (max)");
    // Going back to zero must also drop the "(max)" form of the marked text, not just change its
    // number.
    bench.repeat();
    same(bench);
    EXPECT_EQ(bench.weightReadout, "Weight = 0.00");

    const auto record = newRecord();
    record->StockWeight[7] = 12.5f;
    record->StockFill[7] = 99.5f;
    // The same bench is opened again in the stock view, so the readouts must now come from the
    // record and not from the weighing above.
    bench.open(2, *record, 7);
    same(bench);
    EXPECT_EQ(bench.stockVolumeShown.values, std::vector<std::string>{"99.50"});
    for (const bool dilution : {false, true}) {
        // Step 6 is the dilution fill and step 3 the stock fill; both must keep their pair of
        // texts in step on every tick.
        Bench filling = benchAt(dilution ? 6 : 3);
        dilution ? filling.startDilutionFill() : filling.startStockFill();
        for (int i = 0; i < 3; ++i) {
            filling.tick(10);
            same(filling);
        }
    }
}

// --- Modes --------------------------------------------------------------

struct ModeCase {
    // `activeGroup` is the step minus one while a step can be worked on, and -1 when no group is
    // enabled, as in the view modes.
    int mode;
    int step;
    bool stockSide;
    bool viewOnly;
    int activeGroup;
};

// Modes 1 and 3 prepare a stock or a dilution from its first step. Mode 2 shows a stored stock at
// step 3, and mode 4 a stored dilution at step 6.
class BenchModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(BenchModes, OpenInEachPrepareMode) {
    const ModeCase& c = GetParam();
    Bench bench;
    // Values are planted before `open` to show that a reused bench starts clean. Without the
    // reset, an old weight could be confirmed as if it had just been weighed.
    bench.state.SoluteWeight = 7.0f; // left over from an earlier visit
    bench.stockFlask = 3;
    bench.open(c.mode, *newRecord(), 5);
    EXPECT_EQ(bench.state.BenchStep, c.step);
    EXPECT_EQ(bench.layout().stockSide, c.stockSide);
    EXPECT_EQ(bench.layout().viewOnly, c.viewOnly);
    EXPECT_EQ(bench.activeGroup(), c.activeGroup);
    EXPECT_EQ(bench.restartEnabled(), !c.viewOnly);
    EXPECT_EQ(bench.repeatEnabled(), !c.viewOnly);
    // Opening never enables saving: a preparation is not finished yet, and a view has nothing new
    // to store.
    EXPECT_FALSE(bench.saveEnabled());
    EXPECT_EQ(bench.state.SoluteWeight, 0.0f);
    EXPECT_EQ(bench.stockFlask, 0);
}

// Modes 0 and 9 are in the list to pin the fallback: a number outside 1 to 4 behaves like mode 4,
// the dilution view.
INSTANTIATE_TEST_SUITE_P(Modes, BenchModes,
                         ::testing::Values(ModeCase{1, 1, true, false, 0}, ModeCase{2, 3, true, true, -1},
                                           ModeCase{3, 4, false, false, 3}, ModeCase{4, 6, false, true, -1},
                                           ModeCase{0, 6, false, true, -1}, ModeCase{9, 6, false, true, -1}));

TEST(BenchModes, StockViewLoadsTheStoredStock) {
    const auto record = newRecord();
    // The values 12.5 and 99.5 have exact float representations, so the state can be compared for
    // equality.
    record->StockWeight[7] = 12.5f;
    record->StockFlask[7] = 3;
    record->StockFill[7] = 99.5f;
    Bench bench;
    bench.open(2, *record, 7);
    EXPECT_EQ(bench.state.SoluteWeight, 12.5f);
    EXPECT_EQ(bench.stockFlask, 3);
    EXPECT_EQ(bench.state.StockLevel, 99.5f);
    EXPECT_EQ(bench.weightReadout, "Weight = 12.50");
    EXPECT_EQ(bench.stockVolumeReadout, "Volume = 99.50 %");
}

TEST(BenchModes, DilutionViewLoadsTheCurrentMeasurementsDilution) {
    const auto record = newRecord();
    // The dilution arrays are indexed by material and then by measurement, and CurrentMeasurement
    // selects the second index. Here slot 10 must be read.
    record->CurrentMeasurement[7] = 10;
    record->DilutionFlask[7][10] = 2;
    record->DilutionPipette[7][10] = 6;
    record->DilutionFill[7][10] = 101.25f;
    // This decoy in slot 1 would give flask 5 instead of 2 if the bench ignored
    // CurrentMeasurement.
    record->DilutionFlask[7][1] = 5; // another measurement's dilution
    Bench bench;
    bench.open(4, *record, 7);
    EXPECT_EQ(bench.dilutionFlask, 2);
    EXPECT_EQ(bench.pipette, 6);
    EXPECT_EQ(bench.state.DilutionLevel, 101.25f);
    EXPECT_EQ(bench.dilutionVolumeReadout, "Volume = 101.25 %");
}

TEST(BenchModes, ViewOfAnUnusableRecordShowsNothingAndDoesNotCrash) {
    const auto record = newRecord();
    // Measurements count from 1, so 0 selects no dilution, and the view must stay at zero instead
    // of indexing with it.
    record->CurrentMeasurement[7] = 0;
    Bench bench;
    bench.open(4, *record, 7);
    EXPECT_EQ(bench.state.DilutionLevel, 0.0f);
    // Material 0 is out of range as well. The view still opens at its usual step 3, just with
    // empty values.
    bench.open(2, *record, 0);
    EXPECT_EQ(bench.state.BenchStep, 3);
    EXPECT_EQ(bench.state.SoluteWeight, 0.0f);
}

// --- Step rules ---------------------------------------------------------

TEST(BenchRules, StockWalkthroughEnablesOneGroupAtATime) {
    scriptDraws({0.5});
    Bench bench;
    bench.open(1, *newRecord(), kFluoresceinInWater);
    // A refused confirmation returns its message and leaves the step where it was, so the same
    // group stays active.
    EXPECT_EQ(bench.confirmStockFlask(), BenchMessage::SelectFlaskSize);
    EXPECT_EQ(bench.activeGroup(), 0);
    bench.stockFlask = 2;
    EXPECT_EQ(bench.confirmStockFlask(), BenchMessage::None);
    EXPECT_EQ(bench.activeGroup(), 1);
    EXPECT_EQ(bench.confirmWeight(), BenchMessage::NeedMoreSolute);
    // The limit is 8 mg in this 10 ml flask. Each tick at position 8 with R = 0.5 adds about 5.2
    // mg, so the second tick already reaches the limit and the weight is well above the 1 mg
    // needed.
    bench.startWeighing(Material(kFluoresceinInWater).MaxSolutePerMl);
    for (int i = 0; i < 3; ++i)
        bench.tick(8);
    EXPECT_EQ(bench.confirmWeight(), BenchMessage::None);
    EXPECT_EQ(bench.state.WeighRate, 0.0f);
    EXPECT_EQ(bench.activeGroup(), 2);
    EXPECT_TRUE(bench.repeatEnabled());
    bench.startStockFill();
    // Five ticks of about 9.8 % bring the level to roughly 49 %, or 4.9 ml of the 10 ml flask,
    // which is enough to pass.
    for (int i = 0; i < 5; ++i)
        bench.tick(10);
    EXPECT_EQ(bench.confirmStockFill(), BenchMessage::None);
    EXPECT_EQ(bench.state.StockFillRate, 0.0f);
    // The last confirmation does not advance the step. The end of the preparation shows in the
    // active group going to -1 and in Save becoming available, while Restart stays enabled.
    EXPECT_EQ(bench.state.BenchStep, 3);
    EXPECT_EQ(bench.activeGroup(), -1);
    EXPECT_FALSE(bench.repeatEnabled());
    EXPECT_TRUE(bench.saveEnabled());
    EXPECT_TRUE(bench.restartEnabled());
}

TEST(BenchRules, DilutionWalkthroughRefusesNoneChoices) {
    Bench bench;
    bench.open(3, *newRecord(), 1);
    // Choice 0 is refused for both the flask and the pipette, each with its own message, and the
    // step does not move.
    EXPECT_EQ(bench.confirmDilutionFlask(), BenchMessage::SelectFlaskSize);
    EXPECT_EQ(bench.state.BenchStep, 4);
    bench.dilutionFlask = 5;
    EXPECT_EQ(bench.confirmDilutionFlask(), BenchMessage::None);
    EXPECT_EQ(bench.state.BenchStep, 5);
    EXPECT_EQ(bench.confirmPipette(), BenchMessage::SelectPipetteVolume);
    EXPECT_EQ(bench.state.BenchStep, 5);
    bench.pipette = 8;
    EXPECT_EQ(bench.confirmPipette(), BenchMessage::None);
    EXPECT_EQ(bench.state.BenchStep, 6);
    EXPECT_EQ(bench.activeGroup(), 5);
    // Nothing has been filled yet, so the last step is refused and the bench does not count as
    // finished.
    EXPECT_EQ(bench.confirmDilutionFill(), BenchMessage::NeedMoreLiquid);
    EXPECT_FALSE(bench.finished());
}

struct WeightOk {
    float weight;
    bool passes;
};

// The bound is inclusive: exactly 1.0 mg passes and 0.99 mg is refused.
class BenchWeighingOk : public ::testing::TestWithParam<WeightOk> {};

TEST_P(BenchWeighingOk, NeedsOneMilligram) {
    Bench bench = benchAt(2);
    bench.state.SoluteWeight = GetParam().weight;
    // A running rate is planted so the test can see that confirming stops the weighing even when
    // the weight is refused.
    bench.state.WeighRate = 0.02f;
    const BenchMessage message = bench.confirmWeight();
    EXPECT_EQ(bench.state.WeighRate, 0.0f);
    EXPECT_EQ(message == BenchMessage::None, GetParam().passes);
    EXPECT_EQ(bench.state.BenchStep, GetParam().passes ? 3 : 2);
    if (!GetParam().passes) {
        EXPECT_EQ(message, BenchMessage::NeedMoreSolute);
    }
}

INSTANTIATE_TEST_SUITE_P(Weights, BenchWeighingOk,
                         ::testing::Values(WeightOk{1.0f, true}, WeightOk{0.99f, false},
                                           WeightOk{0.0f, false}, WeightOk{1000.0f, true}));

struct FillOk {
    int flask;
    float level;
    bool passes;
};

// The bound is one millilitre of liquid, not a fixed percentage. It is 20 % of the 5 ml flask but
// 1 % of the 100 ml flask, and each case runs for both the stock and the dilution fill.
class BenchFillOk : public ::testing::TestWithParam<std::tuple<FillOk, bool>> {};

TEST_P(BenchFillOk, NeedsOneMillilitreOfLiquid) {
    const auto& [c, dilution] = GetParam();
    Bench bench = benchAt(dilution ? 6 : 3, c.flask, c.flask, 3);
    BenchMessage message;
    if (dilution) {
        bench.state.DilutionLevel = c.level;
        // As with weighing, the fill has to stop on confirmation whether or not the level is
        // accepted.
        bench.state.DilutionFillRate = 0.01f;
        message = bench.confirmDilutionFill();
        EXPECT_EQ(bench.state.DilutionFillRate, 0.0f);
    } else {
        bench.state.StockLevel = c.level;
        bench.state.StockFillRate = 0.01f;
        message = bench.confirmStockFill();
        EXPECT_EQ(bench.state.StockFillRate, 0.0f);
    }
    EXPECT_EQ(message, c.passes ? BenchMessage::None : BenchMessage::NeedMoreLiquid);
    EXPECT_EQ(bench.finished(), c.passes);
    // Both fills are the last step of their side, so the step number is the same after success and
    // after refusal.
    EXPECT_EQ(bench.state.BenchStep, dilution ? 6 : 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, BenchFillOk,
                         ::testing::Combine(::testing::Values(FillOk{1, 20.0f, true}, FillOk{1, 19.9f, false},
                                                              FillOk{2, 10.0f, true}, FillOk{2, 9.99f, false},
                                                              FillOk{3, 4.0f, true}, FillOk{4, 2.0f, true},
                                                              FillOk{5, 1.0f, true}, FillOk{5, 0.99f, false},
                                                              FillOk{1, 103.4f, true}),
                                            ::testing::Bool()));

// --- Limits -------------------------------------------------------------

struct LimitCase {
    int material;
    int flask;
    float limit_mg;
};

// The limit is flask volume times the solubility per ml, capped at 1000 mg. Material 3 in the 10
// ml flask gives 80 mg, so 8 mg per ml; cobalt nitrate in the 100 ml flask runs into the cap.
class BenchWeightLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(BenchWeightLimit, IsFlaskTimesSolubilityUpToTheBalanceCapacity) {
    const LimitCase& c = GetParam();
    Bench bench = benchAt(2, c.flask);
    bench.startWeighing(Material(c.material).MaxSolutePerMl);
    // `startWeighing` sets the rate and the limit together, so the flask must be chosen before it
    // is called.
    EXPECT_EQ(bench.state.WeighRate, 0.02f);
    EXPECT_EQ(bench.state.WeightLimit, c.limit_mg);
}

INSTANTIATE_TEST_SUITE_P(Materials, BenchWeightLimit,
                         ::testing::Values(LimitCase{kFluoresceinInWater, 1, 4.0f},
                                           LimitCase{kCobaltNitrate, 5, 1000.0f}, LimitCase{3, 2, 80.0f},
                                           LimitCase{1, 5, 1000.0f}, LimitCase{11, 3, 500.0f}));

TEST(BenchLimits, WeightStopsAtTheLimitAndTheReadoutSaysMaxOnEveryTick) {
    scriptDraws({0.9});
    Bench bench = benchAt(2, 1);
    bench.startWeighing(Material(kFluoresceinInWater).MaxSolutePerMl);
    bench.tick(8); // about 5.5 mg in one tick, past the 4.0 mg limit
    EXPECT_EQ(bench.state.SoluteWeight, 4.0f);
    EXPECT_EQ(bench.weightReadout, "Weight = 4.00 (max)");
    // Further ticks, even at the slowest position, must neither move the weight nor lose the
    // marker, since the readout is written again while the weighing runs.
    for (int i = 0; i < 3; ++i) {
        bench.tick(0);
        EXPECT_EQ(bench.state.SoluteWeight, 4.0f);
        EXPECT_EQ(bench.weightReadout, "Weight = 4.00 (max)");
    }
}

TEST(BenchLimits, BelowTheLimitTheReadoutHasNoMarker) {
    // R = 0 gives the smallest increment, exactly the rate times the speed factor, which makes the
    // readout predictable.
    scriptDraws({0.0});
    Bench bench = benchAt(2, 1);
    bench.startWeighing(Material(kFluoresceinInWater).MaxSolutePerMl);
    bench.tick(6);
    EXPECT_LT(bench.state.SoluteWeight, 4.0f);
    EXPECT_EQ(bench.weightReadout.find("(max)"), std::string::npos);
    EXPECT_EQ(bench.weightReadout, "Weight = 1.09"); // 0.02 × e^4 = 1.0920
}

TEST(BenchLimits, LevelsStopAtTheCollarWithoutMarker) {
    // At position 10 a tick adds about 11.7 %, so the level would pass 103.4 % on the ninth tick;
    // the remaining ticks check that it stays there.
    scriptDraws({0.99});
    for (const bool dilution : {false, true}) {
        Bench bench = benchAt(dilution ? 6 : 3);
        if (dilution)
            bench.startDilutionFill();
        else
            bench.startStockFill();
        for (int i = 0; i < 20; ++i)
            bench.tick(10);
        const float level = dilution ? bench.state.DilutionLevel : bench.state.StockLevel;
        EXPECT_EQ(level, 103.4f);
        EXPECT_EQ(dilution ? bench.dilutionVolumeReadout : bench.stockVolumeReadout, "Volume = 103.40 %");
    }
}

TEST(BenchLimits, AddStopAddGoesOnFromTheWeightReached) {
    scriptDraws({0.0});
    Bench bench = benchAt(2, 5);
    bench.startWeighing(200.0f);
    bench.tick(5);
    const float first = bench.state.SoluteWeight;
    bench.stopWeighing();
    EXPECT_EQ(bench.state.WeighRate, 0.0f);
    // Starting again must not reset the weight. Each tick at position 5 adds about 0.56 mg, so the
    // total should be close to 1.12 mg.
    bench.startWeighing(200.0f);
    bench.tick(5);
    EXPECT_NEAR(bench.state.SoluteWeight, 2.0f * first, 1e-5f);
}

// --- The tick -----------------------------------------------------------

enum class Quantity { Weight, StockLevel, DilutionLevel };

// Runs every track bar position against each of the three quantities, since they share one
// formula: rate times speed factor, plus R times half of that.
class BenchTickIncrement : public ::testing::TestWithParam<std::tuple<int, Quantity>> {};

TEST_P(BenchTickIncrement, LiesBetweenFAndOneAndAHalfF) {
    const auto& [position, quantity] = GetParam();
    // R = 0 gives f, R = 0.5 gives 1.25 f, the largest R just under 1.5 f.
    const double uniforms[] = {0.0, 0.5, 4294967295.0 / 4294967296.0};
    scriptDraws({uniforms[0], uniforms[1], uniforms[2]});
    // `tick` picks the quantity from the step, so the step has to match the quantity under test.
    const int step = quantity == Quantity::Weight ? 2 : quantity == Quantity::StockLevel ? 3 : 6;
    Bench bench = benchAt(step, 5);
    const float rate = quantity == Quantity::Weight ? 0.02f : 0.01f;
    if (quantity == Quantity::Weight)
        bench.startWeighing(1338.0f);
    else if (quantity == Quantity::StockLevel)
        bench.startStockFill();
    else
        bench.startDilutionFill();
    // Captures by reference so that each call reads the current state of the bench, before and
    // after a tick.
    auto value = [&] {
        return quantity == Quantity::Weight       ? bench.state.SoluteWeight
               : quantity == Quantity::StockLevel ? bench.state.StockLevel
                                                  : bench.state.DilutionLevel;
    };
    const double f = static_cast<double>(rate) * static_cast<double>(SpeedFactor(position));
    for (double r : uniforms) {
        const float before = value();
        bench.tick(position);
        const double increment = static_cast<double>(value()) - static_cast<double>(before);
        // The state is held in float, so the difference of two values carries rounding that grows
        // with the value. The tolerance scales with it but never drops below 2e-7.
        const double tolerance = 2e-7 * std::max(1.0, static_cast<double>(value()));
        EXPECT_NEAR(increment, f + r * f / 2.0, tolerance) << "R " << r;
        EXPECT_GE(increment, f - tolerance);
        EXPECT_LE(increment, 1.5 * f + tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, BenchTickIncrement,
                         ::testing::Combine(::testing::Range(0, 11),
                                            ::testing::Values(Quantity::Weight, Quantity::StockLevel,
                                                              Quantity::DilutionLevel)));

TEST(BenchTick, RangesAtTheFastestPosition) {
    // Weighing 15.7 to 23.6 mg per tick, filling 7.86 to 11.8 % per tick.
    scriptDraws({0.0, 4294967295.0 / 4294967296.0});
    // The 100 ml flask and the high solubility give the full 1000 mg limit, so neither tick is cut
    // short.
    Bench bench = benchAt(2, 5);
    bench.startWeighing(1338.0f);
    bench.tick(10);
    EXPECT_NEAR(bench.state.SoluteWeight, 15.7f, 0.05f);
    const float low = bench.state.SoluteWeight;
    bench.tick(10);
    EXPECT_NEAR(bench.state.SoluteWeight - low, 23.6f, 0.05f);
}

TEST(BenchTick, OnlyTheQuantityOfTheCurrentStepChanges) {
    scriptDraws({0.3});
    for (int step = 1; step <= 6; ++step) {
        Bench bench = benchAt(step, 5);
        // All three rates run at once, so the step number is the only thing that can decide which
        // quantity grows.
        bench.state.WeighRate = bench.state.StockFillRate = bench.state.DilutionFillRate = 0.01f;
        // `startWeighing` is not called here, so the limit is set by hand to leave the weight room
        // to grow.
        bench.state.WeightLimit = 1000.0f;
        bench.tick(3);
        EXPECT_EQ(bench.state.SoluteWeight > 0.0f, step == 2) << "step " << step;
        EXPECT_EQ(bench.state.StockLevel > 0.0f, step == 3) << "step " << step;
        EXPECT_EQ(bench.state.DilutionLevel > 0.0f, step == 6) << "step " << step;
    }
}

// --- Repeat -------------------------------------------------------------

struct RepeatCase {
    // The bench step at which Repeat is pressed; the flags say which values that press must clear.
    int step;
    // What is back at its start after Repeat.
    bool stockFlask, weight, stockLevel, dilutionFlask, pipette, dilutionLevel;
};

class BenchRepeat : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(BenchRepeat, UndoesTheCurrentStepOnly) {
    const RepeatCase& c = GetParam();
    Bench bench = benchAt(c.step, 3, 4, 5);
    // Every quantity, choice and readout gets a non-zero value first, so a reset that goes too far
    // is seen as well as one that is missing. The readouts are separate strings and have to be set
    // to match.
    bench.state.SoluteWeight = 12.0f;
    bench.weightReadout = WeightText(12.0f, false);
    bench.state.WeightLimit = 200.0f;
    bench.state.StockLevel = 50.0f;
    bench.stockVolumeReadout = VolumeText(50.0f);
    bench.state.DilutionLevel = 60.0f;
    bench.dilutionVolumeReadout = VolumeText(60.0f);
    bench.state.WeighRate = 0.02f;
    bench.state.StockFillRate = bench.state.DilutionFillRate = 0.01f;

    bench.repeat();

    EXPECT_EQ(bench.state.BenchStep, c.step);
    // The weight limit survives in every step, while all three rates stop whatever the step is.
    EXPECT_EQ(bench.state.WeightLimit, 200.0f);
    EXPECT_EQ(bench.state.WeighRate, 0.0f);
    EXPECT_EQ(bench.state.StockFillRate, 0.0f);
    EXPECT_EQ(bench.state.DilutionFillRate, 0.0f);
    EXPECT_EQ(bench.stockFlask, c.stockFlask ? 0 : 3);
    EXPECT_EQ(bench.state.SoluteWeight, c.weight ? 0.0f : 12.0f);
    EXPECT_EQ(bench.weightReadout, c.weight ? "Weight = 0.00" : "Weight = 12.00");
    EXPECT_EQ(bench.state.StockLevel, c.stockLevel ? 0.0f : 50.0f);
    EXPECT_EQ(bench.stockVolumeReadout, c.stockLevel ? "Volume = 0.00 %" : "Volume = 50.00 %");
    EXPECT_EQ(bench.dilutionFlask, c.dilutionFlask ? 0 : 4);
    EXPECT_EQ(bench.pipette, c.pipette ? 0 : 5);
    EXPECT_EQ(bench.state.DilutionLevel, c.dilutionLevel ? 0.0f : 60.0f);
    EXPECT_EQ(bench.dilutionVolumeReadout, c.dilutionLevel ? "Volume = 0.00 %" : "Volume = 60.00 %");
}

// Each row has one true flag, in the column of its own step: nothing from an earlier or a later
// step may be cleared.
INSTANTIATE_TEST_SUITE_P(Steps, BenchRepeat,
                         ::testing::Values(RepeatCase{1, true, false, false, false, false, false},
                                           RepeatCase{2, false, true, false, false, false, false},
                                           RepeatCase{3, false, false, true, false, false, false},
                                           RepeatCase{4, false, false, false, true, false, false},
                                           RepeatCase{5, false, false, false, false, true, false},
                                           RepeatCase{6, false, false, false, false, false, true}));

TEST(BenchRepeat, AfterRepeatInTheWeighingStepOkIsRefusedUntilWeighedAgain) {
    scriptDraws({0.0});
    Bench bench = benchAt(2, 5);
    bench.startWeighing(200.0f);
    // At position 6 with R = 0 a tick gives about 1.09 mg, just over the minimum, so the refusal
    // after Repeat can only come from the weight being cleared.
    bench.tick(6);
    bench.stopWeighing();
    bench.repeat();
    EXPECT_EQ(bench.confirmWeight(), BenchMessage::NeedMoreSolute);
    bench.startWeighing(200.0f);
    bench.tick(6);
    EXPECT_EQ(bench.confirmWeight(), BenchMessage::None);
}

// --- Save and Return ----------------------------------------------------

std::vector<std::uint8_t> image(const SessionRecord& record) {
    // The buffer is sized to the whole file before writing, because WriteSessionImage gets a bare
    // pointer and no length. Comparing two images checks all the saved fields at once.
    std::vector<std::uint8_t> bytes(kSessionFileSize);
    WriteSessionImage(record, bytes.data());
    return bytes;
}

// A record with something in every field the bench might touch by mistake.
std::unique_ptr<SessionRecord> busyRecord() {
    // Each call builds the same content, so a second call can serve as the expected record.
    // Materials and measurements are filled from index 1, as the bench counts them.
    auto record = newRecord();
    ResetSession(*record);
    record->SessionReference = "LAB7";
    record->CurrentMaterial = 8;
    for (std::size_t m = 1; m <= kMaterialCount; ++m) {
        record->CurrentMeasurement[m] = 3;
        record->StockPrepared[m] = true;
        record->StockWeight[m] = 2.5f;
        record->StockFlask[m] = 2;
        record->StockFill[m] = 99.0f;
        record->StockConcentration[m] = 0.25f;
        for (std::size_t k = 1; k <= kMeasurementCount; ++k) {
            record->DilutionPrepared[m][k] = true;
            record->DilutionPipette[m][k] = 1;
            record->DilutionFlask[m][k] = 1;
            record->DilutionFill[m][k] = 98.0f;
            record->DilutionRatio[m][k] = 0.005f;
            record->SpectrumMeasured[m][k] = true;
            record->AbsorbanceSpectrum[m][k].fill(0.5f);
        }
    }
    return record;
}

TEST(BenchStore, StockWritesItsFiveFieldsAndNothingElse) {
    const auto record = busyRecord();
    // The bench was opened for material 1 but stores into 8: the target slot comes from the
    // argument of `store`.
    Bench bench = benchAt(3, 3);
    bench.state.SoluteWeight = 12.5f;
    bench.state.StockLevel = 100.0f;
    ASSERT_EQ(bench.confirmStockFill(), BenchMessage::None);
    ASSERT_TRUE(bench.store(*record, 8));

    // The expected record starts as an untouched copy and gets just the five fields, so a write to
    // any other saved field makes the images differ.
    const auto expected = busyRecord();
    expected->StockPrepared[8] = true;
    expected->StockWeight[8] = 12.5f;
    expected->StockFlask[8] = 3;
    expected->StockFill[8] = 100.0f;
    expected->StockConcentration[8] = 0.5f;
    EXPECT_TRUE(image(*record) == image(*expected));
}

TEST(BenchStore, DilutionWritesItsFiveFieldsOfTheCurrentMeasurementAndNothingElse) {
    const auto record = busyRecord();
    record->CurrentMeasurement[8] = 10;
    // busyRecord sets this flag for every measurement; clearing it here lets the test see that
    // `store` sets it.
    record->DilutionPrepared[8][10] = false;
    Bench bench = benchAt(6, 1, 2, 4);
    bench.state.DilutionLevel = 98.0f;
    ASSERT_TRUE(bench.store(*record, 8));

    const auto expected = busyRecord();
    expected->CurrentMeasurement[8] = 10;
    expected->DilutionPrepared[8][10] = true;
    expected->DilutionPipette[8][10] = 4;
    expected->DilutionFlask[8][10] = 2;
    expected->DilutionFill[8][10] = 98.0f;
    // Computed in double from the float level and narrowed once at the end. The comparison is byte
    // for byte, so a different rounding path could make the last bit differ.
    expected->DilutionRatio[8][10] = static_cast<float>(0.0001 / 0.01 * 100.0 / static_cast<double>(98.0f));
    EXPECT_TRUE(image(*record) == image(*expected));
    EXPECT_NEAR(record->DilutionRatio[8][10], 0.0102040816f, 1e-9f);
    // The ratio is stored on its own, without the stock concentration worked in, and the stored
    // stock stays as it was.
    EXPECT_EQ(record->StockConcentration[8], 0.25f);
}

TEST(BenchStore, OutOfRangeMaterialOrMeasurementStoresNothing) {
    const auto record = busyRecord();
    Bench stock = benchAt(3, 3);
    stock.state.StockLevel = 100.0f;
    // Material numbers are accepted from 1 upwards; 0 and 26 lie outside the range and must be
    // refused before anything is written.
    EXPECT_FALSE(stock.store(*record, 0));
    EXPECT_FALSE(stock.store(*record, 26));
    // The measurement number comes from the record itself, so a bad value there must stop the
    // store even though material 4 is valid.
    record->CurrentMeasurement[4] = 11;
    Bench dilution = benchAt(6, 1, 2, 4);
    dilution.state.DilutionLevel = 50.0f;
    EXPECT_FALSE(dilution.store(*record, 4));
    // The test's own change is undone first; any remaining difference from a fresh busy record
    // would be a write by a refused `store`.
    record->CurrentMeasurement[4] = 3;
    EXPECT_TRUE(image(*record) == image(*busyRecord()));
}

} // namespace
} // namespace orvane
