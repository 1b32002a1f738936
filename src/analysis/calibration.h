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
#include "session_record.h"

#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

// Absorbance above which the detector sees too little light for a linear reading.
inline constexpr double kHighAbsorbanceLimit = 1.5;
// Detector counts (at the stored scan speed, both lamps) below which a reading
// sits within a few counts of the ±1 count noise floor.
inline constexpr double kNoiseFloorCounts = 10.0;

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

// The default calibration wavelength: the absorbance maximum, within the grid
// range first..last and the spectrum's own scan, of the most concentrated of
// the given measurements (the lower number on a tie). Nothing without a
// measured one among them or when the ranges do not meet.
std::optional<int> DefaultCalibrationIndex(const SessionRecord& record, int m,
                                           const std::vector<int>& measurements, int first, int last);

// Why a reading is left out of the fit by default.
enum class DetectorLimit { None, OutsideScan, HighAbsorbance, NoiseFloor };
DetectorLimit DetectorLimitAt(const SessionRecord& record, int m, int j, int index);
// "", "Not scanned here", "Absorbance above 1.5", "Near the noise floor".
std::string_view DetectorLimitText(DetectorLimit limit);
// The detector counts a reading of absorbance `absorbance` (against the
// solvent) got at grid index `index`: levels × lamps × 10^−(A + A_solvent) ÷ full scale.
double EstimatedCounts(double absorbance, Solvent solvent, int index, ScanSpeed speed);

// One point of the calibration: a measured spectrum read at one wavelength.
struct CalibrationPoint {
    int measurement = 0;
    double concentration_molPerL = 0.0;
    double absorbance = 0.0;
    DetectorLimit limit = DetectorLimit::None;
    bool used = true; // in the fit; false by default for a marked point
};

// The points of the given measurements of material m at grid index `index`,
// in the given order; measurements without a spectrum are skipped.
std::vector<CalibrationPoint> CalibrationPoints(const SessionRecord& record, int m,
                                                const std::vector<int>& measurements, int index);

// Both lines through the used points (absorbance over concentration).
struct CalibrationFits {
    std::optional<LineFit> withIntercept;
    std::optional<LineFit> throughOrigin;
};
CalibrationFits FitCalibration(const std::vector<CalibrationPoint>& points);

// The library's molar absorptivity of material m at a grid index, L mol^-1 cm^-1.
double LibraryAbsorptivity(int m, int index);
// (fitted − reference) / reference × 100; nothing for a zero reference.
std::optional<double> PercentDifference(double fitted, double reference);

} // namespace orvane
