// SPDX-License-Identifier: GPL-3.0-or-later
// The calibration of a material from the spectra of a session record: which
// spectra it offers, their concentrations, the default wavelength, the
// detector-limit marks and the fitted molar absorptivity.

#include "calibration.h"
#include "teaching_instrument.h"

#include "spectral_library.h"

#include <gtest/gtest.h>

#include <memory>

#include <cmath>
#include <vector>

namespace orvane {
namespace {

constexpr int kMaterial = 1; // acenaphthene in cyclohexane, 154.21 g/mol

// A record whose measured spectra of material 1 follow Beer–Lambert exactly:
// A(k) = c × ε(k) at every grid point, scanned 200..800 nm slowly.
class CalibrationRecord : public ::testing::Test {
protected:
    void measure(int j, float ratio) {
        r.StockPrepared[kMaterial] = true;
        r.StockConcentration[kMaterial] = 0.5f; // mg/ml
        r.DilutionPrepared[kMaterial][j] = true;
        r.DilutionRatio[kMaterial][j] = ratio;
        r.SpectrumMeasured[kMaterial][j] = true;
        r.ScanStart[kMaterial][j] = 200;
        r.ScanEnd[kMaterial][j] = 800;
        r.ScanSpeed[kMaterial][j] = 3;
        r.ScanMode[kMaterial][j] = 1;
        const double c = SampleConcentration(r, kMaterial, j);
        for (int k = 0; k < kGridPoints; ++k)
            r.AbsorbanceSpectrum[kMaterial][j][static_cast<std::size_t>(k)] =
                static_cast<float>(c * MolarAbsorptivity(kMaterial, k));
    }
    float& absorbance(int j, int k) {
        return r.AbsorbanceSpectrum[kMaterial][j][static_cast<std::size_t>(k)];
    }

    // On the heap: a 2.4 MB record inside the fixture puts the test's own
    // interfaces too far from its start for UBSan's type check.
    std::unique_ptr<SessionRecord> m_record = std::make_unique<SessionRecord>();
    SessionRecord& r = *m_record;
};

TEST_F(CalibrationRecord, OffersOnlyMeasuredSpectraAndTheirMaterials) {
    EXPECT_TRUE(MaterialsWithSpectra(r).empty());
    measure(4, 0.01f);
    measure(2, 0.02f);
    r.SpectrumMeasured[7][10] = true;
    EXPECT_EQ(MaterialsWithSpectra(r), (std::vector<int>{1, 7}));
    EXPECT_EQ(MeasuredSpectra(r, kMaterial), (std::vector<int>{2, 4}));
    EXPECT_TRUE(MeasuredSpectra(r, 0).empty());
    EXPECT_TRUE(MeasuredSpectra(r, 26).empty());
}

// DilutionRatio × StockConcentration ÷ MolarMass: 0.02 × 0.5 g/L ÷ 154.21 g/mol.
TEST_F(CalibrationRecord, ConcentrationIsTheSampleLoadsFormula) {
    measure(2, 0.02f);
    EXPECT_NEAR(SampleConcentration(r, kMaterial, 2),
                static_cast<double>(0.02f) * 0.5 / static_cast<double>(154.21f), 1e-18);
}

TEST_F(CalibrationRecord, DefaultWavelengthIsTheBandMaximumWithinTheRangeAndTheScans) {
    measure(1, 0.002f);
    measure(2, 0.004f);
    // A spike on one spectrum alone is marked, never a band.
    absorbance(1, IndexOfWholeWavelength(500)) = 1.9f;
    const int first = IndexOfWholeWavelength(250);
    const int last = IndexOfWholeWavelength(350);
    const auto band = DefaultCalibrationIndex(r, kMaterial, {1, 2}, first, last);
    ASSERT_TRUE(band);
    EXPECT_EQ(band->index, PeakIndex(r.AbsorbanceSpectrum[kMaterial][2], first, last));
    EXPECT_EQ(band->usablePoints, 2);
    const auto whole = DefaultCalibrationIndex(r, kMaterial, {1}, 0, kGridPoints - 1);
    ASSERT_TRUE(whole);
    EXPECT_NE(whole->index, IndexOfWholeWavelength(500));
    EXPECT_FALSE(DefaultCalibrationIndex(r, kMaterial, {}, first, last));
    EXPECT_FALSE(DefaultCalibrationIndex(r, kMaterial, {5}, first, last));

    r.ScanStart[kMaterial][2] = 400;
    r.ScanStart[kMaterial][1] = 400;
    const auto scanned = DefaultCalibrationIndex(r, kMaterial, {1, 2}, 0, kGridPoints - 1);
    ASSERT_TRUE(scanned);
    EXPECT_GE(scanned->index, IndexOfWholeWavelength(400));
    EXPECT_FALSE(DefaultCalibrationIndex(r, kMaterial, {1, 2}, 0, IndexOfWholeWavelength(300)));
}

// Readings at the stored cap over the band: the band maximum still comes from
// the readings below it, and nothing at all when every reading is capped.
TEST_F(CalibrationRecord, SaturatedSpectraGiveTheBandOfTheUsableOnesOrNone) {
    for (int j = 1; j <= 4; ++j)
        measure(j, 0.002f * static_cast<float>(j));
    const int band = PeakIndex(r.AbsorbanceSpectrum[kMaterial][1], 0, kGridPoints - 1);
    for (int j = 1; j <= 4; ++j)
        for (float& a : r.AbsorbanceSpectrum[kMaterial][j])
            a = std::min(a, 2.0f);
    ASSERT_LT(absorbance(2, band), 1.5f); // two usable points make a line
    ASSERT_EQ(absorbance(4, band), 2.0f);
    const auto found = DefaultCalibrationIndex(r, kMaterial, {1, 2, 3, 4}, 0, kGridPoints - 1);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->index, band);
    EXPECT_EQ(found->points, 4);

