// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration.h"

#include "instrument.h"
#include "spectral_library.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

bool validMaterial(int m) {
    return m >= 1 && m <= kMaterialCount;
}
bool validMeasurement(int j) {
    return j >= 1 && j <= kMeasurementCount;
}
bool validIndex(int index) {
    return index >= 0 && index < kGridPoints;
}

// Grid indexes the stored scan of (m, j) covers.
std::pair<int, int> scannedIndexes(const SessionRecord& record, int m, int j) {
    const int start = std::clamp(record.ScanStart[m][j], kGridFirstNm, kGridLastNm);
    const int end = std::clamp(record.ScanEnd[m][j], kGridFirstNm, kGridLastNm);
    return {IndexOfWholeWavelength(start), IndexOfWholeWavelength(end)};
}

} // namespace

std::vector<int> MaterialsWithSpectra(const SessionRecord& record) {
    std::vector<int> materials;
    for (int m = 1; m <= kMaterialCount; ++m)
        if (!MeasuredSpectra(record, m).empty())
            materials.push_back(m);
    return materials;
}

std::vector<int> MeasuredSpectra(const SessionRecord& record, int m) {
    std::vector<int> measured;
    if (!validMaterial(m))
        return measured;
    for (int j = 1; j <= kMeasurementCount; ++j)
        if (record.SpectrumMeasured[m][j])
            measured.push_back(j);
    return measured;
}

double SampleConcentration(const SessionRecord& record, int m, int j) {
    return MolarConcentration(record, m, j);
}

int PeakIndex(const GridArray& series, int first, int last) {
    first = std::clamp(first, 0, kGridPoints - 1);
    last = std::clamp(last, 0, kGridPoints - 1);
    int best = first;
    for (int g = first; g <= last; ++g)
        if (series[static_cast<std::size_t>(g)] > series[static_cast<std::size_t>(best)])
            best = g;
    return best;
}

std::optional<int> DefaultCalibrationIndex(const SessionRecord& record, int m,
                                           const std::vector<int>& measurements, int first, int last) {
    if (!validMaterial(m))
        return std::nullopt;
    int strongest = 0;
    double strongestConcentration = 0.0;
    for (int j : measurements) {
        if (!validMeasurement(j) || !record.SpectrumMeasured[m][j])
            continue;
        const double c = SampleConcentration(record, m, j);
        if (strongest == 0 || c > strongestConcentration) {
            strongest = j;
            strongestConcentration = c;
        }
    }
    if (strongest == 0)
        return std::nullopt;
    const auto [scanFirst, scanLast] = scannedIndexes(record, m, strongest);
    const int from = std::max({first, scanFirst, 0});
    const int to = std::min({last, scanLast, kGridPoints - 1});
    if (from > to)
        return std::nullopt;
    return PeakIndex(record.AbsorbanceSpectrum[m][strongest], from, to);
}

double EstimatedCounts(double absorbance, Solvent solvent, int index, ScanSpeed speed) {
    if (!validIndex(index))
        return 0.0;
    const double lamps = static_cast<double>(UltravioletLampIntensity(index)) + VisibleLampIntensity(index);
    const double cuvette = absorbance + static_cast<double>(SolventAbsorbance(solvent, index));
    return DetectorLevels(speed) * lamps * std::pow(10.0, -cuvette) / static_cast<double>(DetectorFullScale);
}

DetectorLimit DetectorLimitAt(const SessionRecord& record, int m, int j, int index) {
    if (!validMaterial(m) || !validMeasurement(j) || !validIndex(index))
        return DetectorLimit::OutsideScan;
    const auto [scanFirst, scanLast] = scannedIndexes(record, m, j);
    if (index < scanFirst || index > scanLast)
        return DetectorLimit::OutsideScan;
    const double a = record.AbsorbanceSpectrum[m][j][static_cast<std::size_t>(index)];
    if (!std::isfinite(a) || a > kHighAbsorbanceLimit)
        return DetectorLimit::HighAbsorbance;
    if (EstimatedCounts(a, Material(m).Solvent, index, ScanSpeedFromCode(record.ScanSpeed[m][j])) <
        kNoiseFloorCounts)
        return DetectorLimit::NoiseFloor;
    return DetectorLimit::None;
}

std::string_view DetectorLimitText(DetectorLimit limit) {
    switch (limit) {
    case DetectorLimit::None:
        return "";
    case DetectorLimit::OutsideScan:
        return "Not scanned here";
    case DetectorLimit::HighAbsorbance:
        return "Absorbance above 1.5";
    case DetectorLimit::NoiseFloor:
        return "Near the noise floor";
    }
    return "";
}

std::vector<CalibrationPoint> CalibrationPoints(const SessionRecord& record, int m,
                                                const std::vector<int>& measurements, int index) {
    std::vector<CalibrationPoint> points;
    if (!validMaterial(m) || !validIndex(index))
        return points;
    for (int j : measurements) {
        if (!validMeasurement(j) || !record.SpectrumMeasured[m][j])
            continue;
        CalibrationPoint p;
        p.measurement = j;
        p.concentration_molPerL = SampleConcentration(record, m, j);
        p.absorbance = record.AbsorbanceSpectrum[m][j][static_cast<std::size_t>(index)];
        p.limit = DetectorLimitAt(record, m, j, index);
        p.used = p.limit == DetectorLimit::None;
        points.push_back(p);
    }
    return points;
}

CalibrationFits FitCalibration(const std::vector<CalibrationPoint>& points) {
    std::vector<double> x;
    std::vector<double> y;
    for (const CalibrationPoint& p : points)
        if (p.used) {
            x.push_back(p.concentration_molPerL);
            y.push_back(p.absorbance);
        }
    return {FitLine(x, y, false), FitLine(x, y, true)};
}

double LibraryAbsorptivity(int m, int index) {
    if (!validMaterial(m) || !validIndex(index))
        return 0.0;
    return MolarAbsorptivity(Material(m).Number, index);
}

std::optional<double> PercentDifference(double fitted, double reference) {
    if (reference == 0.0 || !std::isfinite(reference) || !std::isfinite(fitted))
        return std::nullopt;
    return (fitted - reference) / reference * 100.0;
}

} // namespace orvane
