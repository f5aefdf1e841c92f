/*
 * Draws each window picture of the product into a new canvas in logical coordinates, so one
 * drawing serves any scale. Pictures that write words look each English phrase up through the
 * WindowWords they are given. They then pass fits() the English key, the translation's measured
 * width and the room it has, and text that can run long is first shrunk in half- or quarter-point
 * steps. A puzzle background paints that puzzle's own board art from puzzleArt() before its name,
 * instruction panel and difficulty rating. The name and the number of dark dots come from the
 * puzzle table.
 */
#include "pictures.h"

#include "common.h"
#include "puzzle_art.h"

#include "app/frame_layout.h"
#include "puzzles/counters/counters_layout.h"
#include "puzzles/puzzle_table.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <QStringList>
#include <QSvgRenderer>
#include <cmath>

namespace artgen {

namespace {

// Fits `text` in `maxWidth` by shrinking from `px` in half-pixel steps.
QFont fitted(Face face, qreal px, bool bold, bool italic, const QString& text, qreal maxWidth)
{
    // Each step builds a new font and measures again. The loop stops at 6 even when the text is
    // still too wide, so a very long text overflows instead of shrinking to nothing.
    QFont f = font(face, px, bold, italic);
    while (px > 6 && textWidth(f, text) > maxWidth) {
        px -= 0.5;
        f = font(face, px, bold, italic);
    }
    return f;
}

// The width the word before the difficulty dots may take, leftwards from them.
constexpr qreal kDifficultyRoom = 150;

// The width a centred line of the splash may take.
constexpr qreal kSplashLineRoom = 452;

// The light centre sits up and to the left of the middle, and the radius is three quarters of the
// longer side, so the corners fade to the dark parchment.
void parchmentGround(QPainter& p, const QRectF& r)
{
    QRadialGradient g(r.center() + QPointF(-r.width() * 0.12, -r.height() * 0.15),
                      std::max(r.width(), r.height()) * 0.75);
    g.setColorAt(0.0, ink::parchmentLight);
    g.setColorAt(0.6, ink::parchment);
    g.setColorAt(1.0, ink::parchmentDark);
    p.fillRect(r, g);
}

} // namespace

// `puzzle` must be a number the puzzle table knows; the name is read from that puzzle's frame as
// UTF-8.
QString puzzleName(int puzzle)
{
    // The background sets the name in print, with a typographic apostrophe.
    return QString::fromUtf8(puzzle_table::puzzle(puzzle).frame->puzzleName).replace(QLatin1Char('\''), QChar(0x2019));
}

// Everything is centred on x = 254, and so are the short rules drawn beside the maker line.
QImage splash(qreal scale, const WindowWords& words)
{
    const QSize size(frame::kSplash.width, frame::kSplash.height);
    QImage img = makeCanvas(size, scale);
    QPainter p;
    beginPainter(p, img);
    const QRectF all(0, 0, size.width(), size.height());
    parchmentGround(p, all);

    // Frame: dark hairline, slate band, bronze hairline.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink::frameDark, 1));
    p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(ink::slate, 2.5));
    p.drawRect(all.adjusted(6.25, 6.25, -6.25, -6.25));
    p.setPen(QPen(ink::bronze, 0.9));
    p.drawRect(all.adjusted(10.5, 10.5, -10.5, -10.5));

    drawEmblem(p, QPointF(231, 17), 46);

    const QString title = QStringLiteral("Dravik Puzzle Quintet");
    const QFont titleFont = fitted(Face::Serif, 33, true, false, title, 440);
    // A translucent white copy 1.5 pixels lower is drawn first, then the slate title on top, which
    // gives the title a pressed-in highlight. The title itself is never translated.
    drawTextCentred(p, 254, 98.5, title, titleFont, QColor(255, 255, 255, 160));
    drawTextCentred(p, 254, 97, title, titleFont, ink::slate);

    drawOrnamentRule(p, 110, 398, 111, ink::bronze);

