#pragma once
// Dediv Ozorav: the cross of eight places on the window face, the lettered blocks and the
// small crosses of the instruction pages.
#include <QImage>
#include <QPainter>
#include <QRectF>

namespace artgen {

// The cross on the window face: a tray with eight square wells whose outlines lie on the
// edges of the eight 92 x 92 place controls.
void drawBlocksBoard(QPainter& p);

// Holder picture `index` of the blocks, 92 x 92: 0 fully clear (the empty place), 1 to 8
// the letters A to H plain, 9 to 16 the same letters picked (orange frame).
QImage blockTile(int index, qreal scale);

enum class BlocksFigure {
    Start,   // A to H in place order
    Touch,   // one middle square and the six squares it touches
    Swap,    // a picked A and an H, before and after the swap
    Clue,    // B on top and F at the left of the upper row; the rest left open
};
// A small cross fitted into `box` (page figure).
void drawBlocksFigure(QPainter& p, const QRectF& box, BlocksFigure kind);

} // namespace artgen
