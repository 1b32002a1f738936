// SPDX-License-Identifier: GPL-3.0-or-later
// Marks and the default wavelength on spectra scanned by the instrument itself
// (seeded detector noise): a reference too dark to correct, a lamp left off,
// and a dilution series whose strongest samples saturate over the band.

#include "calibration.h"

#include "instrument_scans.h"
#include "random.h"
#include "spectral_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace {

using testing::InstrumentScan;
using testing::MeasureOnInstrument;

int indexOf(double nm) {
    return static_cast<int>(std::lround((nm - kGridFirstNm) * 2.0));
}

struct MarkCase {
    const char* name;
    int material;
    std::vector<float> ratios; // one spectrum each, measurements 1, 2, …
    bool ultraviolet;
    bool visible;
    ScanSpeed speed;
    double wavelength;
    DetectorLimit expected; // for every spectrum
};

class InstrumentMarks : public ::testing::TestWithParam<MarkCase> {
protected:
    std::unique_ptr<SessionRecord> m_record = std::make_unique<SessionRecord>();
};

TEST_P(InstrumentMarks, EverySpectrumOfTheSeriesIsMarked) {
    const MarkCase& c = GetParam();
    SessionRecord& r = *m_record;
    SeedRandom(2026);
    std::vector<int> measurements;
    for (std::size_t i = 0; i < c.ratios.size(); ++i) {
        InstrumentScan scan;
        scan.dilutionRatio = c.ratios[i];
        scan.speed = c.speed;
        scan.ultravioletOn = c.ultraviolet;
        scan.visibleOn = c.visible;
        const int j = static_cast<int>(i) + 1;
        MeasureOnInstrument(r, c.material, j, scan);
        measurements.push_back(j);
    }
    const std::vector<CalibrationPoint> points =
        CalibrationPoints(r, c.material, measurements, indexOf(c.wavelength));
    ASSERT_EQ(points.size(), c.ratios.size());
    for (const CalibrationPoint& p : points) {
        EXPECT_EQ(p.limit, c.expected) << "measurement " << p.measurement << " A = " << p.absorbance << ": "
                                       << DetectorLimitText(p.limit);
        EXPECT_EQ(p.used, c.expected == DetectorLimit::None);
    }
    // Nothing is left to fit where every reading is marked.
    if (c.expected != DetectorLimit::None) {
        EXPECT_FALSE(FitCalibration(points).throughOrigin);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstrumentMarks,
    ::testing::Values(
        // Toluene absorbs 2 at 272 nm: the baseline cannot correct, the instrument writes 0.
        MarkCase{"AcenaphtheneInTolueneAt272",
                 2,
                 {0.02f, 0.04f, 0.06f, 0.08f},
                 true,
                 true,
                 ScanSpeed::Slow,
                 272.0,
                 DetectorLimit::DarkReference},
        // Only the visible lamp at 230.5 nm: a few counts, readings all over the place.
        MarkCase{"DichromateVisibleLampOnly",
                 19,
                 {0.002f, 0.004f, 0.006f},
                 false,
                 true,
                 ScanSpeed::Fast,
                 230.5,
                 DetectorLimit::LampOff},
        MarkCase{"DichromateBothLamps",
                 19,
                 {0.002f, 0.004f, 0.006f},
                 true,
                 true,
                 ScanSpeed::Fast,
                 230.5,
                 DetectorLimit::None},
        MarkCase{"AcenaphtheneInTolueneClearOfTheSolvent",
                 2,
                 {0.02f, 0.04f},
                 true,
                 true,
                 ScanSpeed::Slow,
                 300.0,
                 DetectorLimit::None}),
    [](const auto& info) { return std::string(info.param.name); });

// Over whole scans with both lamps on, the lamp mark stays off clear spectra:
// every material, a peak near A = 1, every speed.
TEST(InstrumentMarksAcrossMaterials, BothLampsOnRarelyLookLikeALampOff) {
    auto record = std::make_unique<SessionRecord>();
    SeedRandom(77);
    for (int m = 1; m <= kMaterialCount; ++m) {
        double peak = 0.0;
        for (int k = 0; k < kGridPoints; ++k)
            peak = std::max(peak, static_cast<double>(MolarAbsorptivity(Material(m).Number, k)));
        int marked = 0;
        for (const ScanSpeed speed : {ScanSpeed::Fast, ScanSpeed::Medium, ScanSpeed::Slow}) {
            InstrumentScan scan;
            scan.speed = speed;
            scan.dilutionRatio = static_cast<float>(1.0 / peak * Material(m).MolarMass / scan.stock_mgPerMl);
            MeasureOnInstrument(*record, m, 1, scan);
            for (int k = 0; k < kGridPoints; ++k)
                marked += DetectorLimitAt(*record, m, 1, k) == DetectorLimit::LampOff ? 1 : 0;
        }
        // Sharp vibronic bands (benzene) may catch a few points, never a region.
        EXPECT_LE(marked, 5) << Material(m).Name;
    }
}

// Nine dilutions of methylene blue, the strongest capped at 2.000 over the
// band: the default wavelength is the band (about 663.5 nm), not the first
// point where the strongest reaches the cap, and the fit there gives the
// band's ε from the usable points.
TEST(InstrumentDefaultWavelength, MethyleneBlueSeriesCalibratesAtItsBand) {
    auto record = std::make_unique<SessionRecord>();
    SessionRecord& r = *record;
    SeedRandom(9);
    constexpr int kMethyleneBlue = 14;
    std::vector<int> all;
    for (int j = 1; j <= 9; ++j) {
        InstrumentScan scan;
        scan.dilutionRatio = 0.002f * static_cast<float>(j);
        scan.speed = ScanSpeed::Medium;
        MeasureOnInstrument(r, kMethyleneBlue, j, scan);
        all.push_back(j);
    }
    ASSERT_EQ(r.AbsorbanceSpectrum[kMethyleneBlue][9][static_cast<std::size_t>(indexOf(663.5))], 2.0f);
    const auto band = DefaultCalibrationIndex(r, kMethyleneBlue, all, 0, kGridPoints - 1);
    ASSERT_TRUE(band);
    EXPECT_NEAR(WavelengthOfIndex(band->index), 663.5, 1.5);
    const auto points = CalibrationPoints(r, kMethyleneBlue, all, band->index);
    const CalibrationFits fits = FitCalibration(points);
    ASSERT_TRUE(fits.withIntercept);
    const double library = LibraryAbsorptivity(kMethyleneBlue, indexOf(663.5));
    EXPECT_NEAR(fits.withIntercept->slope, library, library * 0.01);
}

} // namespace
} // namespace orvane
