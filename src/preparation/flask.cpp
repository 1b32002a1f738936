// SPDX-License-Identifier: GPL-3.0-or-later
#include "flask.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

// The wall table as runs of rows sharing one value: first row, last row, W.
struct WallRun {
    int first;
    int last;
    std::int32_t w;
};

constexpr WallRun kWallRuns[] = {
    {0, 3, 60},     {4, 5, 59},     {6, 10, 60},    {11, 37, 63},   {38, 40, 64},   {41, 41, 63},
    {42, 42, 62},   {43, 46, 63},   {47, 232, 62},  {233, 234, 61}, {235, 236, 60}, {237, 237, 59},
    {238, 239, 58}, {240, 241, 57}, {242, 242, 56}, {243, 243, 55}, {244, 244, 54}, {245, 245, 53},
    {246, 246, 52}, {247, 248, 51}, {249, 249, 50}, {250, 250, 49}, {251, 251, 48}, {252, 252, 47},
    {253, 254, 46}, {255, 255, 45}, {256, 256, 44}, {257, 258, 43}, {259, 259, 42}, {260, 260, 41},
    {261, 262, 40}, {263, 263, 39}, {264, 264, 38}, {265, 266, 37}, {267, 267, 36}, {268, 268, 35},
    {269, 270, 34}, {271, 272, 33}, {273, 273, 32}, {274, 275, 31}, {276, 276, 30}, {277, 277, 29},
    {278, 279, 28}, {280, 281, 27}, {282, 282, 26}, {283, 284, 25}, {285, 286, 24}, {287, 287, 23},
    {288, 289, 22}, {290, 290, 21}, {291, 292, 20}, {293, 294, 19}, {295, 296, 18}, {297, 298, 17},
    {299, 300, 16}, {301, 302, 15}, {303, 304, 14}, {305, 306, 13}, {307, 308, 12}, {309, 310, 11},
    {311, 312, 10}, {313, 314, 9},  {315, 317, 8},  {318, 320, 7},  {321, 324, 6},  {325, 329, 5},
    {330, 350, 4},  {351, 354, 5},  {355, 358, 6},  {359, 361, 7},  {362, 364, 8},  {365, 366, 9},
    {367, 369, 10}, {370, 371, 11}, {372, 372, 12}, {373, 374, 13}, {375, 376, 14}, {377, 377, 15},
    {378, 379, 16}, {380, 380, 17}, {381, 381, 18}, {382, 383, 19}, {384, 384, 20}, {385, 385, 21},
    {386, 386, 22},
};

FlaskWall buildWall() {
    FlaskWall wall{};
    for (const WallRun& run : kWallRuns)
        for (int r = run.first; r <= run.last; ++r)
            wall[static_cast<std::size_t>(r)] = run.w;
    return wall;
}

// Meniscus widths in pixels on the surface row and the three rows above it.
constexpr int kMeniscusWidths[4] = {10, 6, 3, 1};

// The heap stands centred on this column of the flask view.
constexpr int kHeapCentre = 76;

std::int32_t wallAt(int row) {
    return FlaskWallTable()[static_cast<std::size_t>(row)];
}

void addLine(FlaskOverlay& overlay, int row, int x1, int x2, bool black) {
    if (row < 0 || overlay.lineCount >= static_cast<int>(overlay.lines.size()))
        return;
    overlay.lines[static_cast<std::size_t>(overlay.lineCount++)] = {
        static_cast<std::int16_t>(row), static_cast<std::int16_t>(x1), static_cast<std::int16_t>(x2), black};
}

// The flask picture as a pen on an alpha raster; x and y outside the picture are ignored.
class InkRaster {
public:
    explicit InkRaster(FlaskPictureAlpha& alpha) : m_alpha(alpha) { m_alpha.fill(0); }

