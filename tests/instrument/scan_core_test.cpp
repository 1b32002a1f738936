// SPDX-License-Identifier: GPL-3.0-or-later
// The scan worked out on hand-made lamp rows and cuvettes, independent of the
// built-in library: the worked readings, the noise, the rounding and the limits
// by instrument state.
#include "instrument.h"
#include "random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace orvane {
namespace {

// Lamp sums the worked readings need (float32 sums of the two lamps).
constexpr float kLampSumAt500 = 0.4059552f;
constexpr float kLampSumAt250 = 0.172718f;
// Absorbance of a water cuvette, so it passes 10^−0.031757 = 0.9294863 of the light.
constexpr float kWaterAt500 = 0.031757f;
// Absorbance 2 passes 0.01 of the light. It is above the 1.99 noise limit, so a toluene scan takes
// no random draw.
constexpr float kTolueneAt250 = 2.0f;

// Installs a scripted source for the scans that follow and returns it so that a test can count its
// draws. The cast relies on SetRandomSource handing back the source just given to it, and the
// reference must not be used after another source is installed. A script shorter than the scan
// starts over: one value serves a whole grid.
ScriptedRandomSource& scriptUniforms(const std::vector<double>& uniforms) {
    std::vector<std::uint32_t> draws;
    for (double u : uniforms)
        draws.push_back(drawForUniform(u));
    return static_cast<ScriptedRandomSource&>(SetRandomSource(std::make_unique<ScriptedRandomSource>(draws)));
}

// A reset instrument on the heap (the state holds six grid arrays).
std::unique_ptr<MeasurementState> freshState() {
    auto state = std::make_unique<MeasurementState>();
    // Later checks rely on what the reset leaves: sample absorbance 0, sample transmittance 1 and
    // no reference measured.
    ResetMeasurement(*state);
    return state;
}

// The detector count behind a stored transmittance T = N × 1.61 / levels / E.
std::int32_t countsOf(float transmittance, float lampSum, ScanSpeed speed) {
    // Inverts the reading to recover its whole count, with lround absorbing the float error. This
    // holds for a transmittance that no limit has changed: a value raised to 0.01 no longer stands
    // for the count behind it.
    return static_cast<std::int32_t>(
        std::lround(double(transmittance) * lampSum * DetectorLevels(speed) / double(DetectorFullScale)));
}

// Passed for one lamp while the other row holds the full sum. Adding 0 leaves that sum exact even
// with both lamps switched on.
const GridArray kNoLamp = FilledGrid(0.0f);

// ---- Worked reading: water as reference at 500 nm, both lamps ----------------

struct WaterCase {
    ScanSpeed speed;
    double u;          // the uniform draw
    int counts;        // the count it must give
    double absorbance; // as printed, 5 decimals
};

class WaterReference : public ::testing::TestWithParam<WaterCase> {};

TEST_P(WaterReference, ReadsTheWorkedCountAndAbsorbance) {
    const WaterCase c = GetParam();
    auto state = freshState();
    LoadSolvent(*state, FilledGrid(kWaterAt500));
    ScriptedRandomSource& source = scriptUniforms({c.u});
    // The lamp sum split over both lamps as the instrument adds them.
    const GridArray uv = FilledGrid(kLampSumAt500);
    ComputeScan(*state, uv, kNoLamp, true, true, c.speed);

    // Water lies far below 1.99 at each point, so the number of draws equals the number of grid
    // points.
    EXPECT_EQ(source.drawsTaken(), static_cast<std::size_t>(kGridPoints)) << "one draw per point below 1.99";
    const int i = IndexOfWholeWavelength(500);
    EXPECT_EQ(countsOf(state->ReferenceTransmittance[i], kLampSumAt500, c.speed), c.counts);
    EXPECT_NEAR(state->ReferenceAbsorbance[i], c.absorbance, 0.5e-5);
    // Ties the two stored arrays together: the absorbance must come from the rounded
    // transmittance, not from the cuvette's own absorbance.
    EXPECT_FLOAT_EQ(state->ReferenceAbsorbance[i], -std::log10(state->ReferenceTransmittance[i]));
    EXPECT_FALSE(state->SampleLoaded);
    EXPECT_EQ(state->SampleAbsorbance, FilledGrid(0.0f)) << "a reference scan leaves the sample arrays";
}

// Draws in each range of r: below −0.75, −0.75..−0.5, −0.5..0.5, 0.5..0.75, above 0.75.
INSTANTIATE_TEST_SUITE_P(Worked, WaterReference,
                         ::testing::Values(WaterCase{ScanSpeed::Fast, 0.05, 239, 0.03355},
                                           WaterCase{ScanSpeed::Fast, 0.20, 239, 0.03355},
                                           WaterCase{ScanSpeed::Fast, 0.50, 240, 0.03174},
                                           WaterCase{ScanSpeed::Fast, 0.80, 240, 0.03174},
                                           WaterCase{ScanSpeed::Fast, 0.95, 241, 0.02994},
                                           WaterCase{ScanSpeed::Slow, 0.05, 3839, 0.03185},
                                           WaterCase{ScanSpeed::Slow, 0.20, 3839, 0.03185},
                                           WaterCase{ScanSpeed::Slow, 0.50, 3840, 0.03174},
                                           WaterCase{ScanSpeed::Slow, 0.80, 3840, 0.03174},
                                           WaterCase{ScanSpeed::Slow, 0.95, 3841, 0.03163}));

TEST(WorkedReading, WaterCuvetteAndDetectorReadingAt500nm) {
    auto state = freshState();
    LoadSolvent(*state, FilledGrid(kWaterAt500));
    EXPECT_NEAR(state->CuvetteTransmittance[0], 0.9294863, 1e-7);
    const float s = kLampSumAt500 * state->CuvetteTransmittance[0];
    // These are the readings before noise and rounding, from which the counts in the table above
    // follow. The levels are 1024 at Fast and 16384 at Slow.
    EXPECT_NEAR(1024.0f * s / DetectorFullScale, 239.991, 0.0005);
    EXPECT_NEAR(16384.0f * s / DetectorFullScale, 3839.858, 0.0005);
}

// ---- Worked reading: toluene as reference at 250 nm, no noise drawn ----------

TEST(WorkedReading, TolueneAt250nmFastStoresTheLimits) {
    auto state = freshState();
    LoadSolvent(*state, FilledGrid(kTolueneAt250));
    // A draw of 0.99 would add a whole count, so a draw taken by mistake would change the reading
    // as well as the draw count.
    ScriptedRandomSource& source = scriptUniforms({0.99});
    // Here the light comes from the second lamp row and the first is zero, the reverse of the
    // water test.
    ComputeScan(*state, kNoLamp, FilledGrid(kLampSumAt250), true, true, ScanSpeed::Fast);
    EXPECT_EQ(source.drawsTaken(), 0u);
    // The reading 1024 × 0.172718 × 0.01 / 1.61 = 1.0985 rounds to 1. Its transmittance is below
    // the stored minimum, so the limits themselves are stored and can be compared exactly.
    EXPECT_EQ(state->ReferenceTransmittance[100], 0.01f);
    EXPECT_EQ(state->ReferenceAbsorbance[100], 2.0f);
    // Before the limits: N = 1 gives T = 0.009103.
    const Reading raw =
        DetectorReading(kLampSumAt250, state->CuvetteTransmittance[100], 0.0f, ScanSpeed::Fast);
    EXPECT_NEAR(raw.transmittance, 0.009103, 0.5e-6);
}

// With 16 times the levels of Fast the reading is 17.58 and rounds to 18. That gives T = 0.010241,
// just above 0.01, so the stored values are the reading itself and not the limits.
TEST(WorkedReading, TolueneAt250nmSlow) {
    auto state = freshState();
    LoadSolvent(*state, FilledGrid(kTolueneAt250));
    ScriptedRandomSource& source = scriptUniforms({0.99});
    ComputeScan(*state, kNoLamp, FilledGrid(kLampSumAt250), true, true, ScanSpeed::Slow);
    EXPECT_EQ(source.drawsTaken(), 0u);
    EXPECT_EQ(countsOf(state->ReferenceTransmittance[100], kLampSumAt250, ScanSpeed::Slow), 18);
    EXPECT_NEAR(state->ReferenceTransmittance[100], 0.010241, 0.5e-6);
    EXPECT_NEAR(state->ReferenceAbsorbance[100], 1.98966, 0.5e-5);
}

// ---- Noise: which points draw, in which order, and the four tests ------------

TEST(ScanNoise, DrawsOnlyBelow199AndInGridOrder) {
    // Pattern by i % 4: water (noisy), 1.98 (noisy), 1.99 and 2.0 (no draw).
    GridArray cuvette{};
    // The value 1.99 sits on the boundary and must not draw. The 1.98 points matter although their
    // readings are not checked, because each uses up a draw and so shifts the script for the water
    // points after it.
    for (int i = 0; i < kGridPoints; ++i)
        cuvette[i] = std::array<float, 4>{kWaterAt500, 1.98f, 1.99f, 2.0f}[i % 4];
    auto state = freshState();
    LoadSolvent(*state, cuvette);
    ScriptedRandomSource& source = scriptUniforms({0.05, 0.5, 0.95});
    ComputeScan(*state, FilledGrid(kLampSumAt500), kNoLamp, true, false, ScanSpeed::Fast);

    // The grid has 1201 points, so the pattern's first entry occurs 301 times and its second 300
    // times.
    EXPECT_EQ(source.drawsTaken(), 301u + 300u);
    for (int i = 0; i < kGridPoints; i += 4) {
        const int drawIndex = 2 * (i / 4); // noisy points before i: two per group of four
        // The script of three repeats, giving 239, 240 and 241 in turn. At i = 4 two draws are
        // already used, so the third (0.95) applies and the count is 241; at i = 8 four are used,
        // and 4 % 3 = 1 gives 240.
        const int expected = 239 + drawIndex % 3;
        ASSERT_EQ(countsOf(state->ReferenceTransmittance[i], kLampSumAt500, ScanSpeed::Fast), expected)
            << "index " << i;
    }
    // The dark points read X rounded, without noise: the same at every such point.
    for (int i = 2; i < kGridPoints; i += 4) {
        // The expected value comes from a direct reading with zero noise, and the max below
        // repeats the minimum that ComputeScan applies when storing.
        const Reading clean =
            DetectorReading(kLampSumAt500, state->CuvetteTransmittance[i], 0.0f, ScanSpeed::Fast);
        ASSERT_EQ(state->ReferenceTransmittance[i], std::max(clean.transmittance, 0.01f)) << "index " << i;
    }
}

struct NoiseCase {
    double u;
    // Expected shift in detector counts, before rounding.
    float shift;
};

class NoiseTests : public ::testing::TestWithParam<NoiseCase> {};

TEST_P(NoiseTests, ShiftTheReadingByTheNetOfFourTests) {
    const NoiseCase c = GetParam();
    const float r = NoiseValue(c.u);
    EXPECT_GE(r, -1.0f);
    EXPECT_LE(r, 1.0f);
    // 100.25 and the shifts are exact in binary, so the sum and the difference lose nothing and
    // can be compared with ==.
    EXPECT_EQ(ApplyNoise(100.25f, r) - 100.25f, c.shift) << "u = " << c.u << ", r = " << r;
}

// The table fits r = 2u − 1 with limits at ±0.5 and ±0.75, each passed limit adding half a count.
// The comparisons are strict: u = 0.125 gives r = −0.75, which passes the −0.5 limit alone and
// shifts by −0.5. The largest 32-bit draw becomes u = 1 as a float, so r may reach 1 exactly.
INSTANTIATE_TEST_SUITE_P(
    Ranges, NoiseTests,
    ::testing::Values(NoiseCase{0.0, -1.0f}, NoiseCase{0.1, -1.0f}, NoiseCase{0.125, -0.5f},
                      NoiseCase{0.2, -0.5f}, NoiseCase{0.25, 0.0f}, NoiseCase{0.5, 0.0f},
                      NoiseCase{0.75, 0.0f}, NoiseCase{0.8, 0.5f}, NoiseCase{0.875, 0.5f},
                      NoiseCase{0.9, 1.0f}, NoiseCase{4294967295.0 / 4294967296.0, 1.0f},
                      // u is a 32-bit float: a draw within 2^-27 of a boundary is the boundary.
                      NoiseCase{0x1FFFFFFF / 4294967296.0, -0.5f},
                      NoiseCase{0xE0000001 / 4294967296.0, 0.5f}));

struct RoundCase {
    float x;
    std::int32_t n;
};

class Rounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Rounding, NearestWithTiesToEven) {
    EXPECT_EQ(RoundHalfEven(GetParam().x), GetParam().n) << GetParam().x;
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4. 0.49999997 is the largest float below
// 0.5, and adding 0.5 in float before flooring would wrongly give 1. NaN gives 0 and values beyond
// the int32 range stop at its ends, since a plain cast of these is undefined in C++.
INSTANTIATE_TEST_SUITE_P(Table, Rounding,
                         ::testing::Values(RoundCase{0.5f, 0}, RoundCase{1.5f, 2}, RoundCase{2.5f, 2},
                                           RoundCase{3.5f, 4}, RoundCase{-0.5f, 0}, RoundCase{-1.0f, -1},
                                           RoundCase{-1.5f, -2}, RoundCase{0.49999997f, 0},
                                           RoundCase{238.991f, 239}, RoundCase{239.491f, 239},
                                           RoundCase{3839.5f, 3840}, RoundCase{3840.5f, 3840},
                                           RoundCase{16383.5f, 16384},
                                           RoundCase{std::numeric_limits<float>::quiet_NaN(), 0},
                                           RoundCase{1e20f, std::numeric_limits<std::int32_t>::max()},
                                           RoundCase{-1e20f, std::numeric_limits<std::int32_t>::min()}));

// ---- Lamps -------------------------------------------------------------------

struct LampCase {
    bool ultraviolet;
    bool visible;
    double transmittance; // reading of a cuvette passing 0.5, Fast, no noise
};

class LampSelection : public ::testing::TestWithParam<LampCase> {};

TEST_P(LampSelection, LampSignalIsTheSumOfTheLampsOn) {
    // UV 0.161 and visible 1.449: X = 51.2, 460.8 or 512 counts of 1024.
    const LampCase c = GetParam();
    auto state = freshState();
    LoadSolvent(*state, FilledGrid(0.30103f)); // passes 0.5
    // A draw of 0.5 is taken at each point but shifts nothing, so the reading is free of noise.
    scriptUniforms({0.5});
    ComputeScan(*state, FilledGrid(0.161f), FilledGrid(1.449f), c.ultraviolet, c.visible, ScanSpeed::Fast);
    EXPECT_NEAR(state->ReferenceTransmittance[600], c.transmittance, 2e-6);
}

// The same half-transmitting cuvette reads slightly differently because the count is rounded
// before dividing by the lamp signal: 51.2 becomes 51 and gives 0.49805, 460.8 becomes 461 and
// gives 0.50022. With both lamps off the count is 0 and the stored minimum 0.01 remains.
INSTANTIATE_TEST_SUITE_P(Table, LampSelection,
                         ::testing::Values(LampCase{true, true, 512.0 / 1024 / 1.0},
                                           LampCase{true, false, 51.0 * 1.61 / 1024 / 0.161},
                                           LampCase{false, true, 461.0 * 1.61 / 1024 / 1.449},
                                           LampCase{false, false, 0.01}));

struct CountCase {
    ScanSpeed speed;
    double x; // the detector reading levels × E × T ÷ 1.61 the cuvette is made for
    int counts;
};

class DetectorCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(DetectorCounts, CountIsTheReadingOfFullScale161Rounded) {
    const CountCase c = GetParam();
    const float lamp = 1.5f;
    // Solves the detector formula for the transmittance that yields the wanted reading. For
    // 100.499 at Fast this is 100.499 × 1.61 / 1024 / 1.5 = 0.10534.
    const auto cuvette = static_cast<float>(c.x * 1.61 / DetectorLevels(c.speed) / lamp);
    const Reading r = DetectorReading(lamp, cuvette, 0.0f, c.speed);
    EXPECT_EQ(countsOf(r.transmittance, lamp, c.speed), c.counts);
    EXPECT_FLOAT_EQ(r.transmittance, static_cast<float>(c.counts * 1.61 / DetectorLevels(c.speed) / lamp));
}

// Each pair lies 0.001 either side of a half count, so a small error in the scale shows up. At
// 9000.499 a factor wrong by 1 in 100,000 adds 0.09 and tips the count to 9001.
INSTANTIATE_TEST_SUITE_P(Table, DetectorCounts,
                         ::testing::Values(CountCase{ScanSpeed::Fast, 100.499, 100},
                                           CountCase{ScanSpeed::Fast, 100.501, 101},
                                           CountCase{ScanSpeed::Medium, 2000.499, 2000},
                                           CountCase{ScanSpeed::Medium, 2000.501, 2001},
                                           CountCase{ScanSpeed::Slow, 9000.499, 9000},
                                           CountCase{ScanSpeed::Slow, 9000.501, 9001}));

// Taking the signal as 1 avoids dividing by zero. Noise of 0.9 adds one count, giving 0.00157 at
// Fast and 0.00039 at Medium. At Slow one count is 0.0000983, which is under the 0.0001 minimum.
TEST(DetectorReadingTest, BothLampsOffTakeTheLampSignalAsOne) {
    // X is 0 ± noise; one count over a lamp signal of 1 is 1.61 / levels.
    EXPECT_EQ(DetectorReading(0.0f, 1.0f, 0.9f, ScanSpeed::Fast).transmittance, 1.61f / 1024.0f);
    EXPECT_EQ(DetectorReading(0.0f, 1.0f, 0.9f, ScanSpeed::Medium).transmittance, 1.61f / 4096.0f);
    // No light and no noise: the lowest reading, absorbance 4.
    const Reading dark = DetectorReading(0.0f, 1.0f, 0.0f, ScanSpeed::Medium);
    // A raw reading has its own minimum of 0.0001, a hundred times lower than the 0.01 that
    // ComputeScan stores for a scan without a baseline.
    EXPECT_EQ(dark.transmittance, 0.0001f);
    EXPECT_NEAR(dark.absorbance, 4.0f, 1e-6);
}

TEST(DetectorReadingTest, NegativeCountReadsTheLowestTransmittance) {
    // The count of −1 would give a negative transmittance, which has no logarithm. The minimum
    // replaces it first.
    const Reading r = DetectorReading(0.0f, 1.0f, -0.9f, ScanSpeed::Fast); // X = −1
    EXPECT_EQ(r.transmittance, 0.0001f);
}

TEST(DetectorReadingTest, ReadingAboveFullLightIsLimitedToOne) {
    // 1.61 through an empty cuvette fills the detector; +1 count would pass T > 1.
    const Reading r = DetectorReading(1.61f, 1.0f, 0.9f, ScanSpeed::Slow);
    EXPECT_EQ(r.transmittance, 1.0f);
    EXPECT_EQ(r.absorbance, 0.0f);
}

// ---- What is stored in each state of the instrument --------------------------

// A reading of T = 131/16384 (A 2.09715) at Slow: 1.61 of light through a
// cuvette passing 0.008, dark enough that no noise is drawn.
void loadDimCuvette(MeasurementState& state, bool sample) {
    GridArray a = FilledGrid(2.09691f); // −log10 0.008
    if (sample)
        LoadSolution(state, 0.0, FilledGrid(0.0f), a);
    else
        LoadSolvent(state, a);
}

TEST(StoredReading, ReferenceAndSampleAgainstAirAreLimitedTo001And2) {
    // The reset leaves no reference measured, so a sample scanned now is stored uncorrected and
    // under the same limits as a reference.
    for (bool sample : {false, true}) {
        auto state = freshState();
        loadDimCuvette(*state, sample);
        ComputeScan(*state, FilledGrid(1.61f), kNoLamp, true, false, ScanSpeed::Slow);
        const GridArray& t = sample ? state->SampleTransmittance : state->ReferenceTransmittance;
        const GridArray& a = sample ? state->SampleAbsorbance : state->ReferenceAbsorbance;
        EXPECT_EQ(t[0], 0.01f) << "sample " << sample;
        EXPECT_EQ(a[0], 2.0f) << "sample " << sample;
        const GridArray& other = sample ? state->ReferenceAbsorbance : state->SampleAbsorbance;
        EXPECT_EQ(other, FilledGrid(0.0f)) << "the other arrays stay";
    }
}

// The order of limiting and correcting decides the result. From the raw reading the ratio is
// 0.0079956 / 0.5 = 0.01599 and the difference 2.09715 − 0.30103 = 1.79612. Limiting first would
// give 0.02 and 1.69897 instead.
TEST(StoredReading, CorrectedSampleUsesTheRawReadingsEachLimitedByItself) {
    auto state = freshState();
    // Stands in for an accepted reference scan. The flag and both arrays are set together because
    // the ratio uses the transmittance and the difference uses the absorbance.
    state->ReferenceMeasured = true;
    state->ReferenceTransmittance = FilledGrid(0.5f);
    state->ReferenceAbsorbance = FilledGrid(0.30103f);
    loadDimCuvette(*state, true);
    ComputeScan(*state, FilledGrid(1.61f), kNoLamp, true, false, ScanSpeed::Slow);
    // Ratio of T before any limit to 0.01: 0.0079956 / 0.5; difference of A.
    EXPECT_NEAR(state->SampleTransmittance[7], 131.0 / 16384.0 / 0.5, 1e-7);
    EXPECT_NEAR(state->SampleAbsorbance[7], -std::log10(131.0 / 16384.0) - 0.30103, 2e-6);
    EXPECT_EQ(state->ReferenceTransmittance, FilledGrid(0.5f)) << "the baseline stays";
}

struct CorrectedCase {
    double u; // noise draw of the sample reading
    float referenceAbsorbance;
    float referenceTransmittance;
    double transmittance; // stored
    double absorbance;    // stored
};

class CorrectedSample : public ::testing::TestWithParam<CorrectedCase> {};

TEST_P(CorrectedSample, StoresRatioAndDifferenceAgainstTheBaseline) {
    // Water at 500 nm as the sample, against a baseline of water read at 240 counts.
    const CorrectedCase c = GetParam();
    auto state = freshState();
    state->ReferenceMeasured = true;
    state->ReferenceAbsorbance = FilledGrid(c.referenceAbsorbance);
    state->ReferenceTransmittance = FilledGrid(c.referenceTransmittance);
    LoadSolution(*state, 0.0, FilledGrid(0.0f), FilledGrid(kWaterAt500));
    scriptUniforms({c.u});
    ComputeScan(*state, FilledGrid(kLampSumAt500), kNoLamp, true, true, ScanSpeed::Fast);
    EXPECT_NEAR(state->SampleTransmittance[300], c.transmittance, 1e-6);
    EXPECT_NEAR(state->SampleAbsorbance[300], c.absorbance, 1e-6);
}

// The baseline is what a reference scan stores at 240 counts: T = 0.92952, A = 0.03174. It is
// built from the count and not from the cuvette, so that an equal count in the sample cancels to 1
// and 0.
const float kT240 = 240.0f * 1.61f / 1024.0f / kLampSumAt500;
const float kA240 = -std::log10(kT240);

INSTANTIATE_TEST_SUITE_P(Table, CorrectedSample,
                         ::testing::Values(
                             // 239 counts against 240: both a little lower.
                             CorrectedCase{0.05, kA240, kT240, 239.0 / 240.0, std::log10(240.0 / 239.0)},
                             // Same count: nothing left.
                             CorrectedCase{0.5, kA240, kT240, 1.0, 0.0},
                             // 241 against 240: T over 1 and A below 0 are both limited.
                             CorrectedCase{0.95, kA240, kT240, 1.0, 0.0}));

struct BaselineCase {
    float referenceAbsorbance;
    // True where the sample is still corrected, false where the fixed result is stored.
    bool corrects;
};

class OpaqueBaseline : public ::testing::TestWithParam<BaselineCase> {};

// A baseline this dark is not divided by; the sample is stored as if it were clear. The rows
// 1.8999 and 1.9001 bracket the switch: the first gives T = 0.0079956 / 0.012592 = 0.635 and A =
// 2.09715 − 1.8999 = 0.19725, the second gives 1 and 0.
TEST_P(OpaqueBaseline, ABaselineOf19OrMoreGivesA0T1) {
    const BaselineCase c = GetParam();
    // The same relation as the cuvette uses, 10^−A written as exp(−A × ln 10), so the two baseline
    // arrays agree.
    const float referenceT = std::exp(-c.referenceAbsorbance * kLn10);
    auto state = freshState();
    state->ReferenceMeasured = true;
    state->ReferenceAbsorbance = FilledGrid(c.referenceAbsorbance);
    state->ReferenceTransmittance = FilledGrid(referenceT);
    loadDimCuvette(*state, true);
    ComputeScan(*state, FilledGrid(1.61f), kNoLamp, true, false, ScanSpeed::Slow);
    const double rawT = 131.0 / 16384.0;
    EXPECT_NEAR(state->SampleTransmittance[1], c.corrects ? std::min(1.0, rawT / referenceT) : 1.0, 1e-6);
    EXPECT_NEAR(state->SampleAbsorbance[1], c.corrects ? -std::log10(rawT) - c.referenceAbsorbance : 0.0,
                2e-6);
}

INSTANTIATE_TEST_SUITE_P(Table, OpaqueBaseline,
                         ::testing::Values(BaselineCase{1.8999f, true}, BaselineCase{1.9001f, false},
                                           BaselineCase{2.0f, false}, BaselineCase{4.0f, false}));

// SampleLoaded decides which arrays are written, and a measured reference does not redirect the
// scan by itself. Loading solvent leaves that flag false, so the reference is overwritten and the
// sample transmittance keeps its reset value of 1.
TEST(StoredReading, ReferenceAcceptedButNoSampleWritesTheReferenceAgain) {
    auto state = freshState();
    state->ReferenceMeasured = true;
    LoadSolvent(*state, FilledGrid(kWaterAt500));
    scriptUniforms({0.5});
    ComputeScan(*state, FilledGrid(kLampSumAt500), kNoLamp, true, true, ScanSpeed::Fast);
    EXPECT_EQ(countsOf(state->ReferenceTransmittance[0], kLampSumAt500, ScanSpeed::Fast), 240);
    EXPECT_EQ(state->SampleTransmittance, FilledGrid(1.0f));
}

// ---- Loading the cuvette -----------------------------------------------------

struct LimitCase {
    double concentration;
    float absorptivity;
    float solvent;
    float absorbance;
};

class SolutionLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SolutionLimits, SampleCuvetteIsLimitedTo0To6) {
    const LimitCase c = GetParam();
    auto state = freshState();
    LoadSolution(*state, c.concentration, FilledGrid(c.absorptivity), FilledGrid(c.solvent));
    EXPECT_FLOAT_EQ(state->CuvetteAbsorbance[1200], c.absorbance);
    // The transmittance follows from the limited absorbance, so the darkest sample cuvette passes
    // 10^−6 and not zero.
    EXPECT_FLOAT_EQ(state->CuvetteTransmittance[1200], std::exp(-c.absorbance * kLn10));
    EXPECT_TRUE(state->SampleLoaded);
}

