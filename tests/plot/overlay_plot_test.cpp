// SPDX-License-Identifier: GPL-3.0-or-later
// Overlaid spectra on the plot geometry, their colours, and the calibration
// plot's linear axes.

#include "overlay_plot.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace orvane {
namespace {

std::array<float, kGridPoints> filled(float v) {
    std::array<float, kGridPoints> a{};
    a.fill(v);
    return a;
}

// Relative luminance difference is not enough for colour-blind readers; at
// least every pair must differ and none may vanish on the white plot.
TEST(CurveColours, TenDistinctColoursNoneNearWhite) {
    std::set<std::array<int, 3>> seen;
    for (int j = 1; j <= kCurveColourCount; ++j) {
        const PlotColour c = CurveColour(j);
        seen.insert({c.red, c.green, c.blue});
        const double luminance = 0.2126 * c.red + 0.7152 * c.green + 0.0722 * c.blue;
        EXPECT_LT(luminance, 180.0) << "measurement " << j;
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kCurveColourCount));
    EXPECT_EQ(CurveColour(11), CurveColour(1));
    EXPECT_EQ(CurveColour(0), CurveColour(10));
}

TEST(OverlayFrame, SharedFullScaleFitsTheTallestCurve) {
    const auto low = filled(0.2f);
    const auto high = filled(1.0f);
    const std::array<OverlaySeries, 2> series{
        {{1, low.data(), 0, kGridPoints - 1}, {2, high.data(), 0, kGridPoints - 1}}};
    OverlayFrame frame;
    ComputeOverlayFrame(series, DisplayMode::Absorbance, 400, 300, 250, 350, IndexOfWholeWavelength(300),
                        frame);
    EXPECT_FLOAT_EQ(frame.fullScale, FullScale(high.data(), 0, kGridPoints - 1, DisplayMode::Absorbance));
    ASSERT_EQ(frame.curves.size(), 2u);
    EXPECT_EQ(frame.curves[0].measurement, 1);
    // 250..350 nm in 0.5 nm steps: 201 points over 398 columns, one each.
    EXPECT_EQ(frame.curves[0].points.size(), 201u);
    EXPECT_GT(frame.curves[0].points[0].y, frame.curves[1].points[0].y); // the weaker curve lies lower
    EXPECT_EQ(frame.curves[0].reading, "0.2000");
    EXPECT_EQ(frame.curves[1].reading, "1.0000");
    EXPECT_EQ(frame.cursorWavelength, "300.0");
    EXPECT_EQ(frame.cursorX, frame.geometry.cursorX(IndexOfWholeWavelength(300)));
}

// A spectrum scanned over part of the range is drawn and read only there.
TEST(OverlayFrame, CurveStaysWithinItsOwnScan) {
    const auto values = filled(0.5f);
    const std::array<OverlaySeries, 1> series{
        {{3, values.data(), IndexOfWholeWavelength(400), IndexOfWholeWavelength(500)}}};
    OverlayFrame frame;
    ComputeOverlayFrame(series, DisplayMode::Absorbance, 400, 300, 300, 600, IndexOfWholeWavelength(350),
                        frame);
    ASSERT_EQ(frame.curves.size(), 1u);
    EXPECT_EQ(frame.curves[0].points.front().x, frame.geometry.xOfIndex(IndexOfWholeWavelength(400)));
    EXPECT_EQ(frame.curves[0].points.back().x, frame.geometry.xOfIndex(IndexOfWholeWavelength(500)));
    EXPECT_EQ(frame.curves[0].reading, "");
}

TEST(OverlayFrame, CursorAndRangeHeldInside) {
    OverlayFrame frame;
    ComputeOverlayFrame({}, DisplayMode::Transmittance, 400, 300, 900, 100, -5, frame);
    EXPECT_EQ(frame.geometry.firstIndex(), IndexOfWholeWavelength(799));
    EXPECT_EQ(frame.geometry.lastIndex(), IndexOfWholeWavelength(800));
    EXPECT_EQ(frame.cursorWavelength, "799.0");
    EXPECT_TRUE(frame.curves.empty());
}

// Several points on one column keep the run's first, extremes and last, in order.
TEST(ColumnEnvelope, KeepsFirstExtremesAndLastOfEachColumn) {
    const std::vector<PlotPoint> points{{0, 5}, {0, 9}, {0, 2}, {0, 4}, {1, 3}, {2, 7}, {2, 7}, {2, 1}};
    std::vector<PlotPoint> out;
    AppendColumnEnvelope(points, out);
    const std::vector<std::pair<int, int>> expected{{0, 5}, {0, 9}, {0, 2}, {0, 4}, {1, 3}, {2, 7}, {2, 1}};
    ASSERT_EQ(out.size(), expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].x, expected[i].first) << i;
        EXPECT_EQ(out[i].y, expected[i].second) << i;
    }
}

