#include "dravik_art.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

namespace dravik::art {
namespace {

QString stored(QStringView name, QStringView size)
{
    const QString plain = QStringLiteral(":/art/%1%2.ppm").arg(name, size);
    return QFile::exists(plain) ? plain : QStringLiteral(":/art/%1%2.png").arg(name, size);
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
    return path.endsWith(QLatin1String(".ppm")) ? QByteArrayLiteral("ppm") : QByteArrayLiteral("png");
}

QImage read(const QString& path)
{
    return QImageReader(path, format(path)).read();
}

qreal screenRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QImage imageForRatio(const QImage& oneX, const QImage& twoX, qreal ratio)
{
    if (oneX.isNull())
        return {};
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
    const QImage twoX = ratio > 1.0 ? read(path2x(name)) : QImage();
    return imageForRatio(oneX, twoX, ratio);
}

QPixmap pixmap(QStringView name)
{
    return QPixmap::fromImage(image(name, screenRatio()));
}

} // namespace dravik::art
