#pragma once
// The rules of 8 Rezazado as plain data and functions, free of any toolkit, so the
// window, the tests, the solver and the art generator share one definition.
#include <array>
#include <cstdint>
#include <optional>

namespace counters {

// Entry p is the counter on point p (0 = empty). Point 0 is the centre; points 1 to 8
// run clockwise round the ring from the top.
using Board = std::array<std::int16_t, 9>;

inline constexpr int kPoints = 9;
inline constexpr std::int16_t FewestMoves = 28;

inline constexpr Board StartArrangement{0, 4, 5, 6, 7, 8, 1, 2, 3};

// Counter 1 at the top, then 2 to 8 reading anticlockwise; centre empty. Reading
// clockwise (1 to 8) would be an odd permutation of the start and so unreachable.
inline constexpr Board GoalArrangement{0, 1, 8, 7, 6, 5, 4, 3, 2};

// Where the window places each point's 45 x 45 control (left, top), and so where the
// board art draws its dot: point 0 the centre, 1 to 8 clockwise from the top. The ring
// is not a perfect circle.
inline constexpr int kPointSize = 45;
inline constexpr std::array<std::array<int, 2>, kPoints> PointPlaces{{
    {513, 201}, {513, 25}, {638, 76}, {685, 199}, {633, 320},
    {513, 370}, {393, 320}, {341, 200}, {389, 79},
}};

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

// Slides the counter on p into the empty joined point. False, and the board untouched,
// when p holds no counter or no joined point is empty.
bool applyMove(Board& board, int p);

// Ring points 1 to 8 that hold their goal counter; the centre is not counted.
int ringPointsInPlace(const Board& board);

// All eight ring points hold their goal counters (the centre is then empty).
bool isSolved(const Board& board);

// Exactly one empty point and each counter 1 to 8 once.
bool isValidBoard(const Board& board);

} // namespace counters
