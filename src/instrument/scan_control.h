// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spectrometer as the student works it, without its screen: the steps from
// an empty beam to a saved spectrum, which controls each step leaves usable,
// what one 100 ms tick does to the cuvette holder and the scan reveal, and the
// limits of the values typed into the range, cursor and temperature edits.

#include "instrument.h"

#include <cstdint>
#include <string>

namespace orvane {

// ---- Steps ------------------------------------------------------------------

// LoadSample of material m, measurement k; Step := CuvetteLoaded.
void LoadSampleCuvette(MeasurementState& state, const SessionRecord& record, int m, int k);
// LoadReference of material m; Step := CuvetteLoaded. Returns the solvent.
Solvent LoadReferenceCuvette(MeasurementState& state, int m);
// The scan view opens ready: the reveal and the cursor at the range start;
// Step := ScanReady.
void OpenScanView(MeasurementState& state);
// Computes the whole scan (see ComputeScan) and starts revealing it from the
// range start at the speed's step per tick; Step := Scanning.
void StartScan(MeasurementState& state, bool ultravioletOn, bool visibleOn, ScanSpeed speed);
// Stops the reveal where it is; Step := ScanStopped.
void StopScan(MeasurementState& state);
// Back to ready: the reveal and the cursor at the range start, 1 nm per tick,
// and the arrays of the last scan cleared (ClearScan); Step := ScanReady.
void ClearScanView(MeasurementState& state);

// ---- The 100 ms tick ---------------------------------------------------------

enum class HolderTick {
    Still,   // the holder is at its target
    Moving,  // moved 0.01 °C towards the target
    Arrived, // reached the target on this tick
};
// The holder moves 1/100 °C per tick (0.1 °C per second) towards the target
// while TemperatureChanging; on reaching it, it stops changing.
HolderTick StepTemperature(MeasurementState& state);
// The holder's temperature as its reading shows it, in °C: one decimal while it
// changes ("20.1"), whole degrees once it is at the target ("21").
std::string HolderReading(const MeasurementState& state);

enum class ScanTick {
    Idle,      // no scan running
    Moved,     // the reveal moved on
    Completed, // the reveal reached the range end on this tick
};
// While Scanning, the reveal moves ScanStep nm; it stops at the range end,
// which completes the scan (Step := ScanComplete).
ScanTick AdvanceScan(MeasurementState& state);

// ---- Edits ------------------------------------------------------------------

enum class RangeOutcome {
    NotANumber,     // not a whole number: nothing changes
    Set,            // set to `withinLimits`
    BelowReference, // a sample scan cannot start below the baseline's start: set to it
    AboveReference, // nor end above the baseline's end: set to it
};
struct RangeEdit {
    RangeOutcome outcome;
    std::int32_t withinLimits; // nm, the typed value within the grid and 10 nm of the other end
};
// The scan start from a typed whole number: limited to 200 .. end − 10 nm;
// with a sample against a baseline, not below the baseline's start. The cursor
// moves to the new start.
RangeEdit SetScanStart(MeasurementState& state, const std::string& typed);
// The scan end: limited to start + 10 .. 800 nm; with a sample against a
// baseline, not above the baseline's end. The cursor stays where it is.
RangeEdit SetScanEnd(MeasurementState& state, const std::string& typed);

// The cursor at a typed wavelength in nm (a point or a comma before the
// decimals): limited to the scan range (a text that is not a number means the
// range start), then the nearest grid point, a tie going to the even index.
void SetCursorFromText(MeasurementState& state, const std::string& typed);

struct TargetEdit {
    bool number;          // false: the text is not a whole number and nothing changes
    std::int32_t degrees; // °C, the typed value within TemperatureMin .. TemperatureMax
    bool limited;         // the typed value lay outside the limits
};
// The holder's target from a typed whole number of °C, limited to
// TemperatureMin .. TemperatureMax; a target other than the present
// temperature sets the holder changing.
TargetEdit SetTargetTemperature(MeasurementState& state, const std::string& typed);

// ---- Which controls each step leaves usable ----------------------------------

enum class ScanCaption { Keep, Scan, Stop, Clear };

struct MainPanelControls {
    bool loadSample;       // "Load Sample"
    bool loadReference;    // "Load Reference"
    bool wavelengthScan;   // "Wavelength Scan"
    bool singleWavelength; // "Single Wavelength"
    bool restart;          // "Restart"
    bool leave;            // "Return"
    bool operator==(const MainPanelControls&) const = default;
};

struct ScanViewControls {
    bool scan;   // "Scan" / "Stop" / "Clear"
    bool leave;  // "Return"
    bool save;   // "Save and Return"
    bool range;  // start and end edits
    bool speed;  // scan speed buttons
    bool mode;   // absorbance / transmittance
    bool cursor; // cursor edit and its up-down
    bool plot;   // clicks and arrow keys on the plot
    bool operator==(const ScanViewControls&) const = default;
};

struct InstrumentControls {
    bool scanViewShown;          // the scan view covers the main panel
    MainPanelControls mainPanel; // all off while the scan view covers it
    ScanViewControls scanView;   // all off while the view is hidden
    ScanCaption caption;         // of the scan button; Keep leaves it as it was
};

// The one table of the spectrometer's controls, step by step.
InstrumentControls EnabledControls(InstrumentStep step);

} // namespace orvane
