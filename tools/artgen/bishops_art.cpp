/*
 * Paints the bishops puzzle's art: the framed board with its square shades and a move-count plate,
 * a bishop picture for each colour, shade and selection, a refusal X, and three small page
 * figures. Squares all go through drawSquareGround and pieces through drawBishop, so the board,
 * the pictures and the figures share the same pixels for the same shade and piece. bishopsArt
 * gathers them into a PuzzleArt: the board painter, eight named bishop pictures plus bishop_x, and
 * three named figures. Page figures build their boards with drawMiniBoard, which returns a
 * MiniBoard so that marks can be placed on given squares.
 */
#include "bishops_art.h"

#include "common.h"
#include "puzzle_art.h"

#include "puzzles/bishops/bishops_layout.h"
#include "puzzles/bishops/bishops_rules.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

namespace artgen {

namespace {

const QColor kLightSquare{0xF8, 0xF1, 0xDF};
const QColor kHatchedGround{0xEC, 0xDF, 0xC4};
const QColor kHatch{0xB3, 0x93, 0x64};
// The same orange frames the selected bishop picture and the selected square in the move figure.
const QColor kSelectedFrame{0xF2, 0x8C, 0x1C};

using Pieces = std::array<std::int16_t, bishops::kSquares + 1>;

// Square n and square n+16 swap contents for each column n. The array is value-initialised, so
// every other entry, including the unused index 0, stays 0.
Pieces goalPieces()
{
    Pieces goal{};
    for (int n = 1; n <= bishops::kColumns; ++n) {
        goal[static_cast<std::size_t>(n)] = bishops::StartPieces[static_cast<std::size_t>(n + 16)];
        goal[static_cast<std::size_t>(n + 16)] = bishops::StartPieces[static_cast<std::size_t>(n)];
    }
    return goal;
}

// The shade of one square. It is drawn once as a tile and copied, so that every square
// of a shade, on the board and in the bishop pictures, has exactly the same pixels.
void drawSquareGround(QPainter& p, const QRectF& sq, bool light)
{
    // The tile is made at the painter's device pixel ratio so that it stays sharp at ratio 2. Its
    // size is rounded, so a fractional square gets a tile of whole pixels.
    const qreal scale = p.device()->devicePixelRatioF();
    const qreal w = sq.width(), h = sq.height();
    QImage tile = makeCanvas(QSize(qRound(w), qRound(h)), scale);
    QPainter t;
    beginPainter(t, tile);
    if (light) {
        t.fillRect(QRectF(0, 0, w, h), kLightSquare);
    } else {
        t.fillRect(QRectF(0, 0, w, h), kHatchedGround);
        // Engraved hatching, rising to the right; scaled with the square for page figures.
        const qreal step = std::max(2.6, w / 13.0);
        t.setPen(QPen(kHatch, std::max(0.55, w / 75.0)));
        // Each line runs from (x, h) to (x + h, 0), a 45° rise. Starting at -h lets the lines that
        // begin left of the tile still cover its lower-left corner; the tile clips the rest.
        for (qreal x = -h + step / 2; x < w; x += step)
            t.drawLine(QPointF(x, h), QPointF(x + h, 0));
    }
    t.end();
    // The tile is drawn unscaled at the square's top-left.
    p.drawImage(sq.topLeft(), tile);
}

// A bishop standing in `sq`: plinth, stem, collar, mitre with its slit and the ball on top.
void drawBishop(QPainter& p, const QRectF& sq, bool black)
{
    p.save();
    p.translate(sq.topLeft());
    p.scale(sq.width(), sq.height());
    // The painter is scaled to the square, so 1/width units equals one device-independent pixel
    // across.
    const qreal hair = 1.0 / sq.width();  // one pixel in these units
    // Lines thin out on the small page figures, where a full outline would darken a
    // white bishop.
    const qreal line = std::clamp(sq.width() / 60.0, 0.55, 1.3);

    // Soft contact shadow on the square.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 25, 10, black ? 60 : 45));
    p.drawEllipse(QPointF(0.515, 0.875), 0.29, 0.045);

    // All parts are in unit-square coordinates, 0..1 on each axis, so the piece scales with sq.
    QPainterPath mitre;
    mitre.moveTo(0.385, 0.585);
    mitre.cubicTo(0.255, 0.47, 0.345, 0.315, 0.5, 0.215);
    mitre.cubicTo(0.655, 0.315, 0.745, 0.47, 0.615, 0.585);
    mitre.closeSubpath();
    QPainterPath ball;
    ball.addEllipse(QPointF(0.5, 0.172), 0.046, 0.046);
    QPainterPath collar;
    collar.addRoundedRect(QRectF(0.335, 0.578, 0.33, 0.062), 0.03, 0.03);
    QPainterPath stem;
    stem.moveTo(0.405, 0.64);
    stem.cubicTo(0.40, 0.70, 0.36, 0.74, 0.325, 0.765);
    stem.lineTo(0.675, 0.765);
    stem.cubicTo(0.64, 0.74, 0.60, 0.70, 0.595, 0.64);
    stem.closeSubpath();
    QPainterPath plinth;
    plinth.addRoundedRect(QRectF(0.30, 0.755, 0.40, 0.05), 0.02, 0.02);
    plinth.addRoundedRect(QRectF(0.235, 0.795, 0.53, 0.075), 0.035, 0.035);

    const QColor edge = black ? QColor(0x0E, 0x0C, 0x0A) : QColor(0x3A, 0x32, 0x2A);
    // The gradient runs horizontally in the same units, light on the left and dark on the right,
    // matching the glint on the left.
    QLinearGradient body(0.3, 0, 0.72, 0);
    if (black) {
        body.setColorAt(0.0, QColor(0x6A, 0x63, 0x5B));
        body.setColorAt(0.35, QColor(0x38, 0x34, 0x30));
        body.setColorAt(1.0, QColor(0x12, 0x10, 0x0E));
    } else {
        body.setColorAt(0.0, QColor(0xFF, 0xFE, 0xF9));
        body.setColorAt(0.45, QColor(0xF6, 0xF0, 0xE2));
        body.setColorAt(1.0, QColor(0xC9, 0xBE, 0xA9));
    }
    // Multiplying by hair turns the pixel width line into unit-square units.
    QPen outline(edge, line * hair);
    outline.setJoinStyle(Qt::RoundJoin);
    p.setPen(outline);
    p.setBrush(body);
    // Back to front, so each part's outline sits on the one behind it.
    for (const QPainterPath* part : {&plinth, &stem, &mitre, &ball, &collar})
        p.drawPath(*part);

    // The slit across the mitre, and a glint on its lit side.
    p.setPen(QPen(black ? QColor(0xE6, 0xDE, 0xCE) : edge, 1.7 * line * hair, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0.585, 0.325), QPointF(0.475, 0.455));
    QPainterPath glint;
    glint.moveTo(0.37, 0.52);
    glint.cubicTo(0.33, 0.44, 0.38, 0.35, 0.46, 0.28);
    p.setBrush(Qt::NoBrush);
    // The glint is faint on the black bishop and strong on the white one.
    p.setPen(QPen(black ? QColor(255, 255, 255, 70) : QColor(255, 255, 255, 200), 1.2 * line * hair, Qt::SolidLine,
                  Qt::RoundCap));
    p.drawPath(glint);
    p.restore();
}

// A small board for the pages: the squares with their shades, the pieces, a hairline
// round it. Returns the rectangle of square n through `squareRect`.
struct MiniBoard {
    // The top-left corner of square 1's row and column grid, in the painter's coordinates.
    QPointF origin;
    qreal cell;
    // Placement goes through columnOf and rowOf, so any square number the layout knows maps to one
    // cell.
    QRectF square(int n) const
    {
        return QRectF(origin.x() + bishops::columnOf(n) * cell, origin.y() + bishops::rowOf(n) * cell, cell, cell);
    }
    QRectF outline() const { return QRectF(origin, QSizeF(bishops::kColumns * cell, bishops::kRows * cell)); }
};

MiniBoard drawMiniBoard(QPainter& p, QPointF topLeft, qreal cell, const Pieces& pieces)
{
    // The origin is rounded so that, with a whole-number cell as the figures compute it, every
    // tile lands on whole pixels.
    const MiniBoard board{QPointF(std::round(topLeft.x()), std::round(topLeft.y())), cell};
    p.save();
    drawSoftShadow(p, board.outline(), 1, 3, 45, QPointF(1, 1.5));
    for (int n = 1; n <= bishops::kSquares; ++n) {
        drawSquareGround(p, board.square(n), bishops::isLightSquare(n));
        const std::int16_t piece = pieces[static_cast<std::size_t>(n)];
        // Empty squares get only their shade.
        if (piece != bishops::kNoBishop)
            drawBishop(p, board.square(n), bishops::isBlack(piece));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink::slate, 1.2));
    // Growing the rectangle by half the 1.2 pen keeps the hairline just outside the squares.
    p.drawRect(board.outline().adjusted(-0.6, -0.6, 0.6, 0.6));
    p.restore();
    return board;
}

void drawCaption(QPainter& p, qreal cx, qreal baseline, const QString& text)
{
    drawTextCentred(p, cx, baseline, text, font(Face::Serif, 10.5, false, true), ink::muted);
}

void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& c, qreal width, bool dashed)
{
    p.save();
    const QLineF line(from, to);
    const qreal head = width * 3.4;
    // The shaft stops one head length short of the tip so its round cap stays hidden under the
    // head.
    QLineF shaft(from, line.pointAt(1.0 - head / line.length()));
    QPen pen(c, width, dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap);
    if (dashed)
        pen.setDashPattern({2.2, 1.8});
    p.setPen(pen);
    p.drawLine(shaft);
    const qreal a = std::atan2(to.y() - from.y(), to.x() - from.x());
    QPainterPath tip;
    tip.moveTo(to);
    // The head is a triangle whose two sides leave the tip at ±0.45 radians from the shaft's
    // direction. Its length is 3.4 × width, so a width of 2.2 gives a head of about 7.5.
    tip.lineTo(to - QPointF(std::cos(a - 0.45), std::sin(a - 0.45)) * head);
    tip.lineTo(to - QPointF(std::cos(a + 0.45), std::sin(a + 0.45)) * head);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(tip);
    p.restore();
}