    const QString tagline = QStringLiteral("Five puzzles of logic and patience");
    const QFont taglineFont = font(Face::Serif, 14, false, true);
    // Each fits() call here pairs the English key with the width of its translation as drawn.
    words.fits(tagline, textWidth(taglineFont, words(tagline)), kSplashLineRoom);
    drawTextCentred(p, 254, 134, words(tagline), taglineFont, ink::red);

    QStringList puzzles;
    for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n)
        puzzles << puzzleName(n);
    // The names are joined with spaced middle dots, and fitted() shrinks the whole line from 12.5
    // until it fits the 452-pixel room.
    const QString names = puzzles.join(QString::fromUtf8(" \u00b7 "));
    drawTextCentred(p, 254, 156, names, fitted(Face::Sans, 12.5, false, false, names, kSplashLineRoom), ink::text);

    // The maker between two short rules, which keep clear of the frame.
    const QString maker = words(QStringLiteral("A Dravik Games production"));
    QFont makerFont = font(Face::Serif, 11.5, false, true);
    // For a caption of width w, the rules end at 254 ± (w / 2 + 46). The room, 2 × (254 − 46 − 20)
    // = 376, keeps them at least 20 pixels from the picture's edges.
    words.fits(QStringLiteral("A Dravik Games production"), textWidth(makerFont, maker), 2 * (254 - 46 - 20));
    drawTextCentred(p, 254, 187, maker, makerFont, ink::bronzeDark);
    // The width is measured on the translated text, so the rules follow the caption's actual
    // length.
    const qreal half = textWidth(makerFont, maker) / 2;
    p.setPen(QPen(ink::bronze, 0.8));
    p.drawLine(QPointF(254 - half - 46, 183.5), QPointF(254 - half - 10, 183.5));
    p.drawLine(QPointF(254 + half + 10, 183.5), QPointF(254 + half + 46, 183.5));
    return img;
}

QImage arrow(bool right, bool lit, qreal scale)
{
    // Both directions use the left arrow's size. The plate is 22 × 20, inset by one pixel.
    QImage img = makeCanvas(QSize(frame::kArrowLeft.width, frame::kArrowLeft.height), scale);
    QPainter p;
    beginPainter(p, img);
    const QRectF plate(1, 1, 22, 20);
    // A lit arrow gets a slate gradient, a light line along the top and a dark copy of the
    // triangle under it. An unlit arrow gets parchment, frame-coloured lines and no shadow.
    if (lit) {
        QLinearGradient g(0, 1, 0, 21);
        g.setColorAt(0.0, ink::slateLight);
        g.setColorAt(0.5, ink::slate);
        g.setColorAt(1.0, ink::slateDark);
        p.setBrush(g);
        p.setPen(QPen(ink::slateDark, 1));
    } else {
        QLinearGradient g(0, 1, 0, 21);
        g.setColorAt(0.0, ink::parchmentLight);
        g.setColorAt(1.0, ink::parchmentDark);
        p.setBrush(g);
        p.setPen(QPen(ink::frameLight, 1));
    }
    p.drawRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    if (lit) {
        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        p.drawLine(QPointF(5, 2.5), QPointF(19, 2.5));
    }
    QPolygonF tri;
    // The two triangles mirror each other about x = 12, the plate's centre (1 + 22 / 2): 9.5 +
    // 14.5 and 16.5 + 7.5 both make 24.
    if (right)
        tri << QPointF(9.5, 6) << QPointF(16.5, 11) << QPointF(9.5, 16);
    else
        tri << QPointF(14.5, 6) << QPointF(7.5, 11) << QPointF(14.5, 16);
    p.setPen(Qt::NoPen);
    if (lit) {
        p.setBrush(QColor(0, 0, 0, 70));
        // The shadow is the same triangle moved one pixel down, drawn before the light triangle
        // covers all of it but its lower edge.
        p.drawPolygon(tri.translated(0, 1));
        p.setBrush(ink::parchmentLight);
    } else {
        p.setBrush(ink::frameLight);
    }
    p.drawPolygon(tri);
    return img;
}

