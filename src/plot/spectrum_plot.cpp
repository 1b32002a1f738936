// SPDX-License-Identifier: GPL-3.0-or-later
#include "spectrum_plot.h"

#include "numbertext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane {
namespace {

// Truncates toward zero, keeping what cannot be a pixel (NaN, huge) inside int.
int truncatePixel(float value) {
    // NaN is the only value unequal to itself. It has to be caught here, since std::clamp would
    // pass it on and converting it to int is undefined.
    if (!(value == value))
        return 0;
    // Below the largest 32-bit int, with room left for yOfValue to subtract the result from the
    // scale height.
    constexpr float limit = 1.0e9f;
    return static_cast<int>(std::trunc(std::clamp(value, -limit, limit)));
}

int clampIndex(int index) {
    return std::clamp(index, 0, kGridPoints - 1);
}

} // namespace

// Tested from the widest span down, so the first match wins: 100 nm gets a tick every 20 nm, 99 nm
// one every 10 nm.
int WavelengthTickStep(int spanNm) {
    if (spanNm >= 200)
        return 50;
    if (spanNm >= 100)
        return 20;
    if (spanNm >= 50)
        return 10;
    if (spanNm >= 21)
        return 5;
    if (spanNm >= 11)
        return 2;
    return 1;
}

ValueTickScale ValueTickScaleFor(float fullScale) {
    const double ymax = fullScale;
    if (ymax > 1.1)
        return {0.2f, 1};
    if (ymax > 0.55)
        return {0.1f, 1};
    if (ymax > 0.22)
        return {0.05f, 2};
    if (ymax > 0.11)
        return {0.02f, 2};
    return {0.01f, 2};
}

// Returns 0.021 to 2.1 for absorbance and 0.021 to 1.05 for the other mode. NaN and negative
// values fail the comparison and are passed over; an empty range gives the floor without reading
// the series. Values above the ceiling do not stretch the scale, so curvePoint has to clip them.
float FullScale(const float* series, int first, int last, DisplayMode mode) {
    float largest = 0.0f;
    for (int g = std::max(first, 0); g <= std::min(last, kGridPoints - 1); ++g)
        if (series[g] > largest)
            largest = series[g];
    const float ceiling = mode == DisplayMode::Absorbance ? 2.0f : 1.0f;
    largest = std::clamp(largest, 0.02f, ceiling);
    return static_cast<float>(static_cast<double>(largest) * 1.05);
}

// The box size is held at 1 or more because wavelengthAtX divides by the width; the scale is 2 px
// smaller than the box passed in. With a width of 602 and 600 grid steps, one step is 1 px.
PlotGeometry::PlotGeometry(int width, int height, int rangeStartNm, int rangeEndNm)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_scaleWidth(width - 2),
      m_scaleHeight(height - 2), m_rangeStartNm(rangeStartNm), m_rangeEndNm(rangeEndNm),
      m_firstIndex(IndexOfWholeWavelength(rangeStartNm)), m_lastIndex(IndexOfWholeWavelength(rangeEndNm)) {
    // A range of no width cannot come from the screen; keep it drawable anyway.
    const int steps = std::max(m_lastIndex - m_firstIndex, 1);
    m_pixelsPerStep = static_cast<float>(m_scaleWidth) / static_cast<float>(steps);
}

int PlotGeometry::xOfIndex(int g) const {
    const float position = static_cast<float>(g - m_firstIndex) * m_pixelsPerStep;
    return truncatePixel(position);
}

// Pixel rows count downward, so zero lies at the scale height and the full scale at 0: with a
// height of 200 and a full scale of 2, the value 0.5 gives 200 - 50 = 150.
int PlotGeometry::yOfValue(float value, float fullScale) const {
    if (!(fullScale > 0.0f))
        return m_scaleHeight;
    const float fraction =
        static_cast<float>(static_cast<double>(m_scaleHeight) * static_cast<double>(value) / fullScale);
    return m_scaleHeight - truncatePixel(fraction);
}

PlotPoint PlotGeometry::curvePoint(int g, float value, float fullScale) const {
    // Written as a negated comparison so that NaN is caught too and drawn as zero.
    if (!(value >= 0.0f)) // negative, or not a number at all
        value = 0.0f;
    if (value > fullScale)
        value = fullScale;
    int y = yOfValue(value, fullScale);
    // Keeps the curve one pixel inside the scale, so that clipped peaks and zero values are not
    // drawn on its very edge.
    if (y < 1)
        y = 1;
    if (y == m_scaleHeight)
        y = m_scaleHeight - 1;
    return {xOfIndex(g), y};
}

int PlotGeometry::cursorX(int cursorIndex) const {
    const int steps = std::max(m_lastIndex - m_firstIndex, 1);
    // Multiplies before dividing, in double, so the last index lands exactly on the scale width
    // instead of being truncated one pixel short by a rounded step.
    const double position = static_cast<double>(cursorIndex - m_firstIndex) * m_scaleWidth / steps;
    return truncatePixel(static_cast<float>(position));
}

float PlotGeometry::wavelengthAtX(int x) const {
    return static_cast<float>(m_rangeStartNm +
                              static_cast<double>(x) / m_width * (m_rangeEndNm - m_rangeStartNm));
}

