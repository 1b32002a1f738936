// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo_session.h"

#include "bench.h"
#include "instrument.h"
#include "spectral_library.h"
#include "teaching_instrument.h"

#include <algorithm>
#include <cmath>

#include <memory>

namespace orvane {
namespace {

constexpr int kPermanganate = 20;
constexpr int kCongoRed = 9;

// One prepared stock and dilution, with the amounts a careful student reaches.
void Prepare(SessionRecord& record, int m, float weight_mg, int stockFlask, float stockFill, int pipette,
             int dilutionFlask, float dilutionFill) {
    record.StockPrepared[m] = true;
    record.StockWeight[m] = weight_mg;
    record.StockFlask[m] = stockFlask;
    record.StockFill[m] = stockFill;
    record.StockConcentration[m] = static_cast<float>(StockConcentration(weight_mg, stockFlask, stockFill));
    record.CurrentMeasurement[m] = 1;
    record.DilutionPrepared[m][1] = true;
    record.DilutionPipette[m][1] = pipette;
    record.DilutionFlask[m][1] = dilutionFlask;
    record.DilutionFill[m][1] = dilutionFill;
    record.DilutionRatio[m][1] = static_cast<float>(DilutionRatio(pipette, dilutionFlask, dilutionFill));
}

float strongestBand(int m, SpectralEdition edition) {
    const float* row = MolarAbsorptivityRow(m, edition);
    return *std::max_element(row + IndexOfWholeWavelength(300), row + IndexOfWholeWavelength(800) + 1);
}

} // namespace

float WeightForEditionInUse(int m, float standardWeight_mg) {
    const float standard = strongestBand(m, SpectralEdition::Standard);
    const float inUse = strongestBand(m, SpectralEditionInUse());
    if (!(standard > 0.0f && inUse > 0.0f))
        return standardWeight_mg;
    return std::round(standardWeight_mg * standard / inUse * 100.0f) / 100.0f;
}

void FillDemoSession(SessionRecord& record, SessionCompanion& companion) {
    // 500 mg in 25 ml, 100 µl of it in 5 ml: about 0.0025 mol/L, A ≈ 0.6 at 566 nm.
    Prepare(record, kPermanganate, WeightForEditionInUse(kPermanganate, 500.12f), 3, 99.98f, 4, 1, 100.01f);
    // 10 mg in 100 ml, 100 µl of it in 5 ml: A ≈ 0.8 at 496 nm.
    Prepare(record, kCongoRed, WeightForEditionInUse(kCongoRed, 10.03f), 5, 100.0f, 4, 1, 99.99f);

    auto state = std::make_unique<MeasurementState>();
    ResetMeasurement(*state);
    LoadReference(*state, kPermanganate);
    ComputeScan(*state, true, true, ScanSpeed::Slow);
    AcceptReference(*state);
    LoadSample(*state, record, kPermanganate, 1);
    ComputeScan(*state, true, true, ScanSpeed::Slow);
    StoreSample(*state, record, kPermanganate, 1, ScanSpeed::Slow, DisplayMode::Absorbance);
    TagSpectrum(companion, record, kPermanganate, 1,
                std::string(SpectralEditionName(SpectralEditionInUse())));
    TagInstrument(companion, record, kPermanganate, 1, SampleScanInstrument());

    record.CurrentMaterial = kCongoRed;
}

} // namespace orvane
