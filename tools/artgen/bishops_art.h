#pragma once
// Vuduzu'd Evozad: the board under the window's squares, the bishop pictures the squares
// show, the refusal X and the page figures.
#include <QImage>
#include <QPainter>
#include <QRectF>

#include "puzzle_art.h"

namespace artgen {

// The framed 4 x 5 board exactly under the window's squares, and the caption over the
// move count.
void drawBishopsBoard(QPainter& p, const WindowWords& words);

// A 79 x 80 square picture: the square's own shade with a bishop on it, and an orange
// frame while it is selected. Opaque, so it looks the same wherever it is shown.
QImage bishopPicture(bool black, bool lightSquare, bool framed, qreal scale);

// A black X with a white outline on a clear 79 x 80 ground.
QImage bishopRefusalX(qreal scale);

// Page figures, each fitted into `box`.
void drawBishopsExchangeFigure(QPainter& p, const QRectF& box, const FigureWords& words);
void drawBishopsMoveFigure(QPainter& p, const QRectF& box);
void drawBishopsFireFigure(QPainter& p, const QRectF& box);

} // namespace artgen
