// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration.h"

#include "instrument.h"
#include "spectral_library.h"
#include "teaching_instrument.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane {
namespace {

// Turns the measured spectra of one material into a calibration: it marks readings near a detector
// limit, finds the wavelength where usable absorbance rises fastest with concentration, and fits
// lines through the unmarked points. CalibrationPoints takes each reading's mark from
// DetectorLimitAt and sets used from it. FitCalibration, CheckUnknown and LibraryReferenceAt then
// work from that list, so a caller can change used in between. BandMaximumIndex applies the same
// marks across a range of wavelengths. Materials and measurements count from 1, grid indexes from
// 0.
bool validMaterial(int m) {
    return m >= 1 && m <= kMaterialCount;
}
bool validMeasurement(int j) {
    return j >= 1 && j <= kMeasurementCount;
}
bool validIndex(int index) {
    return index >= 0 && index < kGridPoints;
}

// The standard deviation of one reading in detector counts: the ±1 count noise
// (−1, −½, 0, +½, +1 with chances ⅛, ⅛, ½, ⅛, ⅛) and the rounding to whole counts.
constexpr double kCountNoise = 0.63;

// Grid indexes the stored scan of (m, j) covers.
std::pair<int, int> scannedIndexes(const SessionRecord& record, int m, int j) {
    // Both ends are clamped because the record's limits become array bounds later. A scan stored
    // with its start above its end gives a reversed range, which contains no index, so its
    // readings all count as not scanned.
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
    // Clamping only keeps the array accesses in range; it does not swap reversed ends. With last
    // below first the loop does not run and the clamped first is returned. A NaN later in the
    // range never wins the comparison, but a NaN at first is never beaten either.
    first = std::clamp(first, 0, kGridPoints - 1);
    last = std::clamp(last, 0, kGridPoints - 1);
    int best = first;
    for (int g = first; g <= last; ++g)
        if (series[static_cast<std::size_t>(g)] > series[static_cast<std::size_t>(best)])
            best = g;
    return best;
}

double EstimatedCounts(double absorbance, Solvent solvent, int index, ScanSpeed speed) {
    return EstimatedCounts(absorbance, solvent, index, speed, true, true);
}

double EstimatedCounts(double absorbance, Solvent solvent, int index, ScanSpeed speed, bool ultravioletOn,
                       bool visibleOn) {
    if (!validIndex(index))
        return 0.0;
    double lamps = 0.0;
    if (ultravioletOn)
        lamps += static_cast<double>(UltravioletLampIntensity(index));
    if (visibleOn)
        lamps += static_cast<double>(VisibleLampIntensity(index));
    // The stored absorbance is relative to the solvent, while the detector sees light weakened by
    // both, so the two add up in the exponent. A reading of 1.0 in a solvent absorbing 0.3 lets
    // 10^-1.3, about 5 % of the light, through.
    const double cuvette = absorbance + static_cast<double>(SolventAbsorbance(solvent, index));
    return DetectorLevels(speed) * lamps * std::pow(10.0, -cuvette) / static_cast<double>(DetectorFullScale);
}

bool ForcedZeroReading(const SessionRecord& record, int m, int j, int index) {
    if (!validMaterial(m) || !validMeasurement(j) || !validIndex(index))
        return false;
    const auto k = static_cast<std::size_t>(index);
    // Both conditions are needed: an exact 0 where the solvent is clear is an ordinary reading of
    // a sample that does not absorb. The comparison is exact on purpose of the rule, so a tiny
    // nonzero value is not taken for a forced zero.
    return record.AbsorbanceSpectrum[m][j][k] == 0.0f &&
           static_cast<double>(SolventAbsorbance(Material(m).Solvent, index)) > kHighAbsorbanceLimit;
}

double ReadingScatter(const GridArray& spectrum, int index, int first, int last, const float* shape) {
    // One point more than the window is taken on each side because a second difference needs both
    // neighbours. Away from the edges this is 19 readings, giving 17 differences centred on index
    // − 8 to index + 8.
    const int from = std::max({first, index - kScatterWindow - 1, 0});
    const int to = std::min({last, index + kScatterWindow + 1, kGridPoints - 1});
    // A span of n steps has n − 1 inner points, so 6 steps are the least that can give the five
    // differences required below.
    if (to - from < 6)
        return std::numeric_limits<double>::quiet_NaN();
    // The readings less the best multiple of the expected shape over the window.
    double scale = 0.0;
    if (shape) {
        double sumAs = 0.0;
        double sumSs = 0.0;
        for (int i = from; i <= to; ++i) {
            const double a = spectrum[static_cast<std::size_t>(i)];
            if (std::isfinite(a)) {
                // These sums give the least-squares factor Σ a s ÷ Σ s². The shape is indexed by
                // grid index like the spectrum, so it must cover the whole grid. Where the shape
                // is zero throughout the window the factor stays 0 and the raw readings are used.
                sumAs += a * shape[i];
                sumSs += static_cast<double>(shape[i]) * shape[i];
            }
        }
        scale = sumSs > 0.0 ? sumAs / sumSs : 0.0;
    }
    const auto at = [&](int g) {
        return static_cast<double>(spectrum[static_cast<std::size_t>(g)]) - (shape ? scale * shape[g] : 0.0);
    };
    std::vector<double> differences;
    for (int i = from + 1; i < to; ++i) {
        // A straight slope cancels out here, so only curvature and noise remain. For independent
        // noise of variance σ² the difference has variance σ² (1 + ¼ + ¼) = 1.5 σ², hence the √1.5
        // at the end.
        const double d = at(i) - (at(i - 1) + at(i + 1)) / 2.0;
        // One reading that is not finite spoils the difference at its own place and at both
        // neighbours, so the count has to be checked again after the loop.
        if (std::isfinite(d))
            differences.push_back(std::abs(d));
    }
    if (differences.size() < 5)
        return std::numeric_limits<double>::quiet_NaN();
    const auto middle = differences.begin() + static_cast<std::ptrdiff_t>(differences.size() / 2);
    // Only the middle element has to be in its sorted place, so a full sort is not needed. With an
    // even count this takes the upper of the two middle values.
    std::nth_element(differences.begin(), middle, differences.end());
    // For normal noise the median of |d| is 0.6745 standard deviations. A median of 0.0165 gives
    // 0.0165 ÷ 0.6745 ÷ 1.225, about 0.020 absorbance units.
    return *middle / 0.6745 / std::sqrt(1.5);
}

double CountsFromScatter(double scatter) {
    // Written as a negation so that NaN, which ReadingScatter returns when it has too few
    // differences, also lands here. Infinite counts mean no evidence of weak light, so
    // detectorLimit does not report a lamp that was off.
    if (!(scatter > 0.0))
        return std::numeric_limits<double>::infinity();
    // The product of the constants is about 0.274, so a scatter of 0.020 stands for about 14
    // counts and one of 0.0274 for about 10, the noise floor.
    return std::log10(std::exp(1.0)) * kCountNoise / scatter;
}

namespace {
// Whether the companion records spectrum j of material m as measured on the teaching instrument.
bool onTeachingInstrument(const SessionCompanion* companion, const SessionRecord& record, int m, int j) {
    return companion && MeasuredOnTeachingInstrument(*companion, record, m, j);
}
// Below the teaching instrument's limit everywhere on the grid (0.29 at 200 nm).
constexpr double kLowestStrayLightLimit = 0.25;
} // namespace

// DetectorLimitAt with the instrument already looked up (a companion lookup
// checksums the spectrum: once per spectrum, not once per reading).
DetectorLimit detectorLimit(const SessionRecord& record, int m, int j, int index, bool teaching);

DetectorLimit DetectorLimitAt(const SessionRecord& record, int m, int j, int index,
                              const SessionCompanion* companion) {
    // The companion lookup is repeated on each call. Loops over many indexes of one spectrum
    // should look it up once and call detectorLimit, as BandMaximumIndex does.
    return detectorLimit(record, m, j, index, onTeachingInstrument(companion, record, m, j));
}

// The first test that applies decides the mark, so the order matters where several apply. The
// range checks come first because the later steps index the record's arrays with these values.
DetectorLimit detectorLimit(const SessionRecord& record, int m, int j, int index, bool teaching) {
    if (!validMaterial(m) || !validMeasurement(j) || !validIndex(index))
        return DetectorLimit::OutsideScan;
    const auto [scanFirst, scanLast] = scannedIndexes(record, m, j);
    if (index < scanFirst || index > scanLast)
        return DetectorLimit::OutsideScan;
    const GridArray& spectrum = record.AbsorbanceSpectrum[m][j];
    const double a = spectrum[static_cast<std::size_t>(index)];
    // The limit itself still passes: 1.5 is not marked here, anything above it is, and so are NaN
    // and infinity.
    if (!std::isfinite(a) || a > kHighAbsorbanceLimit)
        return DetectorLimit::HighAbsorbance;
    // The teaching instrument's stray light bends the line below 1.5 where the lamps are weak.
    if (teaching && a > kLowestStrayLightLimit && a > StrayLightLinearLimit(kGridFirstNm + 0.5 * index))
        return DetectorLimit::StrayLight;
    // This must come before the noise floor test. A dark solvent also lowers the estimated counts,
    // and the reading would then be marked NoiseFloor, which CheckUnknown merely flags, whereas
    // DarkReference makes it refuse the reading.
    if (ForcedZeroReading(record, m, j, index))
        return DetectorLimit::DarkReference;
    const Solvent solvent = Material(m).Solvent;
    const ScanSpeed speed = ScanSpeedFromCode(record.ScanSpeed[m][j]);
    if (EstimatedCounts(a, solvent, index, speed) < kNoiseFloorCounts)
        return DetectorLimit::NoiseFloor;
    // The session keeps no lamp switches: a lamp that was off shows in the
    // readings, which scatter as few counts do where the other lamp alone
    // gives too little light.
    const bool oneLampTooWeak = EstimatedCounts(a, solvent, index, speed, true, false) < kNoiseFloorCounts ||
                                EstimatedCounts(a, solvent, index, speed, false, true) < kNoiseFloorCounts;
    // Scatter that both lamps would explain (within a factor of three of their
    // counts) is no sign of one.
    if (oneLampTooWeak) {
        // The material's library row serves as the band shape, so the curvature of a sharp band is
        // removed before the remaining scatter is read as counts.
        const double counts = CountsFromScatter(
            ReadingScatter(spectrum, index, scanFirst, scanLast, MolarAbsorptivityRow(Material(m).Number)));
        // Both conditions must hold. If both lamps would give 24 counts, a scatter worth 9 counts
        // is not marked, since 27 is not below 24, but one worth 7 is, since 21 is.
        if (counts < kNoiseFloorCounts && counts * 3.0 < EstimatedCounts(a, solvent, index, speed))
            return DetectorLimit::LampOff;
    }
    return DetectorLimit::None;
}

// These texts also fill the Note column of the exported calibration table, so a change of wording
// here shows up there.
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
    case DetectorLimit::DarkReference:
        return "Reference too dark here";
    case DetectorLimit::LampOff:
        return "Too little light: a lamp was off";
    case DetectorLimit::StrayLight:
        return "Bent by stray light here";
    }
    return "";
}

