// SPDX-License-Identifier: GPL-3.0-or-later
// The spectrometer model: cuvette loading, the scan with detector quantisation
// and noise, the correction against the baseline, and the stored spectra.
#include "instrument.h"

#include "random.h"
#include "session_file.h"
#include "spectral_library.h"
#include "teaching_instrument.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane {

// Builds the absorbance of whatever cuvette is in the beam, passes it through a simulated detector
// and keeps the resulting spectra. The load functions fill the cuvette arrays and set
// SampleLoaded, and that one flag then decides whether a scan or a clear works on the sample
// arrays or the reference arrays. A reference has to be scanned and accepted before a sample scan
// is corrected against it. Finished sample spectra are copied into the session record, and viewing
// one copies it back into the same state. The two range variables here seed every reset.
std::int32_t LastScanStart = 200;
std::int32_t LastScanEnd = 800;

namespace {

// Finer levels are paired with a slower reveal. Over 200 to 800 nm Fast needs 24 ticks (2.4 s) and
// Slow 600 ticks (60 s), while one detector step shrinks from about 0.0016 to 0.0001 lamp units.
struct SpeedRow {
    std::int32_t levels;      // detector steps of the full scale
    std::int32_t stepPerTick; // nm per 100 ms tick
};
// Fast, Medium, Slow.
constexpr std::array<SpeedRow, 3> kSpeeds{{{1024, 25}, {4096, 5}, {16384, 1}}};

// The clamp keeps the index within 0..2 even if a ScanSpeed was cast from a code outside the enum.
const SpeedRow& speedRow(ScanSpeed speed) {
    return kSpeeds[static_cast<std::size_t>(std::clamp(CodeOf(speed), 1, 3) - 1)];
}

bool validMaterial(int m) {
    return m >= 1 && m <= kMaterialCount;
}
// m and k count from 1 and index the record arrays directly, so this check has to come before any
// such access.
bool validMeasurement(int m, int k) {
    return validMaterial(m) && k >= 1 && k <= kMeasurementCount;
}

// Thresholds are compared with the float values promoted to double, so that
// "below 1.9" means below the number 1.9 and not below its nearest float.
constexpr double kNoNoiseAbsorbance = 1.99; // cuvettes this dark get no noise draw
constexpr double kOpaqueReference = 1.9;    // baselines this dark cannot correct
constexpr double kLampsOff = 0.0001;        // lamp signal taken as both lamps off
constexpr float kLowestReading = 0.0001f;   // transmittance before the absorbance
constexpr float kLowestStored = 0.01f;      // stored transmittance
constexpr float kHighestStored = 2.0f;      // stored absorbance

// exp(-A ln 10) equals 10^-A, so absorbance 1 passes 0.1 of the light and absorbance 2 passes
// 0.01.
float cuvetteTransmittance(float absorbance) {
    return std::exp(-absorbance * kLn10);
}

GridSpan gridRow(const float* row) {
    return GridSpan(row, kGridPoints);
}

} // namespace

// Built and reset on the first call, and never deleted, so the reference stays valid until the
// program ends.
MeasurementState& Measurement() {
    static MeasurementState* state = [] {
        auto* s = new MeasurementState();
        ResetMeasurement(*s);
        return s;
    }();
    return *state;
}

std::int32_t DetectorLevels(ScanSpeed speed) {
    return speedRow(speed).levels;
}
std::int32_t ScanStep(ScanSpeed speed) {
    return speedRow(speed).stepPerTick;
}

void ResetMeasurement(MeasurementState& state) {
    state.CuvetteAbsorbance.fill(0.0f);
    state.CuvetteTransmittance.fill(1.0f);
    state.SampleAbsorbance.fill(0.0f);
    state.SampleTransmittance.fill(1.0f);
    state.ReferenceAbsorbance.fill(0.0f);
    state.ReferenceTransmittance.fill(1.0f);
    state.SampleLoaded = false;
    state.ReferenceMeasured = false;
    state.ReferenceStart = 200;
    state.ReferenceEnd = 800;
    state.ScanRangeStart = LastScanStart;
    state.ScanRangeEnd = LastScanEnd;
    state.Scanning = false;
    state.ScanPosition = LastScanStart;
    state.ScanStep = 1;
    // The grid has two points per nm: a start of 250 nm on a grid from 200 nm gives index 100.
    state.CursorIndex = (LastScanStart - kGridFirstNm) * 2;
    state.TemperatureChanging = false;
    state.CurrentTemperature = 2000;
    state.TargetTemperature = 2000;
    state.TemperatureMin = 10;
    state.TemperatureMax = 30;
    state.Step = InstrumentStep::Empty;
}

