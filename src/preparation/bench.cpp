// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench.h"

#include "numbertext.h"
#include "random.h"
#include "session_record.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

// Flask sizes by stored index; index 0 is "None".
constexpr std::array<double, 6> kFlaskMl{0.0, 5.0, 10.0, 25.0, 50.0, 100.0};
constexpr double kPipetteStep_litres = 0.000025; // 25 µl

// PrepareMode 1..4 in order; any other mode is the dilution View.
constexpr std::array<BenchModeLayout, 4> kModeLayouts{{
    {ChooseStockFlaskStep, true, false},     // 1 make stock
    {FillStockFlaskStep, true, true},        // 2 view stock
    {ChooseDilutionFlaskStep, false, false}, // 3 make dilution
    {FillDilutionFlaskStep, false, true},    // 4 view dilution
}};

// What Repeat undoes in each step 1..6.
enum class Undo { StockFlaskChoice, Weight, StockLevel, DilutionFlaskChoice, PipetteChoice, DilutionLevel };
constexpr std::array<Undo, 6> kRepeatUndoes{Undo::StockFlaskChoice, Undo::Weight,
                                            Undo::StockLevel,       Undo::DilutionFlaskChoice,
                                            Undo::PipetteChoice,    Undo::DilutionLevel};

std::string twoDecimals(float value) {
    return FormatFixed(static_cast<double>(value), 2, 4);
}

// One tick's growth of a quantity: f + R·f/2 with f = rate × speed.
float grown(float quantity, float rate, float speed) {
    const double f = static_cast<double>(rate) * static_cast<double>(speed);
    const double r = RandomUniform();
    return static_cast<float>(static_cast<double>(quantity) + f + r * f / 2.0);
}

// At least 1.0 ml of liquid in the flask.
bool holdsEnoughLiquid(float level_percent, int flaskIndex) {
    return static_cast<double>(level_percent) * FlaskMillilitres(flaskIndex) / 100.0 >= kMinLiquid_ml;
}

} // namespace

double FlaskMillilitres(int flaskIndex) {
    return flaskIndex >= 1 && flaskIndex < static_cast<int>(kFlaskMl.size())
               ? kFlaskMl[static_cast<std::size_t>(flaskIndex)]
               : 0.0;
}

double FlaskLitres(int flaskIndex) {
    return FlaskMillilitres(flaskIndex) / 1000.0;
}

double PipetteLitres(int pipetteIndex) {
    return pipetteIndex >= 1 && pipetteIndex < static_cast<int>(kPipetteItems.size())
               ? pipetteIndex * kPipetteStep_litres
               : 0.0;
}

double StockConcentration(double soluteWeight_mg, int flaskIndex, double stockLevel_percent) {
    const double v = FlaskMillilitres(flaskIndex);
    if (v <= 0.0 || !(stockLevel_percent > 0.0))
        return 0.0;
    return (soluteWeight_mg / v) * (100.0 / stockLevel_percent);
}

double DilutionRatio(int pipetteIndex, int flaskIndex, double dilutionLevel_percent) {
    const double d = FlaskLitres(flaskIndex);
    if (d <= 0.0 || !(dilutionLevel_percent > 0.0))
        return 0.0;
    return (PipetteLitres(pipetteIndex) / d) * (100.0 / dilutionLevel_percent);
}

float SpeedFactor(int trackBarPosition) {
    const int position = std::clamp(trackBarPosition, 0, kSpeedPositions);
    return static_cast<float>(std::exp(position / 1.5));
}

std::string_view MessageText(BenchMessage message) {
    switch (message) {
    case BenchMessage::None:
        return {};
    case BenchMessage::SelectFlaskSize:
        return "You need to select a flask size.";
    case BenchMessage::NeedMoreSolute:
        return "You need more than 1.0 mg.";
    case BenchMessage::NeedMoreLiquid:
        return "You need more than 1.0 ml.";
    case BenchMessage::SelectPipetteVolume:
        return "You need to select a pipette volume.";
    }
    return {};
}

DisplayText WeightReadout(float soluteWeight_mg, bool atLimit) {
    return {atLimit ? ORVANE_TEXT("CoreMessages", "Weight = %1 (max)")
                    : ORVANE_TEXT("CoreMessages", "Weight = %1"),
            {twoDecimals(soluteWeight_mg)}};
}

