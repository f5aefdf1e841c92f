/*
 * Implements the ring puzzle's sliding moves on a plain Board. emptyJoinedPoint scans JoinedPoints
 * for a vacant neighbour, isMovable and applyMove build on it, and playMove adds the move count to
 * a State. The other functions judge a board against GoalArrangement or check one given from
 * outside.
 */
#include "puzzles/counters/counters_rules.h"

namespace counters {

namespace {
bool isPoint(int p)
{
    return p >= 0 && p < kPoints;
}
} // namespace

bool isJoined(int a, int b)
{
    if (!isPoint(a) || !isPoint(b))
        return false;
    const Joined& joined = JoinedPoints[static_cast<std::size_t>(a)];
    for (int i = 0; i < joined.count; ++i) {
        if (joined.points[static_cast<std::size_t>(i)] == b)
            return true;
    }
    return false;
}

std::optional<int> emptyJoinedPoint(const Board& board, int p)
{
    if (!isPoint(p))
        return std::nullopt;
    const Joined& joined = JoinedPoints[static_cast<std::size_t>(p)];
    for (int i = 0; i < joined.count; ++i) {
        const int t = joined.points[static_cast<std::size_t>(i)];
        // The first empty neighbour in table order wins. A valid board has only one empty point,
        // so at most one matches.
        if (board[static_cast<std::size_t>(t)] == 0)
            return t;
    }
    return std::nullopt;
}

bool isMovable(const Board& board, int p)
{
    return isPoint(p) && board[static_cast<std::size_t>(p)] != 0 && emptyJoinedPoint(board, p);
}

bool applyMove(Board& board, int p)
{
    if (!isMovable(board, p))
        return false;
    // isMovable has already found an empty joined point, so t holds a value here.
    const std::optional<int> t = emptyJoinedPoint(board, p);
    board[static_cast<std::size_t>(*t)] = board[static_cast<std::size_t>(p)];
    board[static_cast<std::size_t>(p)] = 0;
    return true;
}

bool playMove(State& game, int p)
{
    if (!applyMove(game.CounterBoard, p))
        return false;
    // Counted only after the board changed, so a refused move leaves Moves as it was.
    game.Moves = countedMove(game.Moves);
    return true;
}

int ringPointsInPlace(const Board& board)
{
    int matches = 0;
    for (std::size_t k = 1; k < board.size(); ++k) {
        if (board[k] == GoalArrangement[k])
            ++matches;
    }
    return matches;
}

bool isSolved(const Board& board)
{
    // kPoints - 1 is the eight ring points, because the centre is left out of the count.
    return ringPointsInPlace(board) == kPoints - 1;
}

std::optional<dravik::Verdict> verdict(const Board& board, std::int16_t moveCount)
{
    if (!isSolved(board))
        return std::nullopt;
    return dravik::movesVerdict(moveCount, FewestMoves);
}

bool isValidBoard(const Board& board)
{
    std::array<bool, kPoints> seen{};
    for (const std::int16_t counter : board) {
        // Nine entries, each 0 to 8 and none repeated, means each value appears once, so there is
        // exactly one 0.
        if (counter < 0 || counter >= kPoints || seen[static_cast<std::size_t>(counter)])
            return false;
        seen[static_cast<std::size_t>(counter)] = true;
    }
    return true;
}

} // namespace counters
