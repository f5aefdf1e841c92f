#pragma once
// Where the Dediv Ozorav window places its eight block places, read by the window and by
// the board art alike so the drawn outlines sit exactly under the controls. Free of any
// toolkit.
#include "app/frame_layout.h"

#include <array>
#include <cstddef>

namespace blocks {

inline constexpr int kPlaces = 8;

// Each place is a square of this side; neighbours stand one pitch apart, so the squares
// of a row or a column share their edge line.
inline constexpr int kPlaceSize = 92;
inline constexpr int kPitch = 91;

// Left and top edges of places 1 to 8 (entry place - 1): one on top, two rows of three,
// one at the bottom.
inline constexpr std::array<std::array<int, 2>, kPlaces> PlacePlaces{{
    {485, 38},
    {394, 129}, {485, 129}, {576, 129},
    {394, 220}, {485, 220}, {576, 220},
    {485, 311},
}};

constexpr frame::Rect placeRect(int p)
{
    const auto& at = PlacePlaces[static_cast<std::size_t>(p - 1)];
    return frame::Rect{at[0], at[1], kPlaceSize, kPlaceSize};
}

// The cross's column (0 to 2) and row (0 to 3) of place p.
constexpr int placeColumn(int p)
{
    return (PlacePlaces[static_cast<std::size_t>(p - 1)][0] - PlacePlaces[1][0]) / kPitch;
}
constexpr int placeRow(int p)
{
    return (PlacePlaces[static_cast<std::size_t>(p - 1)][1] - PlacePlaces[0][1]) / kPitch;
}

namespace layout_check {
constexpr bool onThePitch()
{
    for (int p = 1; p <= kPlaces; ++p) {
        const auto& at = PlacePlaces[static_cast<std::size_t>(p - 1)];
        if (at[0] != PlacePlaces[1][0] + placeColumn(p) * kPitch || at[1] != PlacePlaces[0][1] + placeRow(p) * kPitch)
            return false;
    }
    return true;
}
static_assert(onThePitch(), "every place stands on the grid of the cross");
} // namespace layout_check

} // namespace blocks
