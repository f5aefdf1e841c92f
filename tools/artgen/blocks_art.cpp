/*
 * Draws the blocks puzzle's art: the cross-shaped tray on the window face, the holder pictures of
 * single lettered blocks, and the small crosses of the instruction pages, and gathers them into a
 * PuzzleArt. Every position comes from the blocks rules (PlacePlaces, kPlaceSize, placeColumn,
 * placeRow), so the tray's wells lie exactly under the place controls. drawTile and drawWell are
 * shared: the holder pictures use drawTile at full size, and the figures use both at a cell size
 * fitted to their box. blocksArt registers the board, one picture per index from 0 up to kPictures
 * - 1, and four named figures.
 */
#include "blocks_art.h"

#include "common.h"
#include "puzzle_art.h"

#include "puzzles/blocks/blocks_rules.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <utility>

namespace artgen {

namespace {

// The three oranges shade only a picked tile's frame, light at the top left and dark at the bottom
// right; kWell is the fill of an empty well.
const QColor kOrange(0xEE, 0x84, 0x16);
const QColor kOrangeDark(0xB4, 0x58, 0x06);
const QColor kOrangeLight(0xFA, 0xBE, 0x6A);
const QColor kWell(0xE4, 0xD7, 0xBA);

// Places count from 1, so place 1 reads entry 0 of PlacePlaces; p must lie in 1..kPlaces.
QRectF placeRect(int p)
{
    const auto& at = blocks::PlacePlaces[static_cast<std::size_t>(p - 1)];
    return QRectF(at[0], at[1], blocks::kPlaceSize, blocks::kPlaceSize);
}

// Letter 1 gives "A" and letter 8 gives "H".
QString letterName(int letter)
{
    return QString(QChar('A' + letter - 1));
}

// The cross's outline grown by `grow` on every side, with its inner corners rounded off.
QPainterPath crossShape(qreal grow, qreal radius)
{
    QPainterPath shape;
    for (int p = 1; p <= blocks::kPlaces; ++p) {
        QPainterPath square;
        square.addRoundedRect(placeRect(p).adjusted(-grow, -grow, grow, grow), radius, radius);
        shape = shape.united(square);
    }
    // simplified() merges what is left of the overlapping squares into one outline, so stroking
    // the shape draws no seams between neighbouring places.
    return shape.simplified();
}

// One block in `r`: a light tile, a dark letter and a thin dark frame, or an orange one
// while picked. Used at full size for the holder pictures and small on the pages.
void drawTile(QPainter& p, const QRectF& r, int letter, bool picked)
{
    // Every size in the tile scales from its width; a 42-wide figure tile gets s = 0.5, so radius
    // 3 and a 1 px bevel pen.
    const qreal s = r.width() / 84.0; // 1 at the holder pictures' size
    const qreal radius = 6 * s;
    p.save();
    p.setPen(Qt::NoPen);
    // A contact shadow down and to the right, kept close to the tile.
    p.setBrush(QColor(50, 35, 15, 55));
    // Two layers, the second offset further and fainter, so the shadow fades out away from the
    // tile.
    p.drawRoundedRect(r.translated(1.2 * s, 2 * s), radius, radius);
    p.setBrush(QColor(50, 35, 15, 30));
    p.drawRoundedRect(r.translated(2 * s, 3.2 * s), radius, radius);

    QLinearGradient face(r.topLeft(), r.bottomRight());
    face.setColorAt(0.0, QColor(0xFF, 0xFC, 0xF3));
    face.setColorAt(0.55, ink::parchmentLight);
    face.setColorAt(1.0, QColor(0xEC, 0xE1, 0xC8));
    p.setBrush(face);
    p.drawRoundedRect(r, radius, radius);

    // A bevel: lit along the top and left, shaded along the bottom and right.
    const QRectF bevel = r.adjusted(3.5 * s, 3.5 * s, -3.5 * s, -3.5 * s);
    p.setBrush(Qt::NoBrush);
    QLinearGradient edge(r.topLeft(), r.bottomRight());
    edge.setColorAt(0.0, QColor(255, 255, 255, 200));
    edge.setColorAt(0.5, QColor(255, 255, 255, 0));
    // Two stops at 0.5 switch hard from clear white to clear brown, so the lit and shaded halves
    // never blend into grey in the middle.
    edge.setColorAt(0.5, QColor(120, 95, 55, 0));
    edge.setColorAt(1.0, QColor(120, 95, 55, 90));
    p.setPen(QPen(QBrush(edge), 2 * s));
    p.drawRoundedRect(bevel, radius * 0.6, radius * 0.6);

    if (letter > 0) {
        QPainterPath glyph;
        // The glyph path is built at the origin and then centred by its bounding box, so the
        // letter sits in the middle whatever the font's metrics.
        glyph.addText(0, 0, font(Face::Serif, 54 * s, true), letterName(letter));
        const QPointF at = r.center() - glyph.boundingRect().center();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        // A pale copy shifted down and right sits under the dark letter as a cut-in highlight.
        p.drawPath(glyph.translated(at + QPointF(0.8 * s, 1 * s)));
        p.setBrush(ink::slateDark);
        p.drawPath(glyph.translated(at));
    }

    p.setBrush(Qt::NoBrush);
    if (picked) {
        // The band never drops below 2 px, so the orange still shows on small figure tiles; at s =
        // 0.25 it would be 1.375 and becomes 2.
        const qreal band = std::max(2.0, 5.5 * s);
        QLinearGradient orange(r.topLeft(), r.bottomRight());
        orange.setColorAt(0.0, kOrangeLight);
        orange.setColorAt(0.4, kOrange);
        orange.setColorAt(1.0, kOrangeDark);
        p.setPen(QPen(QBrush(orange), band));
        // Inset by half the band so the whole pen width falls inside r, with the radius reduced by
        // the same amount to stay concentric with the tile's edge.
        p.drawRoundedRect(r.adjusted(band / 2, band / 2, -band / 2, -band / 2), radius - band / 2, radius - band / 2);
        p.setPen(QPen(kOrangeDark, std::max(0.8, 1.0 * s)));
        p.drawRoundedRect(r.adjusted(0.5 * s, 0.5 * s, -0.5 * s, -0.5 * s), radius, radius);
    } else {
        p.setPen(QPen(ink::slateDark, std::max(0.8, 1.2 * s)));
        p.drawRoundedRect(r.adjusted(0.6 * s, 0.6 * s, -0.6 * s, -0.6 * s), radius, radius);
    }
    p.restore();
}

// An empty place: a recessed square whose outline runs along the place's edge pixels.
void drawWell(QPainter& p, const QRectF& square, qreal line)
{
    p.save();
    QLinearGradient g(square.topLeft(), square.bottomRight());
    g.setColorAt(0.0, kWell.darker(104));
    g.setColorAt(1.0, kWell.lighter(103));
    p.fillRect(square, g);
    // Shade along the top and left inside edge: the well is sunk into the tray.
    p.setPen(Qt::NoPen);
    // The shade band is 6% of the side; for a 91-wide well that is about 5.5 px.
    const qreal sh = square.width() * 0.06;
    p.setBrush(QColor(90, 65, 30, 45));
    QPolygonF shade;
    // The polygon is an L along the top and left edges, with a mitred inner corner where the two
    // arms meet.
    shade << square.topLeft() << square.topRight() << square.topRight() + QPointF(-sh, sh)
          << square.topLeft() + QPointF(sh, sh) << square.bottomLeft() + QPointF(sh, -sh) << square.bottomLeft();
    p.drawPolygon(shade);
    p.restore();
    // A fresh save after the restore resets pen and brush, and the outline is drawn last so it
    // sits over the fill and the shade.
    p.save();
    p.setBrush(Qt::NoBrush);
    // Square caps and mitre joins keep the corners sharp, so the outlines of neighbouring wells
    // meet in straight lines.
    p.setPen(QPen(ink::slate, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Given a square already inset by half a pixel, the 1 px line covers just the edge pixels: a
    // place at x 0 and 92 wide puts lines at 0.5 and 91.5, covering columns 0 and 91.
    p.drawRect(square);
    p.restore();
}

} // namespace

void drawBlocksBoard(QPainter& p)
{
    p.save();
    const QPainterPath tray = crossShape(13, 10);
    const QPainterPath rim = crossShape(7.5, 5);

    // Shadow, then the tray with a bronze edge like the other boards.
    p.setPen(Qt::NoPen);
    // Six copies grown by 6 down to 1 px, each at alpha 10 and shifted down-right; where they
    // overlap near the tray they add up, giving a soft-edged shadow.
    for (int i = 6; i >= 1; --i) {
        QPainterPath grown = crossShape(13 + i, 10 + i);
        p.setBrush(QColor(40, 30, 20, 10));
        p.drawPath(grown.translated(1.5, 3));
    }
    const QRectF bounds = tray.boundingRect();
    // The gradient's centre sits up and to the left of the tray, as if lit from there.
    QRadialGradient plate(bounds.center() + QPointF(-50, -90), bounds.height() * 0.8);
    plate.setColorAt(0.0, QColor(0xFB, 0xF6, 0xEA));
    plate.setColorAt(0.7, QColor(0xF0, 0xE6, 0xCF));
    plate.setColorAt(1.0, QColor(0xE2, 0xD4, 0xB5));
    p.setBrush(plate);
    p.setPen(QPen(ink::bronzeDark, 1.2));
    p.drawPath(tray);
    QLinearGradient band(0, bounds.top(), 0, bounds.bottom());
    band.setColorAt(0.0, ink::bronzeLight);
    band.setColorAt(1.0, ink::bronze);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(band), 3.2));
    // The bronze band at 10 px lies between the tray's edge at 13 and the rim line at 7.5.
    p.drawPath(crossShape(10, 8));
    p.setPen(QPen(ink::bronzeDark, 0.8));
    p.drawPath(rim);