DisplayText VolumeReadout(float level_percent) {
    return {ORVANE_TEXT("CoreMessages", "Volume = %1 %"), {twoDecimals(level_percent)}};
}

std::string WeightText(float soluteWeight_mg, bool atLimit) {
    return FilledText(WeightReadout(soluteWeight_mg, atLimit));
}

std::string VolumeText(float level_percent) {
    return FilledText(VolumeReadout(level_percent));
}

void Bench::showWeight(float soluteWeight_mg, bool atLimit) {
    weightShown = WeightReadout(soluteWeight_mg, atLimit);
    weightReadout = FilledText(weightShown);
}

void Bench::showStockVolume(float level_percent) {
    stockVolumeShown = VolumeReadout(level_percent);
    stockVolumeReadout = FilledText(stockVolumeShown);
}

void Bench::showDilutionVolume(float level_percent) {
    dilutionVolumeShown = VolumeReadout(level_percent);
    dilutionVolumeReadout = FilledText(dilutionVolumeShown);
}

BenchModeLayout LayoutForMode(int prepareMode) {
    if (prepareMode >= 1 && prepareMode <= static_cast<int>(kModeLayouts.size()))
        return kModeLayouts[static_cast<std::size_t>(prepareMode - 1)];
    return kModeLayouts.back();
}

void Bench::open(int prepareMode, const SessionRecord& record, int m) {
    state = BenchState{};
    stockFlask = dilutionFlask = pipette = 0;
    showWeight(0.0f, false);
    showStockVolume(0.0f);
    showDilutionVolume(0.0f);
    m_finished = false;
    m_layout = LayoutForMode(prepareMode);
    state.BenchStep = m_layout.firstStep;

    if (!m_layout.viewOnly || m < 1 || m > kMaterialCount)
        return;
    const auto mi = static_cast<std::size_t>(m);
    if (m_layout.stockSide) {
        state.SoluteWeight = record.StockWeight[mi];
        showWeight(state.SoluteWeight, false);
        stockFlask = std::clamp(record.StockFlask[mi], 0, kFlaskChoices);
        state.StockLevel = record.StockFill[mi];
        showStockVolume(state.StockLevel);
        return;
    }
    const int k = record.CurrentMeasurement[mi];
    if (k < 1 || k > kMeasurementCount)
        return;
    const auto ki = static_cast<std::size_t>(k);
    dilutionFlask = std::clamp(record.DilutionFlask[mi][ki], 0, kFlaskChoices);
    pipette = std::clamp(record.DilutionPipette[mi][ki], 0, kPipetteChoices);
    state.DilutionLevel = record.DilutionFill[mi][ki];
    showDilutionVolume(state.DilutionLevel);
}

int Bench::activeGroup() const {
    if (m_layout.viewOnly || m_finished)
        return -1;
    return state.BenchStep - 1;
}

BenchMessage Bench::confirmStockFlask() {
    if (stockFlask == 0)
        return BenchMessage::SelectFlaskSize;
    state.BenchStep = WeighSoluteStep;
    return BenchMessage::None;
}

void Bench::startWeighing(float maxSolutePerMl) {
    state.WeighRate = kWeighRate_mgPerTick;
    const double limit = FlaskMillilitres(stockFlask) * static_cast<double>(maxSolutePerMl);
    state.WeightLimit = static_cast<float>(std::min(limit, static_cast<double>(kBalanceCapacity_mg)));
}

void Bench::stopWeighing() {
    state.WeighRate = 0.0f;
}

BenchMessage Bench::confirmWeight() {
    stopWeighing();
    if (!(static_cast<double>(state.SoluteWeight) >= kMinSolute_mg))
        return BenchMessage::NeedMoreSolute;
    state.BenchStep = FillStockFlaskStep;
    return BenchMessage::None;
}

void Bench::startStockFill() {
    state.StockFillRate = kFillRate_percentPerTick;
}

void Bench::stopStockFill() {
    state.StockFillRate = 0.0f;
}

BenchMessage Bench::confirmStockFill() {
    stopStockFill();
    if (!holdsEnoughLiquid(state.StockLevel, stockFlask))
        return BenchMessage::NeedMoreLiquid;
    m_finished = true;
    return BenchMessage::None;
}