    for (int j = 1; j <= 4; ++j)
        r.AbsorbanceSpectrum[kMaterial][j].fill(2.0f);
    EXPECT_FALSE(DefaultCalibrationIndex(r, kMaterial, {1, 2, 3, 4}, 0, kGridPoints - 1));
}

TEST_F(CalibrationRecord, ExactBeerLambertDataGivesTheLibraryAbsorptivity) {
    for (int j = 1; j <= 5; ++j)
        measure(j, 0.0005f * static_cast<float>(j));
    const int k = PeakIndex(r.AbsorbanceSpectrum[kMaterial][5], IndexOfWholeWavelength(250),
                            IndexOfWholeWavelength(350));
    const auto points = CalibrationPoints(r, kMaterial, {1, 2, 3, 4, 5}, k);
    ASSERT_EQ(points.size(), 5u);
    for (const CalibrationPoint& p : points)
        ASSERT_TRUE(p.used) << DetectorLimitText(p.limit);
    const CalibrationFits fits = FitCalibration(points);
    ASSERT_TRUE(fits.withIntercept);
    ASSERT_TRUE(fits.throughOrigin);
    const double library = LibraryAbsorptivity(kMaterial, k);
    EXPECT_NEAR(fits.withIntercept->slope, library, library * 1e-6);
    EXPECT_NEAR(fits.throughOrigin->slope, library, library * 1e-6);
    EXPECT_NEAR(fits.withIntercept->intercept, 0.0, 1e-6);
    EXPECT_NEAR(*PercentDifference(fits.withIntercept->slope, library), 0.0, 1e-4);
}

TEST_F(CalibrationRecord, MarkedPointsAreLeftOutAndTheRestStillGiveTheLine) {
    for (int j = 1; j <= 4; ++j)
        measure(j, 0.0005f * static_cast<float>(j));
    const int k = IndexOfWholeWavelength(300);
    absorbance(4, k) = 1.8f; // beyond the linear range
    const auto points = CalibrationPoints(r, kMaterial, {1, 2, 3, 4}, k);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[3].limit, DetectorLimit::HighAbsorbance);
    EXPECT_FALSE(points[3].used);
    EXPECT_EQ(DetectorLimitText(points[3].limit), "Absorbance above 1.5");
    const CalibrationFits fits = FitCalibration(points);
    ASSERT_TRUE(fits.withIntercept);
    EXPECT_EQ(fits.withIntercept->pointCount, 3);
    const double library = LibraryAbsorptivity(kMaterial, k);
    EXPECT_NEAR(fits.withIntercept->slope, library, library * 1e-5);
}

TEST_F(CalibrationRecord, UncheckedMeasurementsAndUnmeasuredOnesAreNotPoints) {
    measure(1, 0.001f);
    measure(3, 0.003f);
    const auto points = CalibrationPoints(r, kMaterial, {3, 2, 1, 11, 0}, 100);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].measurement, 3);
    EXPECT_EQ(points[1].measurement, 1);
    EXPECT_TRUE(CalibrationPoints(r, kMaterial, {1, 3}, kGridPoints).empty());
    EXPECT_TRUE(CalibrationPoints(r, 0, {1, 3}, 100).empty());
}

// Marks at one point: the stored absorbance, the scan speed (detector levels)
// and the wavelength decide. At 292.5 nm the lamps are weakest (sum 0.1037):
// the fast scan's 1024 levels then leave about 66 × 10^−A counts.
struct LimitCase {
    const char* name;
    double wavelength;
    float absorbance;
    int speed;
    int scanStart;
    DetectorLimit expected;
};

