// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Beer–Lambert calibration of one material from its measured spectra.
// With a 1 cm cell the absorbance at one wavelength is linear in the molar
// concentration,
//   A = ε [L mol^-1 cm^-1] × c [mol/L] × 1 cm,
// so the slope of absorbance over concentration estimates the molar
// absorptivity ε. Readings where the detector was near a limit of its range
// bend that line and are marked, so that the fit leaves them out by default.

#include "instrument.h"
#include "line_fit.h"
#include "session_companion.h"
#include "session_record.h"
#include "spectral_library.h"

#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

// Absorbance above which the detector sees too little light for a linear reading.
inline constexpr double kHighAbsorbanceLimit = 1.5;
// Detector counts (at the stored scan speed, both lamps) below which a reading
// sits within a few counts of the ±1 count noise floor.
inline constexpr double kNoiseFloorCounts = 10.0;
// The stored absorbance of a reading the detector could not resolve at all.
inline constexpr double kSaturatedAbsorbance = 2.0;

// Materials 1..25 with at least one measured spectrum, in order.
std::vector<int> MaterialsWithSpectra(const SessionRecord& record);
// Measurement numbers 1..10 of material m with a measured spectrum, in order;
// empty for m outside 1..25.
std::vector<int> MeasuredSpectra(const SessionRecord& record, int m);

// Molar concentration of measurement j of material m in mol/L, as the sample
// load computes it: DilutionRatio × StockConcentration [g/L] ÷ MolarMass [g/mol].
double SampleConcentration(const SessionRecord& record, int m, int j);

// Grid index of the largest value of `series` over first..last (the first such
// index on a tie); first when the range is empty or reversed.
int PeakIndex(const GridArray& series, int first, int last);

// Why a reading is left out of the fit by default.
// StrayLight: measured on the teaching instrument (as the companion records
// it), whose stray light bends the reading by more than 2 % there: its limit
// depends on the wavelength, from 0.55 at 220 nm to 1.5 in the visible.
enum class DetectorLimit {
    None,
    OutsideScan,
    HighAbsorbance,
    NoiseFloor,
    DarkReference,
    LampOff,
    StrayLight
};
DetectorLimit DetectorLimitAt(const SessionRecord& record, int m, int j, int index,
                              const SessionCompanion* companion = nullptr);
// "", "Not scanned here", "Absorbance above 1.5", "Near the noise floor",
// "Reference too dark here", "Too little light: a lamp was off",
// "Bent by stray light here".
std::string_view DetectorLimitText(DetectorLimit limit);
// The detector counts a reading of absorbance `absorbance` (against the
// solvent) got at grid index `index`: levels × lamps × 10^−(A + A_solvent) ÷ full scale.
double EstimatedCounts(double absorbance, Solvent solvent, int index, ScanSpeed speed);
// The same with only the lamps switched on counted.
double EstimatedCounts(double absorbance, Solvent solvent, int index, ScanSpeed speed, bool ultravioletOn,
                       bool visibleOn);

// A forced zero: the instrument writes A = 0 (T = 1) where the baseline was
// too dark to correct (the reference read 1.9 or more). The session keeps no
// baseline, so a reading of exactly 0 where the solvent alone absorbs more than
// kHighAbsorbanceLimit is taken as one.
bool ForcedZeroReading(const SessionRecord& record, int m, int j, int index);

// The scatter of one reading of `spectrum` about a smooth curve near grid
// index `index`: the readings within ±kScatterWindow points and first..last
// (the scan), less the best multiple of `shape` there when given (the
// library's band shape, so that sharp bands are not taken for noise), give
// second differences d = A(i) − (A(i−1) + A(i+1)) / 2 and
// σ ≈ median |d| ÷ 0.6745 ÷ √1.5. NaN with fewer than five differences.
inline constexpr int kScatterWindow = 8;
double ReadingScatter(const GridArray& spectrum, int index, int first, int last,
                      const float* shape = nullptr);
// The detector counts a reading scattering by `scatter` absorbance units
// stands for: the ±1 count noise (σ ≈ 0.63 counts) read through
// A = −log10(counts): σ_A = log10(e) × 0.63 ÷ counts.
double CountsFromScatter(double scatter);

