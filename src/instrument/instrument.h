// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulated double-lamp absorption spectrometer, without its screen.
// Beer–Lambert with a 1 cm path: the cuvette's absorbance at grid point i is
//   A(i) = c [mol/L] × ε(i) [L mol^-1 cm^-1] + A_solvent(i)
// and the detector counts the lamp light the cuvette passes, 10^-A(i), in
// DetectorLevels steps of DetectorFullScale, with ±1 count of noise.
//
// A scan is worked out in 32-bit floats step by step, so that a reading is the
// same on every machine for the same random draws.

#include "session_record.h"
#include "wavelength_grid.h"

#include <array>
#include <cstdint>
#include <span>

namespace orvane {

// The light signal (relative lamp units) that fills every detector level;
// just below the largest lamp sum, 1.6101 at 800 nm.
inline constexpr float DetectorFullScale = 1.61f;
// ln 10 as the single-precision value the transmittance is computed with.
inline constexpr float kLn10 = 2.3025851f;

// The values are the codes the session record keeps (ScanSpeed, ScanMode).
enum class ScanSpeed : std::int32_t { Fast = 1, Medium = 2, Slow = 3 };
enum class DisplayMode : std::int32_t { Absorbance = 1, Transmittance = 2 };

// The speed of a stored code: a code outside 1..3 (a damaged record) is taken
// as the nearest speed.
constexpr ScanSpeed ScanSpeedFromCode(std::int32_t code) {
    return code <= 1 ? ScanSpeed::Fast : code == 2 ? ScanSpeed::Medium : ScanSpeed::Slow;
}
// The mode of a stored code: 2 is Transmittance, every other code Absorbance.
constexpr DisplayMode DisplayModeFromCode(std::int32_t code) {
    return code == 2 ? DisplayMode::Transmittance : DisplayMode::Absorbance;
}
constexpr std::int32_t CodeOf(ScanSpeed speed) {
    return static_cast<std::int32_t>(speed);
}
constexpr std::int32_t CodeOf(DisplayMode mode) {
    return static_cast<std::int32_t>(mode);
}

// Where the student is at the spectrometer. The first three show the main
// panel, the others the scan view that covers it.
enum class InstrumentStep : std::int32_t {
    Empty,             // nothing in the beam yet: load a sample or the reference
    CuvetteLoaded,     // a cuvette is in the beam: open the wavelength scan
    ReferenceAccepted, // the baseline is kept: load the sample
    ScanReady,         // scan view, range, speed and mode can be set
    Scanning,          // the scan is being revealed
    ScanStopped,       // stopped before its end
    ScanComplete,      // revealed to the range end, can be read and saved
    ViewingStored,     // a spectrum saved earlier, read-only
};

// Detector resolution of Fast, Medium, Slow: 1024, 4096, 16384.
std::int32_t DetectorLevels(ScanSpeed speed);
// nm the scan reveal moves per 100 ms tick at Fast, Medium, Slow: 25, 5, 1.
std::int32_t ScanStep(ScanSpeed speed);

// Returns a grid array with every value v.
constexpr GridArray FilledGrid(float v) {
    GridArray a{};
    for (float& x : a)
        x = v;
    return a;
}

struct MeasurementState {
    GridArray CuvetteAbsorbance{};                       // absorbance of the cuvette in the beam
    GridArray CuvetteTransmittance = FilledGrid(1.0f);   // 10^-CuvetteAbsorbance
    GridArray SampleAbsorbance{};                        // last sample scan, 0..2
    GridArray SampleTransmittance = FilledGrid(1.0f);    // last sample scan, 0.01..1
    GridArray ReferenceAbsorbance{};                     // the baseline, 0..2
    GridArray ReferenceTransmittance = FilledGrid(1.0f); // the baseline, 0.01..1
    bool SampleLoaded = false;                           // the sample cuvette is in the beam
    bool ReferenceMeasured = false;                      // a reference scan is accepted as baseline
    std::int32_t ReferenceStart = 200;                   // nm
    std::int32_t ReferenceEnd = 800;                     // nm
    std::int32_t ScanRangeStart = 200;                   // nm, 200..790
    std::int32_t ScanRangeEnd = 800;                     // nm, 210..800
    bool Scanning = false;
    std::int32_t ScanPosition = 200; // nm
    std::int32_t ScanStep = 1;       // nm per tick
    std::int32_t CursorIndex = 0;    // grid index
    bool TemperatureChanging = false;
    std::int32_t CurrentTemperature = 2000; // 1/100 °C
    std::int32_t TargetTemperature = 2000;  // 1/100 °C
    std::int32_t TemperatureMin = 10;       // °C
    std::int32_t TemperatureMax = 30;       // °C
    InstrumentStep Step = InstrumentStep::Empty;
};

// The program-wide instrument and the range of the last scan saved; the range
// outlives every reset and every session (200 and 800 at program start).
MeasurementState& Measurement();
extern std::int32_t LastScanStart;
extern std::int32_t LastScanEnd;

// Every field to its value after reset (Step Empty); the scan range, scan position and
// cursor start from LastScanStart and LastScanEnd.
void ResetMeasurement(MeasurementState& state);

// Molar concentration of measurement k of material m in mol/L:
// DilutionRatio × StockConcentration [mg/ml = g/L] ÷ MolarMass [g/mol].
// 0 for m or k outside 1..25, 1..10.
double MolarConcentration(const SessionRecord& record, int m, int k);

// The sample of material m, measurement k, from the session record. m or k
// outside 1..25, 1..10 leaves the state as it is.
void LoadSample(MeasurementState& state, const SessionRecord& record, int m, int k);
// The same from given data: cuvette absorbance c × ε + solvent, limited to
// 0..6 (a value that is not a number counts as 0); SampleLoaded := true.
void LoadSolution(MeasurementState& state, double molarConcentration, GridSpan molarAbsorptivity,
                  GridSpan solventAbsorbance);

// A mixture of two substances: cuvette absorbance c1 × ε1 + c2 × ε2 +
// solvent (Beer–Lambert is additive), limited as LoadSolution limits it;
// SampleLoaded := true.
void LoadMixture(MeasurementState& state, double molar1, GridSpan absorptivity1, double molar2,
                 GridSpan absorptivity2, GridSpan solventAbsorbance);

// The pure solvent of material m; returns that solvent. m outside 1..25
// leaves the state as it is and returns Water.
Solvent LoadReference(MeasurementState& state, int m);
// The same from a given solvent row, taken without limits; SampleLoaded := false.
void LoadSolvent(MeasurementState& state, GridSpan solventAbsorbance);

// Computes the whole grid and writes the reference or the sample arrays.
// Draws one random number per point whose cuvette absorbance is below 1.99.
void ComputeScan(MeasurementState& state, bool ultravioletOn, bool visibleOn, ScanSpeed speed);
// The same with given lamp rows instead of the built-in ones.
void ComputeScan(MeasurementState& state, GridSpan ultravioletLamp, GridSpan visibleLamp, bool ultravioletOn,
                 bool visibleOn, ScanSpeed speed);

// One point of a scan, in the steps the whole-grid scan takes them.
// The noise value r of a uniform draw u in [0, 1): (u − 0.5) × 2, in [−1, 1].
float NoiseValue(double u);
// The detector reading X after the four noise tests on the same r:
// −1 for r < −0.75, −0.5 up to −0.5, 0 up to 0.5, +0.5 up to 0.75, +1 above.
float ApplyNoise(float reading, float r);
// x rounded to the nearest integer, a tie to the even one; limited to the
// int32 range, not-a-number gives 0.
std::int32_t RoundHalfEven(float x);
// Transmittance and absorbance of one reading before the limits that depend
// on what is in the beam: T in 0.0001..1, A = −log10 T in 0..4.
struct Reading {
    float transmittance;
    float absorbance;
};
// lampSignal E is the sum of the lamps switched on; r is the noise value
// (0 where no noise is drawn).
Reading DetectorReading(float lampSignal, float cuvetteTransmittance, float r, ScanSpeed speed);

// Sets back to A 0, T 1 the arrays a scan would write now (sample arrays with
// the sample loaded, else the reference arrays).
void ClearScan(MeasurementState& state);
// The last reference scan becomes the baseline, with the range now set;
// Step := ReferenceAccepted.
void AcceptReference(MeasurementState& state);
// LastScanStart/LastScanEnd := the range now set.
void RememberRange(const MeasurementState& state);
// Copies the sample result into the record (no file is written here: the
// caller saves the session, see StoreSampleAndSave). m or k outside 1..25,
// 1..10 changes nothing.
void StoreSample(const MeasurementState& state, SessionRecord& record, int m, int k, ScanSpeed speed,
                 DisplayMode mode);
// StoreSample on the program-wide record, the spectrum tagged in its
// companion with the spectral edition in use, then SaveSession. Returns the
// save's result (false without saving for m or k out of range).
bool StoreSampleAndSave(const MeasurementState& state, int m, int k, ScanSpeed speed, DisplayMode mode);

struct StoredScanSettings {
    ScanSpeed speed;
    DisplayMode mode;
};
// Loads stored spectrum k of material m for display (Step := ViewingStored) and
// returns its speed and mode (from the stored codes, see ScanSpeedFromCode and
// DisplayModeFromCode). m or k out of range leaves the state as it is and
// returns Fast, Absorbance.
StoredScanSettings ViewStored(MeasurementState& state, const SessionRecord& record, int m, int k);

} // namespace orvane