double MolarConcentration(const SessionRecord& record, int m, int k) {
    if (!validMeasurement(m, k))
        return 0.0;
    // For example, a ratio of 0.5 on a 1 mg/ml stock of molar mass 500 g/mol gives 0.001 mol/L.
    return static_cast<double>(record.DilutionRatio[m][k]) *
           static_cast<double>(record.StockConcentration[m]) / static_cast<double>(Material(m).MolarMass);
}

void LoadSolution(MeasurementState& state, double molarConcentration, GridSpan molarAbsorptivity,
                  GridSpan solventAbsorbance) {
    // With the second concentration at 0 the second row is never read, so the first row merely
    // fills the parameter.
    LoadMixture(state, molarConcentration, molarAbsorptivity, 0.0, molarAbsorptivity, solventAbsorbance);
}

void LoadMixture(MeasurementState& state, double molar1, GridSpan absorptivity1, double molar2,
                 GridSpan absorptivity2, GridSpan solventAbsorbance) {
    for (int i = 0; i < kGridPoints; ++i) {
        double a = molar1 * static_cast<double>(absorptivity1[i]) + static_cast<double>(solventAbsorbance[i]);
        // Skipping the term, rather than adding zero times the row, keeps an infinite or
        // not-a-number entry in an unused row out of the sum.
        if (molar2 != 0.0)
            a += molar2 * static_cast<double>(absorptivity2[i]);
        if (!(a >= 0.0)) // also not-a-number
            a = 0.0;
        // At absorbance 6 a full-scale lamp signal gives about 0.016 of a count even at Slow, so
        // darker cuvettes would read no differently. Infinity ends here too.
        if (a > 6.0)
            a = 6.0;
        state.CuvetteAbsorbance[i] = static_cast<float>(a);
        // Taken from the stored float and not from the double a, so that the two arrays describe
        // exactly the same cuvette.
        state.CuvetteTransmittance[i] = cuvetteTransmittance(state.CuvetteAbsorbance[i]);
    }
    state.SampleLoaded = true;
}

void LoadSample(MeasurementState& state, const SessionRecord& record, int m, int k) {
    if (!validMeasurement(m, k))
        return;
    const MaterialRecord& material = Material(m);
    LoadSolution(state, MolarConcentration(record, m, k), gridRow(MolarAbsorptivityRow(material.Number)),
                 gridRow(SolventAbsorbanceRow(material.Solvent)));
}

void LoadSolvent(MeasurementState& state, GridSpan solventAbsorbance) {
    for (int i = 0; i < kGridPoints; ++i) {
        state.CuvetteAbsorbance[i] = solventAbsorbance[i];
        state.CuvetteTransmittance[i] = cuvetteTransmittance(solventAbsorbance[i]);
    }
    // Directs the next scan into the reference arrays and keeps it uncorrected.
    state.SampleLoaded = false;
}

Solvent LoadReference(MeasurementState& state, int m) {
    if (!validMaterial(m))
        return Solvent::Water;
    const Solvent solvent = Material(m).Solvent;
    LoadSolvent(state, gridRow(SolventAbsorbanceRow(solvent)));
    return solvent;
}

// u is narrowed to float first, so a draw just below 1 can round up to 1 and give r = 1 exactly. A
// draw of 0.9 gives about 0.8.
float NoiseValue(double u) {
    return (static_cast<float>(u) - 0.5f) * 2.0f;
}

// The tests overlap on purpose of the sum: r = 0.6 passes one and adds 0.5, r = 0.8 passes two and
// adds 1. For uniform draws, half of the readings stay unchanged and each of the four shifts takes
// an eighth.
float ApplyNoise(float reading, float r) {
    if (r < -0.75f)
        reading -= 0.5f;
    if (r < -0.5f)
        reading -= 0.5f;
    if (r > 0.5f)
        reading += 0.5f;
    if (r > 0.75f)
        reading += 0.5f;
    return reading;
}

