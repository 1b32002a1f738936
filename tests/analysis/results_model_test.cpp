// SPDX-License-Identifier: GPL-3.0-or-later
// The results screen's model over a session record.

#include "results_model.h"

#include "spectral_library.h"

#include <gtest/gtest.h>

#include <memory>

#include <cmath>

namespace orvane {
namespace {

class ResultsModelTest : public ::testing::Test {
protected:
    // Spectrum j of material m following Beer–Lambert exactly over startNm..endNm.
    void measure(int m, int j, float ratio, int startNm = 200, int endNm = 800) {
        r.StockConcentration[m] = 0.5f;
        r.DilutionRatio[m][j] = ratio;
        r.SpectrumMeasured[m][j] = true;
        r.ScanStart[m][j] = startNm;
        r.ScanEnd[m][j] = endNm;
        r.ScanSpeed[m][j] = 3;
        const double c = MolarConcentration(r, m, j);
        for (int k = IndexOfWholeWavelength(startNm); k <= IndexOfWholeWavelength(endNm); ++k)
            r.AbsorbanceSpectrum[m][j][static_cast<std::size_t>(k)] =
                static_cast<float>(c * MolarAbsorptivity(Material(m).Number, k));
    }

    // On the heap: a 2.4 MB record inside the fixture puts the test's own
    // interfaces too far from its start for UBSan's type check.
    std::unique_ptr<SessionRecord> m_record = std::make_unique<SessionRecord>();
    SessionRecord& r = *m_record;
    ResultsModel model;
};

TEST_F(ResultsModelTest, NothingMeasuredShowsNothingAndFitsNothing) {
    model.open(r);
    EXPECT_EQ(model.material(), 0);
    EXPECT_TRUE(model.materials().empty());
    const ResultsCalibration c = model.calibration();
    EXPECT_TRUE(c.points.empty());
    EXPECT_FALSE(c.fits.withIntercept);
    EXPECT_FALSE(model.chooseMaterial(1));
}

TEST_F(ResultsModelTest, OpensOnTheFirstMaterialWithEverySpectrumShownOverItsScans) {
    measure(3, 2, 0.001f, 250, 400);
    measure(3, 5, 0.002f, 300, 450);
    measure(9, 1, 0.001f);
    model.open(r);
    EXPECT_EQ(model.materials(), (std::vector<int>{3, 9}));
    EXPECT_EQ(model.material(), 3);
    EXPECT_EQ(model.shownSpectra(), (std::vector<int>{2, 5}));
    EXPECT_EQ(model.rangeStartNm(), 250);
    EXPECT_EQ(model.rangeEndNm(), 450);
    // The default wavelength is the peak of measurement 5, the stronger, within its scan.
    EXPECT_EQ(model.calibrationIndex(), PeakIndex(r.AbsorbanceSpectrum[3][5], IndexOfWholeWavelength(300),
                                                  IndexOfWholeWavelength(450)));
    EXPECT_EQ(model.cursorIndex(), model.calibrationIndex());

    // Reopened after the session changed, it stays on its material.
    model.chooseMaterial(9);
    measure(4, 1, 0.001f);
    model.open(r);
    EXPECT_EQ(model.material(), 9);
    // A material whose spectra were deleted gives way to the first one left.
    r.SpectrumMeasured[9][1] = false;
    model.open(r);
    EXPECT_EQ(model.material(), 3);
    // Another session starts on its first material.
    model.chooseMaterial(4);
    r.SessionReference = "OTHER";
    model.open(r);
    EXPECT_EQ(model.material(), 3);
}

TEST_F(ResultsModelTest, DefaultWavelengthFollowsTheShownSpectraUntilOneIsChosen) {
    measure(1, 1, 0.001f);
    measure(1, 2, 0.002f, 200, 260);
    model.open(r);
    model.setRange(200, 800);
    const int withBoth = model.calibrationIndex();
    EXPECT_LE(withBoth, IndexOfWholeWavelength(260));
    model.setShown(2, false);
    EXPECT_EQ(model.calibrationIndex(), PeakIndex(r.AbsorbanceSpectrum[1][1], 0, kGridPoints - 1));

    EXPECT_TRUE(model.setCalibrationWavelength(300.4));
    EXPECT_EQ(model.calibrationIndex(), IndexOfWholeWavelength(300) + 1); // nearest grid point, 300.5 nm
    model.setShown(2, true);
    EXPECT_EQ(model.calibrationIndex(), IndexOfWholeWavelength(300) + 1);
    model.setCursor(IndexOfWholeWavelength(350));
    model.useCursorForCalibration();
    EXPECT_EQ(model.calibrationIndex(), IndexOfWholeWavelength(350));
    model.useDefaultWavelength();
    EXPECT_EQ(model.calibrationIndex(), withBoth);
}

class ResultsModelRefusesWavelength : public ResultsModelTest,
                                      public ::testing::WithParamInterface<double> {};
TEST_P(ResultsModelRefusesWavelength, KeepsTheOldOne) {
    measure(1, 1, 0.001f);
    model.open(r);
    const int before = model.calibrationIndex();
    EXPECT_FALSE(model.setCalibrationWavelength(GetParam()));
    EXPECT_EQ(model.calibrationIndex(), before);
    EXPECT_FALSE(model.wavelengthChosen());
}
INSTANTIATE_TEST_SUITE_P(Cases, ResultsModelRefusesWavelength,
                         ::testing::Values(199.9, 800.1, NAN, -INFINITY));

TEST_F(ResultsModelTest, RangeMustBeWholeGridAndTenNanometresWide) {
    measure(1, 1, 0.001f);
    model.open(r);
    EXPECT_FALSE(model.setRange(190, 400));
    EXPECT_FALSE(model.setRange(300, 805));
    EXPECT_FALSE(model.setRange(400, 409));
    EXPECT_FALSE(model.setRange(400, 300));
    EXPECT_EQ(model.rangeStartNm(), 200);
    EXPECT_TRUE(model.setRange(400, 410));
    EXPECT_GE(model.cursorIndex(), IndexOfWholeWavelength(400));
    EXPECT_LE(model.cursorIndex(), IndexOfWholeWavelength(410));
    model.stepCursor(-1000);
    EXPECT_EQ(model.cursorIndex(), IndexOfWholeWavelength(400));
}

// The unknown leaves the calibration; read back from exact data it gives its
// own concentration.
TEST_F(ResultsModelTest, UnknownIsLeftOutAndReadBack) {
    for (int j = 1; j <= 4; ++j)
        measure(2, j, 0.0004f * static_cast<float>(j));
    model.open(r);
    model.setUnknown(3);
    const ResultsCalibration c = model.calibration();
    ASSERT_EQ(c.points.size(), 3u);
    for (const CalibrationPoint& p : c.points)
        EXPECT_NE(p.measurement, 3);
    ASSERT_TRUE(c.unknown);
    EXPECT_EQ(c.unknown->label, "Measurement 3");
    ASSERT_TRUE(c.unknown->withIntercept);
    EXPECT_NEAR(c.unknown->withIntercept->x, model.concentration(3), model.concentration(3) * 1e-5);
    ASSERT_TRUE(c.unknown->throughOrigin);
    EXPECT_NEAR(c.unknown->throughOrigin->x, model.concentration(3), model.concentration(3) * 1e-5);

    model.setUnknown(kTypedUnknown);
    EXPECT_FALSE(model.calibration().unknown); // nothing typed yet
    EXPECT_EQ(model.calibration().points.size(), 4u);
    EXPECT_FALSE(model.setTypedAbsorbance(NAN));
    EXPECT_TRUE(model.setTypedAbsorbance(0.0));
    EXPECT_NEAR(model.calibration().unknown->throughOrigin->x, 0.0, 1e-12);
    model.setUnknown(7); // not measured: the typed one stays
    EXPECT_EQ(model.unknown(), kTypedUnknown);
}

TEST_F(ResultsModelTest, PointChoicesOverrideTheMarksUntilTheWavelengthMoves) {
    for (int j = 1; j <= 3; ++j)
        measure(1, j, 0.0004f * static_cast<float>(j));
    model.open(r);
    ASSERT_TRUE(model.setCalibrationWavelength(300.0));
    r.AbsorbanceSpectrum[1][3][IndexOfWholeWavelength(300)] = 1.7f;
    EXPECT_FALSE(model.calibration().points[2].used);
    model.setPointUsed(3, true);
    model.setPointUsed(1, false);
    const ResultsCalibration c = model.calibration();
    EXPECT_FALSE(c.points[0].used);
    EXPECT_TRUE(c.points[2].used);
    EXPECT_EQ(c.points[2].limit, DetectorLimit::HighAbsorbance);
    ASSERT_TRUE(c.fits.withIntercept);
    EXPECT_EQ(c.fits.withIntercept->pointCount, 2);
    ASSERT_TRUE(model.setCalibrationWavelength(310.0));
    EXPECT_TRUE(model.calibration().points[0].used);
}

TEST_F(ResultsModelTest, TableInputLeavesTheLibraryOutOnRequest) {
    measure(1, 1, 0.001f);
    measure(1, 2, 0.002f);
    r.SessionReference = "LAB7";
    model.open(r);
    EXPECT_TRUE(model.tableInput(true).libraryAbsorptivity);
    const CalibrationTableInput in = model.tableInput(false);
    EXPECT_FALSE(in.libraryAbsorptivity);
    EXPECT_EQ(in.sessionReference, "LAB7");
    EXPECT_EQ(in.materialName, Material(1).Name);
    EXPECT_EQ(in.points.size(), 2u);
}

// Picking an unknown leaves the calibration wavelength where it is.
TEST_F(ResultsModelTest, PickingTheUnknownNeverMovesTheWavelength) {
    measure(1, 1, 0.001f);
    measure(1, 2, 0.002f);
    measure(1, 3, 0.003f, 400, 800); // the strongest, scanned only above 400 nm
    model.open(r);
    const int before = model.calibrationIndex();
    ASSERT_EQ(model.wavelengthSource(), WavelengthSource::BandMaximum);
    for (const int unknown : {3, 1, kTypedUnknown, kNoUnknown}) {
        model.setUnknown(unknown);
        EXPECT_EQ(model.calibrationIndex(), before) << unknown;
    }
}

// The unknown is judged as a calibration point would be and never read back silently.
struct UnknownCase {
    const char* name;
    float reading; // the unknown's absorbance at the wavelength (a typed one when typed); < 0: as measured
    bool typed;    // typed instead of measurement 4
    int scanStart; // of measurement 4
    bool refused;  // no concentration read back
    bool extrapolated;
    DetectorLimit limit;
};
class ResultsModelUnknown : public ResultsModelTest, public ::testing::WithParamInterface<UnknownCase> {};
TEST_P(ResultsModelUnknown, IsRefusedOrFlagged) {
    const UnknownCase& c = GetParam();
    for (int j = 1; j <= 3; ++j)
        measure(1, j, 0.0004f * static_cast<float>(j));
    measure(1, 4, 0.0008f, c.scanStart, 800);
    model.open(r);
    ASSERT_TRUE(model.setCalibrationWavelength(300.0));
    if (!c.typed && c.reading >= 0.0f) // else the reading as measured
        r.AbsorbanceSpectrum[1][4][static_cast<std::size_t>(IndexOfWholeWavelength(300))] = c.reading;
    if (c.typed) {
        model.setUnknown(kTypedUnknown);
        ASSERT_TRUE(model.setTypedAbsorbance(c.reading));
    } else {
        model.setUnknown(4);
    }
    const ResultsCalibration cal = model.calibration();
    ASSERT_TRUE(cal.unknown);
    EXPECT_EQ(cal.unknownCheck.refused(), c.refused);
    EXPECT_EQ(cal.unknownCheck.extrapolated, c.extrapolated);
    EXPECT_EQ(cal.unknownCheck.limit, c.limit);
    EXPECT_EQ(cal.unknown->withIntercept.has_value(), !c.refused);
    EXPECT_EQ(cal.unknown->throughOrigin.has_value(), !c.refused);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultsModelUnknown,
    ::testing::Values(
        UnknownCase{"WithinTheLine", -1.0f, false, 200, false, false, DetectorLimit::None},
        UnknownCase{"SaturatedReading", 2.0f, false, 200, true, false, DetectorLimit::HighAbsorbance},
        UnknownCase{"NotScannedThere", 0.2f, false, 400, true, false, DetectorLimit::OutsideScan},
        UnknownCase{"TypedBeyondTheLine", 1.9f, true, 200, false, true, DetectorLimit::HighAbsorbance},
        UnknownCase{"TypedSaturated", 2.0f, true, 200, true, false, DetectorLimit::None},
        UnknownCase{"TypedBelowTheLowestPoint", 0.0f, true, 200, false, true, DetectorLimit::None}),
    [](const auto& info) { return std::string(info.param.name); });

// A reading outside a spectrum's scan has no value and cannot be put back.
TEST_F(ResultsModelTest, UnscannedPointsShowNoReadingAndStayOut) {
    measure(1, 1, 0.001f);
    measure(1, 2, 0.002f);
    measure(1, 3, 0.003f, 400, 800);
    model.open(r);
    ASSERT_TRUE(model.setCalibrationWavelength(300.0));
    model.setPointUsed(3, true);
    const ResultsCalibration c = model.calibration();
    ASSERT_EQ(c.points.size(), 3u);
    EXPECT_EQ(c.points[2].limit, DetectorLimit::OutsideScan);
    EXPECT_TRUE(std::isnan(c.points[2].absorbance));
    EXPECT_FALSE(c.points[2].used);
    ASSERT_TRUE(c.fits.withIntercept);
    EXPECT_EQ(c.fits.withIntercept->pointCount, 2);
}

TEST_F(ResultsModelTest, WavelengthSourceSaysWhereTheWavelengthCameFrom) {
    measure(1, 1, 0.001f);
    model.open(r);
    EXPECT_EQ(model.wavelengthSource(), WavelengthSource::BandMaximum);
    model.setCalibrationWavelength(400.0);
    EXPECT_EQ(model.wavelengthSource(), WavelengthSource::Typed);
    model.useCursorForCalibration();
    EXPECT_EQ(model.wavelengthSource(), WavelengthSource::Cursor);
    r.AbsorbanceSpectrum[1][1].fill(2.0f);
    model.useDefaultWavelength();
    EXPECT_EQ(model.wavelengthSource(), WavelengthSource::NoUsableBand);
    EXPECT_EQ(model.calibrationIndex(), IndexOfWholeWavelength(model.rangeStartNm()));
}

// Congo red measured with the literature edition and judged after the
// installation went back to the standard one: the library's ε is still the
// literature edition's, and a spectrum without a recorded edition, or a mix,
// is compared with the edition in use and says so.
TEST_F(ResultsModelTest, LibraryEpsilonFollowsTheEditionTheSpectraWereMeasuredWith) {
    constexpr int kCongoRed = 9;
    const int number = Material(kCongoRed).Number;
    int index = 0;
    for (int k = 0; k < kGridPoints; ++k)
        if (std::abs(MolarAbsorptivityRow(number, SpectralEdition::Literature)[k] -
                     MolarAbsorptivityRow(number, SpectralEdition::Standard)[k]) >
            std::abs(MolarAbsorptivityRow(number, SpectralEdition::Literature)[index] -
                     MolarAbsorptivityRow(number, SpectralEdition::Standard)[index]))
            index = k;
    const double literature = MolarAbsorptivityRow(number, SpectralEdition::Literature)[index];
    const double standard = MolarAbsorptivityRow(number, SpectralEdition::Standard)[index];
    ASSERT_GT(std::abs(literature - standard), 0.05 * std::abs(standard));

    UseSpectralEdition(SpectralEdition::Standard);
    SessionCompanion companion;
    for (int j = 1; j <= 3; ++j) {
        measure(kCongoRed, j, 0.0002f * static_cast<float>(j));
        TagSpectrum(companion, r, kCongoRed, j, "literature");
    }
    model.open(r, &companion);
    ASSERT_TRUE(model.setCalibrationWavelength(WavelengthOfIndex(index)));
    ResultsCalibration c = model.calibration();
    EXPECT_EQ(c.library.basis, LibraryReference::Basis::Measured);
    EXPECT_EQ(c.library.edition, SpectralEdition::Literature);
    EXPECT_DOUBLE_EQ(c.libraryAbsorptivity, literature);

    // A spectrum changed since it was tagged no longer counts as tagged.
    r.AbsorbanceSpectrum[kCongoRed][3][0] += 0.001f;
    c = model.calibration();
    EXPECT_EQ(c.library.basis, LibraryReference::Basis::Mixed);
    EXPECT_DOUBLE_EQ(c.libraryAbsorptivity, standard);

    model.open(r); // no companion: nothing recorded
    ASSERT_TRUE(model.setCalibrationWavelength(WavelengthOfIndex(index)));
    c = model.calibration();
    EXPECT_EQ(c.library.basis, LibraryReference::Basis::NotRecorded);
    EXPECT_DOUBLE_EQ(c.libraryAbsorptivity, standard);
}

} // namespace
} // namespace orvane
