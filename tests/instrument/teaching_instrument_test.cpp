// SPDX-License-Identifier: GPL-3.0-or-later
// The teaching instrument against the textbook: stray light bends the
// calibration as −log10((T + s)/(1 + s)), the slit keeps a band's area and
// matches a Gaussian band convolved with a triangle worked out by hand, the
// cuvettes cut off where glass and plastic do, and the noise has the spread
// its photoelectrons and detector give it.
#include "instrument.h"
#include "random.h"
#include "session_companion.h"
#include "spectral_library.h"
#include "teaching_instrument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <numeric>
#include <vector>

namespace orvane {
namespace {

// Puts the specified instrument and its default choices back whatever a test does.
struct SpecifiedInstrumentAfterwards {
    ~SpecifiedInstrumentAfterwards() {
        UseInstrument(InstrumentKind::Specified);
        TeachingChoices() = {};
    }
};

int IndexOf(double nm) {
    return static_cast<int>(std::lround((nm - kGridFirstNm) * 2.0));
}

// A flat absorber: absorbance `a` at every wavelength, in a solvent that absorbs nothing.
struct FlatSample {
    GridArray epsilon = FilledGrid(1000.0f);
    GridArray solvent = FilledGrid(0.0f);
};

// One scan of a flat sample of absorbance `a` against a fresh baseline of the
// same empty solvent, with both lamps on.
GridArray CorrectedScan(double a, ScanSpeed speed, const TeachingSettings& settings) {
    const FlatSample flat;
    auto state = std::make_unique<MeasurementState>();
    ResetMeasurement(*state);
    LoadSolvent(*state, flat.solvent);
    ComputeTeachingScan(*state, GridSpan(UltravioletLampRow(), kGridPoints),
                        GridSpan(VisibleLampRow(), kGridPoints), true, true, speed, settings);
    AcceptReference(*state);
    LoadSolution(*state, a / 1000.0, flat.epsilon, flat.solvent);
    ComputeTeachingScan(*state, GridSpan(UltravioletLampRow(), kGridPoints),
                        GridSpan(VisibleLampRow(), kGridPoints), true, true, speed, settings);
    return state->SampleAbsorbance;
}

double Mean(const std::vector<double>& v) {
    return std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}
double Spread(const std::vector<double>& v) {
    const double mean = Mean(v);
    double sum = 0.0;
    for (const double x : v)
        sum += (x - mean) * (x - mean);
    return std::sqrt(sum / static_cast<double>(v.size() - 1));
}

// ---- stray light

struct StrayCase {
    double absorbance;
    double stray;
    double apparent; // worked out by hand
};

class StrayLight : public ::testing::TestWithParam<StrayCase> {};

INSTANTIATE_TEST_SUITE_P(Textbook, StrayLight,
                         ::testing::Values(StrayCase{0.0, 0.01, 0.0}, StrayCase{1.0, 0.01, 0.962929},
                                           StrayCase{2.0, 0.01, 1.703291}, StrayCase{1.5, 0.002, 1.474234},
                                           StrayCase{3.0, 0.002, 2.523746}, StrayCase{8.0, 0.01, 2.004321}));

TEST_P(StrayLight, FollowsTheTextbookFormula) {
    const StrayCase c = GetParam();
    EXPECT_NEAR(ApparentAbsorbance(c.absorbance, c.stray), c.apparent, 1e-6);
}

TEST(StrayLight, RisesIntoTheUltravioletAndLimitsTheScale) {
    EXPECT_NEAR(StrayLightFraction(220.0), 0.01, 1e-12);
    EXPECT_GT(StrayLightFraction(200.0), StrayLightFraction(220.0));
    EXPECT_GT(StrayLightFraction(300.0), StrayLightFraction(500.0));
    // A research instrument's level across the visible: a few tenths of a per cent.
    EXPECT_LT(StrayLightFraction(500.0), 0.003);
    EXPECT_NEAR(StrayLightLimit(0.01), 2.004321, 1e-6);
}

TEST(StrayLight, TheScannedCalibrationBendsAsTheFormulaSays) {
    SpecifiedInstrumentAfterwards restore;
    SeedRandom(11);
    const int at = IndexOf(550.0);
    const double s = StrayLightFraction(550.0);
    for (const double a : {0.5, 1.0, 1.5, 1.9}) {
        std::vector<double> readings;
        for (int scan = 0; scan < 40; ++scan) {
            const GridArray spectrum = CorrectedScan(a, ScanSpeed::Slow, {});
            // Neighbouring points share the slit but not the noise.
            for (int k = -4; k <= 4; ++k)
                readings.push_back(spectrum[at + k]);
        }
        const double expected = ApparentAbsorbance(a + CuvetteAbsorbance(CuvetteMaterial::Quartz, 550.0), s) -
                                ApparentAbsorbance(CuvetteAbsorbance(CuvetteMaterial::Quartz, 550.0), s);
        EXPECT_NEAR(Mean(readings), expected, 0.004) << "A = " << a;
    }
    // At 1.5 the line has bent by about 1.5 %, far more than the noise of the mean.
    EXPECT_LT(ApparentAbsorbance(1.5, s), 1.5 - 0.02);
}

// ---- slit

// A Gaussian band of height 1 and width sigma at centre, convolved with a
// triangle of full width at half height b (half base b), worked out by hand:
// with R(u) = max(u, 0), the triangle is (R(u + b) − 2R(u) + R(u − b)) / b²,
// and the Gaussian convolved with R is
// F(y) = σ² e^(−y²/2σ²) + y σ √(2π) Φ(y/σ).
double GaussianThroughTriangle(double x, double centre, double sigma, double b) {
    const auto f = [sigma](double y) {
        const double phi = 0.5 * std::erfc(-y / (sigma * std::numbers::sqrt2));
        return sigma * sigma * std::exp(-y * y / (2 * sigma * sigma)) +
               y * sigma * std::sqrt(2 * std::numbers::pi) * phi;
    };
    const double y = x - centre;
    return (f(y + b) - 2 * f(y) + f(y - b)) / (b * b);
}

struct SlitCase {
    double sigma;
    int bandwidth;
    double within; // of the band's height: what the grid's 0.5 nm steps allow
};

class Slit : public ::testing::TestWithParam<SlitCase> {};

INSTANTIATE_TEST_SUITE_P(Bands, Slit,
                         ::testing::Values(SlitCase{1.0, 1, 0.02}, SlitCase{1.0, 5, 0.003},
                                           SlitCase{3.0, 2, 0.003}, SlitCase{3.0, 5, 0.003},
                                           SlitCase{8.0, 5, 0.001}));

TEST_P(Slit, KeepsTheAreaAndMatchesTheAnalyticConvolution) {
    const auto [sigma, bandwidth, within] = GetParam();
    const double centre = 500.0;
    std::vector<double> band(kGridPoints);
    for (int i = 0; i < kGridPoints; ++i) {
        const double x = kGridFirstNm + 0.5 * i;
        band[i] = std::exp(-(x - centre) * (x - centre) / (2 * sigma * sigma));
    }
    std::vector<double> seen(kGridPoints);
    ConvolveWithSlit(band, seen, TriangularSlit(bandwidth));
    EXPECT_NEAR(std::accumulate(seen.begin(), seen.end(), 0.0),
                std::accumulate(band.begin(), band.end(), 0.0), 1e-9);
    double worst = 0.0;
    for (int i = 0; i < kGridPoints; ++i)
        worst = std::max(worst, std::abs(seen[i] - GaussianThroughTriangle(kGridFirstNm + 0.5 * i, centre,
                                                                           sigma, bandwidth)));
    // The spectrum known every 0.5 nm against the exact integral.
    EXPECT_LT(worst, within) << "sigma " << sigma << ", bandwidth " << bandwidth;
}

TEST(Slit, NarrowBandsLoseHeightAsTheBandwidthGrows) {
    std::vector<double> band(kGridPoints, 0.0);
    const int centre = IndexOf(500.0);
    for (int i = 0; i < kGridPoints; ++i)
        band[i] = std::exp(-0.5 * std::pow((i - centre) * 0.5 / 1.0, 2)); // σ = 1 nm
    double previous = 1.0;
    for (const int b : kTeachingBandwidths) {
        std::vector<double> seen(kGridPoints);
        ConvolveWithSlit(band, seen, TriangularSlit(b));
        EXPECT_LT(seen[centre], previous) << b << " nm";
        previous = seen[centre];
    }
    EXPECT_LT(previous, 0.5); // at 5 nm a 1 nm band keeps less than half its height
}

// ---- cuvettes

struct CuvetteCase {
    CuvetteMaterial material;
    double nm;
    double lowest;
    double highest;
};

class Cuvette : public ::testing::TestWithParam<CuvetteCase> {};

INSTANTIATE_TEST_SUITE_P(CutOffs, Cuvette,
                         ::testing::Values(
                             // Half the light at the cut-off, on top of the windows' reflection.
                             CuvetteCase{CuvetteMaterial::Quartz, 190.0, 0.33, 0.35},
                             CuvetteCase{CuvetteMaterial::Glass, 320.0, 0.33, 0.35},
                             CuvetteCase{CuvetteMaterial::Plastic, 300.0, 0.33, 0.35},
                             // Clear above it, dark below it.
                             CuvetteCase{CuvetteMaterial::Quartz, 200.0, 0.0, 0.06},
                             CuvetteCase{CuvetteMaterial::Glass, 400.0, 0.0, 0.05},
                             CuvetteCase{CuvetteMaterial::Plastic, 400.0, 0.0, 0.05},
                             CuvetteCase{CuvetteMaterial::Glass, 290.0, 1.5, 3.0},
                             CuvetteCase{CuvetteMaterial::Plastic, 260.0, 2.5, 4.5},
                             CuvetteCase{CuvetteMaterial::Glass, 250.0, 3.5, 6.0}));

TEST_P(Cuvette, CutsOffWhereItsMaterialDoes) {
    const CuvetteCase c = GetParam();
    const double a = CuvetteAbsorbance(c.material, c.nm);
    EXPECT_GE(a, c.lowest) << CuvetteMaterialName(c.material) << " at " << c.nm;
    EXPECT_LE(a, c.highest) << CuvetteMaterialName(c.material) << " at " << c.nm;
}

TEST(Cuvette, AnUltravioletBandInPlasticIsLost) {
    SpecifiedInstrumentAfterwards restore;
    SeedRandom(3);
    const int at = IndexOf(250.0);
    // Quartz: the band's absorbance, close to the stray-light-bent value.
    const GridArray quartz = CorrectedScan(0.8, ScanSpeed::Medium, {2, CuvetteMaterial::Quartz});
    EXPECT_NEAR(quartz[at], 0.8, 0.06);
    // Plastic: no light of the band's wavelength left.
    std::vector<double> plastic;
    for (int scan = 0; scan < 20; ++scan)
        plastic.push_back(CorrectedScan(0.8, ScanSpeed::Medium, {2, CuvetteMaterial::Plastic})[at]);
    std::vector<double> quartzReadings;
    for (int scan = 0; scan < 20; ++scan)
        quartzReadings.push_back(CorrectedScan(0.8, ScanSpeed::Medium, {2, CuvetteMaterial::Quartz})[at]);
    // Only stray light reaches the detector: a reading nowhere near the band, scattered.
    EXPECT_GT(std::abs(Mean(plastic) - 0.8), 0.5);
    EXPECT_GT(Spread(plastic), 5 * Spread(quartzReadings));
}

// ---- noise

TEST(PhotometricNoise, GrowsAsTheLightFallsAndNeverVanishes) {
    for (const ScanSpeed speed : {ScanSpeed::Fast, ScanSpeed::Medium, ScanSpeed::Slow}) {
        const double full = DetectorLevels(speed);
        // √(N) photoelectrons: relative noise falls with the light's square root.
        EXPECT_GT(PhotometricNoiseLevels(full, speed), PhotometricNoiseLevels(full / 100, speed));
        EXPECT_GT(PhotometricNoiseLevels(full / 100, speed) / (full / 100),
                  PhotometricNoiseLevels(full, speed) / full);
        EXPECT_NEAR(PhotometricNoiseLevels(0.0, speed), 0.5, 1e-12);
    }
    // Shot noise alone at full scale: √(250,000) photoelectrons of 1024 levels.
    EXPECT_NEAR(PhotometricNoiseLevels(1024.0, ScanSpeed::Fast), std::sqrt(1024.0 * 1024.0 / 250000.0 + 0.25),
                1e-12);
}

TEST(PhotometricNoise, GaussianDeviatesHaveUnitSpread) {
    SeedRandom(7);
    std::vector<double> z(20000);
    for (double& x : z)
        x = GaussianDeviate();
    EXPECT_NEAR(Mean(z), 0.0, 0.03);
    EXPECT_NEAR(Spread(z), 1.0, 0.02);
}

struct NoiseCase {
    double absorbance;
    ScanSpeed speed;
};

class TeachingNoise : public ::testing::TestWithParam<NoiseCase> {};

INSTANTIATE_TEST_SUITE_P(Levels, TeachingNoise,
                         ::testing::Values(NoiseCase{0.0, ScanSpeed::Fast}, NoiseCase{1.0, ScanSpeed::Fast},
                                           NoiseCase{1.0, ScanSpeed::Slow},
                                           NoiseCase{1.8, ScanSpeed::Medium}));

// The spread of a corrected reading over many scans: the sample's and the
// baseline's noise, each σ(levels)/(levels · ln 10), in quadrature.
TEST_P(TeachingNoise, SpreadMatchesItsFormula) {
    const auto [a, speed] = GetParam();
    SeedRandom(23);
    const int at = IndexOf(600.0);
    const double nm = 600.0;
    const double s = StrayLightFraction(nm);
    const double lamp = UltravioletLampRow()[at] + VisibleLampRow()[at];
    const double window = std::pow(10.0, -CuvetteAbsorbance(CuvetteMaterial::Quartz, nm));
    const auto levelsAt = [&](double absorbance) {
        return DetectorLevels(speed) * lamp * (window * std::pow(10.0, -absorbance) + s) / DetectorFullScale;
    };
    const auto relative = [&](double levels) { return PhotometricNoiseLevels(levels, speed) / levels; };
    const double predicted = std::hypot(relative(levelsAt(a)), relative(levelsAt(0.0))) / std::numbers::ln10;
    std::vector<double> readings;
    for (int scan = 0; scan < 600; ++scan)
        readings.push_back(CorrectedScan(a, speed, {1, CuvetteMaterial::Quartz})[at]);
    // Rounding to whole levels adds a little at the finest spreads.
    EXPECT_NEAR(Spread(readings), predicted, 0.12 * predicted + 0.0002) << "A = " << a;
}

TEST(TeachingNoise, IsSymmetricAboutZeroForABlank) {
    SpecifiedInstrumentAfterwards restore;
    SeedRandom(5);
    const GridArray blank = CorrectedScan(0.0, ScanSpeed::Fast, {});
    int below = 0;
    int above = 0;
    for (int i = IndexOf(350.0); i <= IndexOf(780.0); ++i) {
        below += blank[i] < 0.0f;
        above += blank[i] > 0.0f;
    }
    EXPECT_GT(below, 200);
    EXPECT_GT(above, 200);
    EXPECT_LT(std::abs(below - above), 120);
}

TEST(TeachingNoise, StaysPresentNearTheTopOfTheScale) {
    SeedRandom(9);
    std::vector<double> readings;
    for (int scan = 0; scan < 30; ++scan)
        readings.push_back(CorrectedScan(2.3, ScanSpeed::Fast, {})[IndexOf(500.0)]);
    EXPECT_GT(Spread(readings), 0.005);
    EXPECT_LT(*std::max_element(readings.begin(), readings.end()), 2.0 + 1e-6);
}

// ---- the instrument in use

TEST(InstrumentInUse, ScansWithTheTeachingInstrumentOnlyWhenChosen) {
    SpecifiedInstrumentAfterwards restore;
    auto record = std::make_unique<SessionRecord>();
    record->StockConcentration[11] = 0.3f;
    record->DilutionRatio[11][1] = 0.01f;
    const auto scan = [&] {
        SeedRandom(42);
        auto state = std::make_unique<MeasurementState>();
        ResetMeasurement(*state);
        LoadReference(*state, 11);
        ComputeScan(*state, true, true, ScanSpeed::Medium);
        AcceptReference(*state);
        LoadSample(*state, *record, 11, 1);
        ComputeScan(*state, true, true, ScanSpeed::Medium);
        return state->SampleAbsorbance;
    };
    const GridArray specified = scan();
    EXPECT_EQ(SampleScanInstrument(), "specified");
    UseInstrument(InstrumentKind::Teaching);
    TeachingChoices() = {5, CuvetteMaterial::Glass};
    const GridArray teaching = scan();
    EXPECT_EQ(SampleScanInstrument(), "teaching 5 glass");
    EXPECT_NE(specified, teaching);
    UseInstrument(InstrumentKind::Specified);
    EXPECT_EQ(scan(), specified); // the teaching choices leave the specified scan as it was
}

struct RecordCase {
    const char* text;
    const char* shown; // how a screen names it
};

constexpr const char* kNotRecorded = "instrument not recorded";

class InstrumentRecord : public ::testing::TestWithParam<RecordCase> {};

INSTANTIATE_TEST_SUITE_P(
    Texts, InstrumentRecord,
    ::testing::Values(RecordCase{"specified", "specified instrument"},
                      RecordCase{"teaching 1 quartz", "teaching instrument, %1 nm bandwidth, quartz cuvette"},
                      RecordCase{"teaching 5 plastic",
                                 "teaching instrument, %1 nm bandwidth, plastic cuvette"},
                      RecordCase{"teaching 2 glass", "teaching instrument, %1 nm bandwidth, glass cuvette"},
                      RecordCase{"teaching 3 quartz", kNotRecorded}, RecordCase{"teaching 2", kNotRecorded},
                      RecordCase{"teaching", kNotRecorded}, RecordCase{"", kNotRecorded},
                      RecordCase{"teaching 2 Quartz", kNotRecorded},
                      RecordCase{"teaching 2 quartz extra", kNotRecorded},
                      RecordCase{"Specified", kNotRecorded}));

TEST_P(InstrumentRecord, ReadsBackExactlyWhatItWrites) {
    const RecordCase c = GetParam();
    const auto read = ParseInstrumentRecord(c.text);
    EXPECT_EQ(read.has_value(), c.shown != kNotRecorded) << c.text;
    if (read) {
        EXPECT_EQ(InstrumentRecordText(read->kind, read->settings), c.text);
    }
    EXPECT_STREQ(InstrumentText(c.text).text, c.shown);
}

TEST(InstrumentSetting, ReadsTheWordsAndNamesAMisspelling) {
    EXPECT_EQ(ParseInstrumentKind(" Teaching \n"), InstrumentKind::Teaching);
    EXPECT_EQ(ParseInstrumentKind("SPECIFIED"), InstrumentKind::Specified);
    EXPECT_FALSE(ParseInstrumentKind("teach"));
    EXPECT_EQ(InstrumentSettingProblem("", "/etc/orvane3.conf").text, nullptr);
    EXPECT_EQ(InstrumentSettingProblem("teaching", "/etc/orvane3.conf").text, nullptr);
    const DisplayText problem = InstrumentSettingProblem("teach", "/etc/orvane3.conf");
    EXPECT_EQ(FilledText(problem),
              "Instrument=teach in /etc/orvane3.conf names no instrument, so the specified "
              "instrument is in use. Set Instrument=specified or Instrument=teaching there.");
}

// ---- the companion keeps the instrument of each spectrum

TEST(InstrumentTagging, TheCompanionKeepsItOnlyForTheSpectrumItWasMeasuredFor) {
    auto record = std::make_unique<SessionRecord>();
    record->SessionReference = "CHEM-01";
    record->SpectrumMeasured[3][2] = true;
    record->AbsorbanceSpectrum[3][2][100] = 0.5f;
    SessionCompanion companion;
    TagInstrument(companion, *record, 3, 2, "teaching 2 plastic");
    const std::string text = CompanionText(companion, *record);
    SessionCompanion read;
    ASSERT_EQ(ParseCompanion(text, "CHEM-01", read), CompanionStatus::Read) << text;
    EXPECT_EQ(SpectrumInstrument(read, *record, 3, 2), "teaching 2 plastic");
    // Measured again (by a version that does not tag instruments): no longer this tag's spectrum.
    record->AbsorbanceSpectrum[3][2][100] = 0.6f;
    EXPECT_EQ(SpectrumInstrument(read, *record, 3, 2), std::nullopt);
    EXPECT_EQ(CompanionText(read, *record).find("instrument"), std::string::npos);
    // A line of its kind that says something else: the companion is damaged, not half read.
    for (const char* line :
         {"instrument 3 2 0000000000000000 teaching  2 glass", "instrument 3 2 teaching 2 glass",
          "instrument 3 2 0000000000000000", "instrument 30 2 0000000000000000 specified"}) {
        SessionCompanion planted;
        planted.otherLines.emplace_back(line);
        EXPECT_EQ(ParseCompanion(CompanionText(planted, *record), "CHEM-01", read), CompanionStatus::Damaged)
            << line;
    }
}

} // namespace
} // namespace orvane
