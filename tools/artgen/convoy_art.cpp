/*
 * Paints every picture of the convoy puzzle with QPainter and registers them with convoyArt: the
 * board (water inside a bronze frame, rope grid lines, cork floats and the riveted fixed X's), the
 * gold X picture, eleven score strips and two page figures. The gold X is always drawn by
 * drawConvoyX in a kCellSize-unit space scaled onto the target cell, so the board, the strips and
 * the figures share one shape. drawWater paints past its area and relies on the caller's clip;
 * drawBronzeFrame paints only outside its rectangle, so callers draw the frame first, then clip to
 * the grid for the water, then unclip for the ropes. Every random-looking detail comes from a
 * fixed seed, so each run gives the same pixels.
 */
#include "convoy_art.h"

#include "common.h"
#include "puzzle_art.h"

#include "puzzles/convoy/convoy_rules.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <cmath>

namespace artgen {

namespace {

namespace water {
const QColor light{0x7F, 0xA9, 0xBE};
const QColor mid{0x5B, 0x8A, 0xA4};
const QColor deep{0x3F, 0x6C, 0x88};
const QColor night{0x26, 0x47, 0x5E};
const QColor rope{0xF1, 0xEA, 0xD8};
const QColor ropeShadow{0x1E, 0x3A, 0x4F, 110};
} // namespace water

namespace gold {
const QColor light{0xFF, 0xE7, 0x8A};
const QColor body{0xF4, 0xC4, 0x2C};
const QColor deep{0xD9, 0x9A, 0x12};
const QColor edge{0x7A, 0x52, 0x08};
} // namespace gold

// Where the grid's lines run: the outer lines on the outer cell edges, each inner line
// midway between the cells it parts (they overlap or leave a pixel or two).
std::array<qreal, convoy::kSide + 1> gridLines(const std::array<int, convoy::kSide>& starts)
{
    // Trace for one inner line: starts[0] = 10 and starts[1] = 77 with a 65 cell give lines[1] =
    // (10 + 65 + 77) / 2 = 76, halfway between the first cell's right edge (75) and the next
    // cell's left (77).
    std::array<qreal, convoy::kSide + 1> lines{};
    lines[0] = starts[0];
    for (int k = 1; k < convoy::kSide; ++k)
        lines[k] = (starts[k - 1] + convoy::kCellSize + starts[k]) / 2.0;
    lines[convoy::kSide] = starts[convoy::kSide - 1] + convoy::kCellSize;
    return lines;
}

// The X as one outline: two crossed bars with rounded ends, in a 65-unit cell.
QPainterPath xShape()
{
    // Both diagonals run from 14 to 51 in the 65-unit cell, so with the 11.5 stroke and round caps
    // the X reaches about 8 to 57.
    QPainterPath bars;
    const qreal a = 18.5;
    bars.moveTo(32.5 - a, 32.5 - a);
    bars.lineTo(32.5 + a, 32.5 + a);
    bars.moveTo(32.5 + a, 32.5 - a);
    bars.lineTo(32.5 - a, 32.5 + a);
    QPainterPathStroker stroker;
    stroker.setWidth(11.5);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // simplified() merges the two overlapping bar outlines into one, so the edge pen in
    // drawConvoyX traces only the outer contour and draws no seam where the bars cross.
    return stroker.createStroke(bars).simplified();
}

// Calm water with a few light ripples, filling `area` (clipped by the caller).
void drawWater(QPainter& p, const QRectF& area, quint32 seed)
{
    // The diagonal gradient makes the top left the lightest and the bottom right the deepest; the
    // radial glow then adds a faint white highlight near the upper left.
    QLinearGradient g(area.topLeft(), area.bottomRight());
    g.setColorAt(0.0, water::light);
    g.setColorAt(0.45, water::mid);
    g.setColorAt(1.0, water::deep);
    p.fillRect(area, g);
    QRadialGradient glow(area.topLeft() + QPointF(area.width() * 0.3, area.height() * 0.22), area.width() * 0.55);
    glow.setColorAt(0.0, QColor(255, 255, 255, 40));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(area, glow);

    // A linear congruential step on the caller's seed (taken by value, so the caller's copy never
    // changes); the top 24 bits divided by 2^24 give a fraction in [0, 1). The calls below use it
    // in a fixed order, so reordering them changes the picture.
    auto rnd = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    // About one ripple per 1400 square pixels: a 140 x 140 area gets 19600 / 1400 = 14.
    const int ripples = int(area.width() * area.height() / 1400);
    for (int i = 0; i < ripples; ++i) {
        const QPointF at(area.left() + rnd() * area.width(), area.top() + rnd() * area.height());
        const qreal w = 6 + rnd() * 14;
        QPainterPath wave;
        wave.moveTo(at);
        wave.quadTo(at + QPointF(w / 4, -2.2), at + QPointF(w / 2, 0));
        wave.quadTo(at + QPointF(3 * w / 4, 2.2), at + QPointF(w, 0));
        // Roughly 60% of ripples are white highlights with alpha 38 to 67; the rest are faint dark
        // lines.
        const bool lit = rnd() < 0.6;
        p.setPen(QPen(lit ? QColor(255, 255, 255, 38 + int(rnd() * 30)) : QColor(20, 50, 70, 40), 1.1,
                      Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
    }
}

// Draws a rope as a translucent shadow shifted down and right, then the pale rope over it; flat
// caps keep the ends exactly on a and b.
void drawRope(QPainter& p, QPointF a, QPointF b, qreal width)
{
    p.setPen(QPen(water::ropeShadow, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a + QPointF(0.8, 1.1), b + QPointF(0.8, 1.1));
    p.setPen(QPen(water::rope, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
}

// A bronze frame of width `w` just outside `inner`.
void drawBronzeFrame(QPainter& p, const QRectF& inner, qreal w)
{
    // The ring is the rounded outer rectangle with the inner rectangle as a hole, since a
    // QPainterPath fills with the odd-even rule by default.
    const QRectF outer = inner.adjusted(-w, -w, w, w);
    QPainterPath ring;
    ring.addRoundedRect(outer, 4, 4);
    ring.addRect(inner);
    QLinearGradient g(outer.topLeft(), outer.bottomRight());
    g.setColorAt(0.0, ink::bronzeLight);
    g.setColorAt(0.5, ink::bronze);
    g.setColorAt(1.0, ink::bronzeDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(ring);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink::bronzeDark, 1));
    p.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setPen(QPen(QColor(255, 240, 205, 120), 1));
    p.drawRect(inner.adjusted(-1.5, -1.5, 1.5, 1.5));
    p.setPen(QPen(QColor(20, 35, 45, 150), 1));
    p.drawRect(inner.adjusted(-0.5, -0.5, 0.5, 0.5));
}

// A small even grid of `cell`-sized squares on water, centred in `box`; returns its rect.
QRectF drawSmallGrid(QPainter& p, const QRectF& box, qreal cell, quint32 seed)
{
    // The grid spans 6 * cell on each side, centred on the box, with its corner rounded to whole
    // pixels; callers floor `cell`, so every rope line falls on a whole pixel.
    const QRectF grid(std::round(box.center().x() - 3 * cell), std::round(box.center().y() - 3 * cell), 6 * cell,
                      6 * cell);
    p.save();
    drawBronzeFrame(p, grid, 2.5);
    p.setClipRect(grid);
    drawWater(p, grid, seed);
    // Clipping is turned off again before the ropes, so the ropes' shadows may reach the frame's
    // inner edge; save/restore puts back the caller's pen, brush and clip.
    p.setClipping(false);
    for (int k = 1; k < convoy::kSide; ++k) {
        drawRope(p, QPointF(grid.left() + k * cell, grid.top()), QPointF(grid.left() + k * cell, grid.bottom()), 1.1);
        drawRope(p, QPointF(grid.left(), grid.top() + k * cell), QPointF(grid.right(), grid.top() + k * cell), 1.1);
    }
    p.restore();
    return grid;
}

// The rect of the cell at (row, column) in a grid from drawSmallGrid, with row and column counted
// from 0 at the top left.
QRectF smallCell(const QRectF& grid, qreal cell, int row, int column)
{
    return QRectF(grid.left() + column * cell, grid.top() + row * cell, cell, cell);
}

} // namespace

// A fixed X: the player's X with a rivet through its middle.
void drawFixedX(QPainter& p, const QRectF& cell)
{
    drawConvoyX(p, cell);
    // k is the cell's scale against the full cell size: 1 at kCellSize, so the rivet has radius
    // 4.5; at half size it has radius 2.25 and the pen keeps at least 0.6.
    const qreal k = cell.width() / convoy::kCellSize;
    const QPointF c = cell.center();
    p.save();
    QRadialGradient rivet(c + QPointF(-1.2, -1.4) * k, 5.5 * k);
    rivet.setColorAt(0.0, ink::bronzeLight);
    rivet.setColorAt(0.7, ink::bronze);
    rivet.setColorAt(1.0, ink::bronzeDark);
    p.setBrush(rivet);
    p.setPen(QPen(ink::bronzeDark, std::max(0.6, k)));
    p.drawEllipse(c, 4.5 * k, 4.5 * k);
    p.restore();
}

void drawConvoyX(QPainter& p, const QRectF& cell)
{
    p.save();
    // After translate and scale every coordinate below, pen widths included, is in kCellSize
    // units, so the shape needs no per-size arithmetic.
    p.translate(cell.topLeft());
    p.scale(cell.width() / convoy::kCellSize, cell.height() / convoy::kCellSize);
    const QPainterPath x = xShape();
    // A soft shadow on the water below and to the right.
    p.setPen(Qt::NoPen);
    // Two offset copies of the X in translucent dark blue stack into a shadow that is densest
    // nearest the X.
    p.setBrush(QColor(10, 30, 45, 45));
    p.drawPath(x.translated(2.6, 3.4));
    p.setBrush(QColor(10, 30, 45, 60));
    p.drawPath(x.translated(1.6, 2.2));
    QLinearGradient g(12, 12, 53, 53);
    g.setColorAt(0.0, gold::light);
    g.setColorAt(0.4, gold::body);
    g.setColorAt(1.0, gold::deep);
    p.setBrush(g);
    QPen edge(gold::edge, 1.6);
    edge.setJoinStyle(Qt::RoundJoin);
    p.setPen(edge);
    p.drawPath(x);
    // A lit ridge along each bar, where the X is large enough to carry it.
    if (cell.width() < 30) {
        p.restore();
        return;
    }
    p.setPen(QPen(QColor(255, 250, 220, 150), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17.5, 15.5), QPointF(30, 28));
    p.drawLine(QPointF(47.5, 15.5), QPointF(37.5, 25.5));
    p.restore();
}

void drawConvoyBoard(QPainter& p)
{
    const auto columns = gridLines(convoy::ColumnLefts);
    const auto rows = gridLines(convoy::RowTops);
    // The grid rectangle runs from the first to the last grid line on each axis, so it covers
    // every cell the rules place.
    const QRectF grid(QPointF(columns.front(), rows.front()), QPointF(columns.back(), rows.back()));

    p.save();
    // The shadow rect is the grid grown by 6, the same as the frame width below, so the shadow
    // sits under the whole frame.
    drawSoftShadow(p, grid.adjusted(-6, -6, 6, 6), 4, 6, 60, QPointF(1.5, 2.5));
    drawBronzeFrame(p, grid, 6);
    p.setClipRect(grid);
    drawWater(p, grid, 3141);
    p.setClipping(false);

    for (int k = 1; k < convoy::kSide; ++k) {
        drawRope(p, QPointF(columns[k], grid.top()), QPointF(columns[k], grid.bottom()), 2.2);
        drawRope(p, QPointF(grid.left(), rows[k]), QPointF(grid.right(), rows[k]), 2.2);
    }
    // Cork floats where the ropes cross.
    for (int i = 1; i < convoy::kSide; ++i)
        for (int j = 1; j < convoy::kSide; ++j) {
            // One cork at each crossing of inner lines, so (kSide - 1) squared in all; the frame
            // edges get none.
            const QPointF c(columns[i], rows[j]);
            QRadialGradient cork(c + QPointF(-0.8, -0.9), 3.6);
            cork.setColorAt(0.0, ink::bronzeLight);
            cork.setColorAt(1.0, ink::bronze);
            p.setBrush(cork);
            p.setPen(QPen(ink::bronzeDark, 0.8));
            p.drawEllipse(c, 3.0, 3.0);
        }

    // The fixed X's are riveted down: they look like the player's, but for the rivet.
    for (const int corner : convoy::FixedXs) {
        // Fixed X's sit in the cell places the rules give, converted from frame::Rect to QRectF.
        const frame::Rect place = convoy::cellPlace(corner);
        const QRectF cell(place.left, place.top, place.width, place.height);
        drawFixedX(p, cell);
    }
    p.restore();
}

QImage convoyX(qreal scale)
{
    // The canvas is transparent by default, so the picture is just the X and its shadow.
    QImage img = makeCanvas(QSize(convoy::kCellSize, convoy::kCellSize), scale);
    QPainter p;
    beginPainter(p, img);
    drawConvoyX(p, QRectF(0, 0, convoy::kCellSize, convoy::kCellSize));
    return img;
}

QImage convoyScoreStrip(int remaining, qreal scale)
{
    const QSize size(convoy::kScoreStrip.width, convoy::kScoreStrip.height);
    // The canvas is filled with bronze before the gradient so no clear pixel is left under the
    // border.
    QImage img = makeCanvas(size, scale, ink::bronze);
    QPainter p;
    beginPainter(p, img);
    const QRectF all(0, 0, size.width(), size.height());
    QLinearGradient frame(0, 0, size.width(), 0);
    frame.setColorAt(0.0, ink::bronzeLight);
    frame.setColorAt(1.0, ink::bronzeDark);
    p.fillRect(all, frame);
    p.setPen(QPen(ink::bronzeDark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    // A 3-pixel bronze border, then dark water from top to bottom inside it.
    const QRectF inside = all.adjusted(3, 3, -3, -3);
    QLinearGradient deep(inside.topLeft(), inside.bottomLeft());
    deep.setColorAt(0.0, water::deep);
    deep.setColorAt(1.0, water::night);
    p.fillRect(inside, deep);

    // Ten places above the count; the X's still to place fill them from the bottom up.
    const qreal step = 20;
    for (int i = 0; i < convoy::XsToPlace; ++i) {
        const QPointF c(size.width() / 2.0, 15.5 + step * i);
        // Slots count down the strip as i grows, so the last `remaining` slots (the bottom ones)
        // get an X and the rest a faint ring: with ten places and remaining 3, slots 7, 8 and 9
        // show X's.
        if (i >= convoy::XsToPlace - remaining) {
            drawConvoyX(p, QRectF(c.x() - 10.5, c.y() - 10.5, 21, 21));
        } else {
            p.setPen(QPen(QColor(255, 255, 255, 70), 1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 2.2, 2.2);
        }
    }
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.drawLine(QPointF(6, 212.5), QPointF(size.width() - 6, 212.5));
    const QString n = QString::number(remaining);
    // The count starts at 17 pixels bold and shrinks in steps of 0.25 until it fits within the
    // inside width less one pixel.
    QFont f = font(Face::Serif, 17, true);
    while (textWidth(f, n) > inside.width() - 1)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    drawTextCentred(p, size.width() / 2.0, 236, n, f, gold::body);
    return img;
}

void drawConvoyBoardFigure(QPainter& p, const QRectF& box)
{
    // Fits six cells and a little margin in the smaller side: a 104-high box gives floor((104 - 6)
    // / 6) = 16.
    const qreal cell = std::floor((std::min(box.width(), box.height()) - 6) / convoy::kSide);
    const QRectF grid = drawSmallGrid(p, box, cell, 77);
    // Only the two opposite corner cells, (0, 0) and (5, 5), get an X.
    drawConvoyX(p, smallCell(grid, cell, 0, 0));
    drawConvoyX(p, smallCell(grid, cell, 5, 5));
}

void drawConvoySlantsFigure(QPainter& p, const QRectF& box)
{
    // Two boards: one row down and two across, then two rows down and one across.
    struct Example {
        int cells[3][2];
    };
    // Each example gives three (row, column) cells, one step apart along one slant.
    const Example examples[2] = {{{{1, 0}, {2, 2}, {3, 4}}}, {{{0, 3}, {2, 2}, {4, 1}}}};
    const qreal half = box.width() / 2;
    // Each board gets half the width less 12 as spacing, and both boards use the same cell size.
    const qreal cell = std::floor((std::min(half - 12, box.height()) - 6) / convoy::kSide);
    for (int e = 0; e < 2; ++e) {
        const QRectF part(box.left() + e * half, box.top(), half, box.height());
        const QRectF grid = drawSmallGrid(p, part, cell, 11 + 17 * e);
        const auto& xs = examples[e].cells;
        for (const auto& rc : xs)
            drawConvoyX(p, smallCell(grid, cell, rc[0], rc[1]));
        // The line through their centres, carried on to the grid's edges.
        const QPointF a = smallCell(grid, cell, xs[0][0], xs[0][1]).center();
        const QPointF b = smallCell(grid, cell, xs[2][0], xs[2][1]).center();
        // d is half the span from the first to the third centre; the line is extended 1.6 * d past
        // each end and the clip cuts it at the grid edges.
        const QPointF d = (b - a) / 2;
        p.save();
        p.setClipRect(grid);
        QPen line(ink::red, 1.6, Qt::DashLine, Qt::RoundCap);
        line.setDashPattern({3.0, 2.0});
        p.setPen(line);
        p.drawLine(a - d * 1.6, b + d * 1.6);
        p.restore();
    }
}

PuzzleArt convoyArt()
{
    PuzzleArt art;
    // The board ignores the window's words; it is drawn the same every time.
    art.board = [](QPainter& p, const WindowWords&) { drawConvoyBoard(p); };
    art.pictures.push_back({QStringLiteral("x_mark"), {convoy::kCellSize, convoy::kCellSize}, wordless(convoyX)});
    // Both figures are registered with 104 as their figure size and ignore the figure words.
    art.figures = {{QStringLiteral("convoy-board"), 104, [](QPainter& p, const QRectF& r, const FigureWords&) { drawConvoyBoardFigure(p, r); }},
                   {QStringLiteral("convoy-slants"), 104, [](QPainter& p, const QRectF& r, const FigureWords&) { drawConvoySlantsFigure(p, r); }}};
    // Score strips: X's still to place.
    for (int k = 0; k <= 10; ++k)
        art.files.push_back({QStringLiteral("X/%1").arg(k), {convoy::kScoreStrip.width, convoy::kScoreStrip.height},
                             [k](qreal scale) { return convoyScoreStrip(k, scale); }});
    return art;
}

} // namespace artgen