BenchMessage Bench::confirmDilutionFlask() {
    if (dilutionFlask == 0)
        return BenchMessage::SelectFlaskSize;
    state.BenchStep = PipetteStockStep;
    return BenchMessage::None;
}

BenchMessage Bench::confirmPipette() {
    if (pipette == 0)
        return BenchMessage::SelectPipetteVolume;
    state.BenchStep = FillDilutionFlaskStep;
    return BenchMessage::None;
}

void Bench::startDilutionFill() {
    state.DilutionFillRate = kFillRate_percentPerTick;
}

void Bench::stopDilutionFill() {
    state.DilutionFillRate = 0.0f;
}

BenchMessage Bench::confirmDilutionFill() {
    stopDilutionFill();
    if (!holdsEnoughLiquid(state.DilutionLevel, dilutionFlask))
        return BenchMessage::NeedMoreLiquid;
    m_finished = true;
    return BenchMessage::None;
}

void Bench::repeat() {
    state.WeighRate = state.StockFillRate = state.DilutionFillRate = 0.0f;
    if (state.BenchStep < 1 || state.BenchStep > static_cast<int>(kRepeatUndoes.size()))
        return;
    switch (kRepeatUndoes[static_cast<std::size_t>(state.BenchStep - 1)]) {
    case Undo::StockFlaskChoice:
        stockFlask = 0;
        break;
    case Undo::Weight:
        state.SoluteWeight = 0.0f;
        showWeight(0.0f, false);
        break;
    case Undo::StockLevel:
        state.StockLevel = 0.0f;
        showStockVolume(0.0f);
        break;
    case Undo::DilutionFlaskChoice:
        dilutionFlask = 0;
        break;
    case Undo::PipetteChoice:
        pipette = 0;
        break;
    case Undo::DilutionLevel:
        state.DilutionLevel = 0.0f;
        showDilutionVolume(0.0f);
        break;
    }
}

void Bench::tick(int trackBarPosition) {
    const float speed = SpeedFactor(trackBarPosition);
    switch (state.BenchStep) {
    case WeighSoluteStep: {
        state.SoluteWeight = grown(state.SoluteWeight, state.WeighRate, speed);
        const bool atLimit = state.SoluteWeight > state.WeightLimit;
        if (atLimit)
            state.SoluteWeight = state.WeightLimit;
        showWeight(state.SoluteWeight, atLimit);
        break;
    }
    case FillStockFlaskStep:
        state.StockLevel = std::min(grown(state.StockLevel, state.StockFillRate, speed), kMaxLevel_percent);
        showStockVolume(state.StockLevel);
        break;
    case FillDilutionFlaskStep:
        state.DilutionLevel =
            std::min(grown(state.DilutionLevel, state.DilutionFillRate, speed), kMaxLevel_percent);
        showDilutionVolume(state.DilutionLevel);
        break;
    default:
        break;
    }
}

bool Bench::store(SessionRecord& record, int m) const {
    if (m < 1 || m > kMaterialCount)
        return false;
    const auto mi = static_cast<std::size_t>(m);
    if (state.BenchStep == FillStockFlaskStep) {
        record.StockPrepared[mi] = true;
        record.StockWeight[mi] = state.SoluteWeight;
        record.StockFlask[mi] = stockFlask;
        record.StockFill[mi] = state.StockLevel;
        record.StockConcentration[mi] = static_cast<float>(StockConcentration(
            static_cast<double>(state.SoluteWeight), stockFlask, static_cast<double>(state.StockLevel)));
        return true;
    }
    const int k = record.CurrentMeasurement[mi];
    if (k < 1 || k > kMeasurementCount)
        return false;
    const auto ki = static_cast<std::size_t>(k);
    record.DilutionPrepared[mi][ki] = true;
    record.DilutionPipette[mi][ki] = pipette;
    record.DilutionFlask[mi][ki] = dilutionFlask;
    record.DilutionFill[mi][ki] = state.DilutionLevel;
    record.DilutionRatio[mi][ki] =
        static_cast<float>(DilutionRatio(pipette, dilutionFlask, static_cast<double>(state.DilutionLevel)));
    return true;
}

} // namespace orvane
