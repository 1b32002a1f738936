// SPDX-License-Identifier: GPL-3.0-or-later
// The spectrometer as the student works it: the controls each step leaves
// usable, the steps themselves, the holder's and the scan's 100 ms tick, and
// the limits of the range, cursor and temperature edits.
#include "scan_control.h"

#include "random.h"
#include "session_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvane {
namespace {

std::unique_ptr<MeasurementState> freshState() {
    auto state = std::make_unique<MeasurementState>();
    ResetMeasurement(*state);
    return state;
}

// ---- The table of enabled controls --------------------------------------------

struct ControlsCase {
    const char* name;
    InstrumentStep step;
    bool scanViewShown;
    MainPanelControls mainPanel;
    ScanViewControls scanView;
    ScanCaption caption;
};

class ControlsTable : public ::testing::TestWithParam<ControlsCase> {};

TEST_P(ControlsTable, EveryStepEnablesItsControls) {
    const ControlsCase& c = GetParam();
    const InstrumentControls controls = EnabledControls(c.step);
    EXPECT_EQ(controls.scanViewShown, c.scanViewShown);
    EXPECT_EQ(controls.mainPanel, c.mainPanel);
    EXPECT_EQ(controls.scanView, c.scanView);
    EXPECT_EQ(controls.caption, c.caption);
}

constexpr MainPanelControls kCovered{};
constexpr ScanViewControls kHidden{};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Steps, ControlsTable,
    ::testing::Values(
        //                                                 sample ref    scan   single restart return
        ControlsCase{"Empty", InstrumentStep::Empty, false, {true,  true,  false, false, true, true}, kHidden, ScanCaption::Keep},
        ControlsCase{"CuvetteLoaded", InstrumentStep::CuvetteLoaded, false, {false, false, true, true, true, true}, kHidden, ScanCaption::Keep},
        ControlsCase{"ReferenceAccepted", InstrumentStep::ReferenceAccepted, false, {true, false, false, false, true, true}, kHidden, ScanCaption::Keep},
        //                                                             scan  return save   range  speed  mode   cursor plot
        ControlsCase{"ScanReady", InstrumentStep::ScanReady, true, kCovered, {true, true,  false, true,  true,  true,  false, false}, ScanCaption::Scan},
        ControlsCase{"Scanning", InstrumentStep::Scanning, true, kCovered, {true, false, false, false, false, false, false, false}, ScanCaption::Stop},
        ControlsCase{"ScanStopped", InstrumentStep::ScanStopped, true, kCovered, {true, true,  false, false, false, false, false, false}, ScanCaption::Clear},
        ControlsCase{"ScanComplete", InstrumentStep::ScanComplete, true, kCovered, {true, true,  true,  false, false, true,  true,  true}, ScanCaption::Clear},
        // A stored spectrum keeps the caption the button had; it cannot be pressed.
        ControlsCase{"ViewingStored", InstrumentStep::ViewingStored, true, kCovered, {false, true, false, false, false, true, true, true}, ScanCaption::Keep}),
    [](const ::testing::TestParamInfo<ControlsCase>& info) { return std::string(info.param.name); });
// clang-format on

// ---- The steps ------------------------------------------------------------------

class ScanControlSteps : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedStart = LastScanStart;
        m_savedEnd = LastScanEnd;
        LastScanStart = 250;
        LastScanEnd = 700;
        state = freshState();
        SeedRandom(1);
    }
    void TearDown() override {
        LastScanStart = m_savedStart;
        LastScanEnd = m_savedEnd;
    }
    std::unique_ptr<MeasurementState> state;

private:
    std::int32_t m_savedStart = 200, m_savedEnd = 800;
};

TEST_F(ScanControlSteps, AReferenceFromLoadingToTheBaseline) {
    EXPECT_EQ(state->Step, InstrumentStep::Empty);
    EXPECT_EQ(LoadReferenceCuvette(*state, 9), Solvent::Water);
    EXPECT_EQ(state->Step, InstrumentStep::CuvetteLoaded);
    EXPECT_FALSE(state->SampleLoaded);

    state->ScanPosition = 640;
    state->CursorIndex = 700;
    OpenScanView(*state);
    EXPECT_EQ(state->Step, InstrumentStep::ScanReady);
    EXPECT_EQ(state->ScanPosition, 250);
    EXPECT_EQ(state->CursorIndex, 100);

    StartScan(*state, true, true, ScanSpeed::Medium);
    EXPECT_EQ(state->Step, InstrumentStep::Scanning);
    EXPECT_TRUE(state->Scanning);
    EXPECT_EQ(state->ScanPosition, 250);
    EXPECT_EQ(state->ScanStep, 5);
    // The whole grid is worked out at the start; the ticks only reveal it.
    EXPECT_GT(state->ReferenceAbsorbance[600], 0.0f);

    AcceptReference(*state);
    EXPECT_EQ(state->Step, InstrumentStep::ReferenceAccepted);
    EXPECT_TRUE(state->ReferenceMeasured);
}

TEST_F(ScanControlSteps, StopThenClearGoesBackToReadyWithNothingKept) {
    LoadReferenceCuvette(*state, 9);
    OpenScanView(*state);
    StartScan(*state, false, false, ScanSpeed::Fast); // dark: absorbance 2 everywhere
    EXPECT_EQ(state->ScanStep, 25);
    AdvanceScan(*state);
    AdvanceScan(*state);
    StopScan(*state);
    EXPECT_EQ(state->Step, InstrumentStep::ScanStopped);
    EXPECT_FALSE(state->Scanning);
    EXPECT_EQ(state->ScanPosition, 300); // stopped where it was
    EXPECT_EQ(AdvanceScan(*state), ScanTick::Idle);
    EXPECT_EQ(state->ScanPosition, 300);

    state->CursorIndex = 321;
    ClearScanView(*state);
    EXPECT_EQ(state->Step, InstrumentStep::ScanReady);
    EXPECT_FALSE(state->Scanning);
    EXPECT_EQ(state->ScanPosition, 250);
    EXPECT_EQ(state->CursorIndex, 100);
    EXPECT_EQ(state->ScanStep, 1);
    EXPECT_EQ(state->ReferenceAbsorbance, GridArray{});
    EXPECT_EQ(state->ReferenceTransmittance, FilledGrid(1.0f));
}

TEST_F(ScanControlSteps, ASampleScanCompletesAgainstTheBaseline) {
    auto record = std::make_unique<SessionRecord>();
    record->StockConcentration[9] = 0.1f;
    record->DilutionRatio[9][3] = 0.05f;
    LoadReferenceCuvette(*state, 9);
    OpenScanView(*state);
    StartScan(*state, true, true, ScanSpeed::Fast);
    while (AdvanceScan(*state) != ScanTick::Completed) {
    }
    AcceptReference(*state);

    LoadSampleCuvette(*state, *record, 9, 3);
    EXPECT_EQ(state->Step, InstrumentStep::CuvetteLoaded);
    EXPECT_TRUE(state->SampleLoaded);
    OpenScanView(*state);
    StartScan(*state, true, true, ScanSpeed::Slow);
    EXPECT_EQ(state->ScanStep, 1);
    int ticks = 0;
    while (AdvanceScan(*state) == ScanTick::Moved)
        ++ticks;
    EXPECT_EQ(ticks, 449); // 250 to 700 nm at 1 nm per tick, the last one completing
    EXPECT_EQ(state->Step, InstrumentStep::ScanComplete);
    EXPECT_EQ(state->ScanPosition, 700);
    EXPECT_GT(state->SampleAbsorbance[500], 0.1f);
}

TEST_F(ScanControlSteps, ViewingAStoredSpectrum) {
    auto record = std::make_unique<SessionRecord>();
    record->ScanStart[9][3] = 300;
    record->ScanEnd[9][3] = 600;
    record->SpectrumMeasured[9][3] = true;
    ViewStored(*state, *record, 9, 3);
    EXPECT_EQ(state->Step, InstrumentStep::ViewingStored);
    ResetMeasurement(*state);
    EXPECT_EQ(state->Step, InstrumentStep::Empty);
}

