#pragma once
// How a solved puzzle is reported: which of the result dialog's two pictures, and the
// message under it. Plain data, so every puzzle's rules can decide it; the counting
// puzzles share their count and their verdict.
#include <cstdint>
#include <string>

namespace dravik {

struct Verdict {
    bool best = true;     // the WELL DONE picture; false: the NOT BAD picture
    std::string message;  // empty: the dialog's label keeps the text it has
};

// A move count holds here rather than wrapping.
inline constexpr std::int16_t kMostMoves = 32767;

// The move count after one more move.
constexpr std::int16_t countedMove(std::int16_t moveCount)
{
    return moveCount < kMostMoves ? static_cast<std::int16_t>(moveCount + 1) : kMostMoves;
}

// A counting puzzle solved in `moveCount` moves: the best picture only for exactly the
// fewest possible.
inline Verdict movesVerdict(std::int16_t moveCount, std::int16_t fewestMoves)
{
    if (moveCount == fewestMoves)
        return {true, "You solved the puzzle in the fewest possible moves!"};
    return {false, "...but you did not solve the puzzle in the fewest number of moves."};
}

} // namespace dravik
