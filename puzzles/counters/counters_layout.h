#pragma once
// Where 8 Rezazado's controls sit on the face, in pixels: the window places them here
// and the background draws its dots and captions under them.
#include "app/frame_layout.h"

#include <array>

namespace counters {

inline constexpr int kPoints = 9;

// Each point's 45 x 45 control (left, top): point 0 the centre, 1 to 8 clockwise from
// the top. The ring is not a perfect circle.
inline constexpr int kPointSize = 45;
inline constexpr std::array<std::array<int, 2>, kPoints> PointPlaces{{
    {513, 201}, {513, 25}, {638, 76}, {685, 199}, {633, 320},
    {513, 370}, {393, 320}, {341, 200}, {389, 79},
}};

// The MOVES: caption (img_moves) and the count beside it (lbl_counter).
inline constexpr frame::Rect kMovesCaption{641, 415, 54, 22};
inline constexpr frame::Rect kMoveCount{693, 417, 24, 23};
// The count is set top-aligned in DejaVu Sans of this pixel size, indented by this much
// (a breath after the colon of MOVES:; a label's indent also pushes top-aligned text
// down). The caption takes its baseline from them.
inline constexpr int kMoveCountFontPixels = 16;
inline constexpr int kMoveCountIndent = 4;

} // namespace counters
