// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes of the absorptivity rows, measured the way a chemist reads a
// spectrum: where a band falls to half its height, which shoulders show as an
// inflection on a flank, how deep the valleys of a vibronic progression are,
// where the weak d-d maxima of the aquo ions lie, and how weak the tails of the
// colourless solutes stay in the visible. Both editions of the library are
// measured: the literature edition changes strengths and positions of some
// rows, never these shapes.
#include "materials.h"
#include "spectral_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvane {
namespace {

int Index(double nm) {
    return static_cast<int>(std::lround((nm - 200.0) * 2.0));
}
double Nm(int index) {
    return WavelengthOfIndex(index);
}

std::vector<float> Row(int number, SpectralEdition edition) {
    const float* row = MolarAbsorptivityRow(number, edition);
    return std::vector<float>(row, row + kGridPoints);
}

const auto kEditions = ::testing::Values(SpectralEdition::Standard, SpectralEdition::Literature);

// "Material14Standard": a case's material number and the edition.
template <class Info> std::string CaseName(const Info& info, const std::string& extra = "") {
    return "Material" + std::to_string(std::get<0>(info.param).number) + extra +
           (std::get<1>(info.param) == SpectralEdition::Literature ? "Literature" : "Standard");
}

// Where the row first falls to half of its value at peakNm, walking away from
// the peak in one direction (step -1 toward the blue, +1 toward the red), with
// linear interpolation between grid points; nullopt when it never does.
std::optional<double> HalfMaximum(const std::vector<float>& row, double peakNm, int step) {
    const int peak = Index(peakNm);
    const double half = 0.5 * row[peak];
    for (int k = peak; k + step >= 0 && k + step < kGridPoints; k += step) {
        const double a = row[k];
        const double b = row[k + step];
        if (b <= half)
            return Nm(k) + step * 0.5 * (a - half) / (a - b);
    }
    return std::nullopt;
}

// The slope over 2 nm centred on k, in value per nm.
double Slope(const std::vector<float>& row, int k) {
    return (static_cast<double>(row[k + 2]) - row[k - 2]) / 2.0;
}

// Shoulders between fromNm and toNm: points where the flank keeps rising (or
// falling) but its slope is smallest, so the curve bends back and forth around
// them (an inflection pair) without turning into a maximum.
std::vector<double> Shoulders(const std::vector<float>& row, double fromNm, double toNm) {
    std::vector<double> found;
    for (int k = std::max(Index(fromNm), 6); k <= std::min(Index(toNm), kGridPoints - 7); ++k) {
        const double s = Slope(row, k);
        const bool sameSign = Slope(row, k - 4) * s > 0.0 && Slope(row, k + 4) * s > 0.0;
        if (sameSign && std::fabs(s) < std::fabs(Slope(row, k - 1)) &&
            std::fabs(s) <= std::fabs(Slope(row, k + 1)))
            found.push_back(Nm(k));
    }
    return found;
}

// Local maxima between fromNm and toNm above `floor`.
std::vector<int> Maxima(const std::vector<float>& row, double fromNm, double toNm, float floor) {
    std::vector<int> found;
    for (int k = std::max(Index(fromNm), 1); k <= std::min(Index(toNm), kGridPoints - 2); ++k)
        if (row[k] > row[k - 1] && row[k] >= row[k + 1] && row[k] > floor)
            found.push_back(k);
    return found;
}

std::string Listed(const std::vector<double>& nms) {
    std::string text;
    for (double nm : nms)
        text += " " + std::to_string(nm);
    return text.empty() ? " none" : text;
}

// ---------------------------------------------------------------------------
// Band widths: where the main visible band falls to half its height on each side.

struct WidthCase {
    int number;
    const char* name;
    double peakNm;
    double blueFromNm, blueToNm; // the blue half-maximum lies in here
    double redFromNm, redToNm;   // and the red one in here
};

void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << c.number << " " << c.name;
}

