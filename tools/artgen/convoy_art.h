#pragma once
// Zizev Azevaz: the grid on water, the yellow X, the score strip and the page figures.
#include <QImage>
#include <QPainter>
#include <QRectF>

namespace artgen {

// The board on the window face: water, the grid along the cells' own places, the two
// fixed X's in the corner cells.
void drawConvoyBoard(QPainter& p);

// A fixed X: the same X with a rivet through its middle.
void drawFixedX(QPainter& p, const QRectF& cell);

// A yellow X filling the 65 x 65 cell at `cell` the way the window shows it.
void drawConvoyX(QPainter& p, const QRectF& cell);

// The holder picture of a placed X (65 x 65, clear ground).
QImage convoyX(qreal scale);

// The score strip (23 x 248) for `remaining` X's still to place, 0 to 10.
QImage convoyScoreStrip(int remaining, qreal scale);

// Page figures fitted into `box`: the board with only its fixed X's; two small boards
// each with three X's on one slanting line.
void drawConvoyBoardFigure(QPainter& p, const QRectF& box);
void drawConvoySlantsFigure(QPainter& p, const QRectF& box);

} // namespace artgen
