// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Several stored spectra drawn together on the spectrum plot's geometry, each
// in its own colour with a legend entry, and the plain linear axes of the
// calibration plot (absorbance over concentration). Pure arithmetic, like
// spectrum_plot.h: the screen only paints what it gets.

#include "spectrum_plot.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvane {

// An sRGB colour.
struct PlotColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const PlotColour&, const PlotColour&) = default;
};

// The colour of measurement j (1..10): the Okabe–Ito set, which readers with
// any of the common colour-vision deficiencies still tell apart, without its
// yellow (unreadable on white), followed by Tol's wine, olive and indigo.
// Numbers outside 1..10 wrap around.
PlotColour CurveColour(int measurement);
inline constexpr int kCurveColourCount = 10;

// One stored spectrum to overlay: its values on the grid and the grid indexes
// its scan covered.
struct OverlaySeries {
    int measurement = 0;
    const float* values = nullptr; // kGridPoints values
    int firstIndex = 0;
    int lastIndex = kGridPoints - 1;
};

struct OverlayCurve {
    int measurement = 0;
    // From the range start to the range end, where scanned; of the points
    // falling on one pixel column only the first, the highest, the lowest and
    // the last are kept, which draws the same line with far fewer segments.
    std::vector<PlotPoint> points;
    std::string reading; // the value at the cursor, "0.5123", or "" outside the scan
};

struct OverlayFrame {
    PlotGeometry geometry;
    float fullScale = 0.021f;
    std::vector<PlotTick> wavelengthTicks;
    std::vector<PlotTick> valueTicks;
    std::vector<OverlayCurve> curves; // in the order given
    int cursorX = 0;
    std::string cursorWavelength;   // "288.5"
    std::vector<PlotPoint> scratch; // reused between frames
};

// Fills `frame` for a paint box of width × height over rangeStartNm..rangeEndNm
// (whole nm inside the grid, start < end). The full scale is the largest of the
// single spectra's full scales over the range, so that every curve fits.
void ComputeOverlayFrame(std::span<const OverlaySeries> series, DisplayMode mode, int width, int height,
                         int rangeStartNm, int rangeEndNm, int cursorIndex, OverlayFrame& frame);

// The top left corner of a legend box of boxWidth × boxHeight in a plot of
// width × height where it hides the fewest curve points of `frame`: along the
// top edge (4 px down) or the bottom one (its foot 4 px above the scale's
// foot), from the right edge (4 px in) leftwards in steps of 8 px, no further
// than 48 px from the left (the value labels); the top right on a tie.
PlotPoint LegendPlace(const OverlayFrame& frame, int width, int height, int boxWidth, int boxHeight);

// Appends `points` to `out`, keeping of each run on one column only its first,
// lowest, highest and last point, in their order.
void AppendColumnEnvelope(std::span<const PlotPoint> points, std::vector<PlotPoint>& out);

// A linear axis from `low` to `high` over `pixels` pixels: x grows to the
// right from 0, y (inverted) grows upward from `pixels`.
class LinearAxis {
public:
    LinearAxis(double low, double high, int pixels, bool inverted);
    double low() const { return m_low; }
    double high() const { return m_high; }
    int pixelOf(double value) const;
    double valueAt(int pixel) const;
    // Ticks at multiples of 1, 2 or 5 × 10^k, about `wanted` of them, labelled
    // with the decimals the step needs (or in exponent form for tiny steps).
    std::vector<PlotTick> ticks(int wanted) const;

private:
    double m_low;
    double m_high;
    int m_pixels;
    bool m_inverted;
};

// A "nice" tick step for a span: 1, 2 or 5 × 10^k, near span / wanted.
double NiceStep(double span, int wanted);

} // namespace orvane