    void dot(int x, int y) {
        if (x < 0 || x >= kFlaskViewWidth || y < 0 || y >= kFlaskViewHeight)
            return;
        m_alpha[static_cast<std::size_t>(y * kFlaskViewWidth + x)] = kFlaskInkAlpha;
    }
    // Pixels x1 .. x2 inclusive on row y, and their mirror image about x = 75.5.
    void mirroredSpan(int y, int x1, int x2) {
        for (int x = x1; x <= x2; ++x) {
            dot(x, y);
            dot(kFlaskViewWidth - 1 - x, y);
        }
    }

private:
    FlaskPictureAlpha& m_alpha;
};

constexpr int kWallThickness = 2; // pixels of glass outside the inner edge

FlaskPictureAlpha buildPicture() {
    FlaskPictureAlpha alpha{};
    InkRaster ink(alpha);
    const FlaskWall& w = FlaskWallTable();
    auto at = [&w](int r) { return w[static_cast<std::size_t>(std::clamp(r, 0, kFlaskBottomRow))]; };

    // The glass wall: two pixels outside the inner edge, widened on each row
    // far enough to meet the rows above and below, so the outline is closed.
    for (int r = 0; r <= kFlaskBottomRow; ++r) {
        const int outer = std::min({at(r - 1), at(r), at(r + 1)}) - kWallThickness;
        ink.mirroredSpan(r, outer, at(r) - 1);
    }

    // Stopper: a wide head of solid glass, rows 0 to 10, with rounded corners,
    // over the plug; the top of the head and the foot of the plug close the outline.
    const int headOuter = at(0) - 6;
    for (int r = 0; r <= 10; ++r) {
        const int corner = (r == 0 || r == 10) ? 1 : 0;
        ink.mirroredSpan(r, headOuter + corner, at(r) - 1);
    }
    ink.mirroredSpan(0, headOuter + 1, kFlaskViewWidth / 2);
    ink.mirroredSpan(37, at(37) - kWallThickness, kFlaskViewWidth / 2);

    // Collar: a ring around the mouth, rows 38 to 46, five pixels proud of the neck.
    const int collarOuter = at(47) - kWallThickness - 5;
    for (int r = 38; r <= 46; ++r)
        ink.mirroredSpan(r, collarOuter, collarOuter + 1);
    ink.mirroredSpan(38, collarOuter, at(38) - 1);
    ink.mirroredSpan(46, collarOuter, at(46) - 1);

    // Graduation mark: a line across the neck and an arrow on each side pointing at it.
    ink.mirroredSpan(kGraduationRow, at(kGraduationRow) - kWallThickness, kFlaskViewWidth / 2);
    const int arrowTip = at(kGraduationRow) - kWallThickness - 3;
    for (int d = 0; d <= 4; ++d) {
        ink.mirroredSpan(kGraduationRow - d, arrowTip - 8, arrowTip - 2 * d);
        ink.mirroredSpan(kGraduationRow + d, arrowTip - 8, arrowTip - 2 * d);
    }

    // Flat bottom, rows 387 to 390: the glass floor under the bulb and a
    // slightly narrower foot.
    const int floorOuter = at(kFlaskBottomRow) - kWallThickness;
    for (int r = 387; r <= 388; ++r)
        ink.mirroredSpan(r, floorOuter, kFlaskViewWidth / 2);
    for (int r = 389; r <= 390; ++r) {
        ink.mirroredSpan(r, floorOuter + 2, floorOuter + 3);
    }
    ink.mirroredSpan(390, floorOuter + 2, kFlaskViewWidth / 2);
    return alpha;
}

} // namespace

const FlaskWall& FlaskWallTable() {
    static const FlaskWall wall = buildWall();
    return wall;
}

FlaskProfile BuildFlaskProfile() {
    const float pi = static_cast<float>(3.14159265358979323846);
    FlaskProfile area{};
    for (int r = 0; r <= kFlaskBottomRow; ++r) {
        const float width = static_cast<float>(kFlaskViewWidth - 2 * wallAt(r));
        const float radius = width / 2.0f;
        area[static_cast<std::size_t>(r)] = pi * (radius * radius);
    }
    float sum = 0.0f;
    for (int r = kFlaskBottomRow; r >= 0; --r) {
        sum += area[static_cast<std::size_t>(r)];
        area[static_cast<std::size_t>(r)] = sum;
    }
    const float nominal = area[kGraduationRow];
    FlaskProfile profile{};
    for (std::size_t r = 0; r < profile.size(); ++r)
        profile[r] = area[r] / nominal;
    return profile;
}