class DetectorLimitMarks : public CalibrationRecord, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(DetectorLimitMarks, MarkAsExpected) {
    const LimitCase& c = GetParam();
    measure(1, 0.001f);
    const int k = static_cast<int>((c.wavelength - 200.0) * 2.0);
    absorbance(1, k) = c.absorbance;
    r.ScanSpeed[kMaterial][1] = c.speed;
    r.ScanStart[kMaterial][1] = c.scanStart;
    EXPECT_EQ(DetectorLimitAt(r, kMaterial, 1, k), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DetectorLimitMarks,
    ::testing::Values(LimitCase{"ClearReading", 500.0, 0.8f, 1, 200, DetectorLimit::None},
                      LimitCase{"AtTheHighLimit", 500.0, 1.5f, 3, 200, DetectorLimit::None},
                      LimitCase{"AboveTheHighLimit", 500.0, 1.51f, 3, 200, DetectorLimit::HighAbsorbance},
                      LimitCase{"WeakLampFastScan", 292.5, 1.0f, 1, 200, DetectorLimit::NoiseFloor},
                      LimitCase{"WeakLampSlowScan", 292.5, 1.0f, 3, 200, DetectorLimit::None},
                      LimitCase{"BeforeTheScanStart", 300.0, 0.5f, 3, 400, DetectorLimit::OutsideScan},
                      // Cyclohexane is clear at 500 nm: a zero there is a reading.
                      LimitCase{"ZeroThroughClearSolvent", 500.0, 0.0f, 3, 200, DetectorLimit::None}),
    [](const auto& info) { return std::string(info.param.name); });

// The teaching instrument's stray light bends readings below 1.5 where the
// lamps are weak: its spectra, and only its, are marked at the limit it has
// at that wavelength (0.82 at 250 nm, 1.5 in the visible).
struct StrayCase {
    const char* name;
    double wavelength;
    float absorbance;
    const char* instrument; // as the companion records it; "" for none
    DetectorLimit expected;
};

class StrayLightMarks : public CalibrationRecord, public ::testing::WithParamInterface<StrayCase> {};

TEST_P(StrayLightMarks, FollowTheInstrumentTheSpectrumWasMeasuredOn) {
    const StrayCase& c = GetParam();
    measure(1, 0.001f);
    const int k = static_cast<int>((c.wavelength - 200.0) * 2.0);
    absorbance(1, k) = c.absorbance;
    SessionCompanion companion;
    if (*c.instrument)
        TagInstrument(companion, r, kMaterial, 1, c.instrument);
    EXPECT_EQ(DetectorLimitAt(r, kMaterial, 1, k, &companion), c.expected);
    // The point of the calibration carries the same mark.
    const std::vector<CalibrationPoint> points = CalibrationPoints(r, kMaterial, {1}, k, &companion);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].limit, c.expected);
    EXPECT_EQ(points[0].used, c.expected == DetectorLimit::None);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrayLightMarks,
    ::testing::Values(
        StrayCase{"TeachingBelowItsLimit", 250.0, 0.75f, "teaching 2 quartz", DetectorLimit::None},
        StrayCase{"TeachingAboveItsLimit", 250.0, 0.9f, "teaching 2 quartz", DetectorLimit::StrayLight},
        StrayCase{"TeachingDeepUltraviolet", 220.0, 0.6f, "teaching 5 quartz", DetectorLimit::StrayLight},
        StrayCase{"TeachingVisible", 550.0, 1.45f, "teaching 1 glass", DetectorLimit::None},
        StrayCase{"SpecifiedInstrument", 250.0, 0.9f, "specified", DetectorLimit::None},
        StrayCase{"NotRecorded", 250.0, 0.9f, "", DetectorLimit::None},
        StrayCase{"AboveOnePointFiveAnyway", 550.0, 1.6f, "teaching 2 quartz",
                  DetectorLimit::HighAbsorbance}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrayLightLimit, IsWhereTheBendReachesTwoPerCent) {
    for (const double nm : {200.0, 220.0, 250.0, 300.0, 550.0, 800.0}) {
        const double limit = StrayLightLinearLimit(nm);
        const double s = StrayLightFraction(nm);
        // The true absorbance that reads `limit`, by bisection on the formula itself.
        double low = 0.0, high = 6.0;
        for (int i = 0; i < 80; ++i)
            (ApparentAbsorbance((low + high) / 2, s) < limit ? low : high) = (low + high) / 2;
        EXPECT_NEAR(limit / low, 0.98, 1e-6) << nm << " nm";
    }
    EXPECT_NEAR(StrayLightLinearLimit(220.0), 0.551, 0.001);
    EXPECT_NEAR(StrayLightLinearLimit(550.0), 1.505, 0.001);
}

TEST(DetectorCounts, FollowLevelsLampsAndAbsorbance) {
    const int k = IndexOfWholeWavelength(500);
    const double clear = EstimatedCounts(0.0, Solvent::Water, k, ScanSpeed::Fast);
    EXPECT_NEAR(EstimatedCounts(1.0, Solvent::Water, k, ScanSpeed::Fast), clear / 10.0, clear * 1e-12);
    EXPECT_NEAR(EstimatedCounts(0.0, Solvent::Water, k, ScanSpeed::Slow), clear * 16.0, clear * 1e-12);
    EXPECT_EQ(EstimatedCounts(0.0, Solvent::Water, -1, ScanSpeed::Fast), 0.0);
}

TEST(PercentDifferenceTable, SignedAndRefusingAZeroReference) {
    EXPECT_DOUBLE_EQ(*PercentDifference(110.0, 100.0), 10.0);
    EXPECT_DOUBLE_EQ(*PercentDifference(95.0, 100.0), -5.0);
    EXPECT_FALSE(PercentDifference(1.0, 0.0));
    EXPECT_FALSE(PercentDifference(NAN, 100.0));
}

} // namespace
} // namespace orvane
