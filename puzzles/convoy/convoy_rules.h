#pragma once
// The rules of Zizev Azevaz as plain data and functions, free of any toolkit, so the
// window, the tests and the art generator share one definition.
#include "app/verdict.h"
#include "puzzles/convoy/convoy_layout.h"

#include <array>
#include <cstdint>
#include <optional>

namespace convoy {

// The corners 0 and 35 hold the fixed X's and are no cells; the player places X's on
// cells 1 to 34.
inline constexpr int kFirstCell = 1;
inline constexpr int kLastCell = kPositions - 2;
inline constexpr std::array<int, 2> FixedXs{0, kPositions - 1};

// The player has exactly this many X's.
inline constexpr std::int16_t XsToPlace = 10;

// The only ten cells that, with the fixed X's, put two X's in every row and column with
// no three X's on one straight line.
inline constexpr std::array<int, XsToPlace> GoalCells{2, 8, 10, 12, 13, 22, 23, 25, 27, 33};

inline constexpr const char* SolvedMessage = "You've solved the Zizev Azevaz puzzle!";

// One entry per position.
using Marks = std::array<std::int16_t, kPositions>;

struct State {
    Marks Cells{};      // 1 where the player has placed an X
    Marks GoalMarks{};  // 1 while a goal cell holds an X; 0 on every other position
    std::int16_t XCount = 0;
};

bool isCell(int index);
bool isGoalCell(int index);
bool holdsX(const State& state, int index);

// X's still to be placed: the number the score strip shows.
int xsLeft(const State& state);

// Puts an X on an empty cell while X's are left. False, and the state untouched, when
// the index is no cell, the cell holds an X or all ten are placed.
bool placeX(State& state, int index);

// Takes the player's X off a cell. False, and the state untouched, when there is none.
bool removeX(State& state, int index);

// A click on a cell: place an X on it, take its X away, or nothing.
enum class Click { Ignored, Placed, Removed };
Click clickCell(State& state, int index);

// All ten X's stand on the goal cells.
bool isSolved(const State& state);

// The result once the board is solved; nothing before.
std::optional<dravik::Verdict> verdict(const State& state);

// Cells, GoalMarks and XCount agree with each other, and the corners hold no cell X.
bool isConsistent(const State& state);

// The puzzle's own statement of the goal, for the checks that the goal set is right.
// `xs` marks every X on the grid (1) including the fixed ones.
Marks allXs(const State& state);
bool twoInEveryRowAndColumn(const Marks& xs);
// Three X's whose centres lie on one straight line, in any direction.
bool hasThreeInLine(const Marks& xs);

} // namespace convoy