// Published: methylene blue about 55 nm wide (1,100-1,250 cm-1), fluorescein
// dianion about 455-505 nm in water (a little wider and red-shifted in
// ethanol), rhodamine 6G about 505-543 nm, brilliant blue FCF
// about 70 nm wide; crystal violet about 75-85 nm.
const WidthCase kWidthCases[] = {
    {14, "Methylene blue in water", 664, 626, 638, 680, 688},
    {12, "Fluorescein in water", 494, 452, 460, 502, 509},
    {11, "Fluorescein in ethanol", 500, 459, 468, 508, 515},
    {23, "Rhodamine 6g in ethanol", 529.5, 502, 510, 540, 547},
    {7, "Brilliant blue FCF in water", 630.5, 585, 597, 650, 662},
    {10, "Crystal violet in water", 590.5, 530, 542, 610, 622},
};

class BandWidthTest : public ::testing::TestWithParam<std::tuple<WidthCase, SpectralEdition>> {};

TEST_P(BandWidthTest, HalfMaximaLieWherePublishedSpectraHaveThem) {
    const auto& c = std::get<0>(GetParam());
    const auto row = Row(c.number, std::get<1>(GetParam()));
    const auto blue = HalfMaximum(row, c.peakNm, -1);
    const auto red = HalfMaximum(row, c.peakNm, +1);
    ASSERT_TRUE(blue && red);
    EXPECT_GE(*blue, c.blueFromNm);
    EXPECT_LE(*blue, c.blueToNm);
    EXPECT_GE(*red, c.redFromNm);
    EXPECT_LE(*red, c.redToNm);
}

INSTANTIATE_TEST_SUITE_P(VisibleBands, BandWidthTest,
                         ::testing::Combine(::testing::ValuesIn(kWidthCases), kEditions),
                         [](const auto& info) { return CaseName(info); });

// ---------------------------------------------------------------------------
// Ratios that give a band's steepness away: how much is left 36 nm to the red of
// methylene blue's maximum, and how high rhodamine 6G's shoulder stands.

struct RatioCase {
    int number;
    const char* name;
    double atNm;
    double peakNm;
    double low, high;
};

void PrintTo(const RatioCase& c, std::ostream* os) {
    *os << c.number << " " << c.name << " at " << c.atNm << " nm";
}

const RatioCase kRatioCases[] = {
    {14, "Methylene blue in water", 700, 664, 0.08, 0.16},
    {23, "Rhodamine 6g in ethanol", 500, 529.5, 0.30, 0.42},
};

class BandRatioTest : public ::testing::TestWithParam<std::tuple<RatioCase, SpectralEdition>> {};

TEST_P(BandRatioTest, ShareOfThePeakIsThePublishedOne) {
    const auto& c = std::get<0>(GetParam());
    const auto row = Row(c.number, std::get<1>(GetParam()));
    const double ratio = row[Index(c.atNm)] / row[Index(c.peakNm)];
    EXPECT_GE(ratio, c.low);
    EXPECT_LE(ratio, c.high);
}

INSTANTIATE_TEST_SUITE_P(Ratios, BandRatioTest,
                         ::testing::Combine(::testing::ValuesIn(kRatioCases), kEditions),
                         [](const auto& info) { return CaseName(info); });

// ---------------------------------------------------------------------------
// Shoulders: an inflection on the flank near the published wavelength, and no
// maximum of its own there.

struct ShoulderCase {
    int number;
    const char* name;
    double nm;
    double toleranceNm;
};

void PrintTo(const ShoulderCase& c, std::ostream* os) {
    *os << c.number << " " << c.name << " near " << c.nm << " nm";
}

const ShoulderCase kShoulderCases[] = {
    {14, "Methylene blue in water", 612, 6}, {12, "Fluorescein in water", 472, 5},
    {23, "Rhodamine 6g in ethanol", 500, 5}, {7, "Brilliant blue FCF in water", 585, 6},
    {10, "Crystal violet in water", 540, 6}, {8, "Cobalt nitrate in water", 470, 7},
    {11, "Fluorescein in ethanol", 475, 5},
};

