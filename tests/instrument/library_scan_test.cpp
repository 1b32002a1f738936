// SPDX-License-Identifier: GPL-3.0-or-later
// Scans through the built-in spectral library: properties that hold for any
// sensible lamp, solvent and absorptivity data, for every material.
#include "instrument.h"
#include "random.h"
#include "spectral_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace orvane {
namespace {

std::unique_ptr<MeasurementState> freshState() {
    auto state = std::make_unique<MeasurementState>();
    ResetMeasurement(*state);
    return state;
}

void scriptUniforms(const std::vector<double>& uniforms) {
    std::vector<std::uint32_t> draws;
    for (double u : uniforms)
        draws.push_back(drawForUniform(u));
    SetRandomSource(std::make_unique<ScriptedRandomSource>(draws));
}

float lampSum(int i) {
    return UltravioletLampIntensity(i) + VisibleLampIntensity(i);
}

// The absorbance error of one reading of a cuvette passing `transmittance`:
// half a count of quantisation plus one count of noise, out of X counts.
double readingError(int i, float transmittance, ScanSpeed speed) {
    const double x = DetectorLevels(speed) * double(lampSum(i)) * transmittance / DetectorFullScale;
    return x > 1.5 ? std::log10(x / (x - 1.5)) : 4.0;
}

// A session record holding measurement k of material m at molar concentration c.
std::unique_ptr<SessionRecord> recordWithConcentration(int m, int k, double c) {
    auto record = std::make_unique<SessionRecord>();
    record->DilutionRatio[m][k] = 0.02f;
    record->StockConcentration[m] = static_cast<float>(c * Material(m).MolarMass / 0.02);
    return record;
}

// A reference scan of the solvent of m accepted as baseline.
void measureReference(MeasurementState& state, int m, ScanSpeed speed) {
    LoadReference(state, m);
    ComputeScan(state, true, true, speed);
    AcceptReference(state);
}

class EveryMaterial : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Library, EveryMaterial, ::testing::Range(1, kMaterialCount + 1));

TEST_P(EveryMaterial, SampleAgainstAirReadsTheSolventWhereTheSoluteDoesNotAbsorb) {
    const int m = GetParam();
    const int k = 2;
    for (double c : {0.0, 1e-4}) {
        // The same noise draw at every point makes the two scans comparable.
        scriptUniforms({0.9});
        auto solvent = freshState();
        LoadReference(*solvent, m);
        ComputeScan(*solvent, true, true, ScanSpeed::Slow);

        auto record = recordWithConcentration(m, k, c);
        auto sample = freshState();
        LoadSample(*sample, *record, m, k);
        ComputeScan(*sample, true, true, ScanSpeed::Slow);

        for (int i = 0; i < kGridPoints; ++i) {
            if (c > 0.0 && MolarAbsorptivity(m, i) != 0.0f)
                continue;
            ASSERT_EQ(sample->SampleAbsorbance[i], solvent->ReferenceAbsorbance[i])
                << "c " << c << " index " << i;
            ASSERT_EQ(sample->SampleTransmittance[i], solvent->ReferenceTransmittance[i]);
            // The solvent and cuvette absorb about 0.03 or more: not 0.
            ASSERT_GT(sample->SampleAbsorbance[i], 0.03f) << "c " << c << " index " << i;
        }
    }
}

TEST_P(EveryMaterial, CorrectedScanOfConcentrationZeroStaysNearZeroAndNeverBelow) {
    const int m = GetParam();
    SeedRandom(1000 + m);
    for (const ScanSpeed speed : {ScanSpeed::Fast, ScanSpeed::Medium, ScanSpeed::Slow}) {
        auto state = freshState();
        measureReference(*state, m, speed);
        auto record = recordWithConcentration(m, 1, 0.0);
        LoadSample(*state, *record, m, 1);
        ComputeScan(*state, true, true, speed);
        for (int i = 0; i < kGridPoints; ++i) {
            const float a = state->SampleAbsorbance[i];
            const float t = state->SampleTransmittance[i];
            ASSERT_GE(a, 0.0f) << "speed " << CodeOf(speed) << " index " << i;
            ASSERT_LE(a, 2.0f);
            ASSERT_GE(t, 0.01f);
            ASSERT_LE(t, 1.0f);
            if (state->ReferenceAbsorbance[i] < 1.0f) {
                const double bound = 2 * readingError(i, state->CuvetteTransmittance[i], speed);
                ASSERT_LE(a, bound + 1e-6) << "speed " << CodeOf(speed) << " index " << i;
            }
        }
    }
}