std::optional<BandMaximum> BandMaximumIndex(const SessionRecord& record, int m,
                                            const std::vector<int>& measurements, int first, int last,
                                            int minimumPoints, const SessionCompanion* companion) {
    if (!validMaterial(m))
        return std::nullopt;
    std::vector<int> measured;
    std::vector<bool> teaching;
    for (int j : measurements)
        if (validMeasurement(j) && record.SpectrumMeasured[m][j]) {
            measured.push_back(j);
            // Kept in step with measured, entry for entry, so that the checksumming lookup runs
            // once per spectrum and not at every grid index below.
            teaching.push_back(onTeachingInstrument(companion, record, m, j));
        }
    first = std::max(first, 0);
    last = std::min(last, kGridPoints - 1);
    if (measured.empty() || first > last)
        return std::nullopt;
    minimumPoints = std::max(minimumPoints, 1);

    // The slope through the origin of the usable readings at each index; NaN
    // where too few are usable.
    const double none = std::numeric_limits<double>::quiet_NaN();
    // Entry 0 belongs to grid index first, so each access below subtracts first. Starting from NaN
    // makes an index without enough usable readings fail the maximum test by itself.
    std::vector<double> slope(static_cast<std::size_t>(last - first + 1), none);
    std::vector<int> usable(slope.size(), 0);
    for (int g = first; g <= last; ++g) {
        double sumAc = 0.0;
        double sumCc = 0.0;
        int count = 0;
        for (std::size_t n = 0; n < measured.size(); ++n) {
            const int j = measured[n];
            if (detectorLimit(record, m, j, g, teaching[n]) != DetectorLimit::None)
                continue;
            const double c = SampleConcentration(record, m, j);
            // With A = 0.2 at 1e-5 mol/L and 0.4 at 2e-5 mol/L the sums are 1e-5 and 5e-10, and
            // the slope is 20000 L mol^-1 cm^-1.
            sumAc += static_cast<double>(record.AbsorbanceSpectrum[m][j][static_cast<std::size_t>(g)]) * c;
            sumCc += c * c;
            ++count;
        }
        const auto at = static_cast<std::size_t>(g - first);
        usable[at] = count;
        // Usable readings whose concentrations are all zero leave sumCc at 0; the slope then stays
        // NaN instead of coming from a division by zero.
        if (count >= minimumPoints && sumCc > 0.0)
            slope[at] = sumAc / sumCc;
    }

    // A maximum counts only where every index within ±kBandWindow is usable
    // and lower: a rise into readings that cannot be used (a band capped at
    // the detector's limit) hides the band's top.
    std::optional<BandMaximum> best;
    double bestSlope = 0.0;
    for (int g = first; g <= last; ++g) {
        const double here = slope[static_cast<std::size_t>(g - first)];
        // The first top found is accepted whatever its sign, since bestSlope means nothing until
        // best is set. After that only a strictly steeper one replaces it, which keeps the lower
        // index on a tie.
        if (std::isnan(here) || (best && !(here > bestSlope)))
            continue;
        bool top = true;
        // The window is cut at first and last, so an index at the edge of the range can be the
        // maximum even if the slope goes on rising outside it.
        for (int h = std::max(first, g - kBandWindow); h <= std::min(last, g + kBandWindow) && top; ++h) {
            const double there = slope[static_cast<std::size_t>(h - first)];
            top = !std::isnan(there) && there <= here;
        }
        if (top) {
            best = BandMaximum{g, usable[static_cast<std::size_t>(g - first)],
                               static_cast<int>(measured.size())};
            bestSlope = here;
        }
    }
    return best;
}

