// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The volumetric flask of the bench's flask view (151 × 391 pixels): its inner
// wall row by row, the volume profile built from it, the surface row of a fill
// level, the size of the solute heap, and what the view draws over the flask
// picture for a given bench state.
//
// The flask is a body of revolution: row r holds a disc whose diameter is the
// interior width 151 − 2·W[r] pixels, so its volume is π·(width/2)² per row.
// 100 % of the nominal volume is the liquid from the bottom row 386 up to and
// including the graduation row 145.

#include "bench_state.h"

#include <array>
#include <cstdint>

namespace orvane {

inline constexpr int kFlaskViewWidth = 151;  // pixels
inline constexpr int kFlaskViewHeight = 391; // pixels
inline constexpr int kFlaskRows = 387;       // rows 0..386 have a wall entry
inline constexpr int kFlaskBottomRow = 386;  // the lowest row that holds liquid
inline constexpr int kGraduationRow = 145;   // the mark of the flask

// W[r]: the x of the first interior pixel at the left wall on row r. By
// symmetry about x = 75.5 the interior of row r spans x = W[r] .. 150 − W[r].
using FlaskWall = std::array<std::int32_t, kFlaskRows>;
const FlaskWall& FlaskWallTable();

// FlaskProfile[r]: the volume from row 386 up to and including row r as a
// fraction of the nominal volume; exactly 1 at the graduation row. Built in
// float32 with π as a float32.
using FlaskProfile = std::array<float, kFlaskRows>;
FlaskProfile BuildFlaskProfile();
// The profile built once for the program.
const FlaskProfile& TheFlaskProfile();

// The surface row s for a fill fraction F > 0 (1.0 is 100 %): the rows 386
// down to s + 1 hold liquid and the meniscus sits on rows s .. s − 3. Row 386
// is filled for any F above 0, so s is at most 385. Never below 0.
int SurfaceRow(const FlaskProfile& profile, float fillFraction);

// The heap's size b in pixels for a weight in mg: the integer part of
// ln(100 × weight), none (0) for no weight and below e/100 mg. The heap is a
// triangle 2b wide and b high.
int HeapSize(float soluteWeight_mg);

// A one-pixel pen line on a row of the flask view, covering x1 .. x2 − 1.
struct FlaskLine {
    std::int16_t row;
    std::int16_t x1;
    std::int16_t x2;
    bool black; // false: white
};

// What drawing the flask does to the solute heap.
enum class HeapChange { Keep, Show, Hide };

// The heap's place in flask-view pixels: centred on x = 76, base on row 386.
struct HeapShape {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Everything the flask view draws over the picture, as plain data.
struct FlaskOverlay {
    HeapChange heap = HeapChange::Keep;
    HeapShape heapShape;
    int surfaceRow = -1; // -1 when no liquid is drawn
    // Liquid rows (at most 386), four meniscus rows of two lines each, the mark.
    std::array<FlaskLine, kFlaskRows + 8 + 1> lines{};
    int lineCount = 0;
};

// The overlay for a bench state: the heap while weighing; the liquid, its
// meniscus and the black graduation line over them while a flask holds
// liquid; nothing otherwise.
FlaskOverlay DrawFlask(const BenchState& state, const FlaskProfile& profile);
void DrawFlask(const BenchState& state, const FlaskProfile& profile, FlaskOverlay& overlay);

// Where the liquid stands against the mark, as the flask view shows it: the
// words a student who cannot see the view is given instead of the picture.
// Never the fill level itself, which the student is to judge.
enum class MarkPlace { NoLiquid, Below, AtMark, Above };
struct LevelAtMark {
    MarkPlace place = MarkPlace::NoLiquid;
    // About how far from the mark: whole millimetres up to 10, beyond in
    // steps of 5; 0 for less than a millimetre ("just below").
    int millimetres = 0;
    bool operator==(const LevelAtMark&) const = default;
};
// The flask view's scale: the picture is of a flask about 195 mm high.
inline constexpr double kFlaskViewMillimetresPerRow = 0.5;
LevelAtMark LevelAgainstMark(const FlaskOverlay& overlay);

// The flask picture, 151 × 391 pixels: the alpha of black ink per pixel (0 or
// 64, that is 25 % opacity), row by row. Built from the wall table, so the
// drawing's inner edge is the table.
using FlaskPictureAlpha = std::array<std::uint8_t, kFlaskViewWidth * kFlaskViewHeight>;
inline constexpr std::uint8_t kFlaskInkAlpha = 64;
const FlaskPictureAlpha& FlaskPicture();

} // namespace orvane