QImage handCursor(qreal scale)
{
    // Drawn without antialiasing on pixel edges and then forced to pure black, white and
    // clear: the pointer is a monochrome cursor. The fingertip is at (12, 9).
    // Larger sizes enlarge the pixel drawing by whole pixels: a two-colour pointer has no
    // soft edge to refine, and every pixel, the fingertip above all, stays where it was.
    if (scale != 1.0) {
        // The 1x drawing is enlarged by the rounded scale with nearest-neighbour sampling, so a
        // scale of 1.5 gives 2. The device pixel ratio is set to the same whole number, which
        // keeps the logical size at kHandSide.
        QImage big = handCursor(1.0).scaled(QSize(frame::kHandSide, frame::kHandSide) * qRound(scale),
                                            Qt::IgnoreAspectRatio, Qt::FastTransformation);
        big.setDevicePixelRatio(qRound(scale));
        return big;
    }
    QImage img = makeCanvas(QSize(frame::kHandSide, frame::kHandSide), scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPolygonF outline;
    outline << QPointF(11, 9) << QPointF(14, 9) << QPointF(15, 10) << QPointF(15, 17) << QPointF(16, 16)
            << QPointF(18, 16) << QPointF(19, 17) << QPointF(19, 18) << QPointF(20, 17) << QPointF(22, 17)
            << QPointF(23, 18) << QPointF(23, 19) << QPointF(24, 18) << QPointF(25, 18) << QPointF(26, 19)
            << QPointF(26, 25) << QPointF(24, 27) << QPointF(24, 31) << QPointF(13, 31) << QPointF(13, 28)
            << QPointF(7, 23) << QPointF(6, 22) << QPointF(6, 20) << QPointF(7, 19) << QPointF(8, 19)
            << QPointF(10, 21) << QPointF(10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The shape is filled white first and then outlined in black. Square caps and miter joins keep
    // the corners as sharp pixel steps.
    p.drawPolygon(outline);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(outline);
    // Creases between the folded fingers, and the cuff.
    p.drawLine(QPointF(15, 18), QPointF(15, 20));
    p.drawLine(QPointF(19, 19), QPointF(19, 21));
    p.drawLine(QPointF(23, 20), QPointF(23, 22));
    p.drawLine(QPointF(14, 28), QPointF(23, 28));
    p.end();

    // A pixel with alpha below 128 becomes clear. Any other pixel is unpremultiplied before
    // qGray(), so its colour decides it and not its coverage, and it becomes black below a grey of
    // 128 and white otherwise.
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = row[x];
            if (qAlpha(px) < 128)
                row[x] = qRgba(0, 0, 0, 0);
            else
                row[x] = qGray(qUnpremultiply(px)) < 128 ? qRgba(0, 0, 0, 255) : qRgba(255, 255, 255, 255);
        }
    }
    return img;
}