// A whole-grid spectrum on a narrow plot keeps at most four points a column,
// and every column's lowest and highest row.
TEST(ColumnEnvelope, WholeGridOnANarrowPlotKeepsEveryColumnsSpan) {
    std::array<float, kGridPoints> values{};
    for (int g = 0; g < kGridPoints; ++g)
        values[static_cast<std::size_t>(g)] = 0.5f + 0.4f * static_cast<float>(std::sin(g * 0.37));
    const std::array<OverlaySeries, 1> series{{{1, values.data(), 0, kGridPoints - 1}}};
    OverlayFrame frame;
    ComputeOverlayFrame(series, DisplayMode::Absorbance, 200, 150, 200, 800, 0, frame);
    const auto& kept = frame.curves[0].points;
    EXPECT_LE(kept.size(), static_cast<std::size_t>(4 * frame.geometry.scaleWidth() + 4));
    EXPECT_LT(kept.size(), static_cast<std::size_t>(kGridPoints));
    for (int g = 0; g < kGridPoints; ++g) {
        const PlotPoint p =
            frame.geometry.curvePoint(g, values[static_cast<std::size_t>(g)], frame.fullScale);
        bool below = false;
        bool above = false;
        for (const PlotPoint& k : kept)
            if (k.x == p.x) {
                below = below || k.y >= p.y;
                above = above || k.y <= p.y;
            }
        ASSERT_TRUE(below && above) << "grid point " << g;
    }
}

struct StepCase {
    double span;
    int wanted;
    double step;
};
class NiceSteps : public ::testing::TestWithParam<StepCase> {};
TEST_P(NiceSteps, OneTwoOrFiveTimesAPowerOfTen) {
    EXPECT_DOUBLE_EQ(NiceStep(GetParam().span, GetParam().wanted), GetParam().step);
}
INSTANTIATE_TEST_SUITE_P(Cases, NiceSteps,
                         ::testing::Values(StepCase{1.0, 5, 0.2}, StepCase{1.0, 10, 0.1},
                                           StepCase{2.1, 5, 0.5}, StepCase{100.0, 4, 20.0},
                                           StepCase{7.0e-5, 5, 1.0e-5}, StepCase{0.0, 5, 1.0},
                                           StepCase{NAN, 5, 1.0}));

TEST(LinearAxes, BothDirectionsAgreeAndTicksSitOnTheirValues) {
    const LinearAxis x(0.0, 100.0, 200, false);
    EXPECT_EQ(x.pixelOf(0.0), 0);
    EXPECT_EQ(x.pixelOf(50.0), 100);
    EXPECT_DOUBLE_EQ(x.valueAt(100), 50.0);
    const LinearAxis y(0.0, 2.0, 100, true);
    EXPECT_EQ(y.pixelOf(0.0), 100);
    EXPECT_EQ(y.pixelOf(2.0), 0);
    EXPECT_DOUBLE_EQ(y.valueAt(25), 1.5);
    const auto ticks = y.ticks(4);
    ASSERT_EQ(ticks.size(), 5u);
    EXPECT_EQ(ticks[1].label, "0.5");
    EXPECT_EQ(ticks[1].position, 75);
    EXPECT_EQ(ticks.back().label, "2.0");
}

// The legend goes where it hides the fewest curve points: the top right when
// that is clear, elsewhere along the top or the bottom when a band stands
// there (methylene blue's at 650–700 nm on a 200–800 nm plot).
struct LegendCase {
    const char* name;
    std::vector<PlotPoint> occupied; // corners of filled rectangles: x0, y0, x1, y1
    int expectedLeftAtMost;          // the legend's left edge
    int expectedLeftAtLeast;
    bool expectTop;
};
class Legend : public ::testing::TestWithParam<LegendCase> {};
TEST_P(Legend, HidesTheFewestPoints) {
    const LegendCase& c = GetParam();
    const std::array<float, kGridPoints> flat = filled(0.0f);
    const std::array<OverlaySeries, 1> none{OverlaySeries{1, flat.data(), 0, kGridPoints - 1}};
    OverlayFrame frame;
    ComputeOverlayFrame(none, DisplayMode::Absorbance, 402, 196, 200, 800, 0, frame);
    frame.curves.assign(1, OverlayCurve{});
    for (std::size_t i = 0; i + 1 < c.occupied.size(); i += 2)
        for (int x = c.occupied[i].x; x <= c.occupied[i + 1].x; ++x)
            for (int y = c.occupied[i].y; y <= c.occupied[i + 1].y; ++y)
                frame.curves[0].points.push_back({x, y});
    const PlotPoint place = LegendPlace(frame, 402, 196, 90, 100);
    EXPECT_LE(place.x, c.expectedLeftAtMost);
    EXPECT_GE(place.x, c.expectedLeftAtLeast);
    EXPECT_EQ(place.y == 4, c.expectTop) << place.y;
    // Whatever it covers, it is never more than any other place along the edges.
    const auto covered = [&](int left, int top) {
        int n = 0;
        for (const PlotPoint& p : frame.curves[0].points)
            n += p.x >= left && p.x < left + 90 && p.y >= top && p.y < top + 100 ? 1 : 0;
        return n;
    };
    for (int left = 402 - 94; left >= 48; left -= 8)
        EXPECT_LE(covered(place.x, place.y), covered(left, 4));
}
INSTANTIATE_TEST_SUITE_P(
    Cases, Legend,
    ::testing::Values(LegendCase{"Empty", {}, 308, 308, true},
                      // A band over the right third, full height: the legend moves left.
                      LegendCase{"BandAtTheRight", {{280, 0}, {380, 195}}, 190, 48, true},
                      // Curves across the top: the legend goes down.
                      LegendCase{"CurvesAlongTheTop", {{0, 0}, {401, 60}}, 308, 48, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvane
