/*
 * Carries out the Dediv Ozorav rules on the State and Arrangement types. clickPlace is the only
 * function here that changes a state; the others read a state or an arrangement to give a picture
 * number, a validity check, a goal count or a verdict. A pick is a place number held in picked,
 * where 0 means none.
 */
#include "puzzles/blocks/blocks_rules.h"

#include <cstdlib>
#include <utility>

namespace blocks {

namespace {
// Place p is stored at entry p - 1.
std::size_t slot(int p)
{
    return static_cast<std::size_t>(p - 1);
}
} // namespace

Click clickPlace(State& state, int p)
{
    if (!isPlace(p))
        return Click::Ignored;
    // First click of a pair: the place is remembered.
    if (state.picked == 0) {
        state.picked = static_cast<std::int16_t>(p);
        return Click::Picked;
    }
    if (state.picked == p) {
        state.picked = 0;
        return Click::Dropped;
    }
    // Any two distinct places may swap; picking 1 and then clicking 8 at the start exchanges A and
    // H.
    std::swap(state.letters[slot(p)], state.letters[slot(state.picked)]);
    state.picked = 0;
    return Click::Swapped;
}

int pictureOf(const State& state, int p)
{
    if (!isPlace(p))
        return 0;
    const int letter = state.letters[slot(p)];
    // A picked letter moves up by Highlighted: C (3) picked gives picture 11.
    return state.picked == p ? letter + Highlighted : letter;
}

bool isValid(const State& state)
{
    std::array<bool, kPlaces + 1> seen{};
    for (const std::int16_t letter : state.letters) {
        // The range test runs before seen is indexed, so an out-of-range letter never reads
        // outside it.
        if (letter < 1 || letter > kPlaces || seen[static_cast<std::size_t>(letter)])
            return false;
        seen[static_cast<std::size_t>(letter)] = true;
    }
    return state.picked == 0 || isPlace(state.picked);
}

int placesInGoal(const Arrangement& arrangement)
{
    int matches = 0;
    for (std::size_t k = 0; k < arrangement.size(); ++k) {
        if (arrangement[k] == GoalOrder[k])
            ++matches;
    }
    return matches;
}

bool isSolved(const Arrangement& arrangement)
{
    return placesInGoal(arrangement) == kPlaces;
}

bool keepsNeighboursApart(const Arrangement& arrangement)
{
    for (int a = 1; a <= kPlaces; ++a) {
        for (int b = a + 1; b <= kPlaces; ++b) {
            // Letters next to each other in the alphabet differ by exactly 1, as A (1) and B (2)
            // do.
            if (touches(a, b) && std::abs(arrangement[slot(a)] - arrangement[slot(b)]) == 1)
                return false;
        }
    }
    return true;
}

std::optional<dravik::Verdict> verdict(const Arrangement& arrangement)
{
    if (!isSolved(arrangement))
        return std::nullopt;
    return dravik::Verdict{true, SolvedMessage};
}

} // namespace blocks
