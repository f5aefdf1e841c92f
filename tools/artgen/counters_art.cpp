// 8 Rezazado: the ring on its background, the counters, the moves caption and the page
// figures.
#include "boards.h"
#include "pictures.h"
#include "puzzle_art.h"

#include "puzzles/counters/counters_layout.h"

namespace artgen {

// Registers the ring board, the moves caption, one counter picture per point (counter_0 up to
// kPoints - 1, each capturing its own k) and three page figures of the kind chosen by
// CountersFigure, all at figure size 118.
PuzzleArt countersArt()
{
    PuzzleArt art;
    art.board = [](QPainter& p, const WindowWords&) { drawCountersBoard(p); };
    art.pictures.push_back({QStringLiteral("moves"), {counters::kMovesCaption.width, counters::kMovesCaption.height},
                            movesCaption});
    for (int k = 0; k < counters::kPoints; ++k)
        art.pictures.push_back({QStringLiteral("counter_%1").arg(k), {counters::kPointSize, counters::kPointSize},
                                wordless([k](qreal scale) { return counter(k, scale); })});
    // Builds a figure painter for one kind, so the three figure entries differ only by the kind
    // they capture.
    const auto figure = [](CountersFigure kind) {
        return [kind](QPainter& p, const QRectF& r, const FigureWords&) { drawCountersFigure(p, r, kind); };
    };
    art.figures = {{QStringLiteral("counters-board"), 118, figure(CountersFigure::Board)},
                   {QStringLiteral("counters-start"), 118, figure(CountersFigure::Start)},
                   {QStringLiteral("counters-goal"), 118, figure(CountersFigure::Goal)}};
    return art;
}

} // namespace artgen