    // The wells: each outline on the first and last pixel rows and columns of its place,
    // so neighbours share one line.
    for (int k = 1; k <= blocks::kPlaces; ++k)
        drawWell(p, placeRect(k).adjusted(0.5, 0.5, -0.5, -0.5), 1);
    p.restore();
}

QImage blockTile(int index, qreal scale)
{
    QImage img = makeCanvas(QSize(blocks::kPlaceSize, blocks::kPlaceSize), scale);
    // Index 0, and any index at or above kPictures, returns the canvas exactly as makeCanvas left
    // it.
    if (index <= 0 || index >= blocks::kPictures)
        return img;
    QPainter p;
    beginPainter(p, img);
    // Indices above Highlighted are the picked forms and map back to their letter by subtracting
    // Highlighted; if Highlighted were 8, index 11 would draw C picked.
    const bool picked = index > blocks::Highlighted;
    // A margin of four pixels keeps the well's outline in sight around every block.
    drawTile(p, QRectF(4, 4, 84, 84), picked ? index - blocks::Highlighted : index, picked);
    return img;
}

void drawBlocksFigure(QPainter& p, const QRectF& box, BlocksFigure kind)
{
    p.save();
    const auto draw = [&p, kind](const QRectF& area, const blocks::Arrangement& letters, int picked) {
        // The cross is three cells wide and four tall, so cell is the smaller of width / 3 and
        // height / 4, floored; a 120 x 112 box gives min(40, 28) = 28.
        const qreal cell = std::floor(std::min(area.width() / 3.0, area.height() / 4.0));
        // Centring the 3 x 4 grid and rounding to a whole pixel plus 0.5 puts the 1 px well
        // outlines on pixel centres.
        const QPointF origin(std::round(area.center().x() - 1.5 * cell) + 0.5,
                             std::round(area.center().y() - 2 * cell) + 0.5);
        // Tiles are inset 6% of a cell from their well, but never less than 1.5 px.
        const qreal gap = std::max(1.5, cell * 0.06);
        for (int k = 1; k <= blocks::kPlaces; ++k) {
            const QRectF square(origin.x() + blocks::placeColumn(k) * cell, origin.y() + blocks::placeRow(k) * cell,
                                cell, cell);
            drawWell(p, square, 1);
            const int letter = letters[static_cast<std::size_t>(k - 1)];
            // In the Touch figure only place 3 reaches the tile drawing; every other place is
            // tinted or left bare and skipped.
            if (kind == BlocksFigure::Touch && k != 3) {
                // Tint what touches the marked square; the one square it misses stays bare.
                if (blocks::touches(3, k))
                    p.fillRect(square.adjusted(1, 1, -1, -1), QColor(0x8C, 0x1C, 0x1C, 60));
                continue;
            }
            if (letter > 0)
                drawTile(p, square.adjusted(gap, gap, -gap, -gap), letter, k == picked);
            else {
                QPainterPath q;
                q.addText(0, 0, font(Face::Serif, cell * 0.5, false, true), QStringLiteral("?"));
                p.setPen(Qt::NoPen);
                p.setBrush(ink::frame);
                p.drawPath(q.translated(square.center() - q.boundingRect().center()));
            }
        }
    };

    switch (kind) {
    case BlocksFigure::Start:
        // Picked 0 frames no tile, since places count from 1.
        draw(box, blocks::StartOrder, 0);
        break;
    case BlocksFigure::Touch:
        // The 3 at index 2 puts C on place 3, the square that the tint loop measures every other
        // place against.
        draw(box, blocks::Arrangement{0, 0, 3, 0, 0, 0, 0, 0}, 0);
        break;
    case BlocksFigure::Clue: {
        // Value-initialised to zeros, so every place but the first two shows a question mark.
        blocks::Arrangement clue{};
        clue[0] = blocks::GoalOrder[0];
        clue[1] = blocks::GoalOrder[1];
        draw(box, clue, 0);
        break;
    }
    case BlocksFigure::Swap: {
        // Before, with A picked, and after a click on H.
        const qreal half = box.width() / 2 - 18;
        const QRectF left(box.left(), box.top(), half, box.height());
        const QRectF right(box.right() - half, box.top(), half, box.height());
        blocks::Arrangement letters = blocks::StartOrder;
        draw(left, letters, 1);
        // Indices 0 and 7 are places 1 and 8, so A and H change places in the right-hand cross.
        std::swap(letters[0], letters[7]);
        draw(right, letters, 0);
        const qreal y = box.center().y();
        // The arrow is inset 6 px from each cross; the shaft stops 4 px short of the tip so its
        // round cap stays under the head.
        const qreal x0 = left.right() + 6, x1 = right.left() - 6;
        p.setPen(QPen(ink::bronzeDark, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x0, y), QPointF(x1 - 4, y));
        QPolygonF head;
        head << QPointF(x1, y) << QPointF(x1 - 8, y - 5) << QPointF(x1 - 8, y + 5);
        p.setPen(Qt::NoPen);
        p.setBrush(ink::bronzeDark);
        p.drawPolygon(head);
        break;
    }
    }
    p.restore();
}

PuzzleArt blocksArt()
{
    PuzzleArt art;
    art.board = [](QPainter& p, const WindowWords&) { drawBlocksBoard(p); };
    // Pictures are named block_0 up to block_(kPictures - 1), each drawn by blockTile with its own
    // index captured by value.
    for (int k = 0; k < blocks::kPictures; ++k)
        art.pictures.push_back({QStringLiteral("block_%1").arg(k), {blocks::kPlaceSize, blocks::kPlaceSize},
                                wordless([k](qreal scale) { return blockTile(k, scale); })});
    // The factory captures the kind by value and ignores the figure words, since the blocks
    // figures have no text.
    const auto figure = [](BlocksFigure kind) {
        return [kind](QPainter& p, const QRectF& r, const FigureWords&) { drawBlocksFigure(p, r, kind); };
    };
    art.figures = {{QStringLiteral("blocks-start"), 112, figure(BlocksFigure::Start)},
                   {QStringLiteral("blocks-touch"), 100, figure(BlocksFigure::Touch)},
                   {QStringLiteral("blocks-swap"), 96, figure(BlocksFigure::Swap)},
                   {QStringLiteral("blocks-clue"), 100, figure(BlocksFigure::Clue)}};
    return art;
}

} // namespace artgen
