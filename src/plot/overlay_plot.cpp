// SPDX-License-Identifier: GPL-3.0-or-later
#include "overlay_plot.h"

#include "numbertext.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvane {
namespace {

// Indexed by measurement - 1 in CurveColour, so the order of the rows decides which measurement
// gets which colour.
constexpr std::array<PlotColour, kCurveColourCount> kCurveColours{{
    {0, 0, 0},       // black
    {230, 159, 0},   // orange
    {86, 180, 233},  // sky blue
    {0, 158, 115},   // bluish green
    {213, 94, 0},    // vermilion
    {0, 114, 178},   // blue
    {204, 121, 167}, // reddish purple
    {136, 34, 85},   // wine
    {153, 153, 51},  // olive
    {51, 34, 136},   // indigo
}};

} // namespace

PlotColour CurveColour(int measurement) {
    // The % operator keeps the sign of its left side, so 10 is added and the remainder taken
    // again: measurement 0 gives -1, then 9 (indigo), and measurement 11 gives 0 (black).
    const int i = ((measurement - 1) % kCurveColourCount + kCurveColourCount) % kCurveColourCount;
    return kCurveColours[static_cast<std::size_t>(i)];
}

void ComputeOverlayFrame(std::span<const OverlaySeries> series, DisplayMode mode, int width, int height,
                         int rangeStartNm, int rangeEndNm, int cursorIndex, OverlayFrame& frame) {
    // The start is held below the grid's end first, so that start + 1 is a valid lower bound for
    // the end: std::clamp needs its low bound no higher than its high one.
    rangeStartNm = std::clamp(rangeStartNm, kGridFirstNm, kGridLastNm - 1);
    rangeEndNm = std::clamp(rangeEndNm, rangeStartNm + 1, kGridLastNm);
    frame.geometry = PlotGeometry(width, height, rangeStartNm, rangeEndNm);
    const PlotGeometry& geometry = frame.geometry;
    frame.wavelengthTicks = geometry.wavelengthTicks();
    const int i0 = geometry.firstIndex();
    const int i1 = geometry.lastIndex();
    cursorIndex = std::clamp(cursorIndex, i0, i1);

    // The index range 1 to 0 is empty, so FullScale does not read the null pointer and returns
    // 0.02 × 1.05 = 0.021.
    frame.fullScale = FullScale(nullptr, 1, 0, mode); // the floor when nothing is shown
    // This pass has to finish before any point is placed: curvePoint scales and clips against the
    // shared full scale, which is known only once all series have been looked at.
    for (const OverlaySeries& s : series) {
        if (!s.values)
            continue;
        const int from = std::max(i0, s.firstIndex);
        const int to = std::min(i1, s.lastIndex);
        if (from <= to)
            frame.fullScale = std::max(frame.fullScale, FullScale(s.values, from, to, mode));
    }

    frame.curves.resize(series.size());
    for (std::size_t n = 0; n < series.size(); ++n) {
        const OverlaySeries& s = series[n];
        OverlayCurve& curve = frame.curves[n];
        curve.measurement = s.measurement;
        // The frame is reused, so points and reading are emptied before the null check; otherwise
        // a series without values would keep the curve of the previous frame.
        curve.points.clear();
        curve.reading.clear();
        if (!s.values)
            continue;
        // The values are indexed directly below, so the grid's own bounds join the limits here; in
        // the first pass FullScale applies them itself.
        const int from = std::max({i0, s.firstIndex, 0});
        const int to = std::min({i1, s.lastIndex, kGridPoints - 1});
        std::vector<PlotPoint>& all = frame.scratch;
        all.clear();
        for (int g = from; g <= to; ++g)
            all.push_back(geometry.curvePoint(g, s.values[g], frame.fullScale));
        // Grid indexes ascend, so points of one pixel column are neighbours, which is what
        // AppendColumnEnvelope relies on.
        AppendColumnEnvelope(all, curve.points);
        if (cursorIndex >= from && cursorIndex <= to)
            curve.reading = FormatFixed(s.values[cursorIndex], 4, 0);
    }
    frame.valueTicks = geometry.valueTicks(frame.fullScale);
    frame.cursorX = geometry.cursorX(cursorIndex);
    frame.cursorWavelength = FormatFixed(WavelengthOfIndex(cursorIndex), 1, 0);
}

