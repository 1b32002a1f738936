// SPDX-License-Identifier: GPL-3.0-or-later
// The spectrometer measures with the edition of the spectral library in use:
// a sample loaded while the literature edition is chosen carries that
// edition's absorptivity, Beer-Lambert holds for every material in it, and
// the standard edition comes back when it is chosen again.
#include "instrument.h"
#include "spectral_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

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

} // namespace
} // namespace orvane
