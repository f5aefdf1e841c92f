/*
 * Draws the counters ring for the window face and the page figures, and the Raceway scene. The
 * ring's geometry all comes from the counters rules: point centres from PointPlaces and
 * kPointSize, and lines from JoinedPoints through forEachLine, so the board and its figures always
 * agree. drawCountersBoard paints in face coordinates, while drawCountersFigure maps the same
 * centres into a box at one uniform scale. drawRacewayScene paints a fixed layout in face
 * coordinates, clipped to the rounded board-area plate.
 */
#include "boards.h"

#include "common.h"

#include "app/frame_layout.h"
#include "puzzles/counters/counters_rules.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Every line once, from the rules' own table of joined points.
template <typename F> void forEachLine(F&& f)
{
    // The a < b test passes each pair once, as (lower, higher), when the table lists it under both
    // of its points.
    for (int a = 0; a < counters::kPoints; ++a) {
        const auto& j = counters::JoinedPoints[a];
        for (int i = 0; i < j.count; ++i) {
            const int b = j.points[i];
            if (a < b)
                f(a, b);
        }
    }
}

// The board area from the frame layout, taken as a floating-point rectangle.
const QRectF kScenePlate(frame::kBoardArea.left, frame::kBoardArea.top, frame::kBoardArea.width,
                         frame::kBoardArea.height);

void framedPlate(QPainter& p, const QRectF& r)
{
    // The frame is drawn on the plate grown by half a pixel, so the 1 px line lies just outside
    // the plate's edge instead of over it.
    drawSoftShadow(p, r, 8, 6, 55, QPointF(1.5, 2.5));
    p.setPen(QPen(ink::frame, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(-0.5, -0.5, 0.5, 0.5), 8, 8);
}

void drawTree(QPainter& p, QPointF c, qreal r)
{
    // A translucent ellipse offset down and right is the tree's shadow, and the crown above it is
    // lit from the upper left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 50, 30, 60));
    p.drawEllipse(c + QPointF(r * 0.25, r * 0.3), r, r * 0.9);
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
    g.setColorAt(0.0, QColor(0x9E, 0xB8, 0x80));
    g.setColorAt(0.6, QColor(0x5F, 0x7A, 0x4A));
    g.setColorAt(1.0, QColor(0x45, 0x5C, 0x36));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// A race car seen from above, nose pointing along +x, centred on the origin.
void drawCar(QPainter& p, QPointF at, qreal angleDeg, const QColor& body, int number)
{
    p.save();
    p.translate(at);
    p.rotate(angleDeg);
    // The scale comes after the rotation, so every design unit below is enlarged by 20% along the
    // car's own axes.
    p.scale(1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 25, 20, 70));
    p.drawRoundedRect(QRectF(-15, -6.5, 32, 15), 5, 5);
    p.setBrush(QColor(0x24, 0x22, 0x20));
    // Four wheels, one at each corner of the body.
    for (qreal x : {-10.5, 7.5})
        for (qreal y : {-8.5, 5.0})
            p.drawRoundedRect(QRectF(x, y, 6, 3.5), 1, 1);
    QLinearGradient g(0, -6, 0, 6);
    g.setColorAt(0.0, body.lighter(135));
    g.setColorAt(0.5, body);
    g.setColorAt(1.0, body.darker(140));
    p.setBrush(g);
    QPainterPath shell;
    shell.moveTo(-14, -5);
    shell.lineTo(8, -5.5);
    shell.quadTo(16, -4, 16.5, 0);
    shell.quadTo(16, 4, 8, 5.5);
    shell.lineTo(-14, 5);
    shell.quadTo(-15.5, 0, -14, -5);
    p.drawPath(shell);
    p.setBrush(body.darker(150));
    p.drawRoundedRect(QRectF(-15.5, -6.5, 3, 13), 1, 1);
    p.setBrush(QColor(0x2B, 0x33, 0x3D));
    p.drawEllipse(QPointF(1.5, 0), 4.2, 3.2);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QPointF(2.6, -1.0), 1.5, 1.0);
    p.setBrush(ink::parchmentLight);
    p.drawEllipse(QPointF(-7.5, 0), 3.6, 3.6);
    QPainterPath num;
    num.addText(0, 0, font(Face::Sans, 5.5, true), QString::number(number));
    p.translate(-7.5, 0);
    p.rotate(-angleDeg); // the number reads upright whichever way the car runs
    p.setBrush(ink::text);
    // The number is centred on its own bounding box at the badge; the 1.2 scale still applies to
    // it.
    p.drawPath(num.translated(-num.boundingRect().center()));
    p.restore();
}