QImage resultPicture(bool wellDone, qreal scale, const WindowWords& words)
{
    // The heading across the top of a white field in a grey frame; the rest of the field
    // stays white for the dialog's message and OK button.
    const QSize size(frame::kResultDialog.width, frame::kResultDialog.height);
    QImage img = makeCanvas(size, scale);
    QPainter p;
    beginPainter(p, img);
    // Grey frame: a bevelled band, lit from the top left, sunk around the field.
    QLinearGradient band(0, 0, 0, size.height());
    band.setColorAt(0.0, ink::frameLight);
    band.setColorAt(1.0, ink::frame);
    // The gradient runs from frameLight at the top to frame at the bottom. The white lines along
    // the top and left edges give the bevel its lit side.
    p.fillRect(QRectF(0, 0, size.width(), size.height()), band);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink::frameDark, 1));
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.drawLine(QPointF(1.5, 1.5), QPointF(size.width() - 2, 1.5));
    p.drawLine(QPointF(1.5, 1.5), QPointF(1.5, size.height() - 2));
    // The white field is the whole picture inset by kResultFrameWidth on every side.
    const QRectF field = QRectF(0, 0, size.width(), size.height())
                              .adjusted(frame::kResultFrameWidth, frame::kResultFrameWidth,
                                        -frame::kResultFrameWidth, -frame::kResultFrameWidth);
    p.fillRect(field, Qt::white);
    p.setPen(QPen(ink::frameDark, 1));
    // The outline lies half a pixel outside the field, so the white keeps its full size.
    p.drawRect(field.adjusted(-0.5, -0.5, 0.5, 0.5));

    const QString key = wellDone ? QStringLiteral("WELL DONE!") : QStringLiteral("NOT BAD...");
    const QString heading = words(key);
    // A longer heading is set smaller, down to a size that still reads as the heading.
    constexpr qreal kRoom = 330, kSmallest = 24;
    QFont f = font(Face::Serif, 42, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    // The font shrinks by half a point while wider than 330. The floor of 24 pixels is 24 × 72 /
    // 96 = 18 points, so a heading still too wide at 18 points is drawn at 18 points anyway.
    while (textWidth(f, heading) > kRoom && f.pointSizeF() > kSmallest * 72.0 / 96.0) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    words.fits(key, textWidth(f, heading), kRoom);
    // Centred by its ink: the trailing "!" and "..." are narrower than their advance.
    QPainterPath outline;
    outline.addText(0, 0, f, heading);
    // Centres the glyph outline's bounding box instead of the advance: left = width / 2 − the
    // outline's centre x, with the outline laid out from x = 0.
    const qreal left = size.width() / 2.0 - outline.boundingRect().center().x();
    // A pale copy one pixel right and one pixel down sits under the red heading.
    drawTextAt(p, left + 1, 66, heading, f, QColor(0xE8, 0xC9, 0xC9));
    drawTextAt(p, left, 65, heading, f, ink::red);
    return img;
}

QImage background(int puzzle, qreal scale, const WindowWords& words)
{
    const QSize size(frame::kFace.width, frame::kFace.height);
    QImage img = makeCanvas(size, scale);
    QPainter p;
    beginPainter(p, img);
    const QRectF all(0, 0, size.width(), size.height());
    parchmentGround(p, all);
    p.setPen(QPen(ink::frameLight, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(4.5, 4.5, -4.5, -4.5));

    // Board art first, so the left column and the rating always sit on top.
    puzzleArt(puzzle).board(p, words);

    // Name and number.
    const QString name = puzzleName(puzzle);
    // The name shrinks from 29 until it fits 252 pixels. A white copy one pixel down and right
    // gives the slate name its highlight.
    const QFont nameFont = fitted(Face::Serif, 29, true, false, name, 252);
    drawTextAt(p, 18, 52, name, nameFont, QColor(255, 255, 255, 170));
    drawTextAt(p, 17, 51, name, nameFont, ink::slate);
    QFont numFont = font(Face::Sans, 11.5, true);
    numFont.setLetterSpacing(QFont::AbsoluteSpacing, 2.2);
    // Above the rule, within its length.
    const QString number = words(QStringLiteral("PUZZLE %1 OF %2")).arg(puzzle).arg(puzzle_table::kPuzzleCount);
    // The room of 249 pixels runs from the text's left edge at 18 to the right end of the rule at
    // 267.
    words.fits(QStringLiteral("PUZZLE %1 OF %2"), textWidth(numFont, number), 267 - 18);
    drawTextAt(p, 18, 74, number, numFont, ink::bronzeDark);
    drawOrnamentRule(p, 17, 267, 89, ink::bronze);

    // Instruction panel: shadow and frame just outside 17,105 250x310; pages cover the inside.
    const QRectF panel(frame::kPanel.left, frame::kPanel.top, frame::kPanel.width, frame::kPanel.height);
    drawSoftShadow(p, panel, 2, 5, 60, QPointF(1.5, 2.5));
    // A 4-pixel parchment mat goes around the panel, outlined half a pixel beyond it; then the
    // page colour fills the panel itself.
    p.fillRect(panel.adjusted(-4, -4, 4, 4), ink::parchmentLight);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink::frame, 1));
    p.drawRect(panel.adjusted(-4.5, -4.5, 4.5, 4.5));
    p.fillRect(panel, ink::page);

    // Difficulty at the bottom right: the word, then five dots, the first d dark.
    const int dark = puzzle_table::puzzle(puzzle).frame->darkDots;
    const qreal dotStep = 15, dotR = 4.6;
    const qreal lastDot = 762;
    // The dots are 15 apart and end at x = 762, so the first sits at 762 − 4 × 15 = 702.
    const qreal firstDot = lastDot - 4 * dotStep;
    const qreal baseline = 461;
    const QFont wordFont = font(Face::Serif, 13, false, true);
    const QString word = words(QStringLiteral("Difficulty"));
    words.fits(QStringLiteral("Difficulty"), textWidth(wordFont, word), kDifficultyRoom);
    // The word ends 9 pixels left of the first dot's edge, at 702 − 4.6 − 9 = 688.4, so a longer
    // translation grows to the left.
    drawTextAt(p, firstDot - dotR - 9 - textWidth(wordFont, word), baseline, word, wordFont, ink::muted);
    for (int i = 0; i < 5; ++i) {
        const QPointF c(firstDot + i * dotStep, baseline - 4.5);
        // With darkDots at 3, dots 0 to 2 are red and dots 3 and 4 are hollow. Any value of 5 or
        // more darkens all five, and 0 or less darkens none.
        if (i < dark) {
            QRadialGradient g(c + QPointF(-1.3, -1.5), dotR * 1.4);
            g.setColorAt(0.0, QColor(0xB8, 0x3A, 0x3A));
            g.setColorAt(1.0, ink::redDark);
            p.setBrush(g);
            p.setPen(QPen(ink::redDark, 0.8));
        } else {
            p.setBrush(ink::parchmentLight);
            p.setPen(QPen(ink::frame, 1));
        }
        p.drawEllipse(c, dotR, dotR);
    }
    return img;
}

