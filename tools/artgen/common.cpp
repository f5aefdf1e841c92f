/*
 * Loads the DejaVu fonts and hands them out by face, creates canvases, measures and draws text,
 * and paints the ornaments shared across the art. loadFonts must run before font() can name a
 * family: families() starts out empty and only loadFonts fills it. Canvases and the measuring
 * device both use 3780 dots per metre (96 dpi), and font() turns pixel sizes into points at 96
 * dpi, so widths from textWidth match the text that is drawn. Each drawing helper saves and
 * restores the painter, so callers keep their own pen, brush and transform.
 */
#include "common.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QStringList>
#include <cmath>

namespace artgen {

namespace {

// One family name per face, empty until loadFonts fills it in.
struct Families {
    QString serif, sans, serifCondensed, sansCondensed;
};

Families& families()
{
    static Families f;
    return f;
}

// A 96-dpi device to measure text on, matching every canvas.
QPaintDevice* metricDevice()
{
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_ARGB32_Premultiplied);
        // 3780 dots per metre times 0.0254 metres per inch is about 96 dpi, the same as every
        // canvas.
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        return img;
    }();
    return &device;
}

} // namespace

bool loadFonts(const QString& dir, QString* error)
{
    struct Entry {
        const char* file;
        // A pointer to member chooses which field of Families takes the loaded family's name.
        QString Families::*slot;
    };
    const Entry entries[] = {
        {"DejaVuSerif.ttf", &Families::serif},
        {"DejaVuSerif-Bold.ttf", &Families::serif},
        {"DejaVuSerif-Italic.ttf", &Families::serif},
        {"DejaVuSerif-BoldItalic.ttf", &Families::serif},
        {"DejaVuSans.ttf", &Families::sans},
        {"DejaVuSans-Bold.ttf", &Families::sans},
        {"DejaVuSans-Oblique.ttf", &Families::sans},
        {"DejaVuSans-BoldOblique.ttf", &Families::sans},
        {"DejaVuSerifCondensed.ttf", &Families::serifCondensed},
        {"DejaVuSerifCondensed-Bold.ttf", &Families::serifCondensed},
        {"DejaVuSerifCondensed-Italic.ttf", &Families::serifCondensed},
        {"DejaVuSansCondensed.ttf", &Families::sansCondensed},
        {"DejaVuSansCondensed-Bold.ttf", &Families::sansCondensed},
    };
    for (const Entry& e : entries) {
        const QString path = dir + QLatin1Char('/') + QLatin1String(e.file);
        const int id = QFontDatabase::addApplicationFont(path);
        // Loading stops at the first failing file, with a message in *error, which must not be
        // null; fonts registered before it stay registered.
        if (id < 0) {
            *error = QStringLiteral("cannot load font %1").arg(path);
            return false;
        }
        const QStringList names = QFontDatabase::applicationFontFamilies(id);
        if (names.isEmpty()) {
            *error = QStringLiteral("font %1 has no family").arg(path);
            return false;
        }
        // Each file of a group writes the same slot, so the last file loaded sets the name.
        families().*(e.slot) = names.first();
    }
    return true;
}