class ShoulderTest : public ::testing::TestWithParam<std::tuple<ShoulderCase, SpectralEdition>> {};

TEST_P(ShoulderTest, ShowsAsAnInflectionAndNotAsAMaximum) {
    const auto& c = std::get<0>(GetParam());
    const auto row = Row(c.number, std::get<1>(GetParam()));
    const auto shoulders = Shoulders(row, c.nm - c.toleranceNm, c.nm + c.toleranceNm);
    EXPECT_FALSE(shoulders.empty()) << "no inflection within " << c.toleranceNm << " nm";
    EXPECT_TRUE(Maxima(row, c.nm - c.toleranceNm, c.nm + c.toleranceNm, 0.0f).empty())
        << "a maximum instead of a shoulder; inflections at" << Listed(shoulders);
}

INSTANTIATE_TEST_SUITE_P(Shoulders, ShoulderTest,
                         ::testing::Combine(::testing::ValuesIn(kShoulderCases), kEditions),
                         [](const auto& info) { return CaseName(info); });

// ---------------------------------------------------------------------------
// Valleys of the vibronic progressions: the lowest value between two
// neighbouring peaks as a share of the higher of them, the way Karcher's atlas
// states them for anthracene (0.27 at 366 nm, 0.39 at 347 nm) and perylene
// (0.41 at 420 nm) in cyclohexane; each within 0.04.

struct ValleyCase {
    int number;
    const char* name;
    double peakNm;
    double nextPeakNm;
    double low, high;
};

void PrintTo(const ValleyCase& c, std::ostream* os) {
    *os << c.number << " " << c.name << " between " << c.peakNm << " and " << c.nextPeakNm << " nm";
}

const ValleyCase kValleyCases[] = {
    {3, "Anthracene in cyclohexane", 356, 375.5, 0.23, 0.31},
    {3, "Anthracene in cyclohexane", 339, 356, 0.35, 0.43},
    {16, "Perylene in cyclohexane", 408.5, 435.5, 0.37, 0.45},
    {4, "Anthracene in toluene", 359, 379, 0.25, 0.45},
    {17, "Perylene in toluene", 412, 439, 0.15, 0.47},
};

class ValleyTest : public ::testing::TestWithParam<std::tuple<ValleyCase, SpectralEdition>> {};

TEST_P(ValleyTest, ValleyBetweenNeighbouringPeaksHasThePublishedDepth) {
    const auto& c = std::get<0>(GetParam());
    const auto row = Row(c.number, std::get<1>(GetParam()));
    const int a = Index(c.peakNm);
    const int b = Index(c.nextPeakNm);
    ASSERT_FALSE(Maxima(row, c.peakNm - 3, c.peakNm + 3, 0.0f).empty()) << c.peakNm << " is no peak";
    ASSERT_FALSE(Maxima(row, c.nextPeakNm - 3, c.nextPeakNm + 3, 0.0f).empty())
        << c.nextPeakNm << " is no peak";
    const float valley = *std::min_element(row.begin() + a, row.begin() + b + 1);
    const double ratio = valley / std::max(row[a], row[b]);
    EXPECT_GE(ratio, c.low);
    EXPECT_LE(ratio, c.high);
}

INSTANTIATE_TEST_SUITE_P(Progressions, ValleyTest,
                         ::testing::Combine(::testing::ValuesIn(kValleyCases), kEditions),
                         [](const auto& info) {
                             return CaseName(info, "At" + std::to_string(static_cast<int>(
                                                              std::get<0>(info.param).peakNm)));
                         });

// ---------------------------------------------------------------------------
// The weak d-d bands of the aquo ions.

// Ni(H2O)6 2+: two maxima near 656 nm (about 1.9) and 725 nm (about 2.1) with a dip between.
class AquoIonTest : public ::testing::TestWithParam<SpectralEdition> {};