PlotPoint LegendPlace(const OverlayFrame& frame, int width, int height, int boxWidth, int boxHeight) {
    constexpr int kEdge = 4;
    constexpr int kLeftmost = 48;
    constexpr int kStep = 8;
    const int right = width - boxWidth - kEdge;
    PlotPoint best{right, kEdge};
    if (width <= 0 || height <= 0)
        return best;
    // Curve points per pixel summed from the top left (a summed-area table):
    // every place is weighed in four look-ups.
    std::vector<int> sums(static_cast<std::size_t>(width + 1) * static_cast<std::size_t>(height + 1), 0);
    // Row 0 and column 0 of the table stay zero, so pixel (x, y) is counted in cell (x + 1, y + 1)
    // and sums touching the left or top edge need no special case.
    const auto cell = [&](int x, int y) -> int& {
        return sums[static_cast<std::size_t>(y) * static_cast<std::size_t>(width + 1) +
                    static_cast<std::size_t>(x)];
    };
    for (const OverlayCurve& curve : frame.curves)
        for (const PlotPoint& point : curve.points)
            if (point.x >= 0 && point.x < width && point.y >= 0 && point.y < height)
                ++cell(point.x + 1, point.y + 1);
    for (int y = 1; y <= height; ++y)
        for (int x = 1; x <= width; ++x)
            cell(x, y) += cell(x - 1, y) + cell(x, y - 1) - cell(x - 1, y - 1);
    // Counts the points in columns left to left + boxWidth - 1 and the matching rows: the sum up
    // to the far corner, less the strips left of and above the box, plus the corner that both
    // strips took away. Clamping lets a box reach beyond the plot.
    const auto hidden = [&](int left, int top) {
        const int x0 = std::clamp(left, 0, width);
        const int y0 = std::clamp(top, 0, height);
        const int x1 = std::clamp(left + boxWidth, 0, width);
        const int y1 = std::clamp(top + boxHeight, 0, height);
        return cell(x1, y1) - cell(x0, y1) - cell(x1, y0) + cell(x0, y0);
    };
    const int lower = std::max(kEdge, frame.geometry.scaleHeight() - boxHeight - kEdge);
    int fewest = -1;
    // The search starts at the top right and a later place must hide strictly fewer points, which
    // is what settles ties. In a narrow plot the min still leaves one place, at the right edge, to
    // be tried in each row.
    for (const int top : {kEdge, lower})
        for (int left = right; left >= std::min(kLeftmost, right); left -= kStep) {
            const int count = hidden(left, top);
            if (fewest < 0 || count < fewest) {
                fewest = count;
                best = {left, top};
            }
        }
    return best;
}

void AppendColumnEnvelope(std::span<const PlotPoint> points, std::vector<PlotPoint>& out) {
    std::size_t start = 0;
    while (start < points.size()) {
        std::size_t end = start;
        std::size_t top = start;
        std::size_t bottom = start;
        // y grows downward, so the highest point has the smallest y. Strict comparisons keep the
        // first of several equal extremes.
        while (end + 1 < points.size() && points[end + 1].x == points[start].x) {
            ++end;
            if (points[end].y < points[top].y)
                top = end;
            if (points[end].y > points[bottom].y)
                bottom = end;
        }
        // These four indexes are in ascending order, so duplicates are adjacent and comparing with
        // the last one kept is enough. A column with a single point yields it once; y values 50,
        // 40, 60, 55 yield all four.
        std::array<std::size_t, 4> keep{start, std::min(top, bottom), std::max(top, bottom), end};
        std::size_t last = points.size();
        for (std::size_t i : keep)
            if (i != last) {
                out.push_back(points[i]);
                last = i;
            }
        start = end + 1;
    }
}

// A high end not above the low one, or NaN, is replaced by low + 1, which gives an empty span a
// width to divide by.
LinearAxis::LinearAxis(double low, double high, int pixels, bool inverted)
    : m_low(low), m_high(high > low ? high : low + 1.0), m_pixels(std::max(pixels, 1)), m_inverted(inverted) {
}

int LinearAxis::pixelOf(double value) const {
    const double fraction = (value - m_low) / (m_high - m_low);
    double p = fraction * m_pixels;
    if (m_inverted)
        p = m_pixels - p;
    if (!std::isfinite(p))
        return 0;
    // The clamp comes before the rounding so that a value far off the axis still fits an int.
    return static_cast<int>(std::lround(std::clamp(p, -1.0e6, 1.0e6)));
}

double LinearAxis::valueAt(int pixel) const {
    double p = pixel;
    if (m_inverted)
        p = m_pixels - p;
    // Undoes pixelOf up to pixel rounding: on an inverted axis of 0 to 2 over 200 px, 0.5 lies at
    // pixel 150, and 150 gives (200 - 150) / 200 × 2 = 0.5.
    return m_low + p / m_pixels * (m_high - m_low);
}

double NiceStep(double span, int wanted) {
    if (!(span > 0.0) || !std::isfinite(span) || wanted < 1)
        return 1.0;
    // For a span of 2.3 and 5 ticks, rough is 0.46, power 0.1 and mantissa 4.6, so the step is
    // 0.5. A mantissa of 7.5 or more moves up to the next power of ten.
    const double rough = span / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double mantissa = rough / power;
    const double nice = mantissa < 1.5 ? 1.0 : mantissa < 3.5 ? 2.0 : mantissa < 7.5 ? 5.0 : 10.0;
    return nice * power;
}

std::vector<PlotTick> LinearAxis::ticks(int wanted) const {
    std::vector<PlotTick> result;
    const double step = NiceStep(m_high - m_low, wanted);
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step))));
    const bool exponent = decimals > 4;
    // Each tick is k × step rather than a running sum, so rounding errors do not pile up; the 1e-9
    // tolerances keep a tick that falls on either end of the axis.
    for (double k = std::ceil(m_low / step - 1e-9); k * step <= m_high + step * 1e-9 && result.size() < 100;
         k += 1.0) {
        const double value = k * step;
        std::string label;
        if (exponent) {
            // A step of 0.00002 needs 5 decimals, so 0.00004 becomes 4 and is labelled "4E-5".
            const double mantissa = value / std::pow(10.0, -decimals);
            label = FormatFixed(mantissa, 0, 0) + "E-" + FormatInteger(decimals);
            if (value == 0.0)
                label = "0";
        } else {
            label = FormatFixed(value, decimals, 0);
        }
        result.push_back({pixelOf(value), label});
    }
    return result;
}

} // namespace orvane
