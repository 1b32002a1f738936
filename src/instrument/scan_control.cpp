// SPDX-License-Identifier: GPL-3.0-or-later
// The spectrometer's steps, its tick and the limits of its edits.
#include "scan_control.h"

#include "local_numbers.h"
#include "numbertext.h"
#include "wavelength_grid.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Moves the instrument state from step to step and applies typed values to it. A normal run loads
// a cuvette, opens the scan view, starts a scan, which computes everything at once, and then lets
// the ticks uncover it until the range end. The step functions do not check which step they are
// called from; the table in EnabledControls says which actions each step offers. The holder
// temperature runs on its own flag, apart from the steps.
constexpr std::int32_t kNarrowestScan_nm = 10;

// The same condition under which ComputeScan corrects a sample, so the baseline's range limits
// just the scans that use it.
bool againstBaseline(const MeasurementState& state) {
    return state.SampleLoaded && state.ReferenceMeasured;
}

void revealFromStart(MeasurementState& state) {
    state.ScanPosition = state.ScanRangeStart;
    state.CursorIndex = IndexOfWholeWavelength(state.ScanRangeStart);
}

} // namespace

void LoadSampleCuvette(MeasurementState& state, const SessionRecord& record, int m, int k) {
    LoadSample(state, record, m, k);
    state.Step = InstrumentStep::CuvetteLoaded;
}

Solvent LoadReferenceCuvette(MeasurementState& state, int m) {
    const Solvent solvent = LoadReference(state, m);
    state.Step = InstrumentStep::CuvetteLoaded;
    return solvent;
}

void OpenScanView(MeasurementState& state) {
    revealFromStart(state);
    state.Step = InstrumentStep::ScanReady;
}

void StartScan(MeasurementState& state, bool ultravioletOn, bool visibleOn, ScanSpeed speed) {
    state.Scanning = true;
    state.ScanPosition = state.ScanRangeStart;
    state.ScanStep = ScanStep(speed);
    // All results exist before the first tick, and the ticks only move ScanPosition over them.
    // Stopping therefore leaves complete arrays behind.
    ComputeScan(state, ultravioletOn, visibleOn, speed);
    state.Step = InstrumentStep::Scanning;
}

void StopScan(MeasurementState& state) {
    state.Scanning = false;
    state.Step = InstrumentStep::ScanStopped;
}

void ClearScanView(MeasurementState& state) {
    state.Scanning = false;
    revealFromStart(state);
    state.ScanStep = 1;
    // Relies on SampleLoaded still being as it was during the scan, since that picks the arrays to
    // clear.
    ClearScan(state);
    state.Step = InstrumentStep::ScanReady;
}

// Temperatures are whole hundredths of a degree, so the target is met exactly and the equality
// test is reliable. Going from 20 to 21 °C takes 100 ticks, or 10 s. If the target is set back to
// the present temperature while changing, the next tick moves nothing and reports Arrived.
HolderTick StepTemperature(MeasurementState& state) {
    if (!state.TemperatureChanging)
        return HolderTick::Still;
    if (state.CurrentTemperature < state.TargetTemperature)
        ++state.CurrentTemperature;
    else if (state.CurrentTemperature > state.TargetTemperature)
        --state.CurrentTemperature;
    if (state.CurrentTemperature != state.TargetTemperature)
        return HolderTick::Moving;
    state.TemperatureChanging = false;
    return HolderTick::Arrived;
}

std::string HolderReading(const MeasurementState& state) {
    // Dividing by 100.0 keeps the fraction: 2010 becomes 20.1.
    const double degrees = state.CurrentTemperature / 100.0;
    return state.TemperatureChanging ? FormatFixed(degrees, 1, 3) : FormatFixed(degrees, 0, 2);
}

ScanTick AdvanceScan(MeasurementState& state) {
    if (!state.Scanning)
        return ScanTick::Idle;
    state.ScanPosition += state.ScanStep;
    if (state.ScanPosition < state.ScanRangeEnd)
        return ScanTick::Moved;
    // The last step may overshoot and is pulled back. From 200 to 310 nm at 25 nm per tick, the
    // fifth tick reaches 325, is set to 310 and completes the scan.
    state.ScanPosition = state.ScanRangeEnd;
    state.Scanning = false;
    state.Step = InstrumentStep::ScanComplete;
    return ScanTick::Completed;
}

RangeEdit SetScanStart(MeasurementState& state, const std::string& typed) {
    int value = 0;
    if (!ParseInteger(typed, value))
        return {RangeOutcome::NotANumber, 0};
    // The grid start is applied last and so wins if the two limits ever cross. With the end at
    // 800, typing 795 gives 790 and typing 100 gives 200.
    value = std::max(std::min(value, state.ScanRangeEnd - kNarrowestScan_nm), kGridFirstNm);
    // The result keeps the value from before the baseline limit, so the caller can tell what was
    // refused. With a baseline from 300 nm, typing 250 returns BelowReference with 250, while the
    // start becomes 300.
    RangeEdit edit{RangeOutcome::Set, value};
    if (againstBaseline(state) && value < state.ReferenceStart) {
        edit.outcome = RangeOutcome::BelowReference;
        value = state.ReferenceStart;
    }
    state.ScanRangeStart = value;
    state.CursorIndex = IndexOfWholeWavelength(value);
    return edit;
}

RangeEdit SetScanEnd(MeasurementState& state, const std::string& typed) {
    int value = 0;
    if (!ParseInteger(typed, value))
        return {RangeOutcome::NotANumber, 0};
    // Mirrors SetScanStart, with the grid end applied last. With a baseline up to 600 nm, typing
    // 700 returns AboveReference with 700 and sets the end to 600.
    value = std::min(std::max(value, state.ScanRangeStart + kNarrowestScan_nm), kGridLastNm);
    RangeEdit edit{RangeOutcome::Set, value};
    if (againstBaseline(state) && value > state.ReferenceEnd) {
        edit.outcome = RangeOutcome::AboveReference;
        value = state.ReferenceEnd;
    }
    state.ScanRangeEnd = value;
    return edit;
}

// The range limits apply before the conversion to an index, two points per nm. On a grid from 200
// nm, 250.3 gives 100.6 and lands on index 101 (250.5 nm), while 250.25 gives 100.5 and goes to
// the even index 100.
void SetCursorFromText(MeasurementState& state, const std::string& typed) {
    double wavelength = 0.0;
    if (!ParseLocalReal(typed, wavelength) || wavelength < state.ScanRangeStart)
        wavelength = state.ScanRangeStart;
    if (wavelength > state.ScanRangeEnd)
        wavelength = state.ScanRangeEnd;
    // Nearest grid point, a tie going to the even index (the default rounding mode).
    state.CursorIndex = static_cast<std::int32_t>(std::nearbyint((wavelength - kGridFirstNm) * 2.0));
}

TargetEdit SetTargetTemperature(MeasurementState& state, const std::string& typed) {
    int value = 0;
    if (!ParseInteger(typed, value))
        return {false, 0, false};
    const std::int32_t degrees = std::clamp(value, state.TemperatureMin, state.TemperatureMax);
    // Multiplying after the clamp keeps a huge typed number from overflowing.
    state.TargetTemperature = degrees * 100;
    // The flag is only ever set here. Clearing it is left to StepTemperature, so that a change
    // under way still ends with Arrived.
    if (state.TargetTemperature != state.CurrentTemperature)
        state.TemperatureChanging = true;
    return {true, degrees, degrees != value};
}

// The scan button serves three actions, and the caption tells which one applies: Scan when ready,
// Stop while running, Clear afterwards.
InstrumentControls EnabledControls(InstrumentStep step) {
    using S = InstrumentStep;
    // Empty braces make every member false, which switches off the panel that is not in view.
    constexpr MainPanelControls covered{};
    constexpr ScanViewControls hidden{};
    // clang-format off
    //                        sample reference scan  single restart return
    constexpr MainPanelControls empty    {true,  true,  false, false, true, true};
    constexpr MainPanelControls loaded   {false, false, true,  true,  true, true};
    constexpr MainPanelControls reference{true,  false, false, false, true, true};
    //                        scan  return save   range  speed  mode   cursor plot
    constexpr ScanViewControls ready     {true, true,  false, true,  true,  true,  false, false};
    // Leaving is blocked while the reveal runs; it has to be stopped or to finish first.
    constexpr ScanViewControls scanning  {true, false, false, false, false, false, false, false};
    constexpr ScanViewControls stopped   {true, true,  false, false, false, false, false, false};
    // The one step that allows saving, so a stopped scan cannot be stored from the view.
    constexpr ScanViewControls complete  {true, true,  true,  false, false, true,  true,  true};
    constexpr ScanViewControls viewing   {false, true, false, false, false, true,  true,  true};
    // clang-format on
    switch (step) {
    case S::Empty:
        return {false, empty, hidden, ScanCaption::Keep};
    case S::CuvetteLoaded:
        return {false, loaded, hidden, ScanCaption::Keep};
    case S::ReferenceAccepted:
        return {false, reference, hidden, ScanCaption::Keep};
    case S::ScanReady:
        return {true, covered, ready, ScanCaption::Scan};
    case S::Scanning:
        return {true, covered, scanning, ScanCaption::Stop};
    case S::ScanStopped:
        return {true, covered, stopped, ScanCaption::Clear};
    case S::ScanComplete:
        return {true, covered, complete, ScanCaption::Clear};
    case S::ViewingStored:
        return {true, covered, viewing, ScanCaption::Keep};
    }
    // Reached only by a value outside the enum, which gets the controls of an empty beam.
    return {false, empty, hidden, ScanCaption::Keep};
}

} // namespace orvane
