#include "app/hand_cursor.h"

#include "app/frame_layout.h"

#include <QBitmap>
#include <QImage>

namespace {
QCursor makeHandCursor()
{
    const QImage art = QImage(QStringLiteral(":/art/hand_cursor.png"))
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
    return QCursor(QBitmap::fromImage(bits, Qt::MonoOnly), QBitmap::fromImage(mask, Qt::MonoOnly),
                   frame::kHandHotX, frame::kHandHotY);
}
} // namespace

const QCursor& handCursor()
{
    static const QCursor cursor = makeHandCursor();
    return cursor;
}