QImage counter(int k, qreal scale)
{
    QImage img = makeCanvas(QSize(45, 45), scale);
    // For k = 0 the 45 × 45 canvas is returned without any drawing.
    if (k == 0)
        return img;
    QPainter p;
    beginPainter(p, img);
    // A radius of 20.5 around the centre (22.5, 22.5) leaves a 2-pixel margin on every side.
    drawBronzeCounter(p, QPointF(22.5, 22.5), 20.5, QString::number(k));
    return img;
}

QImage movesCaption(qreal scale, const WindowWords& words)
{
    QImage img = makeCanvas(QSize(counters::kMovesCaption.width, counters::kMovesCaption.height), scale);
    QPainter p;
    beginPainter(p, img);
    const QString text = words(QStringLiteral("MOVES:"));
    constexpr qreal kRoom = 52, kSmallest = 10;
    // A longer word in another language shrinks, and takes the condensed face where even
    // the smallest size is too wide.
    QFont f;
    // Serif is tried first. If it is still wider than 52 even at 10 pixels (7.5 points), the loop
    // moves on to SerifCondensed and shrinks that too. Either way, f keeps whatever size the last
    // face reached.
    for (const Face face : {Face::Serif, Face::SerifCondensed}) {
        f = font(face, 13, true);
        while (textWidth(f, text) > kRoom && f.pointSizeF() > kSmallest * 72.0 / 96.0)
            f.setPointSizeF(f.pointSizeF() - 0.25);
        if (textWidth(f, text) <= kRoom)
            break;
    }
    words.fits(QStringLiteral("MOVES:"), textWidth(f, text), kRoom);
    // On the count's baseline: the window sets the count top-aligned in its label, below
    // the label's indent.
    const int countAscent = QFontMetrics(font(Face::Sans, counters::kMoveCountFontPixels)).ascent();
    // Gives the caption's baseline in its own coordinates: the count label's top, plus its indent,
    // minus the caption's top, plus the count font's ascent. The caption thus sits on the count's
    // baseline.
    const int baseline =
        counters::kMoveCount.top + counters::kMoveCountIndent - counters::kMovesCaption.top + countAscent;
    drawTextAt(p, 1, baseline, text, f, ink::slate);
    return img;
}

