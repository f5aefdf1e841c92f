#pragma once
// Where Zizev Azevaz's controls sit on the face, in pixels: the window places its cells
// here and the background draws the grid and the fixed X's under them.
#include "app/frame_layout.h"

#include <array>

namespace convoy {

// Positions run 6 x row + column over the 6 x 6 grid, 0 at the top left.
inline constexpr int kSide = 6;
inline constexpr int kPositions = kSide * kSide;

// Each cell is 65 x 65. The grid is not evenly spaced: neighbouring cells overlap or
// leave a pixel or two between them, and these exact edges are used.
inline constexpr int kCellSize = 65;
inline constexpr std::array<int, kSide> ColumnLefts{337, 404, 469, 533, 599, 664};
inline constexpr std::array<int, kSide> RowTops{29, 94, 160, 225, 288, 353};

constexpr frame::Rect cellPlace(int position)
{
    return {ColumnLefts[static_cast<std::size_t>(position % kSide)],
            RowTops[static_cast<std::size_t>(position / kSide)], kCellSize, kCellSize};
}

// The strip that shows how many X's are still to place (img_score), right of the grid.
inline constexpr frame::Rect kScoreStrip{744, 98, 23, 248};

} // namespace convoy