TEST_P(EveryMaterial, BeerLambertAtTheBandMaximumWithinQuantisation) {
    const int m = GetParam();
    const float* epsilon = MolarAbsorptivityRow(m);
    const int peak = static_cast<int>(std::max_element(epsilon, epsilon + kGridPoints) - epsilon);
    ASSERT_GT(epsilon[peak], 0.0f);
    SeedRandom(2000 + m);
    for (double target : {0.2, 0.8}) {
        for (const ScanSpeed speed : {ScanSpeed::Fast, ScanSpeed::Slow}) {
            auto record = recordWithConcentration(m, 6, target / epsilon[peak]);
            const double c = MolarConcentration(*record, m, 6);
            auto state = freshState();
            measureReference(*state, m, speed);
            LoadSample(*state, *record, m, 6);
            ComputeScan(*state, true, true, speed);
            const double expected = epsilon[peak] * c;
            const double bound = readingError(peak, state->CuvetteTransmittance[peak], speed) +
                                 readingError(peak, state->ReferenceTransmittance[peak], speed);
            EXPECT_NEAR(state->SampleAbsorbance[peak], expected, bound)
                << "band maximum " << WavelengthOfIndex(peak) << " nm, speed " << CodeOf(speed);
        }
    }
}

TEST_P(EveryMaterial, BothLampsOffReadDark) {
    const int m = GetParam();
    scriptUniforms({0.05, 0.2, 0.5, 0.8, 0.95});
    auto state = freshState();
    auto record = recordWithConcentration(m, 3, 1e-5);
    for (bool sample : {false, true}) {
        if (sample)
            LoadSample(*state, *record, m, 3);
        else
            LoadReference(*state, m);
        ComputeScan(*state, false, false, ScanSpeedFromCode(1 + m % 3));
        const GridArray& a = sample ? state->SampleAbsorbance : state->ReferenceAbsorbance;
        const GridArray& t = sample ? state->SampleTransmittance : state->ReferenceTransmittance;
        EXPECT_EQ(a, FilledGrid(2.0f)) << (sample ? "sample against air" : "reference");
        EXPECT_EQ(t, FilledGrid(0.01f));
    }
}

TEST_P(EveryMaterial, ABaselineOf19OrMoreLeavesTheCorrectedSampleAt0And1) {
    const int m = GetParam();
    SeedRandom(3000 + m);
    for (const ScanSpeed speed : {ScanSpeed::Fast, ScanSpeed::Slow}) {
        auto state = freshState();
        measureReference(*state, m, speed);
        auto record = recordWithConcentration(m, 2, 1e-5);
        LoadSample(*state, *record, m, 2);
        ComputeScan(*state, true, true, speed);
        for (int i = 0; i < kGridPoints; ++i) {
            if (state->ReferenceAbsorbance[i] >= 1.9f) {
                ASSERT_EQ(state->SampleAbsorbance[i], 0.0f) << "index " << i;
                ASSERT_EQ(state->SampleTransmittance[i], 1.0f) << "index " << i;
            }
        }
    }
}

