#pragma once
// Board drawings shared by the window backgrounds and the instruction-page figures.
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <array>

namespace artgen {

// Centres of the nine 8 Rezazado points in window-face coordinates (point 0 = centre),
// derived from the 45 x 45 point controls that sit over them.
std::array<QPointF, 9> counterPointCentres();

// The 8 Rezazado ring in face coordinates: plate, lines and dark-red point dots.
void drawCountersBoard(QPainter& p);

enum class CountersFigure { Board, Start, Goal };
// A small copy of the ring fitted into `box` (page figure).
void drawCountersFigure(QPainter& p, const QRectF& box, CountersFigure kind);

// The Raceway scene across the right part of the face.
void drawRacewayScene(QPainter& p);

} // namespace artgen
