#pragma once
// The rules of Dediv Ozorav as plain data and functions, free of any toolkit, so the
// window, the tests and the art generator share one definition.
#include "app/verdict.h"
#include "puzzles/blocks/blocks_layout.h"

#include <array>
#include <cstdint>
#include <optional>

namespace blocks {

// Entry p - 1 is the letter of the block on place p: A = 1 to H = 8.
using Arrangement = std::array<std::int16_t, kPlaces>;

// Every game starts from A to H in place order; nothing is shuffled.
inline constexpr Arrangement StartOrder{1, 2, 3, 4, 5, 6, 7, 8};

// The one arrangement accepted as solved: B on top; F H E; D A C; G at the bottom.
inline constexpr Arrangement GoalOrder{2, 6, 8, 5, 4, 1, 3, 7};

inline constexpr const char* SolvedMessage = "You've solved the Dediv Ozorav puzzle!";

// Holder pictures: 0 the empty place, k letter k plain, k + Highlighted letter k picked.
inline constexpr int Highlighted = 8;
inline constexpr int kPictures = 1 + 2 * kPlaces;

struct State {
    Arrangement letters = StartOrder;
    // The place whose block is picked, or 0 while none is: at most one block is ever
    // picked, so one number stands for a place's selected mark and the active selection.
    std::int16_t picked = 0;
};

enum class Click { Ignored, Picked, Dropped, Swapped };

constexpr bool isPlace(int p)
{
    return p >= 1 && p <= kPlaces;
}

// Places touch when they share a side or a corner.
constexpr bool touches(int a, int b)
{
    if (!isPlace(a) || !isPlace(b) || a == b)
        return false;
    const int dc = placeColumn(a) - placeColumn(b);
    const int dr = placeRow(a) - placeRow(b);
    return dc >= -1 && dc <= 1 && dr >= -1 && dr <= 1;
}

// A click on place p. With nothing picked it picks the block there; on the picked block
// it puts it down again; on any other place it swaps that block with the picked one,
// however far apart they stand, and nothing is picked afterwards. Anything but a place
// number is ignored and leaves the state untouched.
Click clickPlace(State& state, int p);

// Which holder picture place p shows: its letter, highlighted while picked.
int pictureOf(const State& state, int p);

// Each letter 1 to 8 exactly once, and the pick on a place or none.
bool isValid(const State& state);

// Places 1 to 8 that hold their goal letter.
int placesInGoal(const Arrangement& arrangement);

bool isSolved(const Arrangement& arrangement);

// The puzzle's property: no two letters next to each other in the alphabet stand on
// places that touch. The goal has it, and so do its mirror images; only the goal counts.
bool keepsNeighboursApart(const Arrangement& arrangement);

// The result once the goal stands; nothing while it does not.
std::optional<dravik::Verdict> verdict(const Arrangement& arrangement);

} // namespace blocks