int PlotGeometry::indexAtX(int x) const {
    // The grid has two points per nm from 200 nm: 288.5 nm is index 177. The inner max below keeps
    // the bounds in order for std::clamp.
    const float index = (wavelengthAtX(x) - 200.0f) * 2.0f;
    return std::clamp(truncatePixel(index), m_firstIndex, std::max(m_firstIndex, m_lastIndex));
}

std::vector<PlotTick> PlotGeometry::wavelengthTicks() const {
    std::vector<PlotTick> ticks;
    const int step = WavelengthTickStep(m_rangeEndNm - m_rangeStartNm);
    // Counting starts at the grid's start, not the range's, so labels stay on round wavelengths: a
    // range of 230 to 330 nm has step 20 and its first candidate is 240. Stepping before the test
    // means the grid's first wavelength gets no tick.
    for (int w = kGridFirstNm; w < m_rangeEndNm;) {
        w += step;
        if (w <= m_rangeStartNm)
            continue;
        const int x = xOfIndex(IndexOfWholeWavelength(w));
        if (x >= m_scaleWidth - 20)
            break; // columns only grow from here on
        if (x > 20)
            ticks.push_back({x, FormatInteger(w)});
    }
    return ticks;
}

std::vector<PlotTick> PlotGeometry::valueTicks(float fullScale) const {
    std::vector<PlotTick> ticks;
    const ValueTickScale scale = ValueTickScaleFor(fullScale);
    // Bounded: the full scale is at most 2.1 and the smallest step 0.01.
    constexpr int maxTicks = 1000;
    float value = 0.0f;
    for (int n = 0; value < fullScale && n < maxTicks; ++n) {
        // Adding the step first leaves out a tick at zero. The last value may reach or pass the
        // full scale; its y is then 0 or less and the margin test drops it.
        value += scale.step;
        const int y = yOfValue(value, fullScale);
        if (y > 10 && y < m_scaleHeight - 10)
            ticks.push_back({y, FormatFixed(value, scale.decimals, 0)});
    }
    return ticks;
}

// The returned pointer refers to storage inside the state, so it must not outlive it. Until a
// sample is loaded, the reference spectrum is shown.
const float* DisplayedSeries(const MeasurementState& state, DisplayMode mode) {
    if (state.SampleLoaded)
        return mode == DisplayMode::Absorbance ? state.SampleAbsorbance.data()
                                               : state.SampleTransmittance.data();
    return mode == DisplayMode::Absorbance ? state.ReferenceAbsorbance.data()
                                           : state.ReferenceTransmittance.data();
}

CursorReadout ReadoutAt(const MeasurementState& state, int cursorIndex) {
    const std::size_t g = static_cast<std::size_t>(clampIndex(cursorIndex));
    const float absorbance = state.SampleLoaded ? state.SampleAbsorbance[g] : state.ReferenceAbsorbance[g];
    const float transmittance =
        state.SampleLoaded ? state.SampleTransmittance[g] : state.ReferenceTransmittance[g];
    CursorReadout readout;
    readout.absorbanceShown = {ORVANE_TEXT("CoreMessages", "Abs = %1"), {FormatFixed(absorbance, 4, 6)}};
    readout.transmittanceShown = {ORVANE_TEXT("CoreMessages", "Tra = %1"),
                                  {FormatFixed(transmittance, 4, 6)}};
    readout.absorbance = FilledText(readout.absorbanceShown);
    readout.transmittance = FilledText(readout.transmittanceShown);
    // Dividing by 2.0 rather than 2 keeps the half nanometres: index 177 reads 288.5.
    readout.wavelength = FormatFixed(kGridFirstNm + cursorIndex / 2.0, 1, 5);
    return readout;
}

void ComputePlotFrame(const MeasurementState& state, DisplayMode mode, int width, int height,
                      PlotFrame& frame) {
    frame.geometry = PlotGeometry(width, height, state.ScanRangeStart, state.ScanRangeEnd);
    const PlotGeometry& geometry = frame.geometry;
    frame.wavelengthTicks = geometry.wavelengthTicks();

    const float* series = DisplayedSeries(state, mode);
    const int first = geometry.firstIndex();
    const int shown = IndexOfWholeWavelength(state.ScanPosition);
    // Only the part scanned so far counts, so the scale can change from frame to frame while a
    // scan runs. Before the range start nothing is read and the floor applies.
    frame.fullScale = FullScale(series, first, shown, mode);

    frame.curveLength = 0;
    // The limits keep g inside the grid, so at most kGridPoints points are written; curveLength
    // tells how many entries of the reused curve belong to this frame.
    for (int g = std::max(first, 0); g <= std::min(shown, kGridPoints - 1); ++g)
        frame.curve[static_cast<std::size_t>(frame.curveLength++)] =
            geometry.curvePoint(g, series[g], frame.fullScale);

    frame.valueTicks.clear();
    // Value labels wait until the scan has reached its end, when the full scale covers the whole
    // range; clearing first removes those of an earlier scan.
    if (state.ScanPosition == state.ScanRangeEnd)
        frame.valueTicks = geometry.valueTicks(frame.fullScale);

    frame.cursorX = geometry.cursorX(state.CursorIndex);
    frame.readout = ReadoutAt(state, state.CursorIndex);
}

} // namespace orvane
