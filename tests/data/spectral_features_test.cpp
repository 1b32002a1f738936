// SPDX-License-Identifier: GPL-3.0-or-later
// The telling features of the spectral library, read through its lookups:
// every absorptivity row's strongest value, bands and non-zero range, the
// solvent and lamp values the spectrometer relies on, and the figures the
// worked scan readings need.
#include "spectral_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orvane {
namespace {

constexpr int kWindow = 20; // +-10 nm in grid steps

int Index(double nm) {
    return static_cast<int>(std::lround((nm - 200.0) * 2.0));
}

// The value as the tables print it: rounded half away from zero to `decimals`.
bool RoundsTo(float value, double expected, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(static_cast<double>(value) * scale) == std::round(expected * scale);
}

std::vector<float> AbsorptivityRow(int number) {
    std::vector<float> row(kGridPoints);
    for (int k = 0; k < kGridPoints; ++k)
        row[k] = MolarAbsorptivity(number, k);
    return row;
}

bool LargestWithinWindow(const std::vector<float>& row, int k, bool strictly) {
    for (int j = std::max(0, k - kWindow); j <= std::min(kGridPoints - 1, k + kWindow); ++j)
        if (j != k && (strictly ? row[j] >= row[k] : row[j] > row[k]))
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// Molar absorptivity rows.

struct Band {
    double fromNm;
    double toNm; // equal to fromNm except for a band tabled as a range
    double value;
};

struct AbsorptivityCase {
    int number;
    const char* name;
    double nonZeroFromNm;
    double nonZeroToNm;
    double strongestNm;
    double strongest;
    int decimals; // rounding of every value the row's table line shows
    std::vector<Band> bands;
};

void PrintTo(const AbsorptivityCase& c, std::ostream* os) {
    *os << c.number << " " << c.name;
}

Band At(double nm, double value) {
    return {nm, nm, value};
}

// clang-format off
const std::vector<AbsorptivityCase> kAbsorptivityCases = {
    {1, "Acenaphthene in cyclohexane", 200, 800, 228.5, 96953, 0, {At(228.5, 96953)}},
    {2, "Acenaphthene in toluene", 270, 400, 293, 6633, 0, {At(293, 6633)}},
    {3, "Anthracene in cyclohexane", 200, 800, 252, 174112, 0, {At(208, 92420), At(252, 174112)}},
    {4, "Anthracene in toluene", 270, 468, 359, 9470, 0, {At(342.5, 6365), At(359, 9470), At(379, 8685)}},
    {5, "Allura red in water", 200, 800, 200, 102089, 0, {At(233, 31177), At(504, 27309)}},
    {6, "Benzene in cyclohexane", 200, 800, 200, 230, 0, {At(254.5, 201)}},
    {7, "Brilliant blue FCF in water", 200, 800, 200, 26527, 0, {At(630.5, 24032)}},
    {8, "Cobalt nitrate in water", 200, 800, 238, 51, 0, {At(238, 51), At(283, 36), At(342, 14)}},
    {9, "Congo red in water", 200, 800, 496, 270809, 0, {At(230.5, 212105), At(338, 179370), At(496, 270809)}},
    {10, "Crystal violet in water", 200, 796, 590.5, 87113, 0,
     {At(210, 42002), At(249, 16995), At(303, 19891), At(590.5, 87113)}},
    {11, "Fluorescein in ethanol", 200, 800, 500, 92000, 0, {At(240.5, 41700), At(500, 92000)}},
    {12, "Fluorescein in water", 200, 800, 494, 75736, 0, {At(234, 34164), At(494, 75736)}},
    {13, "Malachite green in water", 200, 697, 616.5, 11738, 0,
     {At(205, 11235), At(257, 3801), At(316.5, 2556), At(426, 2422), At(616.5, 11738)}},
    {14, "Methylene blue in water", 200, 800, 664, 112500, 0, {At(248, 25680), At(292, 59366), At(664, 112500)}},
    {15, "Nickel chloride in water", 200, 800, 238, 24, 0, {At(238, 24), At(433, 5)}},
    {16, "Perylene in cyclohexane", 200, 798.5, 206, 62630, 0,
     {At(206, 62630), At(252.5, 52385), At(387, 13073), At(408.5, 28150), At(435.5, 38555)}},
    {17, "Perylene in toluene", 282, 500, 439, 31723, 0, {At(390.5, 11023), At(412, 23997), At(439, 31723)}},
    {18, "Potassium chromate in water", 200, 800, 230, 7.3, 1, {At(230, 7.3), At(314, 4), At(411, 5)}},
    {19, "Potassium dichromate in water", 200, 800, 228, 27288, 0, {At(228, 27288), {299, 302, 5981}}},
    {20, "Potassium permanganate in water", 200, 800, 230, 895, 0,
     {At(230, 895), At(351, 172), At(566, 239), At(586, 231)}},
    {21, "Pyrene in cyclohexane", 200, 800, 241, 81675, 0,
     {At(241, 81675), At(273, 51915), At(320, 30744), At(335, 54000)}},
    {22, "Pyrene in toluene", 284, 800, 337.5, 32712, 0, {At(322, 21692), At(337.5, 32712)}},
    {23, "Rhodamine 6g in ethanol", 200, 800, 529.5, 107547, 0,
     {At(201, 38216), At(225.5, 28761), At(249, 42947), At(275, 16937), At(529.5, 107547)}},
    {24, "Rose bengal in ethanol", 200, 800, 555, 82086, 0, {At(219, 36200), At(515.5, 24791), At(555, 82086)}},
    {25, "Tartrazine in water", 200, 800, 200, 28192, 0, {At(257.5, 15955), At(424.5, 15434)}},
};
// clang-format on

class AbsorptivityRowTest : public ::testing::TestWithParam<AbsorptivityCase> {};

TEST_P(AbsorptivityRowTest, StrongestValueIsWhereTheTableSays) {
    const auto& c = GetParam();
    const auto row = AbsorptivityRow(c.number);
    const int strongest = static_cast<int>(std::max_element(row.begin(), row.end()) - row.begin());
    EXPECT_EQ(strongest, Index(c.strongestNm)) << "strongest at " << 200 + strongest / 2.0 << " nm";
    EXPECT_TRUE(RoundsTo(row[strongest], c.strongest, c.decimals)) << row[strongest];
}

TEST_P(AbsorptivityRowTest, EveryTabledBandStandsOutAtItsWavelengthAndValue) {
    const auto& c = GetParam();
    const auto row = AbsorptivityRow(c.number);
    const float strongest = *std::max_element(row.begin(), row.end());
    for (const Band& band : c.bands) {
        SCOPED_TRACE("band at " + std::to_string(band.fromNm) + " nm");
        int top = Index(band.fromNm);
        for (int k = Index(band.fromNm); k <= Index(band.toNm); ++k) {
            EXPECT_TRUE(RoundsTo(row[k], band.value, c.decimals)) << row[k] << " at index " << k;
            if (row[k] > row[top])
                top = k;
        }
        EXPECT_TRUE(LargestWithinWindow(row, top, true)) << "not the largest value within 10 nm";
        EXPECT_GE(row[top], 0.15f * strongest);
    }
}

TEST_P(AbsorptivityRowTest, NoOtherBandStandsOut) {
    const auto& c = GetParam();
    const auto row = AbsorptivityRow(c.number);
    const float strongest = *std::max_element(row.begin(), row.end());
    for (int k = 0; k < kGridPoints; ++k) {
        if (row[k] <= 0.0f || row[k] < 0.15f * strongest || !LargestWithinWindow(row, k, false))
            continue;
        const bool tabled =
            k == Index(c.strongestNm) || std::any_of(c.bands.begin(), c.bands.end(), [k](const Band& b) {
                return k >= Index(b.fromNm) && k <= Index(b.toNm);
            });
        EXPECT_TRUE(tabled) << "untabled band at " << 200 + k / 2.0 << " nm: " << row[k];
    }
}

TEST_P(AbsorptivityRowTest, NonZeroExactlyOverItsRange) {
    const auto& c = GetParam();
    const auto row = AbsorptivityRow(c.number);
    const auto first = std::find_if(row.begin(), row.end(), [](float v) { return v != 0.0f; }) - row.begin();
    const auto last =
        std::find_if(row.rbegin(), row.rend(), [](float v) { return v != 0.0f; }).base() - row.begin() - 1;
    EXPECT_EQ(first, Index(c.nonZeroFromNm));
    EXPECT_EQ(last, Index(c.nonZeroToNm));
}

TEST_P(AbsorptivityRowTest, ValuesAreFiniteAndNotNegative) {
    const auto row = AbsorptivityRow(GetParam().number);
    for (int k = 0; k < kGridPoints; ++k)
        ASSERT_TRUE(std::isfinite(row[k]) && row[k] >= 0.0f) << "index " << k << ": " << row[k];
}

TEST_P(AbsorptivityRowTest, WholeRowMatchesTheLookup) {
    const auto& c = GetParam();
    const float* row = MolarAbsorptivityRow(c.number);
    for (int k = 0; k < kGridPoints; ++k)
        ASSERT_EQ(row[k], MolarAbsorptivity(c.number, k)) << k;
}

INSTANTIATE_TEST_SUITE_P(AllMaterials, AbsorptivityRowTest, ::testing::ValuesIn(kAbsorptivityCases),
                         [](const auto& info) { return "Material" + std::to_string(info.param.number); });

// A solute in toluene adds nothing where toluene does not transmit, so a sample
// there reads only the solvent.
TEST(SpectralLibrary, SolutesInTolueneAreZeroBelowTheCutOff) {
    const struct {
        int number;
        double cutOffNm;
    } rows[] = {{2, 270}, {4, 270}, {17, 282}, {22, 284}};
    for (const auto& r : rows)
        for (int k = 0; k < Index(r.cutOffNm); ++k)
            ASSERT_EQ(MolarAbsorptivity(r.number, k), 0.0f) << "material " << r.number << " index " << k;
}

// ---------------------------------------------------------------------------
// Solvent rows.

struct SolventCase {
    Solvent solvent;
    std::vector<double> values; // at 200, 210, 220, 250, 275, 300, 400, 600, 800 nm
};

void PrintTo(const SolventCase& c, std::ostream* os) {
    *os << "solvent " << static_cast<int>(c.solvent);
}

const double kSolventNm[] = {200, 210, 220, 250, 275, 300, 400, 600, 800};

const std::vector<SolventCase> kSolventCases = {
    {Solvent::Cyclohexane, {0.1160, 0.0865, 0.0678, 0.0446, 0.0400, 0.0382, 0.0373, 0.0367, 0.0366}},
    {Solvent::Ethanol, {0.9525, 0.5915, 0.3375, 0.0738, 0.0462, 0.0408, 0.0375, 0.0368, 0.0366}},
    {Solvent::Toluene, {2.0000, 2.0000, 2.0000, 2.0000, 1.9256, 0.1573, 0.0342, 0.0340, 0.0340}},
    {Solvent::Water, {0.0622, 0.0514, 0.0446, 0.0371, 0.0348, 0.0329, 0.0317, 0.0339, 0.0522}},
};

class SolventRowTest : public ::testing::TestWithParam<SolventCase> {};

TEST_P(SolventRowTest, TellingValues) {
    const auto& c = GetParam();
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        const float v = SolventAbsorbance(c.solvent, Index(kSolventNm[i]));
        EXPECT_TRUE(RoundsTo(v, c.values[i], 4)) << kSolventNm[i] << " nm: " << v;
    }
}

// The cuvette's own loss: never below 0.031 and never 0, even where the solvent is clear.
TEST_P(SolventRowTest, NeverBelowTheCuvetteLoss) {
    const auto& c = GetParam();
    for (int k = 0; k < kGridPoints; ++k) {
        const float v = SolventAbsorbance(c.solvent, k);
        ASSERT_TRUE(std::isfinite(v) && v >= 0.031f) << "index " << k << ": " << v;
        ASSERT_EQ(SolventAbsorbanceRow(c.solvent)[k], v);
    }
}

INSTANTIATE_TEST_SUITE_P(AllSolvents, SolventRowTest, ::testing::ValuesIn(kSolventCases),
                         [](const auto& info) {
                             return "Solvent" + std::to_string(static_cast<int>(info.param.solvent));
                         });

// Toluene is opaque in the ultraviolet: the spectrometer's opaque (>= 1.9) and
// too-dark (>= 1.99) rules act there.
TEST(SpectralLibrary, TolueneEdge) {
    auto toluene = [](double nm) { return SolventAbsorbance(Solvent::Toluene, Index(nm)); };
    int clipped = 0;
    for (int k = Index(200); k <= Index(273); ++k) {
        EXPECT_LE(SolventAbsorbance(Solvent::Toluene, k), 2.0f);
        clipped += SolventAbsorbance(Solvent::Toluene, k) == 2.0f ? 1 : 0;
    }
    EXPECT_GE(clipped, (Index(273) + 1) * 9 / 10) << "exactly 2.0 over most of 200-273 nm";
    EXPECT_EQ(toluene(250), 2.0f);
    for (int k = 0; k <= Index(276); ++k)
        EXPECT_GE(SolventAbsorbance(Solvent::Toluene, k), 1.9f) << "index " << k;
    EXPECT_TRUE(RoundsTo(toluene(284), 1.0, 2)) << toluene(284);
    EXPECT_GT(toluene(283.5), 1.0f);
    EXPECT_LT(toluene(284.5), 1.0f);
    EXPECT_TRUE(RoundsTo(toluene(287), 0.5, 2)) << toluene(287);
    EXPECT_GT(toluene(286.5), 0.5f);
    EXPECT_LT(toluene(287.5), 0.5f);
    EXPECT_GE(toluene(309), 0.1f);
    for (int k = Index(309.5); k < kGridPoints; ++k)
        EXPECT_LT(SolventAbsorbance(Solvent::Toluene, k), 0.1f) << "index " << k;
}

// ---------------------------------------------------------------------------
// Lamps.

float LampSum(int k) {
    return UltravioletLampIntensity(k) + VisibleLampIntensity(k);
}

struct LampCase {
    double nm;
    double ultraviolet;
    double visible;
    double sum;
};

void PrintTo(const LampCase& c, std::ostream* os) {
    *os << c.nm << " nm";
}

class LampValueTest : public ::testing::TestWithParam<LampCase> {};

TEST_P(LampValueTest, TellingValues) {
    const auto& c = GetParam();
    const int k = Index(c.nm);
    EXPECT_TRUE(RoundsTo(UltravioletLampIntensity(k), c.ultraviolet, 4)) << UltravioletLampIntensity(k);
    EXPECT_TRUE(RoundsTo(VisibleLampIntensity(k), c.visible, 4)) << VisibleLampIntensity(k);
    EXPECT_TRUE(RoundsTo(LampSum(k), c.sum, 4)) << LampSum(k);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(TabledWavelengths, LampValueTest,
                         ::testing::Values(LampCase{200, 0.9997, 0.0100, 1.0097}, LampCase{250, 0.1538, 0.0189, 0.1727},
                                           LampCase{300, 0.0540, 0.0503, 0.1043}, LampCase{350, 0.0370, 0.1060, 0.1430},
                                           LampCase{400, 0.0180, 0.1741, 0.1921}, LampCase{450, 0.0107, 0.2700, 0.2807},
                                           LampCase{500, 0.0087, 0.3972, 0.4060}, LampCase{550, 0.0085, 0.5522, 0.5607},
                                           LampCase{600, 0.0130, 0.7434, 0.7564}, LampCase{650, 0.0293, 0.9457, 0.9749},
                                           LampCase{700, 0.0024, 1.1736, 1.1760}, LampCase{750, 0.0020, 1.3909, 1.3929},
                                           LampCase{800, 0.0020, 1.6081, 1.6101}),
                         [](const auto& info) { return "At" + std::to_string(static_cast<int>(info.param.nm)) + "nm"; });
// clang-format on

TEST(SpectralLibrary, LampSumPeaksAtTheLastPointAndIsSmallestAt292_5) {
    const int largest = Index(800);
    const int smallest = Index(292.5);
    for (int k = 0; k < kGridPoints; ++k) {
        if (k != largest) {
            EXPECT_LT(LampSum(k), LampSum(largest)) << "index " << k;
        }
        if (k != smallest) {
            EXPECT_GT(LampSum(k), LampSum(smallest)) << "index " << k;
        }
    }
    EXPECT_TRUE(RoundsTo(LampSum(largest), 1.6101, 4)) << LampSum(largest);
    EXPECT_GT(LampSum(largest), 1.61f) << "just above the detector's full scale";
    EXPECT_TRUE(RoundsTo(LampSum(smallest), 0.1037, 4)) << LampSum(smallest);
}

TEST(SpectralLibrary, VisibleLampIsFlatTo220AndRisesAfter) {
    for (int k = 0; k <= Index(220); ++k)
        EXPECT_EQ(VisibleLampIntensity(k), VisibleLampIntensity(0)) << "index " << k;
    EXPECT_TRUE(RoundsTo(VisibleLampIntensity(0), 0.0100, 4));
    for (int k = Index(220) + 1; k < kGridPoints; ++k)
        EXPECT_GT(VisibleLampIntensity(k), VisibleLampIntensity(k - 1)) << "index " << k;
}

TEST(SpectralLibrary, UltravioletLampFallsAndCarriesThreeNarrowLines) {
    for (int k = 1; k <= Index(300); ++k)
        EXPECT_LT(UltravioletLampIntensity(k), UltravioletLampIntensity(k - 1)) << "index " << k;
    const struct {
        double nm;
        double peak;
    } lines[] = {{474, 0.0167}, {565.5, 0.0209}, {651.5, 0.0307}};
    for (const auto& line : lines) {
        const int k = Index(line.nm);
        EXPECT_TRUE(RoundsTo(UltravioletLampIntensity(k), line.peak, 4)) << line.nm;
        for (int j = k - kWindow; j <= k + kWindow; ++j) {
            if (j != k) {
                EXPECT_LT(UltravioletLampIntensity(j), UltravioletLampIntensity(k))
                    << line.nm << " vs index " << j;
            }
        }
        // Narrow: well below the peak 15 nm away on both sides.
        EXPECT_LT(UltravioletLampIntensity(k - 30), 0.75f * UltravioletLampIntensity(k)) << line.nm;
        EXPECT_LT(UltravioletLampIntensity(k + 30), 0.75f * UltravioletLampIntensity(k)) << line.nm;
    }
}

TEST(SpectralLibrary, LampValuesArePositiveAndFinite) {
    for (int k = 0; k < kGridPoints; ++k) {
        ASSERT_TRUE(std::isfinite(UltravioletLampIntensity(k)) && UltravioletLampIntensity(k) > 0.0f) << k;
        ASSERT_TRUE(std::isfinite(VisibleLampIntensity(k)) && VisibleLampIntensity(k) > 0.0f) << k;
        ASSERT_EQ(UltravioletLampRow()[k], UltravioletLampIntensity(k));
        ASSERT_EQ(VisibleLampRow()[k], VisibleLampIntensity(k));
    }
}

// The worked scan readings of the spectrometer come out exactly with these.
TEST(SpectralLibrary, FiguresTheWorkedReadingsNeed) {
    EXPECT_EQ(SolventAbsorbance(Solvent::Water, Index(500)), 0.031757f);
    const float sum500 = UltravioletLampIntensity(Index(500)) + VisibleLampIntensity(Index(500));
    EXPECT_GE(sum500, 0.4059552f);
    EXPECT_LE(sum500, 0.4059558f);
    const float sum250 = UltravioletLampIntensity(Index(250)) + VisibleLampIntensity(Index(250));
    EXPECT_GE(sum250, 0.172717f);
    EXPECT_LE(sum250, 0.172720f);
    EXPECT_EQ(SolventAbsorbance(Solvent::Toluene, Index(250)), 2.0f);
}

} // namespace
} // namespace orvane