// ---- The scan reveal -----------------------------------------------------------

struct RevealCase {
    const char* name;
    ScanSpeed speed;
    std::int32_t start, end; // nm
    int ticks;               // to completion
    std::int32_t beforeLast; // scan position after ticks − 1
};

class RevealTable : public ::testing::TestWithParam<RevealCase> {};

TEST_P(RevealTable, TicksToTheEndOfTheRange) {
    const RevealCase& c = GetParam();
    auto state = freshState();
    state->ScanRangeStart = c.start;
    state->ScanRangeEnd = c.end;
    OpenScanView(*state);
    SeedRandom(3);
    StartScan(*state, true, true, c.speed);
    EXPECT_EQ(state->ScanPosition, c.start);
    for (int tick = 1; tick < c.ticks; ++tick)
        ASSERT_EQ(AdvanceScan(*state), ScanTick::Moved) << "tick " << tick;
    EXPECT_EQ(state->ScanPosition, c.beforeLast);
    EXPECT_EQ(state->Step, InstrumentStep::Scanning);
    EXPECT_EQ(AdvanceScan(*state), ScanTick::Completed);
    EXPECT_FALSE(state->Scanning);
    EXPECT_EQ(state->ScanPosition, c.end);
    EXPECT_EQ(state->Step, InstrumentStep::ScanComplete);
    EXPECT_EQ(AdvanceScan(*state), ScanTick::Idle);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Speeds, RevealTable,
    ::testing::Values(
        RevealCase{"Fast200to800", ScanSpeed::Fast, 200, 800, 24, 775},
        RevealCase{"Medium200to800", ScanSpeed::Medium, 200, 800, 120, 795},
        RevealCase{"Slow200to800", ScanSpeed::Slow, 200, 800, 600, 799},
        // The last step stops at the range end: 775 to 790, not to 800.
        RevealCase{"Fast200to790", ScanSpeed::Fast, 200, 790, 24, 775},
        RevealCase{"Medium300to312", ScanSpeed::Medium, 300, 312, 3, 310},
        RevealCase{"Slow790to800", ScanSpeed::Slow, 790, 800, 10, 799}),
    [](const ::testing::TestParamInfo<RevealCase>& info) { return std::string(info.param.name); });
// clang-format on

// ---- The holder's temperature ----------------------------------------------------

struct HolderCase {
    const char* name;
    std::int32_t current, target; // 1/100 °C
    bool changing;
    HolderTick tick;
    std::int32_t after; // 1/100 °C
    bool changingAfter;
    const char* reading; // after the tick
};

class HolderTable : public ::testing::TestWithParam<HolderCase> {};

