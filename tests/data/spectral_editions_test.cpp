// SPDX-License-Identifier: GPL-3.0-or-later
// The two editions of the spectral library: the literature edition is exactly
// what its description gives, replaces only the rows it names (each with its
// source), follows the published maxima, and keeps every material within reach
// of readable absorbances on the bench; the installation setting's text picks
// an edition, and the standard one is used until one is chosen.
#include "bench.h"
#include "file_contents.h"
#include "materials.h"
#include "spectra_generator.h"
#include "spectral_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace orvane {
namespace {

// A file of the committed spectral tables and their description.
std::string ReadFile(const std::string& name) {
    return testing::ReadText(std::filesystem::path(ORVANE_SPECTRA_DIR) / name);
}

int Index(double nm) {
    return static_cast<int>(std::lround((nm - 200.0) * 2.0));
}

const char* EditionText(SpectralEdition edition) {
    return edition == SpectralEdition::Literature ? "Literature" : "Standard";
}

// The rows the literature edition describes anew.
const std::set<int> kLiteratureRows = {6, 7, 8, 9, 13, 14, 15, 18, 19, 20, 24, 25};

class LiteratureEditionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_result = new spectra::GenerationResult(spectra::GenerateLiteratureEdition(
            ReadFile("spectral_bands.txt"), ReadFile(spectra::kLiteratureDescriptionName)));
    }
    static void TearDownTestSuite() {
        delete s_result;
        s_result = nullptr;
    }
    static spectra::GenerationResult* s_result;
};

spectra::GenerationResult* LiteratureEditionTest::s_result = nullptr;

TEST_F(LiteratureEditionTest, DescriptionGivesEveryFeatureItAsksFor) {
    for (const auto& problem : s_result->problems)
        ADD_FAILURE() << problem;
    EXPECT_EQ(s_result->tables.absorptivity.size(), static_cast<std::size_t>(kMaterialCount));
}

TEST_F(LiteratureEditionTest, CommittedCsvIsWhatTheGeneratorWrites) {
    const std::string committed = ReadFile(spectra::kLiteratureAbsorptivityCsvName);
    ASSERT_FALSE(committed.empty());
    EXPECT_TRUE(committed == spectra::AbsorptivityCsv(s_result->tables))
        << spectra::kLiteratureAbsorptivityCsvName
        << " differs from the description's output; regenerate with the orvane_spectra_regenerate target";
}

TEST_F(LiteratureEditionTest, CommittedLampCsvIsWhatTheGeneratorWrites) {
    const std::string committed = ReadFile(spectra::kLiteratureLampCsvName);
    ASSERT_FALSE(committed.empty());
    EXPECT_TRUE(committed == spectra::LampCsv(s_result->tables))
        << spectra::kLiteratureLampCsvName
        << " differs from the description's output; regenerate with the orvane_spectra_regenerate target";
    EXPECT_GE(s_result->tables.ultraviolet.source.size(), 20u) << "the edition's lamp names its source";
}

// Every replaced row names its source; every other row is the standard row.
TEST_F(LiteratureEditionTest, ReplacesOnlyItsOwnRowsAndEachNamesItsSource) {
    for (int m = 1; m <= kMaterialCount; ++m) {
        SCOPED_TRACE(std::string(Material(m).Name));
        const auto& row = s_result->tables.absorptivity[static_cast<std::size_t>(m - 1)];
        EXPECT_EQ(row.name, Material(m).Name);
        const bool same = std::equal(row.values.begin(), row.values.end(),
                                     MolarAbsorptivityRow(m, SpectralEdition::Standard));
        if (kLiteratureRows.count(m) != 0) {
            EXPECT_FALSE(same);
            EXPECT_GE(row.source.size(), 20u) << "a source names an author or a standard";
            // Checkable: it names the year of the publication or standard.
            EXPECT_TRUE(std::regex_search(row.source, std::regex("\\b(18|19|20)[0-9]{2}\\b"))) << row.source;
        } else {
            EXPECT_TRUE(same);
            EXPECT_TRUE(row.source.empty());
        }
    }
}