std::int32_t RoundHalfEven(float x) {
    // Not-a-number has to leave here, because clamp would pass it on and converting it to an
    // integer is undefined.
    if (std::isnan(x))
        return 0;
    // Every float is exact in double, so the fraction below is exact too.
    const double d = std::clamp(static_cast<double>(x), -2147483648.0, 2147483647.0);
    const double whole = std::floor(d);
    const double fraction = d - whole;
    auto n = static_cast<std::int64_t>(whole);
    // floor rounds towards minus infinity, so the fraction is never negative and one test serves
    // both signs: 2.5 stays 2, 3.5 becomes 4, and -2.5 has floor -3, which is odd, and becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && (n & 1) != 0))
        ++n;
    return static_cast<std::int32_t>(std::min<std::int64_t>(n, std::numeric_limits<std::int32_t>::max()));
}

Reading DetectorReading(float lampSignal, float cuvetteTransmittance, float r, ScanSpeed speed) {
    const float levels = static_cast<float>(DetectorLevels(speed));
    float e = lampSignal;
    const float s = e * cuvetteTransmittance;
    // Noise is added in units of counts before rounding, so its effect on the transmittance
    // shrinks as the levels grow. With a signal of 0.805, transmittance 0.5 and Fast, x is about
    // 256 counts. A full count of noise makes it 257, which reads back as about 0.502.
    const float x = ApplyNoise(levels * s / DetectorFullScale, r);
    const std::int32_t counts = RoundHalfEven(x);
    const float measured = static_cast<float>(counts) * DetectorFullScale / levels;
    // Only the divisor changes, since the counts are already taken. With no light they come from
    // noise alone, and dividing by 1 instead of 0 leaves a reading near zero.
    if (static_cast<double>(e) < kLampsOff)
        e = 1.0f;
    float t = measured / e;
    // Noise can push dark counts to zero or below, and the floor keeps the logarithm finite.
    if (t < kLowestReading)
        t = kLowestReading;
    if (t > 1.0f)
        t = 1.0f;
    return {t, -std::log10(t)};
}

void ComputeScan(MeasurementState& state, GridSpan ultravioletLamp, GridSpan visibleLamp, bool ultravioletOn,
                 bool visibleOn, ScanSpeed speed) {
    // Comes before the branch on the instrument, so a sample scan is noted for both kinds.
    // Reference scans are not noted.
    if (state.SampleLoaded)
        NoteSampleScan(InstrumentInUse(), TeachingChoices());
    if (InstrumentInUse() == InstrumentKind::Teaching) {
        ComputeTeachingScan(state, ultravioletLamp, visibleLamp, ultravioletOn, visibleOn, speed,
                            TeachingChoices());
        return;
    }
    // A reference scan is never corrected, even when an earlier baseline exists, and a sample
    // without a baseline is stored as read.
    const bool corrected = state.SampleLoaded && state.ReferenceMeasured;
    GridArray& outA = state.SampleLoaded ? state.SampleAbsorbance : state.ReferenceAbsorbance;
    GridArray& outT = state.SampleLoaded ? state.SampleTransmittance : state.ReferenceTransmittance;
    // The scan range plays no part here: the full grid is computed, and the range only governs
    // what is revealed.
    for (int i = 0; i < kGridPoints; ++i) {
        float e = 0.0f;
        if (ultravioletOn)
            e += ultravioletLamp[i];
        if (visibleOn)
            e += visibleLamp[i];
        float r = 0.0f;
        // Dark points skip the draw altogether, so the cuvette decides how many random numbers a
        // scan consumes. Changing this test shifts the noise of every later point for the same
        // random sequence.
        if (static_cast<double>(state.CuvetteAbsorbance[i]) < kNoNoiseAbsorbance)
            r = NoiseValue(RandomUniform());
        Reading reading = DetectorReading(e, state.CuvetteTransmittance[i], r, speed);
        float& t = reading.transmittance;
        float& a = reading.absorbance;
        if (!corrected) {
            if (t < kLowestStored)
                t = kLowestStored;
            if (a > kHighestStored)
                a = kHighestStored;
        } else if (static_cast<double>(state.ReferenceAbsorbance[i]) < kOpaqueReference) {
            // Transmittance is divided and absorbance subtracted, each with its own limits. A
            // sample at T 0.4, A 0.398 over a baseline at T 0.8, A 0.097 gives T 0.5, A 0.301.
            t = std::clamp(t / state.ReferenceTransmittance[i], kLowestStored, 1.0f);
            a = std::clamp(a - state.ReferenceAbsorbance[i], 0.0f, kHighestStored);
        } else {
            // Too little light passed the reference to compare with, so the point is stored as
            // fully transparent.
            t = 1.0f;
            a = 0.0f;
        }
        outT[i] = t;
        outA[i] = a;
    }
}