const FlaskProfile& TheFlaskProfile() {
    static const FlaskProfile profile = BuildFlaskProfile();
    return profile;
}

int SurfaceRow(const FlaskProfile& profile, float fillFraction) {
    // The bottom row is always filled; then up row by row until the volume
    // below and at the row reaches the fill. Row 0 ends the search for fills
    // beyond the whole flask.
    int c = kFlaskBottomRow - 1;
    while (c > 0 && profile[static_cast<std::size_t>(c)] < fillFraction)
        --c;
    return c;
}

int HeapSize(float soluteWeight_mg) {
    if (!(soluteWeight_mg > 0.0f))
        return 0;
    const double b = std::trunc(std::log(100.0 * static_cast<double>(soluteWeight_mg)));
    return b > 0.0 ? static_cast<int>(std::min(b, 1000.0)) : 0;
}

void DrawFlask(const BenchState& state, const FlaskProfile& profile, FlaskOverlay& overlay) {
    overlay.heap = HeapChange::Keep;
    overlay.surfaceRow = -1;
    overlay.lineCount = 0;

    if (state.BenchStep == WeighSoluteStep) {
        const int b = HeapSize(state.SoluteWeight);
        overlay.heap = HeapChange::Show;
        overlay.heapShape = {kHeapCentre - b, kFlaskBottomRow + 1 - b, 2 * b, b};
        return;
    }

    float fill = 0.0f;
    if (state.BenchStep == FillStockFlaskStep)
        fill = state.StockLevel / 100.0f;
    else if (state.BenchStep == FillDilutionFlaskStep)
        fill = state.DilutionLevel / 100.0f;
    if (!(fill > 0.0f))
        return; // no liquid yet: the heap, if any, stays

    overlay.heap = HeapChange::Hide; // the solute has dissolved

    const int surface = SurfaceRow(profile, fill);
    overlay.surfaceRow = surface;
    for (int c = kFlaskBottomRow; c > surface; --c)
        addLine(overlay, c, wallAt(c), kFlaskViewWidth - wallAt(c), false);

    for (int i = 0; i < 4; ++i) {
        const int r = surface - i;
        if (r < 0)
            break;
        const int e = kMeniscusWidths[i];
        addLine(overlay, r, wallAt(r), wallAt(r) + e, false);
        addLine(overlay, r, kFlaskViewWidth - wallAt(r) - e, kFlaskViewWidth - wallAt(r), false);
    }

    addLine(overlay, kGraduationRow, wallAt(kGraduationRow), kFlaskViewWidth - wallAt(kGraduationRow), true);
}

FlaskOverlay DrawFlask(const BenchState& state, const FlaskProfile& profile) {
    FlaskOverlay overlay;
    DrawFlask(state, profile, overlay);
    return overlay;
}

const FlaskPictureAlpha& FlaskPicture() {
    static const FlaskPictureAlpha picture = buildPicture();
    return picture;
}

LevelAtMark LevelAgainstMark(const FlaskOverlay& overlay) {
    if (overlay.surfaceRow < 0)
        return {};
    // At 100 % the surface row, where the meniscus meets the walls, is the mark's row.
    const int rowsBelow = overlay.surfaceRow - kGraduationRow;
    if (rowsBelow == 0)
        return {MarkPlace::AtMark, 0};
    const double distance = std::abs(rowsBelow) * kFlaskViewMillimetresPerRow;
    int millimetres = 0;
    if (distance >= 1.0)
        millimetres = distance <= 10.0 ? static_cast<int>(std::lround(distance))
                                       : 5 * static_cast<int>(std::lround(distance / 5.0));
    return {rowsBelow > 0 ? MarkPlace::Below : MarkPlace::Above, millimetres};
}

} // namespace orvane