TEST_P(HolderTable, OneTickMovesAHundredthOfADegree) {
    const HolderCase& c = GetParam();
    auto state = freshState();
    state->CurrentTemperature = c.current;
    state->TargetTemperature = c.target;
    state->TemperatureChanging = c.changing;
    EXPECT_EQ(StepTemperature(*state), c.tick);
    EXPECT_EQ(state->CurrentTemperature, c.after);
    EXPECT_EQ(state->TargetTemperature, c.target);
    EXPECT_EQ(state->TemperatureChanging, c.changingAfter);
    EXPECT_EQ(HolderReading(*state), c.reading);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Ticks, HolderTable,
    ::testing::Values(
        HolderCase{"Warming", 2000, 2100, true, HolderTick::Moving, 2001, true, "20.0"},
        HolderCase{"Cooling", 2000, 1000, true, HolderTick::Moving, 1999, true, "20.0"},
        HolderCase{"ATenthOfADegreeIn", 2009, 2100, true, HolderTick::Moving, 2010, true, "20.1"},
        HolderCase{"ArrivesWarming", 2099, 2100, true, HolderTick::Arrived, 2100, false, "21"},
        HolderCase{"ArrivesCooling", 1001, 1000, true, HolderTick::Arrived, 1000, false, "10"},
        // A target set equal to where the holder already is ends the change on the next tick.
        HolderCase{"AlreadyThere", 2100, 2100, true, HolderTick::Arrived, 2100, false, "21"},
        HolderCase{"Still", 2000, 2500, false, HolderTick::Still, 2000, false, "20"}),
    [](const ::testing::TestParamInfo<HolderCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(Holder, TenSecondsForADegree) {
    auto state = freshState();
    const TargetEdit edit = SetTargetTemperature(*state, "21");
    ASSERT_TRUE(edit.number);
    int ticks = 0;
    while (StepTemperature(*state) == HolderTick::Moving)
        ++ticks;
    EXPECT_EQ(ticks + 1, 100);
    EXPECT_EQ(state->CurrentTemperature, 2100);
    EXPECT_EQ(StepTemperature(*state), HolderTick::Still);
}

// ---- The temperature edit --------------------------------------------------------

struct TargetCase {
    const char* name;
    const char* typed;
    bool number;
    std::int32_t degrees;
    bool limited;
    std::int32_t target; // 1/100 °C
    bool changing;
};

class TargetTable : public ::testing::TestWithParam<TargetCase> {};

TEST_P(TargetTable, TypedTargetWithinTheLimits) {
    const TargetCase& c = GetParam();
    auto state = freshState();
    const TargetEdit edit = SetTargetTemperature(*state, c.typed);
    EXPECT_EQ(edit.number, c.number);
    if (c.number) {
        EXPECT_EQ(edit.degrees, c.degrees);
        EXPECT_EQ(edit.limited, c.limited);
    }
    EXPECT_EQ(state->TargetTemperature, c.target);
    EXPECT_EQ(state->TemperatureChanging, c.changing);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Edits, TargetTable,
    ::testing::Values(
        TargetCase{"Letters", "warm", false, 0, false, 2000, false},
        TargetCase{"Decimal", "25.5", false, 0, false, 2000, false},
        TargetCase{"AboveTheMaximum", "35", true, 30, true, 3000, true},
        TargetCase{"BelowTheMinimum", "5", true, 10, true, 1000, true},
        TargetCase{"AtTheMaximum", "30", true, 30, false, 3000, true},
        TargetCase{"AtTheMinimum", "10", true, 10, false, 1000, true},
        TargetCase{"InsideTheLimits", "25", true, 25, false, 2500, true},
        TargetCase{"EqualToThePresentTemperature", "20", true, 20, false, 2000, false}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });
// clang-format on

// ---- The range edits ---------------------------------------------------------------

struct RangeCase {
    const char* name;
    bool start; // the start edit, else the end edit
    std::int32_t startBefore, endBefore;
    bool againstBaseline; // a sample with a baseline of 250..700 nm
    const char* typed;
    RangeOutcome outcome;
    std::int32_t withinLimits;
    std::int32_t startAfter, endAfter;
};

class RangeTable : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTable, TypedRangeWithinItsLimits) {
    const RangeCase& c = GetParam();
    auto state = freshState();
    state->ScanRangeStart = c.startBefore;
    state->ScanRangeEnd = c.endBefore;
    state->CursorIndex = 77;
    if (c.againstBaseline) {
        state->ReferenceMeasured = true;
        state->ReferenceStart = 250;
        state->ReferenceEnd = 700;
        state->SampleLoaded = true;
    }
    const RangeEdit edit = c.start ? SetScanStart(*state, c.typed) : SetScanEnd(*state, c.typed);
    EXPECT_EQ(edit.outcome, c.outcome);
    if (c.outcome != RangeOutcome::NotANumber) {
        EXPECT_EQ(edit.withinLimits, c.withinLimits);
    }
    EXPECT_EQ(state->ScanRangeStart, c.startAfter);
    EXPECT_EQ(state->ScanRangeEnd, c.endAfter);
    // A new start takes the cursor with it; a new end leaves it.
    const bool cursorMoves = c.start && c.outcome != RangeOutcome::NotANumber;
    EXPECT_EQ(state->CursorIndex, cursorMoves ? (c.startAfter - 200) * 2 : 77);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Edits, RangeTable,
    ::testing::Values(
        RangeCase{"StartBelow200", true, 200, 800, false, "150", RangeOutcome::Set, 200, 200, 800},
        RangeCase{"StartWithin10OfTheEnd", true, 200, 505, false, "500", RangeOutcome::Set, 495, 495, 505},
        RangeCase{"Start200Accepted", true, 300, 800, false, "200", RangeOutcome::Set, 200, 200, 800},
        RangeCase{"StartLetters", true, 300, 800, false, "abc", RangeOutcome::NotANumber, 0, 300, 800},
        RangeCase{"StartWithADecimal", true, 300, 800, false, "250.5", RangeOutcome::NotANumber, 0, 300, 800},
        RangeCase{"EndAbove800", false, 200, 700, false, "805", RangeOutcome::Set, 800, 200, 800},
        RangeCase{"EndBelowStartPlus10", false, 200, 800, false, "205", RangeOutcome::Set, 210, 200, 210},
        RangeCase{"EndLetters", false, 200, 700, false, "x1", RangeOutcome::NotANumber, 0, 200, 700},
        // Against a baseline the sample's range stays inside the baseline's.
        RangeCase{"StartBelowTheBaseline", true, 250, 700, true, "220", RangeOutcome::BelowReference, 220, 250, 700},
        RangeCase{"StartBelow200AndTheBaseline", true, 300, 700, true, "100", RangeOutcome::BelowReference, 200, 250, 700},
        RangeCase{"StartInsideTheBaseline", true, 250, 700, true, "300", RangeOutcome::Set, 300, 300, 700},
        RangeCase{"EndAboveTheBaseline", false, 250, 700, true, "750", RangeOutcome::AboveReference, 750, 250, 700},
        RangeCase{"EndInsideTheBaseline", false, 300, 700, true, "650", RangeOutcome::Set, 650, 300, 650}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(RangeEdits, AReferenceScanIsNotLimitedByAnEarlierBaseline) {
    auto state = freshState();
    state->ReferenceMeasured = true;
    state->ReferenceStart = 250;
    state->ReferenceEnd = 700;
    EXPECT_EQ(SetScanStart(*state, "220").outcome, RangeOutcome::Set);
    EXPECT_EQ(SetScanEnd(*state, "750").outcome, RangeOutcome::Set);
    EXPECT_EQ(state->ScanRangeStart, 220);
    EXPECT_EQ(state->ScanRangeEnd, 750);
}

// ---- The cursor edit ----------------------------------------------------------------

struct CursorCase {
    const char* name;
    const char* typed;
    std::int32_t index;
};

class CursorTable : public ::testing::TestWithParam<CursorCase> {};

TEST_P(CursorTable, NearestGridPointInsideTheRange) {
    auto state = freshState();
    state->ScanRangeStart = 250;
    state->ScanRangeEnd = 700;
    SetCursorFromText(*state, GetParam().typed);
    EXPECT_EQ(state->CursorIndex, GetParam().index);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Edits, CursorTable,
    ::testing::Values(
        CursorCase{"TieToTheEvenIndexBelow", "300.25", 200},
        CursorCase{"TieToTheEvenIndexAbove", "300.75", 202},
        CursorCase{"RoundsToTheNearest", "300.3", 201},
        CursorCase{"DecimalComma", "300,75", 202},
        CursorCase{"PointAndCommaIsNoNumber", "3,00.5", 100},
        CursorCase{"WholeWavelength", "410", 420},
        CursorCase{"NotANumberIsTheStart", "abc", 100},
        CursorCase{"BelowTheRangeIsTheStart", "240", 100},
        CursorCase{"AboveTheRangeIsTheEnd", "777", 1000},
        CursorCase{"AtTheEnd", "700", 1000}),
    [](const ::testing::TestParamInfo<CursorCase>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace orvane
