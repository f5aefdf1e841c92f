#include "app/hand_cursor.h"

#include "app/frame_layout.h"
#include "assets/dravik_art.h"

#include <QBitmap>
#include <QImage>

namespace {
QCursor makeHandCursor()
{
    // From a ratio of 1.5 on the double-size hand is the nearer to the size the pointer
    // should have. A bitmap cursor goes to the display pixel for pixel, hot spot included
    // (the toolkit scales neither), so the double-size one takes its hot spot in its own
    // pixels.
    const int factor = dravik::art::screenRatio() >= 1.5 ? 2 : 1;
    const QString name = QStringLiteral("hand_cursor");
    const QImage art = QImage(factor == 2 ? dravik::art::path2x(name) : dravik::art::path(name))
                           .convertToFormat(QImage::Format_ARGB32);
    if (art.isNull())
        return QCursor(Qt::PointingHandCursor);
    // A true two-colour cursor: bitmap bit = black, mask bit = opaque.
    // QBitmap takes black as a set bit.
    QImage bits(art.size(), QImage::Format_RGB32);
    QImage mask(art.size(), QImage::Format_RGB32);
    bits.fill(Qt::white);
    mask.fill(Qt::white);
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            const QRgb p = art.pixel(x, y);
            if (qAlpha(p) < 128)
                continue;
            mask.setPixel(x, y, qRgb(0, 0, 0));
            if (qGray(p) < 128)
                bits.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    QBitmap bitmap = QBitmap::fromImage(bits, Qt::MonoOnly);
    QBitmap maskBitmap = QBitmap::fromImage(mask, Qt::MonoOnly);
    bitmap.setDevicePixelRatio(1.0);
    maskBitmap.setDevicePixelRatio(1.0);
    return QCursor(bitmap, maskBitmap, frame::kHandHotX * factor, frame::kHandHotY * factor);
}
} // namespace

const QCursor& handCursor()
{
    static const QCursor cursor = makeHandCursor();
    return cursor;
}
