// SPDX-License-Identifier: GPL-3.0-or-later
// The teaching instrument's effects and its scan.
#include "teaching_instrument.h"

#include "random.h"
#include "setting_value.h"
#include "text_safety.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

namespace orvane {

namespace {

// Models a spectrometer with stray light, a finite slit, an absorbing cuvette and photometric
// noise, and keeps the text records that say which instrument made a spectrum. ComputeTeachingScan
// turns lamps and absorbances into light, passes both beams through the slit, adds stray light and
// noise, and stores rounded, clamped readings. A sample scan is corrected only if a reference scan
// was made before it. The instrument in use, the student's choices and the note on the last sample
// scan are shared by the whole program; only the first is atomic. Records are written and read
// back in one exact spelling, so they can be compared as text.
std::atomic<InstrumentKind> g_instrumentInUse{InstrumentKind::Specified};
// What the last sample scan was made on.
RecordedInstrument g_sampleScan;

// Reflection at the four surfaces of the two windows: about 8 % of the light.
constexpr double kWindowLoss = 0.036;

// A logistic edge: one width below halfNm the material passes 1 / (1 + e), about 27 % of its best.
// widthNm is a divisor and must not be zero.
struct CutOff {
    double halfNm;  // where the cuvette passes half the light it passes at its best
    double widthNm; // the width of the edge
};
// Fused silica passes the whole grid; optical glass stops near 320 nm,
// plastic (between acrylic and polystyrene) near 300 nm.
constexpr CutOff cutOffOf(CuvetteMaterial material) {
    switch (material) {
    case CuvetteMaterial::Glass:
        return {320.0, 8.0};
    case CuvetteMaterial::Plastic:
        return {300.0, 6.0};
    case CuvetteMaterial::Quartz:
        break;
    }
    return {190.0, 3.0};
}

// Standard deviation of the detector's own noise; it is what remains when no light arrives.
constexpr double kDetectorNoiseLevels = 0.5;
// Stored readings as the specified instrument keeps them.
constexpr float kLowestReading = 0.0001f;
// The two limits are the same point on both scales: −log10 0.01 = 2.0. Change them together.
constexpr float kLowestStored = 0.01f;
constexpr float kHighestStored = 2.0f;
// Corrected readings may fall below zero by noise; this far and no further.
constexpr float kLowestCorrected = -0.5f;
// Lamp light below this is too weak to divide by, so ComputeTeachingScan then uses a divisor of 1.
constexpr double kLampsOff = 0.0001;

double wavelengthOf(int index) {
    return kGridFirstNm + 0.5 * index;
}

} // namespace

std::optional<InstrumentKind> ParseInstrumentKind(std::string_view text) {
    // Compares against InstrumentKindName, so the accepted words and the written words cannot
    // drift apart.
    for (auto kind : {InstrumentKind::Specified, InstrumentKind::Teaching})
        if (SettingIs(text, InstrumentKindName(kind)))
            return kind;
    return std::nullopt;
}

std::string_view InstrumentKindName(InstrumentKind kind) {
    return kind == InstrumentKind::Teaching ? "teaching" : "specified";
}

DisplayText InstrumentSettingProblem(std::string_view value, const std::string& file) {
    // An empty setting is no mistake: the default instrument simply stays in use.
    if (SettingWithoutBlanks(value).empty() || ParseInstrumentKind(value))
        return {};
    return {ORVANE_TEXT("CoreMessages",
                        "Instrument=%1 in %2 names no instrument, so the specified instrument "
                        "is in use. Set Instrument=specified or Instrument=teaching there."),
            {VisibleText(value), VisibleText(file)}};
}

std::string_view CuvetteMaterialName(CuvetteMaterial material) {
    switch (material) {
    case CuvetteMaterial::Glass:
        return "glass";
    case CuvetteMaterial::Plastic:
        return "plastic";
    case CuvetteMaterial::Quartz:
        break;
    }
    return "quartz";
}

std::optional<CuvetteMaterial> ParseCuvetteMaterial(std::string_view text) {
    for (auto material : {CuvetteMaterial::Quartz, CuvetteMaterial::Glass, CuvetteMaterial::Plastic})
        if (SettingIs(text, CuvetteMaterialName(material)))
            return material;
    return std::nullopt;
}

void UseInstrument(InstrumentKind kind) {
    g_instrumentInUse.store(kind);
}

InstrumentKind InstrumentInUse() {
    return g_instrumentInUse.load();
}

// One object for the whole program, built at the first call. Callers get a reference, so a change
// made through it is what the next caller sees.
TeachingSettings& TeachingChoices() {
    static TeachingSettings choices;
    return choices;
}

DisplayText InstrumentText(std::string_view record) {
    const std::optional<RecordedInstrument> recorded = ParseInstrumentRecord(record);
    if (!recorded)
        return {ORVANE_TEXT("CoreMessages", "instrument not recorded"), {}};
    if (recorded->kind == InstrumentKind::Specified)
        return {ORVANE_TEXT("CoreMessages", "specified instrument"), {}};
    const std::string bandwidth = std::to_string(recorded->settings.bandwidthNm);
    // The cuvette is part of each text and only the bandwidth is filled in. A material without its
    // own case here would be shown as quartz.
    switch (recorded->settings.cuvette) {
    case CuvetteMaterial::Glass:
        return {ORVANE_TEXT("CoreMessages", "teaching instrument, %1 nm bandwidth, glass cuvette"),
                {bandwidth}};
    case CuvetteMaterial::Plastic:
        return {ORVANE_TEXT("CoreMessages", "teaching instrument, %1 nm bandwidth, plastic cuvette"),
                {bandwidth}};
    case CuvetteMaterial::Quartz:
        break;
    }
    return {ORVANE_TEXT("CoreMessages", "teaching instrument, %1 nm bandwidth, quartz cuvette"), {bandwidth}};
}

// The specified instrument has no choices, so its settings are left out. ParseInstrumentRecord
// must be able to read whatever is written here.
std::string InstrumentRecordText(InstrumentKind kind, const TeachingSettings& settings) {
    if (kind == InstrumentKind::Specified)
        return std::string(InstrumentKindName(kind));
    return std::string(InstrumentKindName(kind)) + ' ' + std::to_string(settings.bandwidthNm) + ' ' +
           std::string(CuvetteMaterialName(settings.cuvette));
}

// Accepts only what InstrumentRecordText writes. "teaching 2 quartz" loses its first nine
// characters, then splits at the blank into "2" and "quartz"; "teaching 3 quartz" gives nullopt
// because 3 nm is not offered.
std::optional<RecordedInstrument> ParseInstrumentRecord(std::string_view text) {
    RecordedInstrument recorded;
    if (text == InstrumentKindName(InstrumentKind::Specified))
        return recorded;
    const std::string_view teaching = InstrumentKindName(InstrumentKind::Teaching);
    // The size test stands before the index, so text[teaching.size()] is never read past the end
    // of a bare "teaching".
    if (!text.starts_with(teaching) || text.size() < teaching.size() + 2 || text[teaching.size()] != ' ')
        return std::nullopt;
    text.remove_prefix(teaching.size() + 1);
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    const std::string_view bandwidth = text.substr(0, blank);
    // Compared as text, not as a number, so "02" or "+2" does not pass for 2.
    const auto offered = std::find_if(kTeachingBandwidths.begin(), kTeachingBandwidths.end(),
                                      [&](int nm) { return bandwidth == std::to_string(nm); });
    const std::optional<CuvetteMaterial> material = ParseCuvetteMaterial(text.substr(blank + 1));
    // ParseCuvetteMaterial is the reader for settings and may accept other spellings; the last
    // comparison insists on the exact one. The first two tests also guard the dereferences of
    // offered and material.
    if (offered == kTeachingBandwidths.end() || !material ||
        text.substr(blank + 1) != CuvetteMaterialName(*material))
        return std::nullopt;
    recorded.kind = InstrumentKind::Teaching;
    recorded.settings = {*offered, *material};
    return recorded;
}

// A missing or unreadable record counts as not measured on the teaching instrument, so false does
// not prove the specified one.
bool MeasuredOnTeachingInstrument(const SessionCompanion& companion, const SessionRecord& record, int m,
                                  int j) {
    const std::optional<std::string> instrument = SpectrumInstrument(companion, record, m, j);
    const std::optional<RecordedInstrument> recorded =
        instrument ? ParseInstrumentRecord(*instrument) : std::nullopt;
    return recorded && recorded->kind == InstrumentKind::Teaching;
}

std::vector<std::string> TeachingInstrumentsOf(const SessionCompanion& companion, const SessionRecord& record,
                                               int m) {
    std::vector<std::string> found;
    if (m < 1 || m > kMaterialCount)
        return found;
    for (int j = 1; j <= kMeasurementCount; ++j) {
        if (!MeasuredOnTeachingInstrument(companion, record, m, j))
            continue;
        // The dereference holds because the call above returned true for the same m and j, which
        // it does only when a record exists.
        const std::string instrument = *SpectrumInstrument(companion, record, m, j);
        if (std::find(found.begin(), found.end(), instrument) == found.end())
            found.push_back(instrument);
    }
    return found;
}

// Before the first NoteSampleScan the default entry applies, and this gives "specified".
std::string SampleScanInstrument() {
    return InstrumentRecordText(g_sampleScan.kind, g_sampleScan.settings);
}

void NoteSampleScan(InstrumentKind kind, const TeachingSettings& settings) {
    // The settings are copied, so choices changed after the scan do not alter what the scan is
    // recorded with.
    g_sampleScan = {kind, settings};
}

double StrayLightFraction(double nm) {
    const double ratio = 220.0 / nm;
    return 0.002 + 0.008 * ratio * ratio * ratio * ratio;
}

// Dividing by 1 + s makes a clear sample read exactly 0. With s = 0.01 a true absorbance of 2
// gives (0.01 + 0.01) / 1.01 = 0.0198, which reads as 1.70.
double ApparentAbsorbance(double trueAbsorbance, double strayFraction) {
    return -std::log10((std::pow(10.0, -trueAbsorbance) + strayFraction) / (1.0 + strayFraction));
}

// ApparentAbsorbance with the sample's own light gone: s = 0.01 gives about 2.00. Without stray
// light there is no limit and the result is infinite.
double StrayLightLimit(double strayFraction) {
    return -std::log10(strayFraction / (1.0 + strayFraction));
}

// Searches over the true absorbance but returns the apparent one, since callers compare it with
// readings. At 220 nm a true 0.56 reads 0.55, which is 2 % low. A bend below s / (1 + s) is
// exceeded even by the faintest sample, and the search then ends at its lower bound.
double StrayLightLinearLimit(double nm, double bend) {
    // The apparent absorbance falls ever further below the true one as A
    // grows: the bend is monotonic, so bisection finds where it reaches `bend`.
    const double s = StrayLightFraction(nm);
    double low = 0.001;
    double high = 6.0;
    // Sixty halvings shrink the bracket of about 6 below the precision of a double, so no test for
    // convergence is needed.
    for (int step = 0; step < 60; ++step) {
        const double middle = (low + high) / 2;
        if (ApparentAbsorbance(middle, s) >= (1.0 - bend) * middle)
            low = middle;
        else
            high = middle;
    }
    return ApparentAbsorbance(low, s);
}

// At the half point the edge alone adds log10 2 = 0.301, so empty glass at 320 nm has 0.337 with
// the window loss. Far above the edge only the window loss is left, and log1p keeps the tiny
// remainder accurate.
double CuvetteAbsorbance(CuvetteMaterial material, double nm) {
    const CutOff edge = cutOffOf(material);
    // Transmittance 1 / (1 + e^−(λ − λ½)/w) of the material, as absorbance.
    return kWindowLoss + std::log1p(std::exp(-(nm - edge.halfNm) / edge.widthNm)) / std::numbers::ln10;
}

// For 1 nm the weights come out as 0.4167, 0.25 and 0.0417, and 0.4167 + 2 × 0.25 + 2 × 0.0417 =
// 1. A bandwidth of 5 nm uses all the array's entries; a wider triangle would be cut off at its
// ends.
SlitWeights TriangularSlit(double bandwidthNm) {
    // The spectrum between grid points is taken as the straight line between
    // them, so grid point k carries the triangle weighted by its hat function
    // max(0, 1 − |u − k h| / h). Both are straight on every half-nanometre
    // step, their product a parabola there, which Simpson's rule integrates
    // exactly.
    constexpr double h = 0.5;
    // A triangle's full width at half height equals half its base. The lower bound keeps the slit
    // at least one grid step wide and the division below away from zero.
    const double halfBase = std::max(bandwidthNm, h);
    const auto triangle = [halfBase](double u) { return std::max(0.0, 1.0 - std::abs(u) / halfBase); };
    SlitWeights slit;
    double sum = 0.0;
    for (int k = 0; k <= kMaxSlitHalfPoints; ++k) {
        const double at = k * h;
        const auto hat = [at](double u) { return std::max(0.0, 1.0 - std::abs(u - at) / h); };
        double w = 0.0;
        for (const double from : {at - h, at}) {
            const double mid = from + h / 2;
            w += h / 6 *
                 (triangle(from) * hat(from) + 4 * triangle(mid) * hat(mid) +
                  triangle(from + h) * hat(from + h));
        }
        // The triangle has ended, and points further out would get nothing either. For 2 nm this
        // happens at k = 5, so halfPoints stays 4.
        if (w <= 0.0)
            break;
        slit.weight[static_cast<std::size_t>(k)] = w;
        slit.halfPoints = k;
        // Every weight but the centre one is used on both sides, so it counts twice in the sum.
        sum += k == 0 ? w : 2.0 * w;
    }
    for (double& w : slit.weight)
        w /= sum;
    return slit;
}

// out must not overlap values, because later points still read their earlier neighbours. The slit
// must come from TriangularSlit: a default one has only zero weights and would give 0 / 0.
void ConvolveWithSlit(std::span<const double> values, std::span<double> out, const SlitWeights& slit) {
    const int n = static_cast<int>(std::min(values.size(), out.size()));
    for (int i = 0; i < n; ++i) {
        double sum = 0.0;
        double weights = 0.0;
        for (int k = -slit.halfPoints; k <= slit.halfPoints; ++k) {
            const int j = i + k;
            if (j < 0 || j >= n)
                continue;
            const double w = slit.weight[static_cast<std::size_t>(std::abs(k))];
            sum += w * values[static_cast<std::size_t>(j)];
            weights += w;
        }
        // Dividing by the weights really used keeps a flat spectrum flat at the ends. At the first
        // point a 1 nm slit uses only 0.7083 of its weight.
        out[static_cast<std::size_t>(i)] = sum / weights;
    }
}

double FullScalePhotoelectrons(ScanSpeed speed) {
    return 250000.0 * DetectorLevels(speed) / 1024.0;
}

// The variances add, not the deviations. For 1024 levels at full scale the shot part is 1024 ×
// 1024 / 250000 = 4.19, and with 0.25 from the detector the spread is √4.44 = 2.1 levels.
double PhotometricNoiseLevels(double expectedLevels, ScanSpeed speed) {
    const double levels = DetectorLevels(speed);
    // N = expected / levels × full-scale photoelectrons; its noise √N in levels.
    const double shot = std::max(expectedLevels, 0.0) * levels / FullScalePhotoelectrons(speed);
    return std::sqrt(shot + kDetectorNoiseLevels * kDetectorNoiseLevels);
}

// The Box–Muller transform. The draws are separate statements because their order inside one
// expression would be unspecified; 1 − u1 turns a draw of 0 into log 1 instead of log 0.
double GaussianDeviate() {
    const double u1 = RandomUniform();
    const double u2 = RandomUniform();
    return std::sqrt(-2.0 * std::log(1.0 - u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

void ComputeTeachingScan(MeasurementState& state, GridSpan ultravioletLamp, GridSpan visibleLamp,
                         bool ultravioletOn, bool visibleOn, ScanSpeed speed,
                         const TeachingSettings& settings) {
    // The light the cuvette passes and the lamp light, each through the slit.
    std::array<double, kGridPoints> passed{};
    std::array<double, kGridPoints> lamp{};
    for (int i = 0; i < kGridPoints; ++i) {
        double e = 0.0;
        if (ultravioletOn)
            e += ultravioletLamp[static_cast<std::size_t>(i)];
        if (visibleOn)
            e += visibleLamp[static_cast<std::size_t>(i)];
        // Absorbances add where transmittances multiply, so the empty cuvette's share is simply
        // added to the array's.
        const double cuvette = state.CuvetteAbsorbance[static_cast<std::size_t>(i)] +
                               CuvetteAbsorbance(settings.cuvette, wavelengthOf(i));
        lamp[static_cast<std::size_t>(i)] = e;
        passed[static_cast<std::size_t>(i)] = e * std::pow(10.0, -cuvette);
    }
    // The slit averages light, not absorbance: transmittances of 1 and 0.1 in equal parts average
    // to 0.55, an absorbance of 0.26 and not 0.5.
    const SlitWeights slit = TriangularSlit(settings.bandwidthNm);
    std::array<double, kGridPoints> seenPassed{};
    std::array<double, kGridPoints> seenLamp{};
    ConvolveWithSlit(passed, seenPassed, slit);
    ConvolveWithSlit(lamp, seenLamp, slit);

    // Without a reference scan a sample is stored uncorrected, under the narrower limits.
    const bool corrected = state.SampleLoaded && state.ReferenceMeasured;
    // A scan without a sample overwrites the reference; one with a sample writes elsewhere, so the
    // baseline read in the loop stays intact.
    GridArray& outA = state.SampleLoaded ? state.SampleAbsorbance : state.ReferenceAbsorbance;
    GridArray& outT = state.SampleLoaded ? state.SampleTransmittance : state.ReferenceTransmittance;
    const double levels = DetectorLevels(speed);
    for (int i = 0; i < kGridPoints; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const double stray = StrayLightFraction(wavelengthOf(i));
        // The detector sees the light through the sample and the stray light
        // beside it; an empty beam would give the lamp and the stray light.
        const double signal = seenPassed[at] + stray * seenLamp[at];
        const double expected = levels * signal / DetectorFullScale;
        const double noisy = expected + PhotometricNoiseLevels(expected, speed) * GaussianDeviate();
        // Noise is added before rounding, as a detector would count it, and near darkness the
        // count can be negative.
        const std::int32_t counts = RoundHalfEven(static_cast<float>(noisy));
        const double measured = counts * static_cast<double>(DetectorFullScale) / levels;
        // The same 1 + s as in ApparentAbsorbance: a clear beam gives a ratio of 1, apart from
        // noise and rounding.
        double emptyBeam = seenLamp[at] * (1.0 + stray);
        if (seenLamp[at] < kLampsOff)
            emptyBeam = 1.0;
        // The floor keeps the logarithm finite when noise leaves nothing or less than nothing; the
        // raw absorbance is then at most 4.
        const float raw = std::max(static_cast<float>(measured / emptyBeam), kLowestReading);
        float t = raw;
        float a = -std::log10(raw);
        if (!corrected) {
            t = std::clamp(t, kLowestStored, 1.0f);
            a = std::clamp(a, 0.0f, kHighestStored);
        } else {
            // Against the baseline without holding the result at zero: a dark
            // baseline gives the noise it has, not a flat line.
            a = std::clamp(a - state.ReferenceAbsorbance[at], kLowestCorrected, kHighestStored);
            // Taken from the clamped absorbance so that the two stored values agree. It may exceed
            // 1: −0.5 gives 3.16.
            t = std::pow(10.0f, -a);
        }
        outT[at] = t;
        outA[at] = a;
    }
}

} // namespace orvane
