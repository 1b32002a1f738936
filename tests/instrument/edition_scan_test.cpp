// SPDX-License-Identifier: GPL-3.0-or-later
// The spectrometer measures with the edition of the spectral library in use:
// a sample loaded while the literature edition is chosen carries that
// edition's absorptivity, Beer-Lambert holds for every material in it (in the
// cuvette and, scanned, at each band maximum of both editions), and the
// standard edition comes back when it is chosen again.
#include "instrument.h"
#include "random.h"
#include "spectral_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace orvane {
namespace {

// Puts the standard edition back whatever a test does.
struct StandardEditionAfterwards {
    ~StandardEditionAfterwards() { UseSpectralEdition(SpectralEdition::Standard); }
};

// Measurement k of material m at molar concentration c.
std::unique_ptr<SessionRecord> RecordWithConcentration(int m, int k, double c) {
    auto record = std::make_unique<SessionRecord>();
    record->DilutionRatio[m][k] = 0.02f;
    record->StockConcentration[m] = static_cast<float>(c * Material(m).MolarMass / 0.02);
    return record;
}

// The cuvette's absorbance when material m is loaded at c with `edition` in use.
GridArray CuvetteAbsorbance(SpectralEdition edition, int m, double c) {
    UseSpectralEdition(edition);
    auto record = RecordWithConcentration(m, 4, c);
    auto state = std::make_unique<MeasurementState>();
    ResetMeasurement(*state);
    LoadSample(*state, *record, m, 4);
    return state->CuvetteAbsorbance;
}

class LiteratureEditionScan : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Library, LiteratureEditionScan, ::testing::Range(1, kMaterialCount + 1));

TEST_P(LiteratureEditionScan, BeerLambertHoldsWithTheEditionInUse) {
    StandardEditionAfterwards restore;
    const int m = GetParam();
    const float* epsilon = MolarAbsorptivityRow(m, SpectralEdition::Literature);
    const int peak = static_cast<int>(std::max_element(epsilon, epsilon + kGridPoints) - epsilon);
    const double c = 0.8 / epsilon[peak];
    const auto record = RecordWithConcentration(m, 4, c);
    const double molar = MolarConcentration(*record, m, 4);
    const GridArray a = CuvetteAbsorbance(SpectralEdition::Literature, m, c);
    const float* solvent = SolventAbsorbanceRow(Material(m).Solvent);
    for (int i = 0; i < kGridPoints; ++i)
        ASSERT_FLOAT_EQ(a[i], static_cast<float>(molar * epsilon[i] + solvent[i])) << "index " << i;
}

// The band maxima of a row: grid points inside the row (not the ends of the
// grid, where a row can only rise toward a band beyond it) that are the largest
// value within 10 nm and reach 15 % of the row's strongest band; the weak tail's
// irregularities (below 1 % of the row's strongest value) are no bands.
std::vector<int> BandMaxima(const float* epsilon) {
    constexpr int kWindow = 20; // 10 nm
    const float strongest = *std::max_element(epsilon, epsilon + kGridPoints);
    std::vector<int> standing;
    for (int k = 1; k + 1 < kGridPoints; ++k) {
        if (epsilon[k] < 0.01f * strongest || !(epsilon[k] > epsilon[k - 1]))
            continue;
        bool largest = true;
        for (int j = std::max(0, k - kWindow); j <= std::min(kGridPoints - 1, k + kWindow) && largest; ++j)
            largest = j == k || epsilon[j] < epsilon[k];
        if (largest)
            standing.push_back(k);
    }
    float strongestBand = 0.0f;
    for (int k : standing)
        strongestBand = std::max(strongestBand, epsilon[k]);
    std::vector<int> maxima;
    for (int k : standing)
        if (epsilon[k] >= 0.15f * strongestBand)
            maxima.push_back(k);
    return maxima;
}

// The absorbance error of one reading of a cuvette passing `transmittance` at
// grid point i: half a count of quantisation plus one count of noise.
double ReadingError(int i, float transmittance, ScanSpeed speed) {
    const double lamps = double(UltravioletLampIntensity(i)) + double(VisibleLampIntensity(i));
    const double x = DetectorLevels(speed) * lamps * transmittance / DetectorFullScale;
    return x > 1.5 ? std::log10(x / (x - 1.5)) : 4.0;
}

class BandMaximumScan : public ::testing::TestWithParam<std::tuple<int, SpectralEdition>> {};

INSTANTIATE_TEST_SUITE_P(Library, BandMaximumScan,
                         ::testing::Combine(::testing::Range(1, kMaterialCount + 1),
                                            ::testing::Values(SpectralEdition::Standard,
                                                              SpectralEdition::Literature)),
                         [](const auto& info) {
                             return "Material" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == SpectralEdition::Literature ? "Literature"
                                                                                            : "Standard");
                         });

