#pragma once
// Where the Vuduzu'd Evozad window places its controls, in pixels of the window's face.
// The board art is drawn from the same numbers, so every square lies exactly over the
// shade drawn for it.
#include <array>

namespace bishops {

inline constexpr int SquareWidth = 79;
inline constexpr int SquareHeight = 80;

// Square 1 sits at the top left; the squares touch, a column 79 and a row 80 apart.
inline constexpr int FirstSquareLeft = 367;
inline constexpr int FirstSquareTop = 20;

inline constexpr int BoardColumns = 4;
inline constexpr int BoardRows = 5;

// Left and top edge of square n (1 to 20, row by row from the top left).
constexpr int squareLeft(int n)
{
    return FirstSquareLeft + (n - 1) % BoardColumns * SquareWidth;
}
constexpr int squareTop(int n)
{
    return FirstSquareTop + (n - 1) / BoardColumns * SquareHeight;
}

inline constexpr int BoardLeft = FirstSquareLeft;
inline constexpr int BoardTop = FirstSquareTop;
inline constexpr int BoardWidth = BoardColumns * SquareWidth;
inline constexpr int BoardHeight = BoardRows * SquareHeight;

// The move count, right of the board; the art writes its caption above it.
inline constexpr int CounterLeft = 725;
inline constexpr int CounterTop = 211;
inline constexpr int CounterWidth = 24;
inline constexpr int CounterHeight = 23;

} // namespace bishops
