#pragma once
// The rules of 8 Rezazado as plain data and functions, free of any toolkit: the window,
// the tests and the exhaustive search run the same moves.
#include "app/verdict.h"
#include "puzzles/counters/counters_layout.h"

#include <array>
#include <cstdint>
#include <optional>

namespace counters {

// Entry p is the counter on point p (0 = empty). Point 0 is the centre; points 1 to 8
// run clockwise round the ring from the top.
using Board = std::array<std::int16_t, kPoints>;

// The move count, held at dravik::kMostMoves.
using dravik::countedMove;

inline constexpr std::int16_t FewestMoves = 28;

inline constexpr Board StartArrangement{0, 4, 5, 6, 7, 8, 1, 2, 3};

// Counter 1 at the top, then 2 to 8 reading anticlockwise; centre empty. Reading
// clockwise (1 to 8) would be an odd permutation of the start and so unreachable.
inline constexpr Board GoalArrangement{0, 1, 8, 7, 6, 5, 4, 3, 2};

// The points joined to each point, in the order a move tests them.
struct Joined {
    std::array<std::int8_t, 4> points;
    int count;
};
inline constexpr std::array<Joined, kPoints> JoinedPoints{{
    {{2, 4, 6, 8}, 4},
    {{2, 8, 0, 0}, 2},
    {{3, 1, 0, 0}, 3},
    {{4, 2, 0, 0}, 2},
    {{5, 3, 0, 0}, 3},
    {{6, 4, 0, 0}, 2},
    {{7, 5, 0, 0}, 3},
    {{8, 6, 0, 0}, 2},
    {{1, 7, 0, 0}, 3},
}};

// Whether a line joins points a and b (either direction).
bool isJoined(int a, int b);

// The empty point among those joined to p, in the order they are tested; nothing when
// p is not a point or no joined point is empty.
std::optional<int> emptyJoinedPoint(const Board& board, int p);

// Whether the counter on p can slide: p holds a counter and a joined point is empty.
bool isMovable(const Board& board, int p);

// Slides the counter on p into the empty joined point. False, and the board untouched,
// when p holds no counter or no joined point is empty.
bool applyMove(Board& board, int p);

// A game in play: the board and the moves made on it.
struct State {
    Board CounterBoard = StartArrangement;
    std::int16_t Moves = 0;  // held at dravik::kMostMoves
    bool operator==(const State&) const = default;
};

// applyMove on the game's board, and the move counted. False, and the game untouched,
// when the move is refused.
bool playMove(State& game, int p);


// Ring points 1 to 8 that hold their goal counter; the centre is not counted.
int ringPointsInPlace(const Board& board);

// All eight ring points hold their goal counters (the centre is then empty).
bool isSolved(const Board& board);

// How a solution is reported: the best picture only for exactly FewestMoves moves.
// Nothing while the board is not solved.
std::optional<dravik::Verdict> verdict(const Board& board, std::int16_t moveCount);

// Exactly one empty point and each counter 1 to 8 once.
bool isValidBoard(const Board& board);

} // namespace counters