// The program holds the committed values of both editions.
TEST(SpectralEditions, ProgramHoldsTheCommittedLiteratureValues) {
    std::istringstream csv(ReadFile(spectra::kLiteratureAbsorptivityCsvName));
    std::string line;
    ASSERT_TRUE(std::getline(csv, line));
    for (int k = 0; k < kGridPoints; ++k) {
        ASSERT_TRUE(std::getline(csv, line)) << k;
        std::istringstream cells(line);
        std::string cell;
        std::getline(cells, cell, ',');
        for (int m = 1; m <= kMaterialCount; ++m) {
            ASSERT_TRUE(std::getline(cells, cell, ','));
            ASSERT_EQ(MolarAbsorptivityRow(m, SpectralEdition::Literature)[k],
                      std::strtof(cell.c_str(), nullptr))
                << "material " << m << " index " << k;
        }
    }
}

// The program holds the committed lamp rows of the literature edition.
TEST(SpectralEditions, ProgramHoldsTheCommittedLiteratureLampValues) {
    std::istringstream csv(ReadFile(spectra::kLiteratureLampCsvName));
    std::string line;
    ASSERT_TRUE(std::getline(csv, line));
    for (int k = 0; k < kGridPoints; ++k) {
        ASSERT_TRUE(std::getline(csv, line)) << k;
        std::istringstream cells(line);
        std::string nm, ultraviolet, visible;
        ASSERT_TRUE(std::getline(cells, nm, ',') && std::getline(cells, ultraviolet, ',') &&
                    std::getline(cells, visible, ','));
        ASSERT_EQ(UltravioletLampRow(SpectralEdition::Literature)[k],
                  std::strtof(ultraviolet.c_str(), nullptr))
            << k;
        ASSERT_EQ(VisibleLampRow(SpectralEdition::Literature)[k], std::strtof(visible.c_str(), nullptr)) << k;
    }
}

// The deuterium lamp of the literature edition has its Balmer lines where the
// pharmacopoeias' wavelength checks put them: D-beta at 486.0 nm and D-alpha at
// 656.1 nm (on the grid, 656.0 nm). The standard lamp keeps its lines at 474
// and 651.5 nm; both share the 565.5 nm line, the visible lamp, and the lamps'
// sum wherever the spectrometer's figures rely on it.
TEST(SpectralEditions, LiteratureLampHasTheDeuteriumLinesAndTheStandardSums) {
    const float* uvStandard = UltravioletLampRow(SpectralEdition::Standard);
    const float* uvLiterature = UltravioletLampRow(SpectralEdition::Literature);
    const auto isLine = [](const float* row, double nm) {
        const int k = Index(nm);
        for (int j = k - 6; j <= k + 6; ++j) // the largest value within 3 nm
            if (j != k && !(row[j] < row[k]))
                return false;
        return true;
    };
    for (double nm : {486.0, 565.5, 656.0})
        EXPECT_TRUE(isLine(uvLiterature, nm)) << "literature lamp, " << nm << " nm";
    for (double nm : {474.0, 565.5, 651.5}) {
        EXPECT_TRUE(isLine(uvStandard, nm)) << "standard lamp, " << nm << " nm";
        if (nm != 565.5) {
            EXPECT_FALSE(isLine(uvLiterature, nm)) << "literature lamp, " << nm << " nm";
        }
    }
    EXPECT_NEAR(uvLiterature[Index(486)], uvStandard[Index(474)], 0.00005)
        << "D-beta as strong as the old line";
    EXPECT_NEAR(uvLiterature[Index(656)], uvStandard[Index(651.5)], 0.00005)
        << "D-alpha as strong as the old line";

    const float* visStandard = VisibleLampRow(SpectralEdition::Standard);
    const float* visLiterature = VisibleLampRow(SpectralEdition::Literature);
    EXPECT_TRUE(std::equal(visStandard, visStandard + kGridPoints, visLiterature));
    const auto sum = [](const float* uv, const float* vis, double nm) {
        return uv[Index(nm)] + vis[Index(nm)];
    };
    for (double nm : {250.0, 292.5, 500.0, 800.0})
        EXPECT_EQ(sum(uvLiterature, visLiterature, nm), sum(uvStandard, visStandard, nm)) << nm << " nm";
    float smallest = 10.0f, largest = 0.0f;
    int smallestAt = -1, largestAt = -1;
    for (int k = 0; k < kGridPoints; ++k) {
        const float s = uvLiterature[k] + visLiterature[k];
        ASSERT_GT(uvLiterature[k], 0.0f) << k;
        if (s < smallest)
            smallest = s, smallestAt = k;
        if (s > largest)
            largest = s, largestAt = k;
    }
    EXPECT_EQ(smallestAt, Index(292.5));
    EXPECT_EQ(largestAt, Index(800));
}

