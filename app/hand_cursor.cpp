#include "app/hand_cursor.h"

#include "app/frame_layout.h"
#include "assets/dravik_art.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

namespace {
// Qt's Wayland plugin shows only colour cursors: a bitmap one is invisible there.
bool drawsOnlyColourCursors(const QString& platformName)
{
    return platformName.startsWith(QLatin1String("wayland"));
}

// The art reduced to the cursor's two colours: black, white and clear.
QImage twoColours(const QImage& art)
{
    QImage image(art.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            const QRgb p = art.pixel(x, y);
            image.setPixel(x, y, qAlpha(p) < 128 ? qRgba(0, 0, 0, 0)
                                 : qGray(p) < 128 ? qRgba(0, 0, 0, 255)
                                                  : qRgba(255, 255, 255, 255));
        }
    }
    return image;
}

// A true two-colour cursor: bitmap bit = black, mask bit = opaque. A bitmap cursor goes
// to the display pixel for pixel, hot spot included (the toolkit scales neither), so the
// double-size one takes its hot spot in its own pixels.
QCursor bitmapCursor(const QImage& image, int factor)
{
    // QBitmap takes black as a set bit.
    QImage bits(image.size(), QImage::Format_RGB32);
    QImage mask(image.size(), QImage::Format_RGB32);
    bits.fill(Qt::white);
    mask.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            mask.setPixel(x, y, qRgb(0, 0, 0));
            if (qRed(p) == 0)
                bits.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    QBitmap bitmap = QBitmap::fromImage(bits, Qt::MonoOnly);
    QBitmap maskBitmap = QBitmap::fromImage(mask, Qt::MonoOnly);
    bitmap.setDevicePixelRatio(1.0);
    maskBitmap.setDevicePixelRatio(1.0);
    return QCursor(bitmap, maskBitmap, frame::kHandHotX * factor, frame::kHandHotY * factor);
}

// The same two colours as an ARGB picture. Its hot spot is in logical pixels; the
// double-size art carries its ratio, so the compositor gets it sharp.
QCursor colourCursor(const QImage& image, int factor)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(factor);
    return QCursor(pixmap, frame::kHandHotX, frame::kHandHotY);
}
} // namespace

QCursor makeHandCursor(const QString& platformName, qreal screenRatio)
{
    // From a ratio of 1.5 on the double-size hand is the nearer to the size the pointer
    // should have.
    const int factor = screenRatio >= 1.5 ? 2 : 1;
    const QString name = QStringLiteral("hand_cursor");
    const QImage art = QImage(factor == 2 ? dravik::art::path2x(name) : dravik::art::path(name))
                           .convertToFormat(QImage::Format_ARGB32);
    if (art.isNull())
        return QCursor(Qt::PointingHandCursor);
    const QImage image = twoColours(art);
    return drawsOnlyColourCursors(platformName) ? colourCursor(image, factor) : bitmapCursor(image, factor);
}

const QCursor& handCursor()
{
    static const QCursor cursor = makeHandCursor(QGuiApplication::platformName(), dravik::art::screenRatio());
    return cursor;
}
