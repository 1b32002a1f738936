// SPDX-License-Identifier: GPL-3.0-or-later
#include "flask.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

namespace orvane {
namespace {

int wall(int row) {
    return FlaskWallTable()[static_cast<std::size_t>(row)];
}

// --- Wall table ---------------------------------------------------------

TEST(FlaskWall, RowsWhereThePartsOfTheFlaskMeet) {
    // Stopper head and plug, collar, neck, shoulder, widest bulb, bottom.
    const std::array<std::pair<int, int>, 14> rows{{{0, 60},
                                                    {4, 59},
                                                    {10, 60},
                                                    {11, 63},
                                                    {38, 64},
                                                    {42, 62},
                                                    {46, 63},
                                                    {47, 62},
                                                    {232, 62},
                                                    {233, 61},
                                                    {330, 4},
                                                    {350, 4},
                                                    {351, 5},
                                                    {386, 22}}};
    for (const auto& [row, w] : rows)
        EXPECT_EQ(wall(row), w) << "row " << row;
}

TEST(FlaskWall, EveryRowHasAWallInsideThePicture) {
    for (int r = 0; r <= kFlaskBottomRow; ++r) {
        EXPECT_GE(wall(r), 4) << "row " << r;
        EXPECT_LE(wall(r), 64) << "row " << r;
    }
}

TEST(FlaskWall, WidensMonotonouslyFromNeckToBulbAndNarrowsToTheBottom) {
    for (int r = 48; r <= 350; ++r)
        EXPECT_LE(wall(r), wall(r - 1)) << "row " << r;
    for (int r = 351; r <= 386; ++r)
        EXPECT_GE(wall(r), wall(r - 1)) << "row " << r;
}

// --- Profile ------------------------------------------------------------

struct ProfileValue {
    int row;
    float expected;
    float tolerance; // half a unit of the last digit given
};

class FlaskProfileValues : public ::testing::TestWithParam<ProfileValue> {};

TEST_P(FlaskProfileValues, MatchTheTellingValues) {
    const ProfileValue& p = GetParam();
    EXPECT_NEAR(TheFlaskProfile()[static_cast<std::size_t>(p.row)], p.expected, p.tolerance)
        << "row " << p.row;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FlaskProfileValues,
    ::testing::Values(ProfileValue{386, 0.0055778f, 5e-8f}, ProfileValue{350, 0.30064f, 5e-6f},
                      ProfileValue{329, 0.50957f, 5e-6f}, ProfileValue{300, 0.75705f, 5e-6f},
                      ProfileValue{233, 0.96875f, 5e-6f}, ProfileValue{146, 0.99964f, 5e-6f},
                      ProfileValue{49, 1.03409f, 5e-6f}, ProfileValue{47, 1.03480f, 5e-6f},
                      ProfileValue{0, 1.05095f, 5e-6f}));

TEST(FlaskProfile, GraduationRowHoldsExactlyTheNominalVolume) {
    EXPECT_EQ(TheFlaskProfile()[kGraduationRow], 1.0f);
}

TEST(FlaskProfile, GrowsFromBottomToTopAndOneNeckRowIsAboutAThirdOfAPerMille) {
    const FlaskProfile& profile = TheFlaskProfile();
    for (int r = 0; r < kFlaskBottomRow; ++r)
        EXPECT_GT(profile[static_cast<std::size_t>(r)], profile[static_cast<std::size_t>(r + 1)])
            << "row " << r;
    EXPECT_NEAR(profile[100] - profile[101], 0.000355f, 0.0000005f);
}

// --- Surface rows -------------------------------------------------------

struct SurfaceCase {
    float level_percent;
    int surfaceRow;
};

class FlaskSurfaceRows : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(FlaskSurfaceRows, ForEachLevel) {
    const SurfaceCase& c = GetParam();
    BenchState state;
    state.BenchStep = FillStockFlaskStep;
    state.StockLevel = c.level_percent;
    EXPECT_EQ(DrawFlask(state, TheFlaskProfile()).surfaceRow, c.surfaceRow);
    EXPECT_EQ(SurfaceRow(TheFlaskProfile(), c.level_percent / 100.0f), c.surfaceRow);
}

INSTANTIATE_TEST_SUITE_P(Levels, FlaskSurfaceRows,
                         ::testing::Values(SurfaceCase{0.000001f, 385}, SurfaceCase{0.01f, 385},
                                           SurfaceCase{1.0f, 385}, SurfaceCase{25.0f, 355},
                                           SurfaceCase{50.0f, 329}, SurfaceCase{90.0f, 272},
                                           SurfaceCase{97.0f, 229}, SurfaceCase{99.0f, 173},
                                           SurfaceCase{99.90f, 147}, SurfaceCase{99.95f, 146},
                                           SurfaceCase{99.97f, 145}, SurfaceCase{100.0f, 145},
                                           SurfaceCase{101.0f, 116}, SurfaceCase{103.4f, 49}));

TEST(FlaskSurface, SmallestFractionAboveZeroStillFillsTheBottomRow) {
    EXPECT_EQ(SurfaceRow(TheFlaskProfile(), std::numeric_limits<float>::denorm_min()), 385);
}

TEST(FlaskSurface, FillsBeyondTheWholeFlaskStopAtTheTopRow) {
    EXPECT_EQ(SurfaceRow(TheFlaskProfile(), 5.0f), 0);
    BenchState state;
    state.BenchStep = FillDilutionFlaskStep;
    state.DilutionLevel = 1.0e30f;
    const FlaskOverlay overlay = DrawFlask(state, TheFlaskProfile());
    EXPECT_EQ(overlay.surfaceRow, 0);
    EXPECT_LE(overlay.lineCount, static_cast<int>(overlay.lines.size()));
}

// --- What DrawFlask draws -------------------------------------------------

// The overlay painted onto an empty view: '.' untouched, 'w' white, 'B' black.
using View = std::array<std::string, kFlaskViewHeight>;

View paint(const FlaskOverlay& overlay) {
    View view;
    view.fill(std::string(kFlaskViewWidth, '.'));
    for (int i = 0; i < overlay.lineCount; ++i) {
        const FlaskLine& line = overlay.lines[static_cast<std::size_t>(i)];
        for (int x = line.x1; x < line.x2; ++x)
            view[static_cast<std::size_t>(line.row)][static_cast<std::size_t>(x)] = line.black ? 'B' : 'w';
    }
    return view;
}

// The interior of row r with `wallRun` pixels of `c` at each wall and '.' between.
std::string interiorRow(int r, int wallRun, char c) {
    std::string row(kFlaskViewWidth, '.');
    const int w = wall(r);
    const int width = kFlaskViewWidth - 2 * w;
    for (int x = 0; x < width; ++x)
        if (x < wallRun || x >= width - wallRun)
            row[static_cast<std::size_t>(w + x)] = c;
    return row;
}

class FlaskDrawingAtLevel : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(FlaskDrawingAtLevel, LiquidMeniscusAndMark) {
    const SurfaceCase& c = GetParam();
    BenchState state;
    state.BenchStep = FillStockFlaskStep;
    state.StockLevel = c.level_percent;
    const FlaskOverlay overlay = DrawFlask(state, TheFlaskProfile());
    EXPECT_EQ(overlay.heap, HeapChange::Hide);
    const View view = paint(overlay);
    const int s = c.surfaceRow;
    const int widths[4] = {10, 6, 3, 1};
    for (int r = 0; r < kFlaskViewHeight; ++r) {
        std::string expected(kFlaskViewWidth, '.');
        if (r > s && r <= kFlaskBottomRow)
            expected = interiorRow(r, kFlaskViewWidth, 'w');
        else if (r <= s && r >= s - 3)
            expected = interiorRow(r, widths[s - r], 'w');
        if (r == kGraduationRow)
            expected = interiorRow(r, kFlaskViewWidth, 'B');
        EXPECT_EQ(view[static_cast<std::size_t>(r)], expected)
            << "row " << r << " at " << c.level_percent << " %";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, FlaskDrawingAtLevel,
                         ::testing::Values(SurfaceCase{0.01f, 385}, SurfaceCase{50.0f, 329},
                                           SurfaceCase{100.0f, 145}, SurfaceCase{103.4f, 49}));

TEST(FlaskDrawing, TheMarkLineIsDrawnLastOverTheLiquid) {
    BenchState state;
    state.BenchStep = FillDilutionFlaskStep;
    state.DilutionLevel = 101.0f;
    const FlaskOverlay overlay = DrawFlask(state, TheFlaskProfile());
    ASSERT_GT(overlay.lineCount, 0);
    const FlaskLine& last = overlay.lines[static_cast<std::size_t>(overlay.lineCount - 1)];
    EXPECT_TRUE(last.black);
    EXPECT_EQ(last.row, kGraduationRow);
    EXPECT_EQ(last.x1, 62);
    EXPECT_EQ(last.x2, 89);
}

struct StepCase {
    std::int32_t step;
    float stockLevel;
    float dilutionLevel;
    int surfaceRow; // -1: nothing drawn, the heap kept
};

class FlaskDrawingByStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(FlaskDrawingByStep, OnlyTheFlaskOfTheFillStepIsDrawn) {
    const StepCase& c = GetParam();
    BenchState state;
    state.BenchStep = c.step;
    state.StockLevel = c.stockLevel;
    state.DilutionLevel = c.dilutionLevel;
    const FlaskOverlay overlay = DrawFlask(state, TheFlaskProfile());
    EXPECT_EQ(overlay.surfaceRow, c.surfaceRow);
    if (c.surfaceRow < 0) {
        EXPECT_EQ(overlay.lineCount, 0);
        EXPECT_EQ(overlay.heap, HeapChange::Keep);
    } else {
        EXPECT_EQ(overlay.heap, HeapChange::Hide);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, FlaskDrawingByStep,
                         ::testing::Values(StepCase{1, 50.0f, 50.0f, -1}, StepCase{3, 0.0f, 50.0f, -1},
                                           StepCase{3, 50.0f, 0.0f, 329}, StepCase{4, 50.0f, 50.0f, -1},
                                           StepCase{5, 50.0f, 50.0f, -1}, StepCase{6, 50.0f, 0.0f, -1},
                                           StepCase{6, 0.0f, 25.0f, 355}, StepCase{3, -5.0f, 0.0f, -1},
                                           StepCase{3, std::numeric_limits<float>::quiet_NaN(), 0.0f, -1}));

// --- Heap ---------------------------------------------------------------

struct HeapCase {
    float weight_mg;
    int size;
};

class FlaskHeap : public ::testing::TestWithParam<HeapCase> {};

TEST_P(FlaskHeap, SizeAndPlaceWhileWeighing) {
    const HeapCase& c = GetParam();
    EXPECT_EQ(HeapSize(c.weight_mg), c.size);
    BenchState state;
    state.BenchStep = WeighSoluteStep;
    state.SoluteWeight = c.weight_mg;
    state.StockLevel = 50.0f; // not looked at while weighing
    const FlaskOverlay overlay = DrawFlask(state, TheFlaskProfile());
    EXPECT_EQ(overlay.heap, HeapChange::Show);
    EXPECT_EQ(overlay.lineCount, 0);
    EXPECT_EQ(overlay.heapShape.width, 2 * c.size);
    EXPECT_EQ(overlay.heapShape.height, c.size);
    EXPECT_EQ(overlay.heapShape.left, 76 - c.size);
    EXPECT_EQ(overlay.heapShape.top + overlay.heapShape.height, 387); // base on row 386
}

INSTANTIATE_TEST_SUITE_P(Weights, FlaskHeap,
                         ::testing::Values(HeapCase{1.0f, 4}, HeapCase{10.0f, 6}, HeapCase{100.0f, 9},
                                           HeapCase{1000.0f, 11}, HeapCase{0.0f, 0}, HeapCase{0.005f, 0},
                                           HeapCase{0.0271f, 0}, HeapCase{0.0273f, 1}, HeapCase{-3.0f, 0}));

// --- Picture ------------------------------------------------------------

bool inked(int x, int y) {
    return FlaskPicture()[static_cast<std::size_t>(y * kFlaskViewWidth + x)] != 0;
}

TEST(FlaskPicture, InnerEdgeFollowsTheWallTable) {
    for (int r = 0; r <= kFlaskBottomRow; ++r) {
        const int w = wall(r);
        EXPECT_TRUE(inked(w - 1, r)) << "left wall, row " << r;
        EXPECT_TRUE(inked(kFlaskViewWidth - w, r)) << "right wall, row " << r;
        // The interior is clear, except the lines that close the stopper and the mark.
        if (r == 0 || r == 37 || r == kGraduationRow)
            continue;
        for (int x = w; x <= kFlaskViewWidth - 1 - w; ++x)
            ASSERT_FALSE(inked(x, r)) << "interior pixel " << x << ", row " << r;
    }
}

TEST(FlaskPicture, InkIsBlackAtAQuarterOpacityAndSymmetric) {
    for (int y = 0; y < kFlaskViewHeight; ++y)
        for (int x = 0; x < kFlaskViewWidth; ++x) {
            const std::uint8_t a = FlaskPicture()[static_cast<std::size_t>(y * kFlaskViewWidth + x)];
            ASSERT_TRUE(a == 0 || a == kFlaskInkAlpha) << x << ", " << y;
            ASSERT_EQ(inked(x, y), inked(kFlaskViewWidth - 1 - x, y)) << x << ", " << y;
        }
}

TEST(FlaskPicture, MarkWithArrowsOutsideTheNeckAndAFlatBottom) {
    for (int x = 62; x <= 88; ++x)
        EXPECT_TRUE(inked(x, kGraduationRow)) << x;
    EXPECT_TRUE(inked(52, kGraduationRow)); // arrow outside the neck wall
    EXPECT_FALSE(inked(52, kGraduationRow - 8));
    // The flat bottom closes the flask below row 386, from the top of the floor to the foot.
    for (int r : {387, 390})
        EXPECT_TRUE(inked(75, r)) << "bottom row " << r;
}

// --- The level against the mark, in words --------------------------------

// The flask view of a stock flask filled to `percent`.
FlaskOverlay stockAt(float percent) {
    BenchState state;
    state.BenchStep = FillStockFlaskStep;
    state.StockLevel = percent;
    return DrawFlask(state, TheFlaskProfile());
}

// A fill whose surface row is `rows` below the mark (negative: above): midway
// between the volume up to that row and up to the row beneath.
float fillWithTopRowsBelowMark(int rows) {
    const auto row = static_cast<std::size_t>(kGraduationRow + rows);
    return (TheFlaskProfile()[row] + TheFlaskProfile()[row + 1]) / 2.0f * 100.0f;
}

struct LevelCase {
    int rowsBelowMark;
    LevelAtMark expected;
};

class LevelAgainstTheMark : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelAgainstTheMark, SaysWhatTheViewShows) {
    const LevelCase c = GetParam();
    const FlaskOverlay view = stockAt(fillWithTopRowsBelowMark(c.rowsBelowMark));
    ASSERT_EQ(view.surfaceRow, kGraduationRow + c.rowsBelowMark); // the case is what is drawn
    EXPECT_EQ(LevelAgainstMark(view), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LevelAgainstTheMark,
    ::testing::Values(LevelCase{0, {MarkPlace::AtMark, 0}}, LevelCase{1, {MarkPlace::Below, 0}},
                      LevelCase{2, {MarkPlace::Below, 1}}, LevelCase{4, {MarkPlace::Below, 2}},
                      LevelCase{5, {MarkPlace::Below, 3}}, LevelCase{20, {MarkPlace::Below, 10}},
                      LevelCase{24, {MarkPlace::Below, 10}}, LevelCase{26, {MarkPlace::Below, 15}},
                      LevelCase{200, {MarkPlace::Below, 100}}, LevelCase{-1, {MarkPlace::Above, 0}},
                      LevelCase{-6, {MarkPlace::Above, 3}}, LevelCase{-40, {MarkPlace::Above, 20}}));

TEST(LevelAgainstTheMark, NoLiquidBeforeSolventIsAdded) {
    EXPECT_EQ(LevelAgainstMark(stockAt(0.0f)).place, MarkPlace::NoLiquid);
    BenchState weighing;
    weighing.BenchStep = WeighSoluteStep;
    weighing.SoluteWeight = 40.0f;
    EXPECT_EQ(LevelAgainstMark(DrawFlask(weighing, TheFlaskProfile())).place, MarkPlace::NoLiquid);
}

TEST(LevelAgainstTheMark, RisingLiquidComesToTheMarkAndPassesIt) {
    // From half full to 110 %: below with the distance never growing, then at, then above.
    int lastBelow = 1000;
    int order = 0; // 0 below, 1 at, 2 above
    for (float percent = 50.0f; percent <= 110.0f; percent += 0.01f) {
        const LevelAtMark level = LevelAgainstMark(stockAt(percent));
        const int now = level.place == MarkPlace::Below ? 0 : level.place == MarkPlace::AtMark ? 1 : 2;
        ASSERT_NE(level.place, MarkPlace::NoLiquid);
        ASSERT_GE(now, order) << percent;
        if (now == 0) {
            ASSERT_LE(level.millimetres, lastBelow) << percent;
            lastBelow = level.millimetres;
        }
        order = now;
    }
    EXPECT_EQ(order, 2);
}

} // namespace
} // namespace orvane