// The broken editions below differ from this one by one fault each.
TEST(SpectralEditions, AWellFormedEditionRowIsAccepted) {
    const auto result = spectra::GenerateLiteratureEdition(
        ReadFile("spectral_bands.txt"),
        "absorptivity 18 \"Potassium chromate in water\"\n  source \"Haupt 1952\"\n"
        "  strongest 372 4815\n  band 372 width 5200 peak 4815\nend\n");
    for (const auto& problem : result.problems)
        ADD_FAILURE() << problem;
    EXPECT_EQ(result.tables.absorptivity[17].source, "Haupt 1952");
    EXPECT_FLOAT_EQ(result.tables.absorptivity[17].values[static_cast<std::size_t>(Index(372))], 4815.0f);
}

// A broken edition is reported, never built.
class BrokenEditionTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BrokenEditionTest, IsReportedAsAProblem) {
    const auto result = spectra::GenerateLiteratureEdition(ReadFile("spectral_bands.txt"), GetParam());
    EXPECT_FALSE(result.problems.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenEditionTest,
    ::testing::Values(
        // no source
        "absorptivity 18 \"Potassium chromate in water\"\n  strongest 372 4815\n  band 372 width 5200 peak 4815\nend\n",
        // another row's name
        "absorptivity 18 \"Potassium dichromate in water\"\n  source \"Haupt 1952\"\n  strongest 372 4815\n"
        "  band 372 width 5200 peak 4815\nend\n",
        // no such row
        "absorptivity 26 \"Potassium chromate in water\"\n  source \"Haupt 1952\"\n  strongest 372 4815\n"
        "  band 372 width 5200 peak 4815\nend\n",
        // an edition changes no solvent
        "solvent 4 \"Water\"\n  point 200 0.07\n  point 800 0.06\nend\n",
        // nor the visible lamp
        "lamp visible\n  flat 220 0.0100\n  point 500 0.4\n  point 800 1.6081\nend\n",
        // an ultraviolet lamp without its source
        "lamp ultraviolet\n  point 200 0.9997\n  point 500 0.0087355\n  point 800 0.0020\n"
        "  line 486 width 9 peak 0.0167\nend\n",
        // an ultraviolet lamp whose sum misses the worked reading at 500 nm
        "lamp ultraviolet\n  source \"Ph. Eur. 2.2.25 (2023)\"\n  point 200 0.9997\n  point 500 0.0097\n"
        "  point 800 0.0020\n  sum-between 500 0.4059552 0.4059558\nend\n",
        // the same row twice
        "absorptivity 18 \"Potassium chromate in water\"\n  source \"Haupt 1952\"\n  strongest 372 4815\n"
        "  band 372 width 5200 peak 4815\nend\n"
        "absorptivity 18 \"Potassium chromate in water\"\n  source \"Haupt 1952\"\n  strongest 372 4815\n"
        "  band 372 width 5200 peak 4815\nend\n",
        // a row that misses its own maximum
        "absorptivity 18 \"Potassium chromate in water\"\n  source \"Haupt 1952\"\n  strongest 300 4815\n"
        "  band 372 width 5200 peak 4815\nend\n",
        // an empty source
        "absorptivity 18 \"Potassium chromate in water\"\n  source \"\"\n  strongest 372 4815\n"
        "  band 372 width 5200 peak 4815\nend\n",
        // a source line without its text
        "absorptivity 18 \"Potassium chromate in water\"\n  source\n  strongest 372 4815\n"
        "  band 372 width 5200 peak 4815\nend\n",
        // a ripple beyond a tenth of the value
        "absorptivity 18 \"Potassium chromate in water\"\n  source \"Haupt 1952\"\n  ripple 0.5\n"
        "  strongest 372 4815\n  band 372 width 5200 peak 4815\nend\n"));
// clang-format on

// ---------------------------------------------------------------------------
// The published values the library cites (spectral_bands_literature.txt and
// docs/spectra.md), each at its cited wavelength and within the tolerance its
// source states: an uncertainty where the source gives one (SRM 935a), else
// half a unit of the last digit it quotes ("9,700" is 9,700 +- 50), and a wider
// share only where the source gives a rounded or approximate figure ("about
// 10^5"; those shares are the ones the rows were made to).

enum class Extremum { Maximum, Minimum };

struct CitedValue {
    int number;
    const char* what;
    double nm;
    double value;
    double share; // allowed relative deviation: the source's tolerance
    Extremum extremum;
    bool bothEditions; // a shape of ours that both editions share
};

void PrintTo(const CitedValue& c, std::ostream* os) {
    *os << c.number << " " << c.what;
}

constexpr auto kMax = Extremum::Maximum;
constexpr auto kMin = Extremum::Minimum;

// clang-format off
const CitedValue kCitedValues[] = {
    // Lever: MnO4- about 2,400 at 525 and 545 nm (+- 50).
    {20, "permanganate 525 nm", 525, 2400, 0.021, kMax, false},
    {20, "permanganate 545 nm", 545, 2400, 0.021, kMax, false},
    {18, "chromate 273 nm", 273, 3700, 0.03, kMax, false},
    {18, "chromate 372 nm", 372, 4815, 0.03, kMax, false},
    // SRM 935a, 60 mg/L: A 0.743, 0.865, 0.290, 0.643 over 2.0395e-4 mol/L,
    // uncertainty at most 0.7 %.
    {19, "dichromate 235 nm trough", 235, 3643, 0.007, kMin, false},
    {19, "dichromate 257 nm", 257, 4241, 0.007, kMax, false},
    {19, "dichromate 313 nm trough", 313, 1422, 0.007, kMin, false},
    {19, "dichromate 350 nm", 350, 3153, 0.007, kMax, false},
    {8, "nitrate 201 nm", 201, 19800, 0.03, kMax, false},
    {8, "nitrate 302 nm", 302, 14, 0.05, kMax, false},
    {9, "Congo red 497 nm", 497, 45000, 0.03, kMax, false},
    {7, "brilliant blue FCF 630 nm", 630.5, 129200, 0.03, kMax, false},
    {13, "malachite green 617 nm", 617, 100000, 0.05, kMax, false},
    {13, "malachite green 426 nm", 426, 20600, 0.05, kMax, false},
    // Bergmann & O'Konski: 95,000 (+- 500).
    {14, "methylene blue 664 nm", 664, 95000, 0.0053, kMax, false},
    // Lever: about 5 at 395 nm, 1.9 at 656 nm and 2.1 at 725 nm.
    {15, "nickel blue band 395 nm", 395, 5.2, 0.1, kMax, false},
    {15, "nickel red band 656 nm", 656, 1.9, 0.026, kMax, false},
    {15, "nickel red band 725 nm", 725, 2.1, 0.024, kMax, false},
    // PhotochemCAD: 90,400 (+- 50).
    {24, "rose bengal 559 nm", 559, 90400, 0.00056, kMax, false},
    {25, "tartrazine 426 nm", 426, 28300, 0.03, kMax, false},
    {6, "benzene 254.5 nm", 254.5, 200, 0.1, kMax, false},
    // Berlman via PhotochemCAD: anthracene 9,700 at 356.2 nm (+- 50, on the
    // grid point 0.2 nm away); perylene 38,500 at 435.7 nm, read at 435.5 nm,
    // where the specified 38,555 sits 0.15 % above it.
    {3, "anthracene 356 nm", 356, 9700, 0.0052, kMax, true},
    {16, "perylene 435.5 nm", 435.5, 38500, 0.0015, kMax, true},
};
// clang-format on

// Each value in the literature edition, and in the standard one too where both share the row.
std::vector<std::tuple<CitedValue, SpectralEdition>> CitedCases() {
    std::vector<std::tuple<CitedValue, SpectralEdition>> cases;
    for (const CitedValue& c : kCitedValues) {
        cases.emplace_back(c, SpectralEdition::Literature);
        if (c.bothEditions)
            cases.emplace_back(c, SpectralEdition::Standard);
    }
    return cases;
}

class CitedValueTest : public ::testing::TestWithParam<std::tuple<CitedValue, SpectralEdition>> {};

TEST_P(CitedValueTest, RowHasTheValueAndTheExtremumWhereTheSourceHasThem) {
    const auto& [c, edition] = GetParam();
    const float* row = MolarAbsorptivityRow(c.number, edition);
    const int k = Index(c.nm);
    EXPECT_NEAR(row[k], c.value, c.share * c.value);
    for (int j = k - 4; j <= k + 4; ++j) // the maximum or minimum within 2 nm
        if (j != k) {
            if (c.extremum == Extremum::Maximum)
                EXPECT_LT(row[j], row[k]) << "at index " << j;
            else
                EXPECT_GT(row[j], row[k]) << "at index " << j;
        }
}

INSTANTIATE_TEST_SUITE_P(Cited, CitedValueTest, ::testing::ValuesIn(CitedCases()), [](const auto& info) {
    const CitedValue& c = std::get<0>(info.param);
    const double tenths = c.nm * 10.0;
    return "Material" + std::to_string(c.number) + "At" + std::to_string(static_cast<int>(tenths)) +
           "Tenths" + EditionText(std::get<1>(info.param));
});

// Where the two editions disagree, they disagree as documented.
TEST(SpectralEditions, StandardAndLiteratureDifferWhereTheTablesSay) {
    const auto standard = [](int m, double nm) {
        return MolarAbsorptivityRow(m, SpectralEdition::Standard)[Index(nm)];
    };
    const auto literature = [](int m, double nm) {
        return MolarAbsorptivityRow(m, SpectralEdition::Literature)[Index(nm)];
    };
    EXPECT_FLOAT_EQ(standard(6, 200), 230.0f);
    EXPECT_NEAR(literature(6, 200), 8000.0f, 1.0f);
    EXPECT_FLOAT_EQ(standard(9, 496), 270809.0f);
    EXPECT_FLOAT_EQ(standard(15, 433), 5.0f);
    EXPECT_LT(literature(15, 433), 0.8f * literature(15, 395)) << "the blue band has moved to 395 nm";
    // Nickel: the standard 238 nm band has no counterpart in Ni(H2O)6 2+ or Cl-;
    // in the literature row nothing between 225 and 330 nm reaches a tenth of
    // its blue band.
    EXPECT_FLOAT_EQ(standard(15, 238), 24.0f);
    for (double nm = 225.0; nm <= 330.0; nm += 0.5)
        EXPECT_LT(literature(15, nm), 0.1f * literature(15, 395)) << nm << " nm";
    // Dichromate: the acid solution's two troughs lie between and below its maxima.
    const float* dichromate = MolarAbsorptivityRow(19, SpectralEdition::Literature);
    const auto lowest = [&](double from, double to) {
        return std::min_element(dichromate + Index(from), dichromate + Index(to) + 1) - dichromate;
    };
    EXPECT_NEAR(WavelengthOfIndex(static_cast<int>(lowest(220, 257))), 235, 6);
    EXPECT_NEAR(WavelengthOfIndex(static_cast<int>(lowest(257, 350))), 313, 6);
}

// ---------------------------------------------------------------------------
// Every material stays workable in both editions: between the weakest and the
// strongest solution the bench can make, some concentration puts the row's
// strongest absorptivity between 0.1 and 1.5 absorbance in the 1 cm cuvette.

class ReachableAbsorbanceTest : public ::testing::TestWithParam<std::tuple<int, SpectralEdition>> {};

TEST_P(ReachableAbsorbanceTest, StudentCanReachAReadableAbsorbance) {
    const int number = std::get<0>(GetParam());
    const MaterialRecord& m = Material(number);
    const float* row = MolarAbsorptivityRow(number, std::get<1>(GetParam()));
    const float strongest = *std::max_element(row, row + kGridPoints);
    constexpr int kSmallestFlask = 1, kLargestFlask = 5, kSmallestPipette = 1, kLargestPipette = 8;
    // Strongest: the 5 ml flask weighed up to its limit and filled to the mark,
    // the 200 µl pipette into a 5 ml flask. Weakest: 1 mg in 100 ml filled to
    // the collar, the 25 µl pipette into 100 ml filled to the collar.
    const double heaviest_mg = std::min(static_cast<double>(kBalanceCapacity_mg),
                                        FlaskMillilitres(kSmallestFlask) * m.MaxSolutePerMl);
    const double strongest_molPerL = StockConcentration(heaviest_mg, kSmallestFlask, 100.0) *
                                     DilutionRatio(kLargestPipette, kSmallestFlask, 100.0) / m.MolarMass;
    const double weakest_molPerL = StockConcentration(kMinSolute_mg, kLargestFlask, kMaxLevel_percent) *
                                   DilutionRatio(kSmallestPipette, kLargestFlask, kMaxLevel_percent) /
                                   m.MolarMass;
    EXPECT_GE(strongest * strongest_molPerL, 0.1) << m.Name << ": too weak even at the strongest solution";
    EXPECT_LE(strongest * weakest_molPerL, 1.5) << m.Name << ": too strong even at the weakest solution";
}

INSTANTIATE_TEST_SUITE_P(AllMaterials, ReachableAbsorbanceTest,
                         ::testing::Combine(::testing::Range(1, kMaterialCount + 1),
                                            ::testing::Values(SpectralEdition::Standard,
                                                              SpectralEdition::Literature)),
                         [](const auto& info) {
                             return "Material" + std::to_string(std::get<0>(info.param)) +
                                    EditionText(std::get<1>(info.param));
                         });

// ---------------------------------------------------------------------------
// The installation setting and the edition in use.

struct EditionTextCase {
    const char* text;
    std::optional<SpectralEdition> edition;
};

void PrintTo(const EditionTextCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class EditionTextTest : public ::testing::TestWithParam<EditionTextCase> {};

TEST_P(EditionTextTest, SettingTextPicksTheEdition) {
    EXPECT_EQ(ParseSpectralEdition(GetParam().text), GetParam().edition);
}

INSTANTIATE_TEST_SUITE_P(Texts, EditionTextTest,
                         ::testing::Values(EditionTextCase{"standard", SpectralEdition::Standard},
                                           EditionTextCase{"literature", SpectralEdition::Literature},
                                           EditionTextCase{"Literature", SpectralEdition::Literature},
                                           EditionTextCase{"  LITERATURE \r\n", SpectralEdition::Literature},
                                           EditionTextCase{"\tStandard", SpectralEdition::Standard},
                                           EditionTextCase{"", std::nullopt},
                                           EditionTextCase{"   ", std::nullopt},
                                           EditionTextCase{"lit", std::nullopt},
                                           EditionTextCase{"literature edition", std::nullopt},
                                           EditionTextCase{"literatur", std::nullopt},
                                           EditionTextCase{"1", std::nullopt}));

TEST(SpectralEditions, NamesReadBack) {
    for (auto edition : {SpectralEdition::Standard, SpectralEdition::Literature})
        EXPECT_EQ(ParseSpectralEdition(SpectralEditionName(edition)), edition);
}

// Puts the standard edition back whatever a test does.
struct StandardEditionAfterwards {
    ~StandardEditionAfterwards() { UseSpectralEdition(SpectralEdition::Standard); }
};

TEST(SpectralEditions, LookupsFollowTheEditionInUse) {
    StandardEditionAfterwards restore;
    UseSpectralEdition(SpectralEdition::Standard);
    EXPECT_EQ(SpectralEditionInUse(), SpectralEdition::Standard);
    EXPECT_EQ(MolarAbsorptivityRow(20), MolarAbsorptivityRow(20, SpectralEdition::Standard));
    EXPECT_EQ(MolarAbsorptivity(20, Index(566)),
              MolarAbsorptivityRow(20, SpectralEdition::Standard)[Index(566)]);

    UseSpectralEdition(SpectralEdition::Literature);
    EXPECT_EQ(SpectralEditionInUse(), SpectralEdition::Literature);
    EXPECT_EQ(MolarAbsorptivityRow(20), MolarAbsorptivityRow(20, SpectralEdition::Literature));
    EXPECT_NEAR(MolarAbsorptivity(20, Index(525)), 2420.0f, 1.0f);
    // Solvents are shared by both editions; the lamps follow the edition.
    EXPECT_EQ(SolventAbsorbance(Solvent::Water, Index(500)), 0.031757f);
    EXPECT_EQ(UltravioletLampRow(), UltravioletLampRow(SpectralEdition::Literature));
    EXPECT_EQ(UltravioletLampIntensity(Index(486)),
              UltravioletLampRow(SpectralEdition::Literature)[Index(486)]);
    EXPECT_EQ(VisibleLampIntensity(Index(486)), VisibleLampRow(SpectralEdition::Literature)[Index(486)]);

    UseSpectralEdition(SpectralEdition::Standard);
    EXPECT_EQ(MolarAbsorptivity(20, Index(566)),
              MolarAbsorptivityRow(20, SpectralEdition::Standard)[Index(566)]);
    EXPECT_EQ(UltravioletLampRow(), UltravioletLampRow(SpectralEdition::Standard));
}

} // namespace
} // namespace orvane
