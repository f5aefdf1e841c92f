#pragma once
// Where the window places the board's controls, in face pixels: the cells lie on the grid
// the background draws from these same numbers. The grid is not evenly spaced.
#include "puzzles/convoy/convoy_rules.h"

#include <array>

namespace convoy {

inline constexpr int kCellSize = 65;
inline constexpr std::array<int, kSide> ColumnLefts{337, 404, 469, 533, 599, 664};
inline constexpr std::array<int, kSide> RowTops{29, 94, 160, 225, 288, 353};

struct Place {
    int left;
    int top;
    int width;
    int height;
};

constexpr Place cellPlace(int position)
{
    return {ColumnLefts[static_cast<std::size_t>(position % kSide)],
            RowTops[static_cast<std::size_t>(position / kSide)], kCellSize, kCellSize};
}

// The strip that counts the X's still to place, right of the grid.
inline constexpr Place ScoreStrip{744, 98, 23, 248};

} // namespace convoy