// The refusal X centred in `sq`: black with a white outline.
void drawRefusalX(QPainter& p, const QRectF& sq)
{
    p.save();
    const QPointF c = sq.center();
    // Arms reach 0.3 and the stroke is 0.11 of the shorter side. For a 60-wide square, that is a =
    // 18 and thick = 6.6, with a white stroke of 6.6 + 3.63 = 10.23 drawn first and the black one
    // over it.
    const qreal a = std::min(sq.width(), sq.height()) * 0.3;
    const qreal thick = std::min(sq.width(), sq.height()) * 0.11;
    QPainterPath cross;
    cross.moveTo(c + QPointF(-a, -a));
    cross.lineTo(c + QPointF(a, a));
    cross.moveTo(c + QPointF(a, -a));
    cross.lineTo(c + QPointF(-a, a));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, thick + std::max(2.0, thick * 0.55), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cross);
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), thick, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cross);
    p.restore();
}

} // namespace

void drawBishopsBoard(QPainter& p, const WindowWords& words)
{
    // The board rectangle comes from the layout; the frame band reaches 9 pixels beyond it on
    // every side.
    const QRectF board(bishops::kBoard.left, bishops::kBoard.top, bishops::kBoard.width, bishops::kBoard.height);
    const qreal band = 9;
    const QRectF outer = board.adjusted(-band, -band, band, band);
    p.save();

    // The frame: a slate band between a dark edge and bronze hairlines, on a soft shadow.
    drawSoftShadow(p, outer, 4, 6, 60, QPointF(1.5, 2.5));
    // The gradient runs vertically, light at the top and dark at the bottom.
    QLinearGradient slate(0, outer.top(), 0, outer.bottom());
    slate.setColorAt(0.0, ink::slateLight.darker(115));
    slate.setColorAt(0.5, ink::slate);
    slate.setColorAt(1.0, ink::slateDark);
    p.setPen(QPen(ink::slateDark, 1));
    p.setBrush(slate);
    p.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink::bronzeLight, 0.9));
    // A bronze hairline is inset 3.5 pixels inside the slate band.
    p.drawRoundedRect(outer.adjusted(3.5, 3.5, -3.5, -3.5), 2.5, 2.5);
    p.setPen(QPen(ink::slateDark, 1));
    // A dark line sits half a pixel outside the board, framing the squares.
    p.drawRect(board.adjusted(-0.5, -0.5, 0.5, 0.5));

    // The squares last: nothing else may touch their pixels.
    for (int n = 1; n <= bishops::kSquares; ++n) {
        const QRectF sq(bishops::squareLeft(n), bishops::squareTop(n), bishops::kSquareWidth, bishops::kSquareHeight);
        drawSquareGround(p, sq, bishops::isLightSquare(n));
    }

    // A small plate behind the move count, its caption above the number.
    const qreal cx = bishops::kMoveCount.left + bishops::kMoveCount.width / 2.0;
    // The plate is 68 by 66, centred on the move count horizontally, with its top 34 above the
    // count's top.
    const QRectF plate(cx - 34, bishops::kMoveCount.top - 34, 68, 66);
    drawSoftShadow(p, plate, 5, 4, 45, QPointF(1, 1.5));
    QLinearGradient ground(0, plate.top(), 0, plate.bottom());
    ground.setColorAt(0.0, ink::parchmentLight);
    ground.setColorAt(1.0, ink::parchment);
    p.setBrush(ground);
    p.setPen(QPen(ink::frame, 1));
    p.drawRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink::bronze, 0.8));
    p.drawRoundedRect(plate.adjusted(3.5, 3.5, -3.5, -3.5), 3, 3);
    QFont caption = font(Face::Sans, 9.5, true);
    // Within the ornament's rule under it: a longer word in another language gives up
    // letter spacing first, then takes the condensed face, then a little of its size.
    const QString moves = QStringLiteral("MOVES");
    // Room is 68 - 18 = 50, the same span as the ornament rule drawn from left + 9 to right - 9.
    const qreal room = plate.width() - 18;
    qreal spacing = 1.6;
    caption.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    // Spacing drops by 0.2 at a time from 1.6 while the word is too wide and spacing is still
    // above 0.4.
    while (textWidth(caption, words(moves)) > room && spacing > 0.4) {
        spacing -= 0.2;
        caption.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    if (textWidth(caption, words(moves)) > room) {
        // The condensed face keeps the reduced spacing.
        caption = font(Face::SansCondensed, 9.5, true);
        caption.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    // The size drops by 0.25 point steps from 9.5 while too wide, and never below 8.5.
    while (textWidth(caption, words(moves)) > room && caption.pointSizeF() > 8.5)
        caption.setPointSizeF(caption.pointSizeF() - 0.25);
    // The final width and the room are passed to words.fits, even if the word is still too wide.
    words.fits(moves, textWidth(caption, words(moves)), room);
    drawTextCentred(p, cx + 0.8, bishops::kMoveCount.top - 12, words(moves), caption, ink::bronzeDark);
    drawOrnamentRule(p, plate.left() + 9, plate.right() - 9, bishops::kMoveCount.top - 5.5, ink::bronze);
    p.restore();
}

QImage bishopPicture(bool black, bool lightSquare, bool framed, qreal scale)
{
    const QSize size(bishops::kSquareWidth, bishops::kSquareHeight);
    QImage img = makeCanvas(size, scale);
    QPainter p;
    beginPainter(p, img);
    const QRectF sq(0, 0, size.width(), size.height());
    drawSquareGround(p, sq, lightSquare);
    // The bishop stands in a square box at the foot of the slightly taller square.
    drawBishop(p, QRectF(0, 0.5, size.width(), size.width()), black);
    // The 4-pixel orange band at inset 3 covers 1 to 5 pixels in from the edge, and the two dark
    // lines at 0.5 and 5.5 border it on both sides.
    if (framed) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x8A, 0x45, 0x05), 1));
        p.drawRect(sq.adjusted(5.5, 5.5, -5.5, -5.5));
        p.setPen(QPen(kSelectedFrame, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(sq.adjusted(3, 3, -3, -3));
        p.setPen(QPen(QColor(0x8A, 0x45, 0x05), 1));
        p.drawRect(sq.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    return img;
}

QImage bishopRefusalX(qreal scale)
{
    const QSize size(bishops::kSquareWidth, bishops::kSquareHeight);
    QImage img = makeCanvas(size, scale);
    QPainter p;
    beginPainter(p, img);
    // Only the X is painted here, with no square ground under it.
    drawRefusalX(p, QRectF(0, 0, size.width(), size.height()));
    return img;
}

void drawBishopsExchangeFigure(QPainter& p, const QRectF& box, const FigureWords& words)
{
    const qreal captionSpace = 16, gap = 40;
    // Two boards 4 cells wide plus the gap must fit the width, and 5 rows plus the caption space
    // the height. Flooring keeps cells whole, for example a 400 by 122 box gives min(45, 21.2),
    // which is 21.
    const qreal cell = std::floor(std::min((box.width() - gap) / 8.0, (box.height() - captionSpace) / 5.0));
    const qreal boardW = 4 * cell;
    // The start board's right edge lies gap/2 left of the box centre, so the pair is centred.
    const qreal left = box.center().x() - boardW - gap / 2;
    const qreal top = box.top() + 1;
    const MiniBoard start = drawMiniBoard(p, QPointF(left, top), cell, bishops::StartPieces);
    const MiniBoard goal = drawMiniBoard(p, QPointF(left + boardW + gap, top), cell, goalPieces());
    const qreal midY = start.outline().center().y();
    // The arrow runs at mid-board height and stops 8 pixels short of each board.
    drawArrow(p, QPointF(start.outline().right() + 8, midY), QPointF(goal.outline().left() - 8, midY), ink::bronze,
              2.2, false);
    const qreal baseline = start.outline().bottom() + 13;
    drawCaption(p, start.outline().center().x(), baseline, words(QStringLiteral("start")));
    drawCaption(p, goal.outline().center().x(), baseline, words(QStringLiteral("goal")));
}

void drawBishopsMoveFigure(QPainter& p, const QRectF& box)
{
    // The selected white bishop on 10 can reach 5, 7, 4 and 13; its own side's bishop on
    // 15 bars the way to 20.
    Pieces pieces{};
    pieces[10] = bishops::kWhiteOnHatched;
    pieces[15] = bishops::kWhiteOnHatched;
    // The cell fits one board of 4 columns and 5 rows, floored to whole pixels and centred
    // horizontally.
    const qreal cell = std::floor(std::min(box.width() / 4.0, box.height() / 5.0));
    const MiniBoard board = drawMiniBoard(p, QPointF(box.center().x() - 2 * cell, box.top() + 1), cell, pieces);
    p.save();
    // Framed as the game frames a selected bishop.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kSelectedFrame, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The 2-pixel frame sits 1.5 pixels inside square 10.
    p.drawRect(board.square(10).adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(ink::bronzeDark, 0.8));
    p.setBrush(ink::bronze);
    // The dots mark a fixed list of squares, not one worked out from the rules, so a change to the
    // layout means changing this list.
    for (const int n : {5, 7, 4, 13})
        p.drawEllipse(board.square(n).center(), cell * 0.14, cell * 0.14);
    // The barred square: a faint ring only.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink::frame, 1));
    p.drawEllipse(board.square(20).center(), cell * 0.14, cell * 0.14);
    p.restore();
}

void drawBishopsFireFigure(QPainter& p, const QRectF& box)
{
    // The start position: white on 17 may not go to 11, which black on 1 sees along 6.
    const qreal cell = std::floor(std::min(box.width() / 4.0, box.height() / 5.0));
    const MiniBoard board =
        drawMiniBoard(p, QPointF(box.center().x() - 2 * cell, box.top() + 1), cell, bishops::StartPieces);
    p.save();
    // The line of sight is a red dotted custom dash.
    QPen sight(QColor(0xB0, 0x24, 0x24, 220), 1.6, Qt::CustomDashLine, Qt::RoundCap);
    sight.setDashPattern({1.5, 2.2});
    p.setPen(sight);
    const QPointF from = board.square(1).center(), to = board.square(11).center();
    // The step is half the vector from square 1 to square 11. The line starts 0.3 of a step past
    // the black bishop's centre and ends 0.45 of a step beyond square 11.
    const QPointF step = (to - from) / 2.0;
    p.drawLine(from + step * 0.3, to + step * 0.45);
    p.restore();
    // A dashed slate arrow goes from just up-right of square 17's centre to just down-left of
    // square 11's centre, showing the refused move.
    drawArrow(p, board.square(17).center() + QPointF(cell * 0.2, -cell * 0.2),
              board.square(11).center() + QPointF(-cell * 0.18, cell * 0.18), ink::slate, 1.5, true);
    // The X is drawn last, so it lies over the arrow's tip.
    drawRefusalX(p, board.square(11));
}

PuzzleArt bishopsArt()
{
    PuzzleArt art;
    art.board = drawBishopsBoard;
    const QSize square(bishops::kSquareWidth, bishops::kSquareHeight);
    // Each of the eight combinations gets a name such as bishop_black_hatched_framed or
    // bishop_white_light, and a picture of one square's size.
    for (const bool black : {true, false})
        for (const bool light : {true, false})
            for (const bool framed : {false, true})
                art.pictures.push_back({QStringLiteral("bishop_%1_%2%3")
                                            .arg(black ? "black" : "white", light ? "light" : "hatched",
                                                 framed ? "_framed" : ""),
                                        square,
                                        wordless([black, light, framed](qreal scale) {
                                            return bishopPicture(black, light, framed, scale);
                                        })});
    art.pictures.push_back({QStringLiteral("bishop_x"), square, wordless(bishopRefusalX)});
    // Each figure has a name, a number and a painter; the move and fire painters ignore
    // FigureWords because they draw no text.
    art.figures = {{QStringLiteral("bishops-exchange"), 122, drawBishopsExchangeFigure},
                   {QStringLiteral("bishops-move"), 104, [](QPainter& p, const QRectF& r, const FigureWords&) { drawBishopsMoveFigure(p, r); }},
                   {QStringLiteral("bishops-fire"), 104, [](QPainter& p, const QRectF& r, const FigureWords&) { drawBishopsFireFigure(p, r); }}};
    return art;
}

} // namespace artgen