// A stadium-shaped path: rectangle with fully rounded ends.
QPainterPath stadium(const QRectF& r)
{
    QPainterPath path;
    // A corner radius of half the height makes both ends full half-circles, provided the rectangle
    // is at least as wide as it is tall.
    path.addRoundedRect(r, r.height() / 2, r.height() / 2);
    return path;
}

} // namespace

// PointPlaces holds the top-left corner of each control, and adding half of kPointSize gives its
// centre; a control at (100, 50) with size 45 gives (122.5, 72.5).
std::array<QPointF, 9> counterPointCentres()
{
    std::array<QPointF, 9> c;
    for (int i = 0; i < 9; ++i)
        c[i] = QPointF(counters::PointPlaces[i][0] + counters::kPointSize / 2.0,
                       counters::PointPlaces[i][1] + counters::kPointSize / 2.0);
    return c;
}

void drawCountersBoard(QPainter& p)
{
    const auto pts = counterPointCentres();
    // The ring's centre and radius are fixed face coordinates and are not derived from the points.
    const QPointF centre(535.5, 221.5);
    const qreal r = 209;

    p.save();
    p.setPen(Qt::NoPen);
    // Six discs grown by 6 down to 1 px, each at alpha 10 and shifted down-right, stack into a
    // shadow that darkens towards the plate.
    for (int i = 6; i >= 1; --i) {
        p.setBrush(QColor(40, 30, 20, 10));
        p.drawEllipse(centre + QPointF(1.5, 3), r + i, r + i);
    }
    QRadialGradient plate(centre + QPointF(-60, -70), r * 1.3);
    plate.setColorAt(0.0, QColor(0xFB, 0xF6, 0xEA));
    plate.setColorAt(0.7, QColor(0xF0, 0xE6, 0xCF));
    plate.setColorAt(1.0, QColor(0xE2, 0xD4, 0xB5));
    p.setBrush(plate);
    p.setPen(QPen(ink::bronzeDark, 1.2));
    p.drawEllipse(centre, r, r);
    QLinearGradient rim(0, centre.y() - r, 0, centre.y() + r);
    rim.setColorAt(0.0, ink::bronzeLight);
    rim.setColorAt(1.0, ink::bronze);
    p.setPen(QPen(QBrush(rim), 3.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r - 4.5, r - 4.5);
    p.setPen(QPen(ink::bronzeDark, 0.8));
    p.drawEllipse(centre, r - 7.5, r - 7.5);

    // Grooves first, then the inlaid lines.
    forEachLine([&](int a, int b) {
        p.setPen(QPen(QColor(0xD8, 0xCB, 0xAE), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pts[a], pts[b]);
    });
    forEachLine([&](int a, int b) {
        p.setPen(QPen(ink::slate, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pts[a], pts[b]);
    });

    for (const QPointF& c : pts) {
        // A shallow socket the counter sits in, and the dark-red point.
        QRadialGradient socket(c, 23);
        socket.setColorAt(0.0, QColor(0xE4, 0xD6, 0xB8));
        socket.setColorAt(0.85, QColor(0xE9, 0xDD, 0xC2));
        socket.setColorAt(1.0, QColor(0xD3, 0xC3, 0xA2));
        p.setBrush(socket);
        p.setPen(QPen(QColor(0xBF, 0xAE, 0x8C), 1));
        p.drawEllipse(c, 22.5, 22.5);
        QRadialGradient dot(c + QPointF(-2, -2.2), 9);
        dot.setColorAt(0.0, QColor(0xC0, 0x45, 0x40));
        dot.setColorAt(0.6, ink::red);
        dot.setColorAt(1.0, ink::redDark);
        p.setBrush(dot);
        p.setPen(QPen(ink::redDark, 0.8));
        p.drawEllipse(c, 7.5, 7.5);
    }
    p.restore();
}

void drawCountersFigure(QPainter& p, const QRectF& box, CountersFigure kind)
{
    const auto pts = counterPointCentres();
    // The bounding box of the nine centres, starting from point 0.
    qreal x0 = pts[0].x(), x1 = x0, y0 = pts[0].y(), y1 = y0;
    for (const QPointF& c : pts) {
        x0 = std::min(x0, c.x());
        x1 = std::max(x1, c.x());
        y0 = std::min(y0, c.y());
        y1 = std::max(y1, c.y());
    }
    const QRectF bounds(QPointF(x0, y0), QPointF(x1, y1));
    // Counters in the Start and Goal figures get larger circles (9.5) than the numbered points of
    // the Board figure (7.5).
    const qreal pointR = kind == CountersFigure::Board ? 7.5 : 9.5;
    // The scale leaves room for a circle of pointR plus 1 px on every side; a 200-wide box with
    // pointR 9.5 and points spanning 300 gives (200 - 21) / 300, about 0.6, and the smaller of the
    // two axes wins so the ring keeps its shape.
    const qreal k = std::min((box.width() - 2 * pointR - 2) / bounds.width(),
                             (box.height() - 2 * pointR - 2) / bounds.height());
    auto map = [&](QPointF c) { return box.center() + (c - bounds.center()) * k; };

    p.save();
    forEachLine([&](int a, int b) {
        p.setPen(QPen(ink::slate, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(map(pts[a]), map(pts[b]));
    });
    // The Board figure leaves board null and draws every point as a circle labelled with its
    // index; Start and Goal draw a counter where the value is above 0 and a small red dot where it
    // is 0.
    const counters::Board* board = nullptr;
    if (kind == CountersFigure::Start)
        board = &counters::StartArrangement;
    else if (kind == CountersFigure::Goal)
        board = &counters::GoalArrangement;
    const QFont labelFont = font(Face::Sans, 8.5, true);
    for (int i = 0; i < 9; ++i) {
        const QPointF c = map(pts[i]);
        if (board && (*board)[i] > 0) {
            drawBronzeCounter(p, c, pointR, QString::number((*board)[i]));
        } else if (board) {
            p.setPen(QPen(ink::redDark, 0.6));
            p.setBrush(ink::red);
            p.drawEllipse(c, 3.2, 3.2);
        } else {
            p.setPen(QPen(ink::red, 1.1));
            p.setBrush(ink::parchmentLight);
            p.drawEllipse(c, pointR, pointR);
            QPainterPath n;
            n.addText(0, 0, labelFont, QString::number(i));
            p.setPen(Qt::NoPen);
            p.setBrush(ink::red);
            p.drawPath(n.translated(c - n.boundingRect().center()));
        }
    }
    p.restore();
}

void drawRacewayScene(QPainter& p)
{
    const QRectF plate = kScenePlate;
    p.save();
    // The frame and its shadow are drawn before the clip, so they stay outside it, while
    // everything after is cut to the plate's rounded corners.
    framedPlate(p, plate);
    QPainterPath clip;
    clip.addRoundedRect(plate, 8, 8);
    p.setClipPath(clip);

    // Mown grass in broad stripes.
    QLinearGradient grass(0, plate.top(), 0, plate.bottom());
    grass.setColorAt(0.0, QColor(0xA9, 0xBD, 0x8E));
    grass.setColorAt(1.0, QColor(0x8C, 0xA4, 0x72));
    p.fillRect(plate, grass);
    p.setPen(Qt::NoPen);
    // Twelve 40 px stripes cover 480 px from the plate's left edge, and only the odd ones are
    // lightened.
    for (int i = 0; i < 12; ++i) {
        if (i % 2)
            p.fillRect(QRectF(plate.left() + i * 40, plate.top(), 40, plate.height()), QColor(255, 255, 240, 22));
    }

    // Grandstand along the back straight.
    const QRectF stand(390, 22, 290, 46);
    p.setBrush(QColor(40, 30, 20, 50));
    p.drawRect(stand.translated(2, 3));
    p.setBrush(QColor(0xC9, 0xBE, 0xA8));
    p.drawRect(stand);
    // A linear congruential generator with a fixed seed, so the crowd's colours come out the same
    // on every run; the top 24 bits divided by 2^24 give a value in [0, 1).
    quint32 seed = 12345;
    auto rnd = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    const QColor crowd[] = {ink::red, ink::slate, ink::bronze, QColor(0xE8, 0xDF, 0xCC), QColor(0x5D, 0x6B, 0x4A),
                            ink::slateLight, QColor(0xC8, 0x7F, 0x5A)};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 47; ++col) {
            // Odd rows are shifted by 3 px, so the heads stagger.
            const QPointF c(396 + col * 6 + (row % 2) * 3, 30 + row * 8);
            p.setBrush(crowd[int(rnd() * 7) % 7]);
            p.drawEllipse(c, 2.2, 2.2);
        }
    }
    p.setBrush(ink::slate);
    // The roof is drawn after the crowd and covers the stand's top edge.
    p.drawRect(QRectF(386, 18, 298, 7));
    p.setBrush(ink::slateDark);
    p.drawRect(QRectF(386, 24, 298, 1.5));
    // Pennants on the roof.
    for (int i = 0; i < 6; ++i) {
        const qreal x = 400 + i * 54;
        p.setPen(QPen(ink::slateDark, 1));
        p.drawLine(QPointF(x, 18), QPointF(x, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? ink::bronzeLight : ink::red);
        QPolygonF flag;
        flag << QPointF(x, 8) << QPointF(x + 9, 10.5) << QPointF(x, 13);
        p.drawPolygon(flag);
    }

    // The track: tarmac between an outer and an inner stadium line.
    const QRectF outer(318, 84, 428, 300);
    const qreal width = 46;
    // With a 46 px track, the inner stadium is 336 x 208.
    const QRectF inner = outer.adjusted(width, width, -width, -width);
    QPainterPath track = stadium(outer).subtracted(stadium(inner));
    p.setBrush(QColor(40, 30, 20, 55));
    p.drawPath(track.translated(1.5, 2.5));
    QLinearGradient tarmac(0, outer.top(), 0, outer.bottom());
    tarmac.setColorAt(0.0, QColor(0x8A, 0x86, 0x80));
    tarmac.setColorAt(1.0, QColor(0x73, 0x6F, 0x6A));
    p.setBrush(tarmac);
    p.drawPath(track);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xF4, 0xEE, 0xE0), 1.6));
    p.drawPath(stadium(outer.adjusted(2.5, 2.5, -2.5, -2.5)));
    // Kerbs: red and white blocks along the inner edge.
    QPen kerb(ink::red, 4.5, Qt::CustomDashLine, Qt::FlatCap);
    // Qt counts dash lengths in pen widths, so {2, 2} at width 4.5 gives 9 px red blocks with 9 px
    // gaps; the white pen is offset by 2 widths to fill those gaps.
    kerb.setDashPattern({2.0, 2.0});
    p.setPen(kerb);
    p.drawPath(stadium(inner.adjusted(-2.2, -2.2, 2.2, 2.2)));
    QPen kerbWhite(QColor(0xF4, 0xEE, 0xE0), 4.5, Qt::CustomDashLine, Qt::FlatCap);
    kerbWhite.setDashPattern({2.0, 2.0});
    kerbWhite.setDashOffset(2.0);
    p.setPen(kerbWhite);
    p.drawPath(stadium(inner.adjusted(-2.2, -2.2, 2.2, 2.2)));
    // Lane divider.
    QPen lane(QColor(0xF4, 0xEE, 0xE0, 200), 1.3, Qt::CustomDashLine, Qt::FlatCap);
    lane.setDashPattern({6.0, 6.0});
    p.setPen(lane);
    // The lane divider runs midway between the two edges, inset by half the track width.
    p.drawPath(stadium(outer.adjusted(width / 2, width / 2, -width / 2, -width / 2)));

    // Start and finish: a chequered band across the front straight.
    p.setPen(Qt::NoPen);
    const qreal sx = 570;
    // Six rows of width / 6 (about 7.67 px) span the track from the inner edge to the outer edge,
    // two cells wide.
    const qreal cell = width / 6.0;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 2; ++col) {
            p.setBrush((row + col) % 2 ? QColor(0x22, 0x20, 0x1E) : QColor(0xF7, 0xF3, 0xEA));
            p.drawRect(QRectF(sx + col * cell, inner.bottom() + row * cell, cell, cell));
        }

    // Infield: a lawn with trees, a pond and the timing tower.
    QPainterPath lawn = stadium(inner.adjusted(4.5, 4.5, -4.5, -4.5));
    QRadialGradient lawnG(inner.center() + QPointF(-40, -30), inner.width() * 0.6);
    lawnG.setColorAt(0.0, QColor(0xB8, 0xCB, 0x9C));
    lawnG.setColorAt(1.0, QColor(0x97, 0xAE, 0x7C));
    p.setBrush(lawnG);
    p.drawPath(lawn);
    QRadialGradient pond(QPointF(470, 236), 52);
    pond.setColorAt(0.0, QColor(0xA9, 0xC1, 0xCF));
    pond.setColorAt(1.0, QColor(0x6F, 0x8E, 0xA6));
    p.setBrush(pond);
    p.setPen(QPen(QColor(0xE6, 0xDE, 0xC8), 2));
    // The ellipse is 48 x 26, inside the gradient's radius of 52.
    p.drawEllipse(QPointF(470, 236), 48, 26);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.2));
    p.drawLine(QPointF(448, 230), QPointF(466, 230));
    p.drawLine(QPointF(474, 242), QPointF(494, 242));
    for (const auto& t : {std::pair{QPointF(412, 196), 13.0}, std::pair{QPointF(432, 278), 10.0},
                          std::pair{QPointF(640, 186), 14.0}, std::pair{QPointF(664, 216), 10.0},
                          std::pair{QPointF(612, 274), 11.0}, std::pair{QPointF(534, 180), 9.0}})
        drawTree(p, t.first, t.second);

    // Timing tower beside the finish line.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 20, 60));
    p.drawRect(QRectF(555, 276, 34, 26));
    p.setBrush(ink::parchmentLight);
    p.setPen(QPen(ink::slateDark, 1));
    p.drawRect(QRectF(552.5, 272.5, 32, 24));
    p.setBrush(ink::slate);
    p.drawRect(QRectF(549.5, 268.5, 38, 6));
    p.setPen(QPen(ink::slateDark, 1.2));
    // A flagpole over the tower, with a 4 x 3 chequered flag at its top.
    p.drawLine(QPointF(568.5, 268.5), QPointF(568.5, 248));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
            p.setBrush((i + j) % 2 ? QColor(0x22, 0x20, 0x1E) : QColor(0xF7, 0xF3, 0xEA));
            p.drawRect(QRectF(569 + i * 3.5, 248 + j * 3.5, 3.5, 3.5));
        }

    // The pit lane below the front straight, behind a white wall, with a garage per team.
    p.setPen(QPen(QColor(0x7E, 0x7A, 0x75), 13, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath pit;
    pit.moveTo(724, 376);
    pit.lineTo(690, 403);
    pit.lineTo(452, 403);
    pit.lineTo(418, 376);
    p.drawPath(pit);
    p.setPen(QPen(QColor(0xF4, 0xEE, 0xE0, 190), 1, Qt::DashLine));
    p.drawLine(QPointF(458, 403), QPointF(684, 403));
    p.setPen(QPen(QColor(0xF4, 0xEE, 0xE0), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(462, 393), QPointF(680, 393));
    // The first three roof colours are the three cars' body colours; the last two garages use the
    // plain frame colour.
    const QColor garages[] = {QColor(0xA3, 0x26, 0x2A), QColor(0x3B, 0x5E, 0x8C), QColor(0xD9, 0xA5, 0x20),
                              ink::frame, ink::frame};
    for (int i = 0; i < 5; ++i) {
        const QRectF g(476 + i * 40, 411, 32, 15);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 30, 20, 60));
        p.drawRect(g.translated(1.5, 2));
        p.setBrush(QColor(0xEC, 0xE4, 0xD2));
        p.setPen(QPen(QColor(0x8E, 0x86, 0x78), 0.8));
        p.drawRect(g);
        p.setPen(Qt::NoPen);
        p.setBrush(garages[i]);
        p.drawRect(QRectF(g.left(), g.top(), g.width(), 4));
    }

    // The three cars of the race: Ruby's red, Bo's blue and Goldie's yellow, running clockwise.
    drawCar(p, QPointF(618, 350), 180, QColor(0xA3, 0x26, 0x2A), 1);
    // Bo takes the bend in the outer lane, turned along it, clear of the track's edge.
    drawCar(p, QPointF(660, 354), 152, QColor(0x3B, 0x5E, 0x8C), 2);
    // At 50 degrees the yellow car points down and to the right.
    drawCar(p, QPointF(693, 152), 50, QColor(0xD9, 0xA5, 0x20), 3);
    p.restore();
}

} // namespace artgen
