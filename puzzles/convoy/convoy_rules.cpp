/*
 * Implements the Zizev Azevaz rules over a 6 x 6 grid of positions, where corners 0 and 35 hold
 * fixed X's and the player places up to ten X's on cells 1 to 34. placeX and removeX keep Cells,
 * GoalMarks and XCount together, and clickCell chooses between them. isSolved counts goal marks,
 * and isConsistent checks that the three fields agree. allXs, twoInEveryRowAndColumn and
 * hasThreeInLine test the puzzle's stated goal on a full set of marks.
 */
#include "puzzles/convoy/convoy_rules.h"

#include <algorithm>

namespace convoy {

namespace {
std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}
} // namespace

bool isCell(int index)
{
    return index >= kFirstCell && index <= kLastCell;
}

bool isGoalCell(int index)
{
    return std::find(GoalCells.begin(), GoalCells.end(), index) != GoalCells.end();
}

bool holdsX(const State& state, int index)
{
    return isCell(index) && state.Cells[at(index)] != 0;
}

int xsLeft(const State& state)
{
    // With 3 X's placed, 7 remain for the score strip.
    return XsToPlace - state.XCount;
}

bool placeX(State& state, int index)
{
    if (!isCell(index) || holdsX(state, index) || state.XCount >= XsToPlace)
        return false;
    state.Cells[at(index)] = 1;
    // GoalMarks mirrors Cells on the goal cells only, the rule isConsistent checks.
    if (isGoalCell(index))
        state.GoalMarks[at(index)] = 1;
    ++state.XCount;
    return true;
}

bool removeX(State& state, int index)
{
    if (!holdsX(state, index))
        return false;
    state.Cells[at(index)] = 0;
    if (isGoalCell(index))
        state.GoalMarks[at(index)] = 0;
    --state.XCount;
    return true;
}

Click clickCell(State& state, int index)
{
    // Removal is tried first: a cell with an X loses it, and only an empty cell can gain one.
    if (removeX(state, index))
        return Click::Removed;
    if (placeX(state, index))
        return Click::Placed;
    return Click::Ignored;
}

bool isSolved(const State& state)
{
    if (state.XCount < XsToPlace)
        return false;
    int onGoal = 0;
    for (const int cell : GoalCells)
        onGoal += state.GoalMarks[at(cell)] == 1;
    return onGoal == XsToPlace;
}

std::optional<dravik::Verdict> verdict(const State& state)
{
    if (!isSolved(state))
        return std::nullopt;
    return dravik::Verdict{true, SolvedMessage};
}

bool isConsistent(const State& state)
{
    int placed = 0;
    for (int i = 0; i < kPositions; ++i) {
        const std::int16_t x = state.Cells[at(i)];
        const std::int16_t mark = state.GoalMarks[at(i)];
        if (x != 0 && x != 1)
            return false;
        if (x == 1 && !isCell(i))
            return false;
        // On a goal cell the mark must equal the X; on any other position it must be 0.
        if (mark != (isGoalCell(i) ? x : 0))
            return false;
        placed += x;
    }
    return placed == state.XCount && placed <= XsToPlace;
}

Marks allXs(const State& state)
{
    Marks xs = state.Cells;
    for (const int corner : FixedXs)
        xs[at(corner)] = 1;
    return xs;
}

bool twoInEveryRowAndColumn(const Marks& xs)
{
    for (int k = 0; k < kSide; ++k) {
        int inRow = 0, inColumn = 0;
        for (int j = 0; j < kSide; ++j) {
            inRow += xs[at(kSide * k + j)] != 0;
            // k stands for the row in the first count and for the column in the second.
            inColumn += xs[at(kSide * j + k)] != 0;
        }
        if (inRow != 2 || inColumn != 2)
            return false;
    }
    return true;
}

bool hasThreeInLine(const Marks& xs)
{
    std::array<int, kPositions> found{};
    int count = 0;
    for (int i = 0; i < kPositions; ++i) {
        if (xs[at(i)] != 0)
            found[at(count++)] = i;
    }
    // Three centres are in line when the triangle they span has no area.
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b)
            for (int c = b + 1; c < count; ++c) {
                const int ra = found[at(a)] / kSide, ca = found[at(a)] % kSide;
                const int rb = found[at(b)] / kSide, cb = found[at(b)] % kSide;
                const int rc = found[at(c)] / kSide, cc = found[at(c)] % kSide;
                // Compares the cross products of the offsets from a: positions 0, 7 and 14 give 1
                // × 2 == 2 × 1, a diagonal line.
                if ((rb - ra) * (cc - ca) == (rc - ra) * (cb - ca))
                    return true;
            }
    return false;
}

} // namespace convoy
