#pragma once
// Where Vuduzu'd Evozad's controls sit on the face, in pixels: the window places its
// squares here and the background draws the board's shades exactly under them.
#include "app/frame_layout.h"

namespace bishops {

// 20 squares, numbered 1 to 20 row by row from the top left.
inline constexpr int kColumns = 4;
inline constexpr int kRows = 5;
inline constexpr int kSquares = kColumns * kRows;

inline constexpr int kSquareWidth = 79;
inline constexpr int kSquareHeight = 80;

// Square 1 sits at the top left; the squares touch, a column 79 and a row 80 apart.
inline constexpr int kFirstSquareLeft = 367;
inline constexpr int kFirstSquareTop = 20;

constexpr int squareLeft(int n)
{
    return kFirstSquareLeft + (n - 1) % kColumns * kSquareWidth;
}
constexpr int squareTop(int n)
{
    return kFirstSquareTop + (n - 1) / kColumns * kSquareHeight;
}
constexpr frame::Rect squareRect(int n)
{
    return {squareLeft(n), squareTop(n), kSquareWidth, kSquareHeight};
}

inline constexpr frame::Rect kBoard{kFirstSquareLeft, kFirstSquareTop, kColumns * kSquareWidth,
                                    kRows * kSquareHeight};

// The move count (lbl_counter), right of the board; the art writes its caption above it.
inline constexpr frame::Rect kMoveCount{725, 211, 24, 23};

// Whose turn it is (lbl_turn), just under the move count's plate.
inline constexpr frame::Rect kTurn{kMoveCount.left + kMoveCount.width / 2 - 45, 250, 90, 20};

// The notice of a dead end (lbl_deadend), over the middle of the board.
inline constexpr frame::Rect kDeadEnd{kFirstSquareLeft + 20, kFirstSquareTop + 2 * kSquareHeight + 8,
                                      kColumns * kSquareWidth - 40, 64};

} // namespace bishops