QFont font(Face face, qreal px, bool bold, bool italic)
{
    const Families& fam = families();
    QString family;
    switch (face) {
    case Face::Serif: family = fam.serif; break;
    case Face::Sans: family = fam.sans; break;
    case Face::SerifCondensed: family = fam.serifCondensed; break;
    case Face::SansCondensed: family = fam.sansCondensed; break;
    }
    QFont f(family);
    // 96 pixels make 72 points, so a 16 px request becomes 12 pt.
    f.setPointSizeF(px * 72.0 / 96.0);
    f.setBold(bold);
    f.setItalic(italic);
    // The condensed files name the same family as the others: their width picks them.
    if (face == Face::SerifCondensed || face == Face::SansCondensed)
        f.setStretch(QFont::SemiCondensed);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QImage makeCanvas(QSize logical, qreal scale, const QColor& fill)
{
    // The physical size is rounded to whole pixels, so 92 x 92 at scale 1.5 gives 138 x 138; the
    // device pixel ratio lets painters keep drawing in logical units.
    const QSize physical(qRound(logical.width() * scale), qRound(logical.height() * scale));
    QImage img(physical, QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.setDevicePixelRatio(scale);
    img.fill(fill);
    return img;
}

void beginPainter(QPainter& p, QImage& img)
{
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

qreal textWidth(const QFont& f, const QString& text)
{
    // Measured on the 96-dpi device rather than the painter's, so widths stay the same at any
    // canvas scale.
    return QFontMetricsF(f, metricDevice()).horizontalAdvance(text);
}

qreal drawTextAt(QPainter& p, qreal x, qreal y, const QString& text, const QFont& f, const QColor& c)
{
    p.save();
    p.setFont(f);
    p.setPen(c);
    p.drawText(QPointF(x, y), text);
    p.restore();
    // Returns the width drawn, so callers can run text on along the same baseline.
    return textWidth(f, text);
}

void drawTextCentred(QPainter& p, qreal cx, qreal y, const QString& text, const QFont& f, const QColor& c)
{
    // y is the baseline, as for QPainter::drawText at a point, and only x is shifted by half the
    // width.
    drawTextAt(p, cx - textWidth(f, text) / 2.0, y, text, f, c);
}

void drawSoftShadow(QPainter& p, const QRectF& r, qreal radius, qreal spread, int alpha, QPointF offset)
{
    p.save();
    p.setPen(Qt::NoPen);
    // One layer per pixel of spread, at least 1. With spread 6 and alpha 55, the outer layer gets
    // 55 x (1/6) / 6 x 1.6, which rounds to 2, and the innermost 55 / 6 x 1.6, which rounds to 15;
    // the layers stack, so the shadow darkens towards r.
    const int steps = std::max(1, int(std::ceil(spread)));
    for (int i = steps; i >= 1; --i) {
        const qreal grow = spread * i / steps;
        const qreal a = alpha * (1.0 - qreal(i - 1) / steps) / steps;
        p.setBrush(QColor(40, 30, 20, int(std::round(a * 1.6))));
        // The corner radius grows with the layer, so every layer stays concentric with r.
        p.drawRoundedRect(r.translated(offset).adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
    }
    p.restore();
}

void drawOrnamentRule(QPainter& p, qreal x1, qreal x2, qreal y, const QColor& c)
{
    p.save();
    const qreal mid = (x1 + x2) / 2.0;
    // The gradient fades both ends to clear, and the lines stop 7 px each side of the middle to
    // leave room for the 8 x 6.4 diamond.
    QLinearGradient g(x1, y, x2, y);
    QColor clear = c;
    clear.setAlpha(0);
    g.setColorAt(0.0, clear);
    g.setColorAt(0.25, c);
    g.setColorAt(0.75, c);
    g.setColorAt(1.0, clear);
    p.setPen(QPen(QBrush(g), 1.0));
    p.drawLine(QPointF(x1, y), QPointF(mid - 7, y));
    p.drawLine(QPointF(mid + 7, y), QPointF(x2, y));
    QPainterPath diamond;
    diamond.moveTo(mid - 4, y);
    diamond.lineTo(mid, y - 3.2);
    diamond.lineTo(mid + 4, y);
    diamond.lineTo(mid, y + 3.2);
    diamond.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(diamond);
    p.restore();
}

void drawBronzeCounter(QPainter& p, QPointF c, qreal r, const QString& numeral)
{
    p.save();
    p.setPen(Qt::NoPen);
    // Contact shadow, kept inside the counter's own square.
    p.setBrush(QColor(50, 30, 10, 70));
    // The shadow is shifted by only 5% of r, so it stays within the counter's square.
    p.drawEllipse(c + QPointF(0, r * 0.05), r, r);

    QRadialGradient body(c + QPointF(-r * 0.35, -r * 0.4), r * 1.45);
    body.setColorAt(0.0, QColor(0xF2, 0xD3, 0x9A));
    body.setColorAt(0.35, ink::bronzeLight);
    body.setColorAt(0.7, ink::bronze);
    body.setColorAt(1.0, ink::bronzeDark);
    p.setBrush(body);
    p.drawEllipse(c, r * 0.98, r * 0.98);

    // Raised rim: a darker ring with a lit upper edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5A, 0x36, 0x12), r * 0.05));
    p.drawEllipse(c, r * 0.955, r * 0.955);
    QLinearGradient rimLight(c.x(), c.y() - r, c.x(), c.y() + r);
    rimLight.setColorAt(0.0, QColor(255, 240, 205, 200));
    rimLight.setColorAt(0.5, QColor(255, 240, 205, 0));
    rimLight.setColorAt(1.0, QColor(60, 30, 5, 120));
    p.setPen(QPen(QBrush(rimLight), r * 0.06));
    p.drawEllipse(c, r * 0.78, r * 0.78);
    QLinearGradient rimDark(c.x(), c.y() - r, c.x(), c.y() + r);
    rimDark.setColorAt(0.0, QColor(70, 40, 10, 130));
    rimDark.setColorAt(0.5, QColor(70, 40, 10, 0));
    rimDark.setColorAt(1.0, QColor(255, 235, 195, 170));
    p.setPen(QPen(QBrush(rimDark), r * 0.05));
    p.drawEllipse(c, r * 0.72, r * 0.72);

    if (!numeral.isEmpty()) {
        // The numeral's size is 1.05 r in pixels, centred on c by its bounding box.
        const QFont f = font(Face::Serif, r * 1.05, true);
        QPainterPath glyph;
        glyph.addText(0, 0, f, numeral);
        const QRectF b = glyph.boundingRect();
        const QPointF shift = c - b.center();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 236, 196, 150));
        // A pale copy shifted down under the dark numeral makes it look stamped into the bronze.
        p.drawPath(glyph.translated(shift + QPointF(0, r * 0.055)));
        p.setBrush(QColor(0x3C, 0x22, 0x08));
        p.drawPath(glyph.translated(shift));
    }
    p.restore();
}

void drawEmblem(QPainter& p, QPointF at, qreal side, bool simplified)
{
    p.save();
    p.translate(at);
    // Scaling by side / 64 makes the design square fill side; a 32 px emblem draws at half size.
    p.scale(side / 64.0, side / 64.0);
    // Everything below is in a 64 x 64 design square.
    const QRectF plate(2, 2, 60, 60);
    QLinearGradient ground(0, 2, 0, 62);
    ground.setColorAt(0.0, ink::slateLight.darker(115));
    ground.setColorAt(0.45, ink::slate);
    ground.setColorAt(1.0, ink::slateDark);
    // The simplified emblem has a thicker bronze border and a larger D, with no rim, shadow or
    // studs, and restores the painter before it returns early.
    if (simplified) {
        p.setPen(QPen(ink::bronze, 4.0));
        p.setBrush(ground);
        p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
        QPainterPath d;
        d.addText(0, 0, font(Face::Serif, 56, true), QStringLiteral("D"));
        d.translate(QPointF(32, 32) - d.boundingRect().center());
        p.setPen(Qt::NoPen);
        p.setBrush(ink::parchmentLight);
        p.drawPath(d);
        p.restore();
        return;
    }
    p.setPen(QPen(ink::bronzeDark, 2.0));
    p.setBrush(ground);
    p.drawRoundedRect(plate, 12, 12);
    QLinearGradient rim(0, 5, 0, 59);
    rim.setColorAt(0.0, ink::bronzeLight);
    rim.setColorAt(1.0, ink::bronze);
    // The rim is filled as the outline of its stroke rather than stroked with a gradient
    // pen: the same pixels, and an SVG export keeps the gradient (SVG writers lose it
    // on a pen).
    QPainterPath rimLine;
    rimLine.addRoundedRect(plate.adjusted(4, 4, -4, -4), 8.5, 8.5);
    QPainterPathStroker stroker;
    stroker.setWidth(2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawPath(stroker.createStroke(rimLine));

    QPainterPath d;
    d.addText(0, 0, font(Face::Serif, 44, true), QStringLiteral("D"));
    const QRectF b = d.boundingRect();
    // The D is centred at y 29, a little above the middle, to leave room below it for the studs at
    // 51.5.
    d.translate(QPointF(32, 29) - b.center());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(d.translated(0.8, 1.2));
    p.setBrush(ink::parchmentLight);
    p.drawPath(d);

    // Five studs for the five puzzles.
    p.setBrush(ink::bronzeLight);
    // The five studs sit 6 apart from x 20 to 44, centred on the 64-wide square.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(20 + 6 * i, 51.5), 2.1, 2.1);
    p.restore();
}

} // namespace artgen
