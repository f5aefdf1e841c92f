#pragma once
// The rules of Vuduzu'd Evozad as plain data and functions, free of any toolkit: the
// window, the tests and the exhaustive search all play through these same functions.
#include "app/verdict.h"
#include "puzzles/bishops/bishops_layout.h"

#include <array>
#include <cstdint>
#include <optional>

namespace bishops {

// The move count, held at dravik::kMostMoves.
using dravik::countedMove;

inline constexpr std::int16_t FewestMoves = 36;

// A piece code names the bishop and the shade of its square. A bishop keeps its shade
// (and so its code) for the whole game.
inline constexpr std::int16_t kNoBishop = 0;
inline constexpr std::int16_t kBlackOnLight = 1;
inline constexpr std::int16_t kBlackOnHatched = 2;
inline constexpr std::int16_t kWhiteOnLight = 3;
inline constexpr std::int16_t kWhiteOnHatched = 4;

// Values of Turn.
inline constexpr std::int16_t kBlackToMove = 0;
inline constexpr std::int16_t kWhiteToMove = 1;

struct Square {
    std::int16_t Piece = kNoBishop;
    std::int16_t Selected = 0;  // 1 while its bishop is the selected one
    bool operator==(const Square&) const = default;
};

// Indexed by square number; entry 0 is not a square and stays empty.
using Board = std::array<Square, kSquares + 1>;

struct State {
    Board Squares{};
    std::int16_t Turn = kWhiteToMove;
    std::int16_t SelectedSquare = 0;  // 0: nothing selected
    std::int16_t Moves = 0;           // moves made, held at dravik::kMostMoves
    bool operator==(const State&) const = default;
};

// The pieces of squares 1 to 20 at the start: black on the top row, white on the bottom.
inline constexpr std::array<std::int16_t, kSquares + 1> StartPieces{
    0, 1, 2, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 3, 4};

// Each square's two diagonals, in the order the line-of-fire test scans them; 0 ends a list.
inline constexpr std::array<std::array<std::int16_t, 7>, kSquares + 1> DiagonalLists{{
    {0},
    {6, 11, 16},
    {5, 7, 12},
    {6, 8, 9},
    {7, 10, 13},
    {2, 10, 15, 20},
    {1, 3, 9, 11, 16},
    {2, 4, 10, 12, 13},
    {3, 11, 14, 17},
    {6, 14, 3, 19},
    {5, 7, 13, 15, 4, 20},
    {6, 8, 14, 16, 1, 17},
    {7, 15, 2, 18},
    {10, 18, 7, 4},
    {17, 19, 11, 9, 8},
    {18, 20, 12, 10, 5},
    {11, 19, 6, 1},
    {14, 11, 8},
    {13, 15, 12},
    {14, 16, 9},
    {15, 10, 5},
}};

constexpr bool isSquare(int n)
{
    return n >= 1 && n <= kSquares;
}
constexpr int rowOf(int n)
{
    return (n - 1) / kColumns;
}
constexpr int columnOf(int n)
{
    return (n - 1) % kColumns;
}
constexpr bool isLightSquare(int n)
{
    return (rowOf(n) + columnOf(n)) % 2 == 0;
}
constexpr bool isBlack(std::int16_t piece)
{
    return piece == kBlackOnLight || piece == kBlackOnHatched;
}
constexpr bool isWhite(std::int16_t piece)
{
    return piece == kWhiteOnLight || piece == kWhiteOnHatched;
}
// Whether `piece` belongs to the side that Turn names.
constexpr bool isOfSide(std::int16_t piece, std::int16_t turn)
{
    return turn == kWhiteToMove ? isWhite(piece) : isBlack(piece);
}

// The start of every game: the start pieces, white to move, nothing selected.
State newGame();

// Whether d is on one of the diagonals through s.
bool onDiagonal(int s, int d);

// The squares strictly between s and d on their diagonal, nearest s first.
struct Path {
    std::array<std::int16_t, 3> squares{};
    int count = 0;
};
// Nothing when d is not on a diagonal of s.
std::optional<Path> pathSquares(int s, int d);

// d is on a diagonal of s, and d and every square between them are empty.
bool IsPathClear(const Board& board, int s, int d);

// The first square in the scan of d's diagonals that holds a bishop of the other side
// from the bishop on s; nothing when d is safe. Bishops in between shield nothing.
std::optional<std::int16_t> CheckLineOfFire(const Board& board, int s, int d);

// What a try to move the bishop on s to d comes to.
enum class MoveCheck {
    NotAMove,  // not on a diagonal, or blocked: ignored without a sign
    Safe,      // made
    InFire,    // refused, with the attacker shown
};
struct MoveTry {
    MoveCheck result = MoveCheck::NotAMove;
    std::int16_t AttackerSquare = -1;  // set for InFire
};
MoveTry CheckMove(const Board& board, int s, int d);

// Moves the bishop of the side to move from s to d, counts the move and passes the turn.
// False, and the state untouched, unless CheckMove finds the move safe.
bool MovePiece(State& state, int s, int d);

// Whether the side to move has a move that MovePiece makes; none is a dead end.
bool sideToMoveCanMove(const State& state);

// Clears the selection, if any.
void deselect(State& state);

// What a click on a square did.
enum class ClickResult {
    Ignored,     // not a square, a bishop of the side not to move, or an empty square with nothing selected
    Selected,    // a bishop of the side to move is now selected
    Deselected,  // the selected bishop was clicked again
    NotAMove,    // tried as a destination and refused without a sign; the selection stays
    Moved,       // the selected bishop moved there; the turn passed
    InFire,      // tried as a destination in the line of fire; the selection stays until
                 // the refusal has been shown (then deselect)
};
struct Click {
    ClickResult result = ClickResult::Ignored;
    std::int16_t source = 0;           // the selected square, for NotAMove, Moved and InFire
    std::int16_t AttackerSquare = -1;  // for InFire
};
Click click(State& state, int square);

// White on the whole top row and black on the whole bottom row.
bool isSolved(const Board& board);

// The result of a solved board after `moveCount` moves; nothing while unsolved.
std::optional<dravik::Verdict> verdict(const Board& board, std::int16_t moveCount);

// Each piece code on exactly two squares of its own shade, at most the one selected
// square marked, and no negative count.
bool isValidState(const State& state);

} // namespace bishops
