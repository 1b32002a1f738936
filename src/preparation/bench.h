// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solutions preparation bench as a model without any GUI: the steps a
// student works through for a stock solution (choose a flask, weigh the
// solute, fill with solvent) or a dilution (choose a flask, pipette the stock,
// fill), the rule and message of each step, the limits of the quantities, the
// 100 ms tick that makes them grow, and the two concentration formulas that
// "Save and Return" stores in the session record.
//
//   stock concentration (mg/ml) = (weight mg / V ml) × (100 / level %)
//   dilution ratio (1)          = (P l / D l) × (100 / level %)
//
// with V the stock flask, P the pipette and D the dilution flask; a level is
// the liquid in percent of the flask's nominal volume.

#include "bench_state.h"
#include "display_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

struct SessionRecord;

// Rates and limits of the quantities.
inline constexpr float kWeighRate_mgPerTick = 0.02f; // at the slowest speed
inline constexpr float kFillRate_percentPerTick = 0.01f;
inline constexpr float kBalanceCapacity_mg = 1000.0f; // the weight limit never exceeds this
inline constexpr float kMaxLevel_percent = 103.4f;    // the liquid the neck holds up to the collar
inline constexpr double kMinSolute_mg = 1.0;          // the weighing OK needs this much
inline constexpr double kMinLiquid_ml = 1.0;          // the fill OK needs this much
inline constexpr int kSpeedPositions = 10;            // the speed track bar runs 0..10

// The drop-down items: index 0 is "None", then the sizes in order.
inline constexpr std::array<std::string_view, 6> kFlaskItems{"None",  "5 ml",  "10 ml",
                                                             "25 ml", "50 ml", "100 ml"};
inline constexpr std::array<std::string_view, 9> kPipetteItems{"None",        "25 \u00b5l",  "50 \u00b5l",
                                                               "75 \u00b5l",  "100 \u00b5l", "125 \u00b5l",
                                                               "150 \u00b5l", "175 \u00b5l", "200 \u00b5l"};

// Flask size of a stored index in ml and in litres; 0 for "None" or no valid index.
double FlaskMillilitres(int flaskIndex);
double FlaskLitres(int flaskIndex);
// Pipette volume of a stored index in litres (25 µl per step); 0 for "None" or no valid index.
double PipetteLitres(int pipetteIndex);

// Stock concentration in mg of solute per ml of solution; 0 when the flask or
// the level gives no liquid.
double StockConcentration(double soluteWeight_mg, int flaskIndex, double stockLevel_percent);
// The fraction of the diluted solution that is stock; 0 when the flask or the
// level gives no liquid.
double DilutionRatio(int pipetteIndex, int flaskIndex, double dilutionLevel_percent);

// e^(position / 1.5) as float32: each track-bar position multiplies the speed
// by about 1.948. Positions outside 0..10 count as the nearest end.
float SpeedFactor(int trackBarPosition);

// The refusals of the step rules.
enum class BenchMessage { None, SelectFlaskSize, NeedMoreSolute, NeedMoreLiquid, SelectPipetteVolume };
// The text the student reads; empty for None.
std::string_view MessageText(BenchMessage message);

// The readouts: two decimals, at least four characters. As marked texts with
// the number as value %1, for a screen to show in the program's language:
DisplayText WeightReadout(float soluteWeight_mg, bool atLimit); // "Weight = %1 (max)", "4.00"
DisplayText VolumeReadout(float level_percent);                 // "Volume = %1 %", "103.40"
// and filled in English.
std::string WeightText(float soluteWeight_mg, bool atLimit); // "Weight = 4.00 (max)"
std::string VolumeText(float level_percent);                 // "Volume = 103.40 %"

// What the bench looks like in each PrepareMode (1 make stock, 2 view stock,
// 3 make dilution, 4 and any other value view dilution).
struct BenchModeLayout {
    std::int32_t firstStep;
    bool stockSide; // the stock group boxes shown, else the dilution ones and the dilution label
    bool viewOnly;  // stored values shown, nothing can be changed
};
BenchModeLayout LayoutForMode(int prepareMode);

// The bench: its state, the three choices of the drop-down lists, and the
// readouts of the three labels.
class Bench {
public:
    BenchState state;
    std::int32_t stockFlask = 0;    // index in the flask list, 0 "None"
    std::int32_t dilutionFlask = 0; // index in the flask list, 0 "None"
    std::int32_t pipette = 0;       // index in the pipette list, 0 "None"
    std::string weightReadout = WeightText(0.0f, false);
    std::string stockVolumeReadout = VolumeText(0.0f);
    std::string dilutionVolumeReadout = VolumeText(0.0f);
    // The same three readouts as marked texts with their numbers, for the screen.
    DisplayText weightShown = WeightReadout(0.0f, false);
    DisplayText stockVolumeShown = VolumeReadout(0.0f);
    DisplayText dilutionVolumeShown = VolumeReadout(0.0f);

    // Opens the bench in a PrepareMode for material m (1..25) and its current
    // measurement: resets everything, and in the View modes loads the stored
    // stock or dilution from the record.
    void open(int prepareMode, const SessionRecord& record, int m);

    BenchModeLayout layout() const { return m_layout; }
    // The group box that can be used now, 0 (A) .. 5 (F), or -1 for none.
    int activeGroup() const;
    bool finished() const { return m_finished; }
    bool restartEnabled() const { return !m_layout.viewOnly; }
    bool repeatEnabled() const { return !m_layout.viewOnly && !m_finished; }
    bool saveEnabled() const { return !m_layout.viewOnly && m_finished; }

    // Step rules. The OK rules return the refusal, or None when the step is
    // confirmed (the screen then puts the speed back to the slowest).
    BenchMessage confirmStockFlask();         // "OK" of the stock flask
    void startWeighing(float maxSolutePerMl); // "Add solute": the material's mg per ml
    void stopWeighing();                      // "Stop"
    BenchMessage confirmWeight();             // "OK" of the weighing
    void startStockFill();                    // "Add solvent"
    void stopStockFill();                     // "Stop"
    BenchMessage confirmStockFill();          // "OK" of the stock fill
    BenchMessage confirmDilutionFlask();      // "OK" of the dilution flask
    BenchMessage confirmPipette();            // "OK" of the pipette
    void startDilutionFill();                 // "Add solvent"
    void stopDilutionFill();                  // "Stop"
    BenchMessage confirmDilutionFill();       // "OK" of the dilution fill

    // Undoes the current step only (the rates go to 0 first).
    void repeat();

    // One 100 ms tick at a track-bar position: the quantity of the current
    // step grows by f + R·f/2, f = rate × SpeedFactor, R a fresh draw of the
    // program's generator, and stops at its limit.
    void tick(int trackBarPosition);

    // "Save and Return": writes the stock (step 3) or the dilution of the
    // current measurement (step 6) of material m into the record, those fields
    // and nothing else. False, with the record untouched, when m or its
    // measurement number is out of range.
    bool store(SessionRecord& record, int m) const;

private:
    // Each sets a readout both ways, English and marked.
    void showWeight(float soluteWeight_mg, bool atLimit);
    void showStockVolume(float level_percent);
    void showDilutionVolume(float level_percent);

    BenchModeLayout m_layout = LayoutForMode(1);
    bool m_finished = false;
};

} // namespace orvane