// The band maximum of the usable readings: within first..last, the grid index
// where the line through the origin of the readings without a mark is
// steepest (ε ≈ Σ A c ÷ Σ c²), among the indexes where at least
// `minimumPoints` (at least 1) of the given measurements read without a mark.
// A maximum counts only where every index within ±kBandWindow has such a line
// and none steeper: where the readings rise into marked ones (a band capped
// at the detector's limit), its top cannot be seen. The lower index on a tie;
// nothing when no index qualifies.
inline constexpr int kBandWindow = 8; // grid points, ±4 nm
struct BandMaximum {
    int index = 0;
    int usablePoints = 0; // readings without a mark there
    int points = 0;       // measured spectra among the given ones
};
std::optional<BandMaximum> BandMaximumIndex(const SessionRecord& record, int m,
                                            const std::vector<int>& measurements, int first, int last,
                                            int minimumPoints, const SessionCompanion* companion = nullptr);

// The default calibration wavelength: the band maximum of the usable readings
// of the given measurements with at least two of them usable (one when only
// one is given). Nothing without a measured one among them, or when no
// wavelength in first..last has that many usable readings.
std::optional<BandMaximum> DefaultCalibrationIndex(const SessionRecord& record, int m,
                                                   const std::vector<int>& measurements, int first, int last,
                                                   const SessionCompanion* companion = nullptr);

// One point of the calibration: a measured spectrum read at one wavelength.
struct CalibrationPoint {
    int measurement = 0;
    double concentration_molPerL = 0.0;
    double absorbance = 0.0;
    DetectorLimit limit = DetectorLimit::None;
    bool used = true; // in the fit; false by default for a marked point
    // A reading outside the scan was never seen: it has no absorbance to show
    // and cannot be put into the fit.
    bool scanned() const { return limit != DetectorLimit::OutsideScan; }
};

// The points of the given measurements of material m at grid index `index`,
// in the given order; measurements without a spectrum are skipped.
std::vector<CalibrationPoint> CalibrationPoints(const SessionRecord& record, int m,
                                                const std::vector<int>& measurements, int index,
                                                const SessionCompanion* companion = nullptr);

// Both lines through the used points (absorbance over concentration).
struct CalibrationFits {
    std::optional<LineFit> withIntercept;
    std::optional<LineFit> throughOrigin;
};
CalibrationFits FitCalibration(const std::vector<CalibrationPoint>& points);

// The unknown's reading judged as a calibration point would be, and against
// the points used: refused (no concentration is read back) when it was not
// scanned, saturated (at the stored cap, A ≥ 2.000) or forced to zero;
// flagged when otherwise marked or outside the absorbances of the used points.
struct UnknownCheck {
    DetectorLimit limit = DetectorLimit::None;
    bool saturated = false;
    bool extrapolated = false;
    bool refused() const {
        return saturated || limit == DetectorLimit::OutsideScan || limit == DetectorLimit::DarkReference;
    }
};
// `limit` is the reading's mark (DetectorLimit::None for a typed absorbance:
// only its value is judged then).
UnknownCheck CheckUnknown(DetectorLimit limit, double absorbance,
                          const std::vector<CalibrationPoint>& points);
// "Saturated" and "Outside the calibration range: extrapolated".
inline constexpr std::string_view kSaturatedText = "Saturated";
inline constexpr std::string_view kExtrapolatedText = "Outside the calibration range: extrapolated";

// The library's molar absorptivity of material m at a grid index, L mol^-1 cm^-1.
double LibraryAbsorptivity(int m, int index);
double LibraryAbsorptivity(int m, int index, SpectralEdition edition);

// The library's ε a fit is compared with: of the edition the spectra were
// measured with, as the session's companion records it, so that a later
// change of the installation's edition does not change how earlier work is
// judged. Spectra without a recorded edition, or of different editions, are
// compared with the edition in use, and the basis says so.
struct LibraryReference {
    enum class Basis { Measured, NotRecorded, Mixed };
    double absorptivity = 0.0; // L mol^-1 cm^-1
    SpectralEdition edition = SpectralEdition::Standard;
    Basis basis = Basis::NotRecorded;
};
// From the editions of the used points (of all points when none is used).
LibraryReference LibraryReferenceAt(const SessionRecord& record, const SessionCompanion& companion, int m,
                                    const std::vector<CalibrationPoint>& points, int index);
// (fitted − reference) / reference × 100; nothing for a zero reference.
std::optional<double> PercentDifference(double fitted, double reference);

} // namespace orvane