std::optional<BandMaximum> DefaultCalibrationIndex(const SessionRecord& record, int m,
                                                   const std::vector<int>& measurements, int first, int last,
                                                   const SessionCompanion* companion) {
    int measured = 0;
    for (int j : measurements)
        if (validMaterial(m) && validMeasurement(j) && record.SpectrumMeasured[m][j])
            ++measured;
    // One measured spectrum asks for one usable reading, two or more ask for two. With none the
    // minimum is 0, which BandMaximumIndex raises to 1, but it returns nothing anyway because it
    // finds no measured spectrum.
    return BandMaximumIndex(record, m, measurements, first, last, std::min(measured, 2), companion);
}

std::vector<CalibrationPoint> CalibrationPoints(const SessionRecord& record, int m,
                                                const std::vector<int>& measurements, int index,
                                                const SessionCompanion* companion) {
    std::vector<CalibrationPoint> points;
    if (!validMaterial(m) || !validIndex(index))
        return points;
    for (int j : measurements) {
        if (!validMeasurement(j) || !record.SpectrumMeasured[m][j])
            continue;
        CalibrationPoint p;
        p.measurement = j;
        p.concentration_molPerL = SampleConcentration(record, m, j);
        // The mark has to be set before the absorbance, because scanned() reads it.
        p.limit = DetectorLimitAt(record, m, j, index, companion);
        // What lies outside the scan was never read: no value to show or fit.
        p.absorbance = p.scanned() ? record.AbsorbanceSpectrum[m][j][static_cast<std::size_t>(index)]
                                   : std::numeric_limits<double>::quiet_NaN();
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
    // Both fits get the same points in the same order; the last argument selects the line through
    // the origin. The calibration table pairs residuals with used points by position, so this
    // order must stay that of points.
    return {FitLine(x, y, false), FitLine(x, y, true)};
}

double LibraryAbsorptivity(int m, int index) {
    if (!validMaterial(m) || !validIndex(index))
        return 0.0;
    return MolarAbsorptivity(Material(m).Number, index);
}

UnknownCheck CheckUnknown(DetectorLimit limit, double absorbance,
                          const std::vector<CalibrationPoint>& points) {
    UnknownCheck check;
    check.limit = limit;
    // An unscanned reading has no value to judge, so the other flags stay false; the limit alone
    // makes refused() true.
    if (limit == DetectorLimit::OutsideScan)
        return check;
    // The stored cap, as the table shows it to four decimals.
    if (!std::isfinite(absorbance) || absorbance >= kSaturatedAbsorbance - 0.00005) {
        // Values from 1.99995 up, which four decimals would show as 2.0000, end here together with
        // NaN and infinity. The range check is skipped, as no concentration is read back.
        check.saturated = true;
        return check;
    }
    // This catches a typed absorbance, which arrives without a mark: 1.7 becomes HighAbsorbance
    // here. A mark already given by the detector checks is kept.
    if (check.limit == DetectorLimit::None && absorbance > kHighAbsorbanceLimit)
        check.limit = DetectorLimit::HighAbsorbance;
    double lowest = 0.0;
    double highest = 0.0;
    bool any = false;
    for (const CalibrationPoint& p : points) {
        if (!p.used)
            continue;
        // The first used point replaces the starting zeros; otherwise the lowest value could not
        // rise above 0 and a reading below the used points would pass as inside.
        lowest = any ? std::min(lowest, p.absorbance) : p.absorbance;
        highest = any ? std::max(highest, p.absorbance) : p.absorbance;
        any = true;
    }
    // The ends belong to the range: with used points from 0.2 to 0.9, a reading of 0.9 is inside
    // and 0.95 is extrapolated. Without used points there is no range, and the flag stays false.
    check.extrapolated = any && (absorbance < lowest || absorbance > highest);
    return check;
}

double LibraryAbsorptivity(int m, int index, SpectralEdition edition) {
    if (!validMaterial(m) || !validIndex(index))
        return 0.0;
    // The row is indexed directly, so the checks above are what keeps this access within the grid.
    return MolarAbsorptivityRow(Material(m).Number, edition)[index];
}

LibraryReference LibraryReferenceAt(const SessionRecord& record, const SessionCompanion& companion, int m,
                                    const std::vector<CalibrationPoint>& points, int index) {
    LibraryReference reference;
    reference.edition = SpectralEditionInUse();
    // Points left out of the fit do not influence the edition as long as one point is used; with
    // none used, all points are consulted.
    const bool anyUsed = std::any_of(points.begin(), points.end(), [](const auto& p) { return p.used; });
    std::vector<std::string> editions; // distinct; "" where not recorded
    for (const CalibrationPoint& p : points) {
        if (anyUsed && !p.used)
            continue;
        // A spectrum without a recorded edition counts as an entry of its own, so one recorded and
        // one unrecorded spectrum together give Mixed.
        const std::string edition = SpectrumEdition(companion, record, m, p.measurement).value_or("");
        if (std::find(editions.begin(), editions.end(), edition) == editions.end())
            editions.push_back(edition);
    }
    if (editions.size() > 1) {
        reference.basis = LibraryReference::Basis::Mixed;
    } else if (editions.size() == 1) {
        // An edition text that cannot be parsed is treated like a missing one: the basis stays
        // NotRecorded and the edition in use is kept.
        if (const auto measured = ParseSpectralEdition(editions.front())) {
            reference.basis = LibraryReference::Basis::Measured;
            reference.edition = *measured;
        }
    }
    reference.absorptivity = LibraryAbsorptivity(m, index, reference.edition);
    return reference;
}

std::optional<double> PercentDifference(double fitted, double reference) {
    // Besides the division by zero this keeps NaN and infinity out of the result. A fitted 10500
    // against a reference of 10000 gives 5.
    if (reference == 0.0 || !std::isfinite(reference) || !std::isfinite(fitted))
        return std::nullopt;
    return (fitted - reference) / reference * 100.0;
}

} // namespace orvane
