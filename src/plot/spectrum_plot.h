// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Geometry of the spectrum plot: where a grid point, a value, a tick and the
// cursor fall on the paint box, and which grid point a click picks. Pure
// arithmetic on the instrument's state, so the screen only paints what it gets.
//
// The plot scales over W2 × H2 = (W − 2) × (H − 2) pixels: the scan start lies
// at x = 0 and the scan end at x = W2; value 0 at y = H2 and the full scale at
// y = 0. Pixels count from the top left corner of the paint box. The float32
// steps below are deliberate: they decide which pixel a point lands on.

#include "display_text.h"
#include "instrument.h"
#include "wavelength_grid.h"

#include <array>
#include <string>
#include <vector>

namespace orvane {

inline constexpr int kPlotWidth = 615;  // px, the measurement screen's paint box
inline constexpr int kPlotHeight = 377; // px

struct PlotPoint {
    int x = 0;
    int y = 0;
};

// A tick: its pixel position along its axis (x for a wavelength tick, y for a
// value tick) and its label.
struct PlotTick {
    int position = 0;
    std::string label;
    friend bool operator==(const PlotTick&, const PlotTick&) = default;
};

// Wavelength tick step in nm for a scan span in nm: 50, 20, 10, 5, 2 or 1.
int WavelengthTickStep(int spanNm);

// Value tick step and the decimals of its labels, chosen by the full scale.
struct ValueTickScale {
    float step = 0.01f;
    int decimals = 2;
};
ValueTickScale ValueTickScaleFor(float fullScale);

// The vertical full scale for the series over grid indices first..last: the
// largest value (at least 0), held within 0.02 .. 2.0 (absorbance) or
// 0.02 .. 1.0 (transmittance), then × 1.05. Nothing to show (last < first)
// gives the floor, 0.021.
float FullScale(const float* series, int first, int last, DisplayMode mode);

// The data ↔ pixel mapping for one paint-box size and one scan range.
class PlotGeometry {
public:
    PlotGeometry() : PlotGeometry(kPlotWidth, kPlotHeight, kGridFirstNm, kGridLastNm) {}
    PlotGeometry(int width, int height, int rangeStartNm, int rangeEndNm);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int scaleWidth() const { return m_scaleWidth; }   // W2
    int scaleHeight() const { return m_scaleHeight; } // H2
    int firstIndex() const { return m_firstIndex; }   // i0, grid index of the scan start
    int lastIndex() const { return m_lastIndex; }     // i1, grid index of the scan end
    float pixelsPerStep() const { return m_pixelsPerStep; }

    // Column of grid index g: (g − i0) × sx in float32, truncated.
    int xOfIndex(int g) const;
    // Row of a value against the full scale: H2 − trunc(float32(H2 × v / ymax)).
    int yOfValue(float value, float fullScale) const;
    // Where grid index g with value v is drawn: the value held within 0 .. ymax,
    // the row kept off the top edge and off row H2.
    PlotPoint curvePoint(int g, float value, float fullScale) const;
    // Column of the cursor line: (index − i0) × W2 / (i1 − i0) in float32, truncated.
    int cursorX(int cursorIndex) const;

    // A click maps over the full width W: wavelength in nm (float32) at column x.
    float wavelengthAtX(int x) const;
    // The grid index a click at column x picks, held within i0 .. i1.
    int indexAtX(int x) const;

    // Ticks at multiples of the step, none within 20 px of either side.
    std::vector<PlotTick> wavelengthTicks() const;
    // Ticks at running float32 sums of the step, none within 10 px of top or bottom.
    std::vector<PlotTick> valueTicks(float fullScale) const;

private:
    int m_width;
    int m_height;
    int m_scaleWidth;
    int m_scaleHeight;
    int m_rangeStartNm;
    int m_rangeEndNm;
    int m_firstIndex;
    int m_lastIndex;
    float m_pixelsPerStep;
};

// The cursor readout: "Abs = " and "Tra = " texts and the cursor wavelength.
struct CursorReadout {
    std::string absorbance;    // "Abs = 0.0316"
    std::string transmittance; // "Tra = 0.9297"
    std::string wavelength;    // "300.5"
    // The two readings as marked texts with the number as value %1, for the
    // screen to show in the program's language.
    DisplayText absorbanceShown;    // "Abs = %1", "0.0316"
    DisplayText transmittanceShown; // "Tra = %1", "0.9297"
};
// The readout at a grid index, from the sample arrays when the sample is loaded
// and from the reference arrays otherwise.
CursorReadout ReadoutAt(const MeasurementState& state, int cursorIndex);

// The series the plot shows: sample or reference, absorbance or transmittance.
const float* DisplayedSeries(const MeasurementState& state, DisplayMode mode);

// Everything one drawing of the plot shows.
struct PlotFrame {
    PlotGeometry geometry;
    float fullScale = 0.021f;
    std::vector<PlotTick> wavelengthTicks;
    std::vector<PlotTick> valueTicks; // only once the scan position reached the range end
    std::array<PlotPoint, kGridPoints> curve{};
    int curveLength = 0; // points of `curve` in use, from the scan start to the scan position
    int cursorX = 0;
    CursorReadout readout;
};
// Fills `frame` from the instrument's state for a paint box of width × height.
void ComputePlotFrame(const MeasurementState& state, DisplayMode mode, int width, int height,
                      PlotFrame& frame);

} // namespace orvane