TEST_P(AquoIonTest, NickelShowsTwoRedMaximaWithADipBetween) {
    const auto row = Row(15, GetParam());
    const auto maxima = Maxima(row, 600, 800, 1.0f);
    ASSERT_EQ(maxima.size(), 2u);
    EXPECT_NEAR(Nm(maxima[0]), 656, 4);
    EXPECT_NEAR(Nm(maxima[1]), 725, 4);
    EXPECT_NEAR(row[maxima[0]], 1.9, 0.2);
    EXPECT_NEAR(row[maxima[1]], 2.1, 0.2);
    const float dip = *std::min_element(row.begin() + maxima[0], row.begin() + maxima[1]);
    EXPECT_LT(dip, 0.9f * row[maxima[0]]);
}

// Co(H2O)6 2+: the d-d band peaks at 510-512 nm with about 4.8, the largest
// value of the visible.
TEST_P(AquoIonTest, CobaltPeaksNear511) {
    const auto row = Row(8, GetParam());
    const auto top = std::max_element(row.begin() + Index(420), row.begin() + Index(800) + 1) - row.begin();
    EXPECT_GE(Nm(static_cast<int>(top)), 509.5);
    EXPECT_LE(Nm(static_cast<int>(top)), 513);
    EXPECT_NEAR(row[top], 4.7, 0.4);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, AquoIonTest, kEditions, [](const auto& info) {
    return std::string(SpectralEditionName(info.param) == "literature" ? "Literature" : "Standard");
});

// ---------------------------------------------------------------------------
// Colourless solutes stay colourless: even dissolved up to the limit the
// solvent takes, their weak tails over 500-800 nm give an absorbance a student
// cannot see (median below 0.01, nowhere above 0.04), yet stay non-zero.

class ColourlessTailTest : public ::testing::TestWithParam<std::tuple<int, SpectralEdition>> {};

TEST_P(ColourlessTailTest, VisibleTailStaysInvisibleAtTheHighestConcentration) {
    const int number = std::get<0>(GetParam());
    const MaterialRecord& m = Material(number);
    const double saturated_molPerL = m.MaxSolutePerMl / m.MolarMass; // mg/ml over g/mol
    const auto row = Row(number, std::get<1>(GetParam()));
    std::vector<float> tail(row.begin() + Index(500), row.begin() + Index(800) + 1);
    EXPECT_GT(std::count_if(tail.begin(), tail.end(), [](float v) { return v > 0.0f; }),
              static_cast<long>(tail.size() / 2))
        << "the tail is there, weak";
    const float largest = *std::max_element(tail.begin(), tail.end());
    std::nth_element(tail.begin(), tail.begin() + static_cast<long>(tail.size() / 2), tail.end());
    const float median = tail[tail.size() / 2];
    EXPECT_LT(median * saturated_molPerL, 0.01) << m.Name;
    EXPECT_LT(largest * saturated_molPerL, 0.04) << m.Name;
}

INSTANTIATE_TEST_SUITE_P(Hydrocarbons, ColourlessTailTest,
                         ::testing::Combine(::testing::Values(1, 3, 6, 21, 22), kEditions),
                         [](const auto& info) {
                             return "Material" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == SpectralEdition::Literature ? "Literature"
                                                                                            : "Standard");
                         });

// ---------------------------------------------------------------------------
// What was already right stays: benzene's 1Lb fine structure.

class KeptFeatureTest : public ::testing::TestWithParam<SpectralEdition> {};

TEST_P(KeptFeatureTest, BenzeneFineStructure) {
    const auto row = Row(6, GetParam());
    for (double nm : {243.0, 248.5, 254.5, 260.5}) {
        const auto maxima = Maxima(row, nm - 1.5, nm + 1.5, 0.0f);
        EXPECT_EQ(maxima.size(), 1u) << "no single maximum near " << nm << " nm";
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, KeptFeatureTest, kEditions, [](const auto& info) {
    return std::string(SpectralEditionName(info.param) == "literature" ? "Literature" : "Standard");
});

} // namespace
} // namespace orvane
