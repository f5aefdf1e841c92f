#pragma once
#include <QImage>
#include <QString>

namespace artgen {

// Writes `image` (opaque) as a GIF89a through giflib with a palette of at most 256
// colours made for the image (median cut, no dithering: the art is flat with smooth
// type, which dithering only speckles). Returns an error text, empty on success.
QString writeGif(const QImage& image, const QString& path);

} // namespace artgen
