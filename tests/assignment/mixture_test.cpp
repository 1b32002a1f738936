// SPDX-License-Identifier: GPL-3.0-or-later
// The two concentrations of a mixture: the two-wavelength system against a
// case worked by hand, least squares against an independent computation and
// the normal equations' defining property, the condition number warning
// when the spectra are alike, and Beer–Lambert additivity on the instrument.
#include "instrument.h"
#include "materials.h"
#include "mixture.h"
#include "random.h"
#include "spectral_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace orvane {
namespace {

TEST(TwoWavelengths, SolvesTheSystemWorkedByHand) {
    // k = [[2, 1], [1, 3]], c = (0.5, 0.25): A = (1.25, 1.25). K⁻¹ = [[0.6, −0.2], [−0.2, 0.4]].
    const SlopeAt k[2][2] = {{{2.0, 0.0}, {1.0, 0.0}}, {{1.0, 0.0}, {3.0, 0.0}}};
    const auto s = SolveAtTwoWavelengths(k, {1.25, 1.25}, {0.01, 0.01});
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->concentration[0], 0.5, 1e-15);
    EXPECT_NEAR(s->concentration[1], 0.25, 1e-15);
    EXPECT_NEAR(s->uncertainty[0], 0.01 * std::sqrt(0.36 + 0.04), 1e-15);
    EXPECT_NEAR(s->uncertainty[1], 0.01 * std::sqrt(0.04 + 0.16), 1e-15);
    // K is symmetric with eigenvalues (5 ± √5)/2: their ratio.
    EXPECT_NEAR(s->condition, (5 + std::sqrt(5.0)) / (5 - std::sqrt(5.0)), 1e-12);
    EXPECT_FALSE(s->illConditioned());
}

TEST(TwoWavelengths, TheSlopesUncertaintyCarriesThroughTheConcentrations) {
    const SlopeAt k[2][2] = {{{2.0, 0.02}, {1.0, 0.0}}, {{1.0, 0.0}, {3.0, 0.0}}};
    const auto s = SolveAtTwoWavelengths(k, {1.25, 1.25}, {0.0, 0.0});
    ASSERT_TRUE(s);
    // ∂c/∂k₀₀ = −K⁻¹[·][0] c₀ = (−0.3, 0.1): times 0.02.
    EXPECT_NEAR(s->uncertainty[0], 0.3 * 0.02, 1e-15);
    EXPECT_NEAR(s->uncertainty[1], 0.1 * 0.02, 1e-15);
}

TEST(TwoWavelengths, WarnsWhenTheSpectraAreAlikeAndRefusesASingularSystem) {
    const SlopeAt alike[2][2] = {{{1.0, 0.0}, {1.0, 0.0}}, {{1.0, 0.0}, {1.05, 0.0}}};
    const auto s = SolveAtTwoWavelengths(alike, {1.0, 1.0}, {0.0, 0.0});
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->illConditioned());
    const SlopeAt same[2][2] = {{{1.0, 0.0}, {2.0, 0.0}}, {{2.0, 0.0}, {4.0, 0.0}}};
    EXPECT_FALSE(SolveAtTwoWavelengths(same, {1.0, 2.0}, {0.0, 0.0}));
    const SlopeAt broken[2][2] = {{{NAN, 0.0}, {1.0, 0.0}}, {{1.0, 0.0}, {3.0, 0.0}}};
    EXPECT_FALSE(SolveAtTwoWavelengths(broken, {1.0, 1.0}, {0.0, 0.0}));
}

