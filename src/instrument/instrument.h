#pragma once
// The simulated double-lamp absorption spectrometer, without its screen.
// Beer–Lambert with a 1 cm path: the cuvette's absorbance at grid point i is
//   A(i) = c [mol/L] × ε(i) [L mol^-1 cm^-1] + A_solvent(i)
// and the detector counts the lamp light the cuvette passes, 10^-A(i), in
// DetectorLevels steps of DetectorFullScale, with ±1 count of noise.

#include "session_record.h"
#include "wavelength_grid.h"

#include <array>
#include <cstdint>

namespace orvane {

using GridArray = std::array<float, kGridPoints>;

inline constexpr float DetectorFullScale = 1.61f;

enum class ScanSpeed : std::int32_t { Fast = 1, Medium = 2, Slow = 3 };
enum class DisplayMode : std::int32_t { Absorbance = 1, Transmittance = 2 };

// Detector resolution of a speed code 1..3: 1024, 4096, 16384.
std::int32_t DetectorLevels(int speed);
// nm the scan reveal moves per 100 ms tick for a speed code 1..3: 25, 5, 1.
std::int32_t ScanStep(int speed);

struct MeasurementState {
    GridArray CuvetteAbsorbance{};
    GridArray CuvetteTransmittance{};
    GridArray SampleAbsorbance{};
    GridArray SampleTransmittance{};
    GridArray ReferenceAbsorbance{};
    GridArray ReferenceTransmittance{};
    bool SampleLoaded = false;
    bool ReferenceMeasured = false;
    std::int32_t ReferenceStart = 200; // nm
    std::int32_t ReferenceEnd = 800;   // nm
    std::int32_t ScanRangeStart = 200; // nm, 200..790
    std::int32_t ScanRangeEnd = 800;   // nm, 210..800
    bool Scanning = false;
    std::int32_t ScanPosition = 200; // nm
    std::int32_t ScanStep = 1;       // nm per tick
    std::int32_t CursorIndex = 0;    // grid index
    bool TemperatureChanging = false;
    std::int32_t CurrentTemperature = 2000; // 1/100 °C
    std::int32_t TargetTemperature = 2000;  // 1/100 °C
    std::int32_t TemperatureMin = 10;       // °C
    std::int32_t TemperatureMax = 30;       // °C
};

// The program-wide instrument and the range of the last scan saved; the range
// outlives every reset and every session (200 and 800 at program start).
MeasurementState& Measurement();
extern std::int32_t LastScanStart;
extern std::int32_t LastScanEnd;

void ResetMeasurement(MeasurementState& state);
// The sample of material m, measurement k, from the session record.
void LoadSample(MeasurementState& state, const SessionRecord& record, int m, int k);
// The pure solvent of material m; returns that solvent.
Solvent LoadReference(MeasurementState& state, int m);
// Computes the whole grid and writes the reference or the sample arrays.
// Draws one random number per point whose cuvette absorbance is below 1.99.
void ComputeScan(MeasurementState& state, bool ultravioletOn, bool visibleOn, int speed);
void ClearScan(MeasurementState& state);
void AcceptReference(MeasurementState& state);
void RememberRange(const MeasurementState& state);
// Copies the sample result into the record (no file is written here: the
// caller saves the session, see StoreSampleAndSave).
void StoreSample(const MeasurementState& state, SessionRecord& record, int m, int k, int speed, int mode);
// StoreSample on the program-wide record, then SaveSession. Returns the save's result.
bool StoreSampleAndSave(const MeasurementState& state, int m, int k, int speed, int mode);

struct StoredScanSettings {
    std::int32_t speed;
    std::int32_t mode;
};
StoredScanSettings ViewStored(MeasurementState& state, const SessionRecord& record, int m, int k);

} // namespace orvane