void ComputeScan(MeasurementState& state, bool ultravioletOn, bool visibleOn, ScanSpeed speed) {
    ComputeScan(state, gridRow(UltravioletLampRow()), gridRow(VisibleLampRow()), ultravioletOn, visibleOn,
                speed);
}

// Chooses its arrays by the same flag as ComputeScan, so call it before another kind of cuvette is
// loaded, or it clears the other pair.
void ClearScan(MeasurementState& state) {
    if (state.SampleLoaded) {
        state.SampleAbsorbance.fill(0.0f);
        state.SampleTransmittance.fill(1.0f);
    } else {
        state.ReferenceAbsorbance.fill(0.0f);
        state.ReferenceTransmittance.fill(1.0f);
    }
}

// Nothing is copied, because the reference scan already wrote the baseline arrays. A later
// reference scan therefore overwrites the baseline directly. The range kept here limits the range
// edits of later sample scans.
void AcceptReference(MeasurementState& state) {
    state.ReferenceMeasured = true;
    state.ReferenceStart = state.ScanRangeStart;
    state.ReferenceEnd = state.ScanRangeEnd;
    state.Step = InstrumentStep::ReferenceAccepted;
}

void RememberRange(const MeasurementState& state) {
    LastScanStart = state.ScanRangeStart;
    LastScanEnd = state.ScanRangeEnd;
}

void StoreSample(const MeasurementState& state, SessionRecord& record, int m, int k, ScanSpeed speed,
                 DisplayMode mode) {
    if (!validMeasurement(m, k))
        return;
    record.ScanStart[m][k] = state.ScanRangeStart;
    record.ScanEnd[m][k] = state.ScanRangeEnd;
    record.ScanSpeed[m][k] = CodeOf(speed);
    record.ScanMode[m][k] = CodeOf(mode);
    // The whole grid is stored, including points outside the range recorded above.
    record.AbsorbanceSpectrum[m][k] = state.SampleAbsorbance;
    record.TransmittanceSpectrum[m][k] = state.SampleTransmittance;
    record.SpectrumMeasured[m][k] = true;
}

bool StoreSampleAndSave(const MeasurementState& state, int m, int k, ScanSpeed speed, DisplayMode mode) {
    if (!validMeasurement(m, k))
        return false;
    StoreSample(state, Session(), m, k, speed, mode);
    // Scanned with the library of the edition this program uses.
    TagSpectrum(Companion(), Session(), m, k, std::string(SpectralEditionName(SpectralEditionInUse())));
    // And on the instrument the scan was made on.
    TagInstrument(Companion(), Session(), m, k, SampleScanInstrument());
    // If saving fails, the spectrum and its tags stay in the program-wide record, as nothing here
    // takes them back.
    return SaveSession();
}

// Reuses the live state, so the range and the last sample scan are replaced, while the baseline
// and the cuvette arrays stay.
StoredScanSettings ViewStored(MeasurementState& state, const SessionRecord& record, int m, int k) {
    if (!validMeasurement(m, k))
        return {ScanSpeed::Fast, DisplayMode::Absorbance};
    state.ScanRangeStart = record.ScanStart[m][k];
    state.ScanRangeEnd = record.ScanEnd[m][k];
    state.SampleAbsorbance = record.AbsorbanceSpectrum[m][k];
    state.SampleTransmittance = record.TransmittanceSpectrum[m][k];
    // Placing the reveal at the range end shows the whole curve without a scan running.
    state.ScanPosition = state.ScanRangeEnd;
    state.CursorIndex = std::clamp((state.ScanRangeStart - kGridFirstNm) * 2, 0, kGridPoints - 1);
    state.SampleLoaded = true;
    state.Step = InstrumentStep::ViewingStored;
    return {ScanSpeedFromCode(record.ScanSpeed[m][k]), DisplayModeFromCode(record.ScanMode[m][k])};
}

} // namespace orvane
