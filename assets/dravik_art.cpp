/*
 * Finds, reads and prepares the compiled-in pictures. Each name maps to a .tiles resource when one
 * exists, else a .png one. read and tiled turn resource bytes into an image or a tiled picture,
 * and imageForRatio picks or resamples the 1x or 2x copy for a device ratio. image and pixmap
 * chain these steps.
 */
#include "dravik_art.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QResource>

namespace dravik::art {
namespace {

QString stored(QStringView name, QStringView size)
{
    const QString tiled = QStringLiteral(":/art/%1%2.tiles").arg(name, size);
    // A tiled copy wins over a PNG of the same name; the PNG path is returned even when neither
    // exists, and reading it then gives a null image.
    return QFile::exists(tiled) ? tiled : QStringLiteral(":/art/%1%2.png").arg(name, size);
}

// A resource's bytes; stored unpacked, they are read where they lie, not copied.
QByteArray resourceBytes(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    return resource.uncompressedData();
}

} // namespace

QString path(QStringView name)
{
    return stored(name, u"");
}

QString path2x(QStringView name)
{
    return stored(name, u"@2x");
}

QByteArray format(const QString& path)
{
    return path.endsWith(QLatin1String(".tiles")) ? QByteArrayLiteral("tiles") : QByteArrayLiteral("png");
}

QImage read(const QString& path)
{
    if (format(path) == "tiles")
        return TiledPicture(resourceBytes(path)).image();
    return QImageReader(path, format(path)).read();
}

TiledPicture tiled(QStringView name, int ratio)
{
    // Any ratio but 1 or 2 gives an empty path, whose format is png, so a null picture is
    // returned.
    const QString stored = ratio == 1 ? path(name) : ratio == 2 ? path2x(name) : QString();
    if (format(stored) != "tiles")
        return {};
    TiledPicture picture(resourceBytes(stored));
    const QSize oneX = picture.size() / ratio;
    // A 2x picture needs even sides: 641 wide at ratio 2 gives 320, and 320 times 2 is 640, so it
    // is refused.
    if (picture.isNull() || picture.size() != oneX * ratio)
        return {};
    return picture;
}

qreal screenRatio()
{
    // Without a GUI application object the ratio is 1.
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QImage imageForRatio(const QImage& oneX, const QImage& twoX, qreal ratio)
{
    if (oneX.isNull())
        return {};
    // A double copy of the wrong size, such as 200x100 for a 120x60 picture, is ignored and the
    // plain copy is used at every ratio.
    const bool haveTwoX = !twoX.isNull() && twoX.size() == oneX.size() * 2;
    if (ratio <= 1.0 || !haveTwoX) {
        QImage plain = oneX;
        plain.setDevicePixelRatio(1.0);
        return plain;
    }
    if (qFuzzyCompare(ratio, 2.0)) {
        QImage sharp = twoX;
        sharp.setDevicePixelRatio(2.0);
        return sharp;
    }
    // Any other ratio: one careful resample of the sharper copy to the device size here,
    // instead of a fast one on every paint.
    const QSize device(qRound(oneX.width() * ratio), qRound(oneX.height() * ratio));
    QImage fitted = twoX.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    return fitted;
}

QPixmap forRatio(const QImage& oneX, const QImage& twoX, qreal ratio)
{
    return QPixmap::fromImage(imageForRatio(oneX, twoX, ratio));
}

QImage image(QStringView name, qreal ratio)
{
    const QImage oneX = read(path(name));
    // At ratio 1 or below the double copy is never read.
    const QImage twoX = ratio > 1.0 ? read(path2x(name)) : QImage();
    return imageForRatio(oneX, twoX, ratio);
}

QPixmap pixmap(QStringView name)
{
    return QPixmap::fromImage(image(name, screenRatio()));
}

} // namespace dravik::art
