#pragma once
// The pictures stored with the windows, compiled in as Qt resources by artgen's build step.
// Each is stored twice: ":/art/<name>.png" at its own size and ":/art/<name>@2x.png" at
// twice it, drawn from the same source. Opaque pictures (the window backgrounds) are
// stored in tiles instead, ".tiles" (tiled_picture.h): a window paints from them without
// ever holding the whole picture unpacked.
#include "tiled_picture.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace dravik::art {

// Resource path of a picture by name: path(u"splash") is ":/art/splash.png",
// path(u"background_1") is ":/art/background_1.tiles".
QString path(QStringView name);

// Resource path of the double-size copy: path2x(u"splash") is ":/art/splash@2x.png".
QString path2x(QStringView name);

// The image format of a resource path from its name: "png" or "tiles".
QByteArray format(const QString& path);

// The stored picture at resource path `path` as it is stored; null when missing.
QImage read(const QString& path);

// The tiled picture by name as stored for `ratio` 1 or 2 (its double-size copy); null at
// any other ratio, and for a picture not stored in tiles.
TiledPicture tiled(QStringView name, int ratio);

// The picture by name, ready for the screens the program runs on: the stored picture at
// ratio 1, the double-size one at ratio 2, and at any other ratio the double-size one
// resampled once to the exact device size, so painting never stretches it. Its logical
// size is always the picture's own. Null when the picture is missing.
QPixmap pixmap(QStringView name);

// The picture by name as an image prepared for `ratio` as pixmap() prepares it. Unlike a
// pixmap, it may be made on any thread.
QImage image(QStringView name, qreal ratio);

// The same choice for any picture that comes in two copies. A double-size copy that is
// null or not exactly twice the size of `oneX` is ignored. `ratio` is the device-pixel
// ratio to draw for.
QPixmap forRatio(const QImage& oneX, const QImage& twoX, qreal ratio);
QImage imageForRatio(const QImage& oneX, const QImage& twoX, qreal ratio);

// The device-pixel ratio the program's pictures are prepared for: the highest of its
// screens, so a window moved to the denser screen stays sharp.
qreal screenRatio();

} // namespace dravik::art
