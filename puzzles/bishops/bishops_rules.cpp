/*
 * Keeps the rules on a Board indexed by square number 1 to 20, with entry 0 left empty. onDiagonal
 * and pathSquares give the geometry, IsPathClear and CheckLineOfFire judge it on a board, and
 * CheckMove joins them; MovePiece, click and sideToMoveCanMove all go through CheckMove. A
 * selection lives in two places, one square's Selected flag and State::SelectedSquare, and
 * isValidState checks that they agree with each other and with the turn.
 */
#include "puzzles/bishops/bishops_rules.h"

#include <cstdlib>

namespace bishops {

namespace {

// No range check is made here, so each caller keeps its number in range first.
std::size_t at(int n)
{
    return static_cast<std::size_t>(n);
}

bool isLightCode(std::int16_t piece)
{
    return piece == kBlackOnLight || piece == kWhiteOnLight;
}

} // namespace

// The turn, selection and count keep State's defaults: white to move, nothing selected, no moves.
State newGame()
{
    State state;
    for (int n = 1; n <= kSquares; ++n)
        state.Squares[at(n)].Piece = StartPieces[at(n)];
    return state;
}

bool onDiagonal(int s, int d)
{
    if (!isSquare(s) || !isSquare(d))
        return false;
    for (const std::int16_t n : DiagonalLists[at(s)]) {
        if (n == 0)
            return false;
        if (n == d)
            return true;
    }
    return false;
}

std::optional<Path> pathSquares(int s, int d)
{
    if (!onDiagonal(s, d))
        return std::nullopt;
    const int rowStep = rowOf(d) > rowOf(s) ? 1 : -1;
    const int columnStep = columnOf(d) > columnOf(s) ? 1 : -1;
    Path path;
    // On a diagonal the row and column distances are equal, so the row distance counts the steps.
    // Example: s=1, d=16 gives 3 steps and the squares 6 (row 1, column 1) and 11 (row 2, column
    // 2). Neighbours give 1 step and an empty path.
    const int steps = std::abs(rowOf(d) - rowOf(s));
    for (int k = 1; k < steps; ++k) {
        const int row = rowOf(s) + k * rowStep;
        const int column = columnOf(s) + k * columnStep;
        path.squares[at(path.count++)] = static_cast<std::int16_t>(row * kColumns + column + 1);
    }
    return path;
}

bool IsPathClear(const Board& board, int s, int d)
{
    const std::optional<Path> path = pathSquares(s, d);
    // The destination must be empty as well, so a move onto any occupied square, friend or foe, is
    // no move.
    if (!path || board[at(d)].Piece != kNoBishop)
        return false;
    for (int k = 0; k < path->count; ++k) {
        if (board[at(path->squares[at(k)])].Piece != kNoBishop)
            return false;
    }
    return true;
}

std::optional<std::int16_t> CheckLineOfFire(const Board& board, int s, int d)
{
    if (!isSquare(s) || !isSquare(d))
        return std::nullopt;
    const std::int16_t mover = board[at(s)].Piece;
    if (mover == kNoBishop)
        return std::nullopt;
    const bool enemyIsWhite = isBlack(mover);
    // The scan reads the board before the move; the mover on s is of its own side and never
    // counts.
    for (const std::int16_t n : DiagonalLists[at(d)]) {
        if (n == 0)
            break;
        const std::int16_t piece = board[at(n)].Piece;
        if (enemyIsWhite ? isWhite(piece) : isBlack(piece))
            return n;
    }
    return std::nullopt;
}

MoveTry CheckMove(const Board& board, int s, int d)
{
    if (!onDiagonal(s, d) || !IsPathClear(board, s, d))
        return {};
    if (const std::optional<std::int16_t> attacker = CheckLineOfFire(board, s, d))
        return {MoveCheck::InFire, *attacker};
    return {MoveCheck::Safe, -1};
}

bool MovePiece(State& state, int s, int d)
{
    if (!isSquare(s) || !isOfSide(state.Squares[at(s)].Piece, state.Turn))
        return false;
    if (CheckMove(state.Squares, s, d).result != MoveCheck::Safe)
        return false;
    // Selected belongs to the square, not the bishop, so the flag must be cleared before the piece
    // leaves s; a flag left on the emptied square makes a state that isValidState refuses.
    deselect(state);
    state.Squares[at(d)].Piece = state.Squares[at(s)].Piece;
    state.Squares[at(s)].Piece = kNoBishop;
    state.Turn = state.Turn == kWhiteToMove ? kBlackToMove : kWhiteToMove;
    state.Moves = countedMove(state.Moves);
    return true;
}

bool sideToMoveCanMove(const State& state)
{
    // At most 20 sources times 19 destinations; the first safe move ends the search.
    for (int s = 1; s <= kSquares; ++s) {
        if (!isOfSide(state.Squares[at(s)].Piece, state.Turn))
            continue;
        for (int d = 1; d <= kSquares; ++d)
            if (d != s && CheckMove(state.Squares, s, d).result == MoveCheck::Safe)
                return true;
    }
    return false;
}

void deselect(State& state)
{
    if (isSquare(state.SelectedSquare))
        state.Squares[at(state.SelectedSquare)].Selected = 0;
    state.SelectedSquare = 0;
}

Click click(State& state, int square)
{
    if (!isSquare(square))
        return {};
    Square& clicked = state.Squares[at(square)];
    // A bishop of the side not to move takes no click at all, not even as a destination.
    if (clicked.Piece != kNoBishop && !isOfSide(clicked.Piece, state.Turn))
        return {};
    const std::int16_t source = state.SelectedSquare;
    if (source == 0) {
        if (clicked.Piece == kNoBishop)
            return {};
        clicked.Selected = 1;
        state.SelectedSquare = static_cast<std::int16_t>(square);
        return {ClickResult::Selected, static_cast<std::int16_t>(square), -1};
    }
    if (clicked.Selected == 1) {
        deselect(state);
        return {ClickResult::Deselected, static_cast<std::int16_t>(square), -1};
    }
    // Another bishop of the side to move is an occupied destination, so clicking it gives NotAMove
    // and the selection does not move to it.
    const MoveTry tried = CheckMove(state.Squares, source, square);
    switch (tried.result) {
    case MoveCheck::NotAMove:
        return {ClickResult::NotAMove, source, -1};
    case MoveCheck::InFire:
        return {ClickResult::InFire, source, tried.AttackerSquare};
    case MoveCheck::Safe:
        break;
    }
    // MovePiece checks again, including that the source holds a bishop of the side to move; a
    // refusal there is reported as NotAMove.
    if (!MovePiece(state, source, square))
        return {ClickResult::NotAMove, source, -1};
    return {ClickResult::Moved, source, -1};
}

bool isSolved(const Board& board)
{
    // n walks the top row, and kSquares + 1 - n walks the bottom row from the right: n = 1 pairs
    // squares 1 and 20, and n = 4 pairs squares 4 and 17.
    for (int n = 1; n <= kColumns; ++n) {
        if (!isWhite(board[at(n)].Piece) || !isBlack(board[at(kSquares + 1 - n)].Piece))
            return false;
    }
    return true;
}

std::optional<dravik::Verdict> verdict(const Board& board, std::int16_t moveCount)
{
    if (!isSolved(board))
        return std::nullopt;
    return dravik::movesVerdict(moveCount, FewestMoves);
}

bool isValidState(const State& state)
{
    if ((state.Turn != kWhiteToMove && state.Turn != kBlackToMove) || state.Moves < 0)
        return false;
    if (state.Squares[0] != Square{})
        return false;
    // The range check before each increment keeps the index within 0 to 4; seen[0] counts empty
    // squares and is never tested.
    std::array<int, 5> seen{};
    int selected = 0;
    for (int n = 1; n <= kSquares; ++n) {
        const Square& square = state.Squares[at(n)];
        if (square.Piece < kNoBishop || square.Piece > kWhiteOnHatched)
            return false;
        // A black-on-light bishop on square 2 (row 0 plus column 1, odd, so hatched) is refused.
        if (square.Piece != kNoBishop && isLightCode(square.Piece) != isLightSquare(n))
            return false;
        ++seen[at(square.Piece)];
        if (square.Selected == 1) {
            if (n != state.SelectedSquare || !isOfSide(square.Piece, state.Turn))
                return false;
            ++selected;
        } else if (square.Selected != 0) {
            return false;
        }
    }
    for (int code = kBlackOnLight; code <= kWhiteOnHatched; ++code) {
        if (seen[at(code)] != 2)
            return false;
    }
    // A nonzero SelectedSquare needs exactly one flagged square, so an out-of-range value such as
    // 25 matches none and fails here.
    return selected == (state.SelectedSquare != 0 ? 1 : 0);
}

} // namespace bishops