// The absorbance is concentration × absorptivity + solvent, then limited: 0.0001 × 5000 + 0.05 =
// 0.55, while 1.0 gives 5000.05 and stops at 6. NaN becomes 0. Infinity stops at 6, but infinity ×
// 0 is NaN and so also gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, SolutionLimits,
    ::testing::Values(LimitCase{0.0001, 5000.0f, 0.05f, 0.55f}, LimitCase{0.0, 5000.0f, 0.05f, 0.05f},
                      LimitCase{0.00109, 5000.0f, 0.05f, 5.5f}, LimitCase{1.0, 5000.0f, 0.05f, 6.0f},
                      LimitCase{-1.0, 5000.0f, 0.05f, 0.0f},
                      LimitCase{std::numeric_limits<double>::quiet_NaN(), 1.0f, 0.05f, 0.0f},
                      LimitCase{std::numeric_limits<double>::infinity(), 1.0f, 0.05f, 6.0f},
                      LimitCase{std::numeric_limits<double>::infinity(), 0.0f, 0.05f, 0.0f}));

TEST(LoadSolventTest, SolventIsTakenWithoutLimits) {
    auto state = freshState();
    // Set beforehand because a reset state already has it false; otherwise the last check could
    // not show that LoadSolvent clears it.
    state->SampleLoaded = true;
    // 7 is above the limit of 6 that LoadSolution applies, and must come through unchanged.
    LoadSolvent(*state, FilledGrid(7.0f));
    EXPECT_EQ(state->CuvetteAbsorbance[0], 7.0f);
    EXPECT_EQ(state->CuvetteTransmittance[0], std::exp(-7.0f * kLn10));
    EXPECT_FALSE(state->SampleLoaded);
}

} // namespace
} // namespace orvane
