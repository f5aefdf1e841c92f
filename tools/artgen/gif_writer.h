#pragma once
#include <QImage>
#include <QString>

namespace artgen {

// Writes `image` (opaque) as a GIF89a through giflib with a palette of at most 256
// colours made for the image (median cut, no dithering: the art is flat with smooth
// type, which dithering only speckles). Returns an error text, empty on success.
// A non-empty `comment` goes into a comment block (UTF-8) ahead of the picture: the
// instruction pages carry their words there for screen readers.
QString writeGif(const QImage& image, const QString& path, const QString& comment = {});

} // namespace artgen
