#pragma once
// Shared look of every picture: palette, fonts and the canvas every painter starts on.
// Pictures are drawn in logical pixels; the scale factor only multiplies the canvas.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace artgen {

namespace ink {
inline const QColor parchment{0xF6, 0xEF, 0xDC};
inline const QColor parchmentLight{0xFB, 0xF7, 0xEC};
inline const QColor parchmentDark{0xE6, 0xDA, 0xBE};
inline const QColor page{0xFA, 0xF5, 0xE8};
inline const QColor slate{0x34, 0x4B, 0x6A};
inline const QColor slateDark{0x23, 0x33, 0x4A};
inline const QColor slateLight{0x6F, 0x86, 0xA3};
inline const QColor red{0x8C, 0x1C, 0x1C};
inline const QColor redDark{0x66, 0x10, 0x10};
inline const QColor bronze{0xAD, 0x76, 0x38};
inline const QColor bronzeLight{0xE4, 0xBC, 0x7C};
inline const QColor bronzeDark{0x6B, 0x41, 0x16};
inline const QColor frame{0xA6, 0xA0, 0x95};
inline const QColor frameLight{0xD3, 0xCE, 0xC4};
inline const QColor frameDark{0x79, 0x74, 0x6B};
inline const QColor text{0x2B, 0x27, 0x23};
inline const QColor muted{0x85, 0x7D, 0x71};
inline const QColor grass{0x8F, 0xA8, 0x76};
inline const QColor grassDark{0x73, 0x8C, 0x5D};
inline const QColor tarmac{0x7C, 0x78, 0x74};
} // namespace ink

// Loads the DejaVu faces from font files so output never depends on fontconfig defaults.
bool loadFonts(const QString& dir, QString* error);

enum class Face { Serif, Sans, SerifCondensed, SansCondensed };
// A font of the given size in logical pixels (fractions allowed).
QFont font(Face face, qreal px, bool bold = false, bool italic = false);

// A canvas of logical size `logical`, physically scaled by `scale`, filled with `fill`.
QImage makeCanvas(QSize logical, qreal scale, const QColor& fill = Qt::transparent);

// Begins painting with antialiasing on.
void beginPainter(QPainter& p, QImage& img);

// Draws `text` with its alphabetic baseline starting at (x, y); returns its advance.
qreal drawTextAt(QPainter& p, qreal x, qreal y, const QString& text, const QFont& f, const QColor& c);
qreal textWidth(const QFont& f, const QString& text);
// Horizontally centres `text` on cx with its baseline at y.
void drawTextCentred(QPainter& p, qreal cx, qreal y, const QString& text, const QFont& f, const QColor& c);

// A soft drop shadow under the rounded rectangle `r`.
void drawSoftShadow(QPainter& p, const QRectF& r, qreal radius, qreal spread, int alpha, QPointF offset);

// Ornamental rule: a hairline with a small diamond in the middle.
void drawOrnamentRule(QPainter& p, qreal x1, qreal x2, qreal y, const QColor& c);

// Bronze disc of radius r centred on c, with a numeral (empty = none).
void drawBronzeCounter(QPainter& p, QPointF c, qreal r, const QString& numeral);

// The Dravik emblem in a square of side `side` at top-left `at`; `simplified` drops the
// fine details that turn to mud at icon sizes below about 24 pixels.
void drawEmblem(QPainter& p, QPointF at, qreal side, bool simplified = false);

} // namespace artgen
