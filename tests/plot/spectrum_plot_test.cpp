// SPDX-License-Identifier: GPL-3.0-or-later
#include "spectrum_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace orvane {
namespace {

// A fresh instrument state as after a reset with the range 200 to 800 nm.
std::unique_ptr<MeasurementState> freshState(int startNm = 200, int endNm = 800) {
    auto state = std::make_unique<MeasurementState>();
    // Full transmittance matches zero absorbance, since absorbance is the negative logarithm of
    // transmittance. The absorbance arrays stay as created, and the test of the all-zero scan
    // counts on their being zero.
    state->CuvetteTransmittance.fill(1.0f);
    state->SampleTransmittance.fill(1.0f);
    state->ReferenceTransmittance.fill(1.0f);
    state->ScanRangeStart = startNm;
    state->ScanRangeEnd = endNm;
    // The scan stands at its start, so a test that needs the whole curve or the value ticks must
    // first move ScanPosition to the range end.
    state->ScanPosition = startNm;
    // The cursor is a grid index, not a wavelength. The grid starts at 200 nm and has two points
    // per nanometre, so 300 nm is index 200 and 800 nm is index 1200.
    state->CursorIndex = IndexOfWholeWavelength(startNm);
    return state;
}

std::vector<std::string> labelsOf(const std::vector<PlotTick>& ticks) {
    std::vector<std::string> labels;
    for (const PlotTick& tick : ticks)
        labels.push_back(tick.label);
    return labels;
}

std::vector<int> positionsOf(const std::vector<PlotTick>& ticks) {
    std::vector<int> positions;
    for (const PlotTick& tick : ticks)
        positions.push_back(tick.position);
    return positions;
}

// ---- Wavelength ticks -------------------------------------------------------

struct WavelengthTickCase {
    // Labels and columns run in parallel: the n-th column belongs to the n-th label. A tick
    // dropped near a side must be missing from both.
    int startNm;
    int endNm;
    std::vector<std::string> labels;
    std::vector<int> columns;
};

class WavelengthTicksTest : public ::testing::TestWithParam<WavelengthTickCase> {};

TEST_P(WavelengthTicksTest, MultiplesOfTheStepAwayFromBothSides) {
    const WavelengthTickCase& c = GetParam();
    const PlotGeometry geometry(kPlotWidth, kPlotHeight, c.startNm, c.endNm);
    const std::vector<PlotTick> ticks = geometry.wavelengthTicks();
    EXPECT_EQ(labelsOf(ticks), c.labels);
    // Columns are cut, not rounded. From 400 to 410 nm one nanometre is 613 / 10 = 61.3 columns,
    // so 403 nm at 183.9 lands on 183.
    EXPECT_EQ(positionsOf(ticks), c.columns);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Ranges, WavelengthTicksTest,
    ::testing::Values(
        // 800 would fall within 20 px of the right side.
        WavelengthTickCase{200, 800, {"250", "300", "350", "400", "450", "500", "550", "600", "650", "700", "750"},
                           {51, 102, 153, 204, 255, 306, 357, 408, 459, 510, 561}},
        WavelengthTickCase{400, 410, {"401", "402", "403", "404", "405", "406", "407", "408", "409"},
                           {61, 122, 183, 245, 306, 367, 429, 490, 551}},
        WavelengthTickCase{400, 415, {"402", "404", "406", "408", "410", "412", "414"},
                           {81, 163, 245, 326, 408, 490, 572}},
        WavelengthTickCase{215, 315, {"220", "240", "260", "280", "300"}, {30, 153, 275, 398, 521}}));
// clang-format on

struct SpanCase {
    int spanNm;
    int stepNm;
};

class WavelengthTickStepTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(WavelengthTickStepTest, StepBySpan) {
    EXPECT_EQ(WavelengthTickStep(GetParam().spanNm), GetParam().stepNm);
}

// The cases come in pairs around each change of step. The larger steps begin at the round span
// itself, 200, 100 and 50, but 20 and 10 still belong to the smaller step: 21 gives 5 while 20
// gives 2.
INSTANTIATE_TEST_SUITE_P(Boundaries, WavelengthTickStepTest,
                         ::testing::Values(SpanCase{600, 50}, SpanCase{200, 50}, SpanCase{199, 20},
                                           SpanCase{100, 20}, SpanCase{99, 10}, SpanCase{50, 10},
                                           SpanCase{49, 5}, SpanCase{21, 5}, SpanCase{20, 2}, SpanCase{11, 2},
                                           SpanCase{10, 1}));

TEST(PlotGeometryTest, ColumnsOfTheFullRange) {
    const PlotGeometry geometry;
    EXPECT_EQ(geometry.scaleWidth(), 613);
    EXPECT_EQ(geometry.scaleHeight(), 375);
    EXPECT_EQ(geometry.xOfIndex(IndexOfWholeWavelength(200)), 0);
    EXPECT_EQ(geometry.xOfIndex(IndexOfWholeWavelength(250)), 51);
    // 550 of 600 nm over 613 columns is 561.9; the fraction is dropped, so the column is 561.
    EXPECT_EQ(geometry.xOfIndex(IndexOfWholeWavelength(750)), 561);
    EXPECT_EQ(geometry.xOfIndex(IndexOfWholeWavelength(800)), 613);
}

// ---- Full scale and value ticks ---------------------------------------------

struct ValueTickCase {
    // The rows fall as the labels rise, because row 0 is at the top. A row is the height 375 less
    // the cut distance from the bottom: 0.1 on a full scale of 1.05 is 35.7 rows up, so 375 - 35 =
    // 340.
    float largest;
    DisplayMode mode;
    float fullScale;
    std::vector<std::string> labels;
    std::vector<int> rows;
};

class ValueTicksTest : public ::testing::TestWithParam<ValueTickCase> {};

TEST_P(ValueTicksTest, FullScaleAndTicksOfACompleteScan) {
    const ValueTickCase& c = GetParam();
    auto state = freshState();
    // This must be a reference, since a copy would leave the state untouched. The reference arrays
    // are the ones plotted here because no sample is loaded.
    auto& series =
        c.mode == DisplayMode::Absorbance ? state->ReferenceAbsorbance : state->ReferenceTransmittance;
    // Transmittance starts at 1.0 throughout, which would hide a smaller largest value, so the
    // array is cleared before one point is set.
    series.fill(0.0f);
    series[600] = c.largest;
    // Without this the scan would count as unfinished and the frame would have no value ticks.
    state->ScanPosition = state->ScanRangeEnd;

    PlotFrame frame;
    ComputePlotFrame(*state, c.mode, kPlotWidth, kPlotHeight, frame);
    // The full scale is the largest value, held between 0.02 and the mode's upper limit, plus 5
    // percent: 0.5 gives 0.525, and an all-zero scan gives 0.021 instead of a scale of no height.
    EXPECT_FLOAT_EQ(frame.fullScale, c.fullScale);
    EXPECT_EQ(labelsOf(frame.valueTicks), c.labels);
    EXPECT_EQ(positionsOf(frame.valueTicks), c.rows);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    LargestValues, ValueTicksTest,
    ::testing::Values(
        ValueTickCase{1.0f, DisplayMode::Absorbance, 1.05f,
                      {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"},
                      {340, 304, 268, 233, 197, 161, 125, 90, 54, 18}},
        ValueTickCase{0.5f, DisplayMode::Absorbance, 0.525f,
                      {"0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35", "0.40", "0.45", "0.50"},
                      {340, 304, 268, 233, 197, 161, 125, 90, 54, 18}},
        ValueTickCase{0.0f, DisplayMode::Absorbance, 0.021f, {"0.01", "0.02"}, {197, 18}},
        // Absorbance is held at 2.0 before the margin; steps of 0.2.
        ValueTickCase{3.5f, DisplayMode::Absorbance, 2.1f,
                      {"0.2", "0.4", "0.6", "0.8", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0"},
                      {340, 304, 268, 233, 197, 161, 125, 90, 54, 18}},
        // Transmittance is held at 1.0: it never reaches the 0.2 step.
        ValueTickCase{1.7f, DisplayMode::Transmittance, 1.05f,
                      {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"},
                      {340, 304, 268, 233, 197, 161, 125, 90, 54, 18}}));
// clang-format on

struct TickScaleCase {
    float fullScale;
    float step;
    int decimals;
};

class ValueTickScaleTest : public ::testing::TestWithParam<TickScaleCase> {};

TEST_P(ValueTickScaleTest, StepAndDecimalsByFullScale) {
    const ValueTickScale scale = ValueTickScaleFor(GetParam().fullScale);
    // The comparison is exact, so the step has to be the same float as the literal; one reached by
    // arithmetic could differ in its last bit.
    EXPECT_EQ(scale.step, GetParam().step);
    EXPECT_EQ(scale.decimals, GetParam().decimals);
}

// Each pair of cases encloses a limit between two steps, such as 1.0999 and 1.11 for 0.1 and 0.2.
// Steps below 0.1 need a second decimal, or neighbouring labels would read alike.
INSTANTIATE_TEST_SUITE_P(Boundaries, ValueTickScaleTest,
                         ::testing::Values(TickScaleCase{2.1f, 0.2f, 1}, TickScaleCase{1.11f, 0.2f, 1},
                                           TickScaleCase{1.0999f, 0.1f, 1}, TickScaleCase{0.56f, 0.1f, 1},
                                           TickScaleCase{0.5499f, 0.05f, 2}, TickScaleCase{0.23f, 0.05f, 2},
                                           TickScaleCase{0.22f, 0.02f, 2}, TickScaleCase{0.12f, 0.02f, 2},
                                           TickScaleCase{0.11f, 0.01f, 2}, TickScaleCase{0.021f, 0.01f, 2}));

TEST(PlotFrameTest, NoValueTicksUntilTheScanReachesTheRangeEnd) {
    auto state = freshState();
    state->ReferenceAbsorbance.fill(0.5f);
    // One nanometre short of the end is still unfinished. The wavelength ticks depend on the range
    // alone, so they are there already.
    state->ScanPosition = 799;
    PlotFrame frame;
    ComputePlotFrame(*state, DisplayMode::Absorbance, kPlotWidth, kPlotHeight, frame);
    EXPECT_TRUE(frame.valueTicks.empty());
    EXPECT_FALSE(frame.wavelengthTicks.empty());
}

TEST(PlotFrameTest, FullScaleFollowsOnlyWhatWasRevealed) {
    auto state = freshState();
    state->ReferenceAbsorbance.fill(0.1f);
    // The peak at 600 nm lies beyond the scan position of 500 nm. It must not affect the scale
    // yet, which stays at 0.1 * 1.05 = 0.105.
    state->ReferenceAbsorbance[IndexOfWholeWavelength(600)] = 1.5f;
    state->ScanPosition = 500;
    PlotFrame frame;
    ComputePlotFrame(*state, DisplayMode::Absorbance, kPlotWidth, kPlotHeight, frame);
    EXPECT_FLOAT_EQ(frame.fullScale, 0.105f);
    // The point at the scan position is included, hence the + 1: 500 nm is index 600, so 601
    // points are drawn.
    EXPECT_EQ(frame.curveLength, IndexOfWholeWavelength(500) + 1);

    state->ScanPosition = 800;
    // The same frame is filled again, so the second result must replace the scale and the curve
    // length of the first.
    ComputePlotFrame(*state, DisplayMode::Absorbance, kPlotWidth, kPlotHeight, frame);
    EXPECT_FLOAT_EQ(frame.fullScale, 1.575f);
    EXPECT_EQ(frame.curveLength, kGridPoints);
}

TEST(PlotFrameTest, NothingDrawnWhileTheScanPositionLiesBeforeTheStart) {
    auto state = freshState(300, 800);
    state->ReferenceAbsorbance.fill(1.0f);
    state->ScanPosition = 250;
    PlotFrame frame;
    ComputePlotFrame(*state, DisplayMode::Absorbance, kPlotWidth, kPlotHeight, frame);
    EXPECT_EQ(frame.curveLength, 0);
    // With no point revealed the values of 1.0 do not count, and the scale falls to its minimum,
    // 0.02 * 1.05.
    EXPECT_FLOAT_EQ(frame.fullScale, 0.021f);
}

// ---- Curve ------------------------------------------------------------------

TEST(PlotFrameTest, AllZeroScanLiesOnTheRowAboveTheBottom) {
    auto state = freshState();
    state->ScanPosition = 800;
    PlotFrame frame;
    ComputePlotFrame(*state, DisplayMode::Absorbance, kPlotWidth, kPlotHeight, frame);
    // The first and last points checked below stand for the scan's two ends only when the whole
    // grid is drawn, so a shorter curve stops the test.
    ASSERT_EQ(frame.curveLength, kGridPoints);
    for (int i = 0; i < frame.curveLength; ++i)
        ASSERT_EQ(frame.curve[static_cast<std::size_t>(i)].y, 374) << "grid index " << i;
    EXPECT_EQ(frame.curve.front().x, 0);
    EXPECT_EQ(frame.curve.back().x, 613);
}

struct CurvePointCase {
    float value;
    int row;
};

class CurvePointTest : public ::testing::TestWithParam<CurvePointCase> {};

TEST_P(CurvePointTest, ValueHeldWithinTheScaleAndRowOffBothEdges) {
    const PlotGeometry geometry;
    // Only the row is checked, so the grid index 100 is arbitrary; the column does not depend on
    // the value.
    EXPECT_EQ(geometry.curvePoint(100, GetParam().value, 1.05f).y, GetParam().row);
}

// Rows stay within 1 to 374, one row clear of the edges at 0 and 375. NaN is drawn like zero and
// infinity like the full scale, so neither reaches the conversion to a row number unchecked.
INSTANTIATE_TEST_SUITE_P(Values, CurvePointTest,
                         ::testing::Values(CurvePointCase{0.0f, 374}, CurvePointCase{-0.4f, 374},
                                           CurvePointCase{std::numeric_limits<float>::quiet_NaN(), 374},
                                           CurvePointCase{1.05f, 1}, CurvePointCase{1.9f, 1},
                                           CurvePointCase{std::numeric_limits<float>::infinity(), 1},
                                           CurvePointCase{0.5f, 197}, CurvePointCase{1.0f, 18}));

// ---- Cursor and click mapping -----------------------------------------------

TEST(PlotGeometryTest, CursorSpansTheScaleWidth) {
    const PlotGeometry geometry(kPlotWidth, kPlotHeight, 300, 500);
    EXPECT_EQ(geometry.cursorX(IndexOfWholeWavelength(300)), 0);
    // The middle of the range falls on 306.5 and is cut to 306.
    EXPECT_EQ(geometry.cursorX(IndexOfWholeWavelength(400)), 306);
    EXPECT_EQ(geometry.cursorX(IndexOfWholeWavelength(500)), 613);
}

struct ClickCase {
    int startNm;
    int endNm;
    int x;
    int index;
};

class ClickMappingTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickMappingTest, ClickPicksAGridIndexInsideTheRange) {
    const ClickCase& c = GetParam();
    // The index is the range start plus the cut share of the steps. For 250 to 700 nm there are
    // 900 steps over 615 columns, so x = 1 gives 1.46, cut to 1, and the start index 100 makes it
    // 101.
    EXPECT_EQ(PlotGeometry(kPlotWidth, kPlotHeight, c.startNm, c.endNm).indexAtX(c.x), c.index);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ClickMappingTest,
    ::testing::Values(ClickCase{200, 800, 0, 0},       // left edge: the scan start
                      ClickCase{200, 800, 614, 1198},  // the last column maps over W, not W2
                      ClickCase{200, 800, 615, 1200},  // the right edge itself: the scan end
                      ClickCase{200, 800, 2000, 1200}, // beyond the plot: held at the end
                      ClickCase{200, 800, -7, 0},      // left of the plot: held at the start
                      ClickCase{200, 800, 307, 599},   // 499.51 nm
                      ClickCase{400, 410, 0, 400}, ClickCase{400, 410, 614, 419},
                      ClickCase{400, 410, 900, 420}, ClickCase{250, 700, 1, 101}));

// Clicks are scaled over 615 columns and the cursor over 613, both cut downwards, so a click never
// puts the cursor to its right.
TEST(PlotGeometryTest, CursorLandsOnOrJustLeftOfTheClick) {
    for (const auto& [start, end] : {std::pair{200, 800}, std::pair{400, 410}, std::pair{215, 315}}) {
        const PlotGeometry geometry(kPlotWidth, kPlotHeight, start, end);
        for (int x = 0; x < kPlotWidth; ++x) {
            const int cursor = geometry.cursorX(geometry.indexAtX(x));
            ASSERT_LE(cursor, x) << start << "-" << end << " at " << x;
            // The allowance covers the two columns of difference in width, one lost by cutting,
            // and one grid step. From 400 to 410 nm a step is 30.65 columns: a click at 614 picks
            // index 419, whose cursor is at 582, and the limit is 614 - 3 - 30 = 581.
            ASSERT_GE(cursor, x - 3 - static_cast<int>(geometry.pixelsPerStep()))
                << start << "-" << end << " at " << x;
        }
    }
}

TEST(PlotGeometryTest, WavelengthAtAColumnIsTheInverseOfTheClickScale) {
    const PlotGeometry geometry(kPlotWidth, kPlotHeight, 200, 800);
    EXPECT_FLOAT_EQ(geometry.wavelengthAtX(0), 200.0f);
    EXPECT_FLOAT_EQ(geometry.wavelengthAtX(615), 800.0f);
    // This value is not snapped to the grid: 200 + 307 * 600 / 615 is 499.512, whereas a click on
    // the same column picks index 599, which is 499.5 nm.
    EXPECT_NEAR(geometry.wavelengthAtX(307), 499.512f, 0.001f);
}

// ---- Readouts ---------------------------------------------------------------

TEST(ReadoutTest, SampleArraysOnceTheSampleIsLoaded) {
    auto state = freshState();
    // The four values differ, so a readout taken from the wrong array shows at once. Index 201 is
    // 200 + 201 / 2 = 300.5 nm.
    state->ReferenceAbsorbance[201] = 0.03174f;
    state->ReferenceTransmittance[201] = 0.92960f;
    state->SampleAbsorbance[201] = 1.23456f;
    state->SampleTransmittance[201] = 0.05831f;

    CursorReadout readout = ReadoutAt(*state, 201);
    EXPECT_EQ(readout.absorbance, "Abs = 0.0317");
    EXPECT_EQ(readout.transmittance, "Tra = 0.9296");
    EXPECT_EQ(readout.wavelength, "300.5");

    state->SampleLoaded = true;
    readout = ReadoutAt(*state, 201);
    // The text is rounded to four decimals, not cut: 1.23456 becomes 1.2346.
    EXPECT_EQ(readout.absorbance, "Abs = 1.2346");
    EXPECT_EQ(readout.transmittance, "Tra = 0.0583");
    // For the screen, the marked texts with the numbers apart, filling to the same English.
    EXPECT_EQ(std::string(readout.absorbanceShown.text), "Abs = %1");
    EXPECT_EQ(readout.absorbanceShown.values, std::vector<std::string>{"1.2346"});
    EXPECT_EQ(std::string(readout.transmittanceShown.text), "Tra = %1");
    EXPECT_EQ(readout.transmittanceShown.values, std::vector<std::string>{"0.0583"});
    EXPECT_EQ(FilledText(readout.absorbanceShown), readout.absorbance);
    EXPECT_EQ(FilledText(readout.transmittanceShown), readout.transmittance);
}

TEST(ReadoutTest, ShowsTheComputedValueBeforeTheCurveReachesTheCursor) {
    auto state = freshState();
    state->SampleLoaded = true;
    state->SampleAbsorbance.fill(0.25f);
    // The curve has only reached 210 nm while the cursor stands at index 1200, which is 800 nm.
    // The readout takes its value from the array, not from the drawn part of the curve.
    state->ScanPosition = 210;
    state->CursorIndex = 1200;
    PlotFrame frame;
    // The plot shows transmittance, yet the readout still carries the absorbance, so the display
    // mode does not choose what is read out.
    ComputePlotFrame(*state, DisplayMode::Transmittance, kPlotWidth, kPlotHeight, frame);
    EXPECT_EQ(frame.readout.absorbance, "Abs = 0.2500");
    EXPECT_EQ(frame.readout.wavelength, "800.0");
    EXPECT_EQ(frame.cursorX, 613);
}

} // namespace
} // namespace orvane