QImage logo(qreal scale)
{
    const QSize size(frame::kLogo.width, frame::kLogo.height);
    QImage img = makeCanvas(size, scale);
    QPainter p;
    beginPainter(p, img);
    const QRectF card(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0.0, ink::parchmentLight);
    g.setColorAt(1.0, ink::parchment);
    p.setBrush(g);
    p.setPen(QPen(ink::frame, 1));
    p.drawRoundedRect(card, 6, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink::bronze, 0.8));
    p.drawRoundedRect(card.adjusted(3, 3, -3, -3), 4, 4);

    drawEmblem(p, QPointF(50, 9), 36);
    QFont word = font(Face::Serif, 22, true);
    word.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    // The word shrinks by quarter points until it fits 118 pixels; this loop has no lower limit.
    while (textWidth(word, QStringLiteral("DRAVIK")) > 118)
        word.setPointSizeF(word.pointSizeF() - 0.25);
    // The centre is moved right by half the 1.5 letter spacing, and GAMES below by half its 3.5
    // spacing (1.75). Each offsets the spacing that follows the last letter.
    drawTextCentred(p, 68 + 0.75, 71, QStringLiteral("DRAVIK"), word, ink::slate);
    QFont games = font(Face::Sans, 9, true);
    games.setLetterSpacing(QFont::AbsoluteSpacing, 3.5);
    const QString g2 = QStringLiteral("GAMES");
    const qreal w = textWidth(games, g2);
    drawTextCentred(p, 68 + 1.75, 86, g2, games, ink::bronzeDark);
    p.setPen(QPen(ink::bronze, 0.8));
    // The rules run from x = 20 to 6 pixels before the word, and from 6 pixels after it to x =
    // 116. Both pairs are symmetric about 68, since 20 + 116 = 136.
    p.drawLine(QPointF(20, 82.5), QPointF(68 - w / 2 - 6, 82.5));
    p.drawLine(QPointF(68 + w / 2 + 6, 82.5), QPointF(116, 82.5));
    return img;
}

QImage badge(const QString& owlSvg, qreal scale)
{
    const QSize size(frame::kBadge.width, frame::kBadge.height);
    QImage img = makeCanvas(size, scale);
    QPainter p;
    beginPainter(p, img);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0.0, ink::slateLight.darker(110));
    g.setColorAt(0.55, ink::slate);
    g.setColorAt(1.0, ink::slateDark);
    p.fillRect(QRectF(0, 0, size.width(), size.height()), g);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink::slateDark, 1));
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    p.setPen(QPen(ink::bronzeLight, 0.9));
    p.drawRect(QRectF(4.5, 4.5, size.width() - 9, size.height() - 9));

    QSvgRenderer owl(owlSvg);
    // If the SVG does not load, the badge is drawn without the owl and no error is reported.
    if (owl.isValid())
        owl.render(&p, QRectF(12, 10, 80, 88));

    QFont f = font(Face::Serif, 15, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    while (textWidth(f, QStringLiteral("PUZZLES")) > 88)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    // As in the logo, half the 1.5 letter spacing is added to the centre at 52.
    drawTextCentred(p, 52 + 0.75, 118, QStringLiteral("PUZZLES"), f, QColor(0xF1, 0xEB, 0xDA));
    return img;
}

QImage emblemIcon(int side, qreal scale)
{
    QImage img = makeCanvas(QSize(side, side), scale);
    QPainter p;
    beginPainter(p, img);
    // The last argument is true when the icon's side in device pixels is under 24: side 16 gives
    // true at scale 1 (16) but false at scale 2 (32).
    drawEmblem(p, QPointF(0, 0), side, side * scale < 24);
    return img;
}

} // namespace artgen