// A student who makes each band maximum read 0.2 or 0.8 and scans the sample
// against its solvent reads epsilon times c there, to within the detector's
// counts, in the edition in use; a rising edge at 200 nm is no band and is not
// asked for.
TEST_P(BandMaximumScan, BeerLambertAtEachBandMaximumWithinQuantisation) {
    StandardEditionAfterwards restore;
    const auto [m, edition] = GetParam();
    UseSpectralEdition(edition);
    const float* epsilon = MolarAbsorptivityRow(m);
    const std::vector<int> maxima = BandMaxima(epsilon);
    ASSERT_FALSE(maxima.empty()) << "a row without a band";
    SeedRandom(4000 + m);
    for (const int peak : maxima) {
        if (SolventAbsorbance(Material(m).Solvent, peak) >= 1.9f)
            continue; // an opaque solvent leaves nothing to measure there
        for (double target : {0.2, 0.8}) {
            for (const ScanSpeed speed : {ScanSpeed::Fast, ScanSpeed::Slow}) {
                auto record = RecordWithConcentration(m, 6, target / epsilon[peak]);
                const double c = MolarConcentration(*record, m, 6);
                auto state = std::make_unique<MeasurementState>();
                ResetMeasurement(*state);
                LoadReference(*state, m);
                ComputeScan(*state, true, true, speed);
                AcceptReference(*state);
                LoadSample(*state, *record, m, 6);
                ComputeScan(*state, true, true, speed);
                const double bound = ReadingError(peak, state->CuvetteTransmittance[peak], speed) +
                                     ReadingError(peak, state->ReferenceTransmittance[peak], speed);
                EXPECT_NEAR(state->SampleAbsorbance[peak], epsilon[peak] * c, bound)
                    << "band maximum " << WavelengthOfIndex(peak) << " nm, A " << target << ", speed "
                    << CodeOf(speed);
            }
        }
    }
}

// Permanganate: the visible maximum sits at 566 nm in the standard edition and
// at 525 nm in the literature edition, and the standard one returns.
TEST(EditionScan, PermanganateVisibleMaximumFollowsTheEdition) {
    StandardEditionAfterwards restore;
    const int permanganate = 20;
    const auto visibleMaximumNm = [&](SpectralEdition edition) {
        const GridArray a = CuvetteAbsorbance(edition, permanganate, 1e-3);
        const auto from = a.begin() + IndexOfWholeWavelength(450);
        return WavelengthOfIndex(static_cast<int>(std::max_element(from, a.end()) - a.begin()));
    };
    EXPECT_EQ(visibleMaximumNm(SpectralEdition::Standard), 566.0);
    EXPECT_EQ(visibleMaximumNm(SpectralEdition::Literature), 525.0);
    EXPECT_EQ(visibleMaximumNm(SpectralEdition::Standard), 566.0);
}

// The empty beam lit by the ultraviolet lamp alone is counted against the lamp
// of the edition in use: where the lamp is brighter, one detector count is a
// smaller step of transmittance. The literature edition's lamp is brighter on
// the deuterium lines at 486 and 656 nm, the standard one on its lines at 474
// and 651.5 nm; elsewhere both lamps are the same.
TEST(EditionScan, UltravioletLampLinesFollowTheEdition) {
    StandardEditionAfterwards restore;
    // The transmittance one count is worth at each grid point: a reading with
    // no noise less one with every draw one count down.
    const auto countStep = [](SpectralEdition edition) {
        UseSpectralEdition(edition);
        GridArray t[2];
        for (int n = 0; n < 2; ++n) {
            SetRandomSource(
                std::make_unique<ScriptedRandomSource>(std::vector{drawForUniform(n == 0 ? 0.5 : 0.0)}));
            auto state = std::make_unique<MeasurementState>();
            ResetMeasurement(*state);
            ComputeScan(*state, true, false, ScanSpeed::Slow);
            t[n] = state->ReferenceTransmittance;
        }
        GridArray step{};
        for (int i = 0; i < kGridPoints; ++i)
            step[i] = t[0][i] - t[1][i];
        return step;
    };
    const GridArray standard = countStep(SpectralEdition::Standard);
    const GridArray literature = countStep(SpectralEdition::Literature);
    const auto index = [](double nm) { return static_cast<int>(std::lround((nm - 200.0) * 2.0)); };
    for (double nm : {486.0, 656.0})
        EXPECT_LT(literature[index(nm)], 0.8f * standard[index(nm)]) << nm << " nm";
    for (double nm : {474.0, 651.5})
        EXPECT_LT(standard[index(nm)], 0.8f * literature[index(nm)]) << nm << " nm";
    for (double nm : {300.0, 550.0, 750.0})
        EXPECT_EQ(literature[index(nm)], standard[index(nm)]) << nm << " nm";
}

} // namespace
} // namespace orvane