TEST(LeastSquares, MatchesAnIndependentComputation) {
    const std::vector<double> first{1.0, 2.0, 3.0, 4.0};
    const std::vector<double> second{4.0, 3.0, 1.0, 0.5};
    const std::vector<double> a{0.9, 1.02, 0.7, 0.64};
    const auto s = SolveByLeastSquares(first, second, a);
    ASSERT_TRUE(s);
    // Computed apart from this code, in exact rational arithmetic then rounded.
    EXPECT_NEAR(s->concentration[0], 0.14986666666666665, 1e-14);
    EXPECT_NEAR(s->concentration[1], 0.20693333333333333, 1e-14);
    EXPECT_NEAR(s->uncertainty[0], 0.022535700072945985, 1e-14);
    EXPECT_NEAR(s->uncertainty[1], 0.024091676755445827, 1e-14);
    EXPECT_NEAR(s->condition, 1.8232315617622405, 1e-12);
    // The residuals are orthogonal to both spectra: what least squares means.
    double onFirst = 0.0, onSecond = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        onFirst += first[i] * s->residuals[i];
        onSecond += second[i] * s->residuals[i];
    }
    EXPECT_NEAR(onFirst, 0.0, 1e-13);
    EXPECT_NEAR(onSecond, 0.0, 1e-13);
}

TEST(LeastSquares, RefusesTooLittleOrBrokenData) {
    const std::vector<double> two{1.0, 2.0};
    EXPECT_FALSE(SolveByLeastSquares(two, two, two));
    const std::vector<double> x{1.0, 2.0, 3.0};
    EXPECT_FALSE(SolveByLeastSquares(x, x, x)); // the same spectrum twice
    const std::vector<double> y{1.0, NAN, 3.0};
    EXPECT_FALSE(SolveByLeastSquares(x, y, x));
    EXPECT_FALSE(SolveByLeastSquares(x, std::vector<double>{1.0, 2.0}, x));
}

// The instrument's mixture is the sum of its two substances: scanned
// without noise, the mixture reads the sum of the two single scans wherever
// all three stay on the scale.
TEST(Additivity, AMixtureScansAsTheSumOfItsTwoSubstances) {
    constexpr int kTartrazine = 25;
    constexpr int kBrilliantBlue = 7;
    const double c1 = 2.0e-5;
    const double c2 = 4.0e-6;
    const GridSpan e1(MolarAbsorptivityRow(kTartrazine), kGridPoints);
    const GridSpan e2(MolarAbsorptivityRow(kBrilliantBlue), kGridPoints);
    const GridSpan water(SolventAbsorbanceRow(Solvent::Water), kGridPoints);
    const GridArray none = FilledGrid(0.0f);
    const auto scan = [&](double a, double b) {
        // u = 0.5 draws no noise.
        SetRandomSource(
            std::make_unique<ScriptedRandomSource>(std::vector<std::uint32_t>{drawForUniform(0.5)}));
        auto state = std::make_unique<MeasurementState>();
        ResetMeasurement(*state);
        LoadSolvent(*state, water);
        ComputeScan(*state, true, true, ScanSpeed::Slow);
        AcceptReference(*state);
        LoadMixture(*state, a, e1, b, e2, water);
        ComputeScan(*state, true, true, ScanSpeed::Slow);
        return state->SampleAbsorbance;
    };
    const GridArray mixture = scan(c1, c2);
    const GridArray first = scan(c1, 0.0);
    const GridArray second = scan(0.0, c2);
    SeedRandom(1);
    int compared = 0;
    for (int i = 0; i < kGridPoints; ++i) {
        if (mixture[i] > 1.5f || water[i] > 0.5f)
            continue;
        EXPECT_NEAR(mixture[i], first[i] + second[i], 0.003) << "at " << 200 + i / 2.0 << " nm";
        ++compared;
    }
    EXPECT_GT(compared, 900);
    // And in the cuvette exactly.
    auto state = std::make_unique<MeasurementState>();
    LoadMixture(*state, c1, e1, c2, e2, none);
    EXPECT_FLOAT_EQ(
        state->CuvetteAbsorbance[IndexOfWholeWavelength(430)],
        static_cast<float>(c1 * e1[IndexOfWholeWavelength(430)] + c2 * e2[IndexOfWholeWavelength(430)]));
}

} // namespace
} // namespace orvane