// Toluene is opaque at 250 nm: 2.0 at Fast and 1.98966 at Slow, with no noise,
// both too dark to correct a sample.
TEST(TolueneReference, At250nmReadsTheWorkedValuesAndCorrectsNothing) {
    const int index = IndexOfWholeWavelength(250);
    if (SolventAbsorbance(Solvent::Toluene, index) != 2.0f)
        GTEST_SKIP() << "the built-in toluene row is not opaque at 250 nm";
    const int acenaphtheneInToluene = 2;
    ASSERT_EQ(Material(acenaphtheneInToluene).Solvent, Solvent::Toluene);
    SeedRandom(77);
    for (auto [speed, absorbance] : {std::pair{ScanSpeed::Fast, 2.0}, std::pair{ScanSpeed::Slow, 1.98966}}) {
        auto state = freshState();
        measureReference(*state, acenaphtheneInToluene, speed);
        EXPECT_NEAR(state->ReferenceAbsorbance[index], absorbance, 0.5e-5) << "speed " << CodeOf(speed);
        auto record = recordWithConcentration(acenaphtheneInToluene, 1, 1e-4);
        LoadSample(*state, *record, acenaphtheneInToluene, 1);
        ComputeScan(*state, true, true, speed);
        EXPECT_EQ(state->SampleAbsorbance[index], 0.0f);
        EXPECT_EQ(state->SampleTransmittance[index], 1.0f);
    }
}

// Water as reference at 500 nm with both lamps: 239, 240 or 241 counts at Fast
// and 3839, 3840 or 3841 at Slow, from the built-in water and lamp rows.
TEST(WaterReference, At500nmReadsTheWorkedValues) {
    const int index = IndexOfWholeWavelength(500);
    const float sum = lampSum(index);
    if (SolventAbsorbance(Solvent::Water, index) != 0.031757f || sum < 0.4059552f || sum > 0.4059558f)
        GTEST_SKIP() << "the built-in rows do not hold the worked values at 500 nm";
    const int alluraRed = 5;
    ASSERT_EQ(Material(alluraRed).Solvent, Solvent::Water);
    struct Case {
        ScanSpeed speed;
        double u;
        double absorbance;
    };
    for (const Case c : {Case{ScanSpeed::Fast, 0.05, 0.03355}, Case{ScanSpeed::Fast, 0.5, 0.03174},
                         Case{ScanSpeed::Fast, 0.95, 0.02994}, Case{ScanSpeed::Slow, 0.05, 0.03185},
                         Case{ScanSpeed::Slow, 0.5, 0.03174}, Case{ScanSpeed::Slow, 0.95, 0.03163}}) {
        scriptUniforms({c.u});
        auto state = freshState();
        LoadReference(*state, alluraRed);
        ComputeScan(*state, true, true, c.speed);
        EXPECT_NEAR(state->ReferenceAbsorbance[index], c.absorbance, 0.5e-5)
            << "speed " << CodeOf(c.speed) << " u " << c.u;
    }
}

// The size of one detector count in transmittance, read as the difference of
// an empty-beam scan with no noise and one with every draw −1 count (less
// where the first reading is limited to 1).
std::vector<float> countStep(bool ultravioletOn, bool visibleOn) {
    auto state = freshState();
    scriptUniforms({0.5});
    ComputeScan(*state, ultravioletOn, visibleOn, ScanSpeed::Fast);
    const GridArray clean = state->ReferenceTransmittance;
    scriptUniforms({0.0});
    ComputeScan(*state, ultravioletOn, visibleOn, ScanSpeed::Fast);
    std::vector<float> step(kGridPoints);
    for (int i = 0; i < kGridPoints; ++i)
        step[i] = clean[i] - state->ReferenceTransmittance[i];
    return step;
}

struct LampRegion {
    bool ultraviolet;
    bool visible;
    int fromNm, toNm;
};

class OneLamp : public ::testing::TestWithParam<LampRegion> {};

TEST_P(OneLamp, SpectrumIsCoarseWhereThatLampIsWeak) {
    const LampRegion r = GetParam();
    const std::vector<float> one = countStep(r.ultraviolet, r.visible);
    const std::vector<float> both = countStep(true, true);
    for (int i = IndexOfWholeWavelength(r.fromNm); i <= IndexOfWholeWavelength(r.toNm); ++i) {
        ASSERT_GT(one[i], 0.03f) << WavelengthOfIndex(i) << " nm";
        ASSERT_LT(both[i], 0.02f) << WavelengthOfIndex(i) << " nm";
    }
}

INSTANTIATE_TEST_SUITE_P(Library, OneLamp,
                         ::testing::Values(LampRegion{true, false, 700, 800},
                                           LampRegion{false, true, 200, 245}));

} // namespace
} // namespace orvane
