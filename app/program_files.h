#pragma once
// Pictures beside the program, read the one safe way: an ordinary file only, opened
// without blocking (a FIFO in the way cannot hang the game), size-capped, then decoded
// from memory as the format its name gives (or one as cheap to decode), after its
// declared size has been checked.
// A file that fails any of this gives a null picture.
#include <QIcon>
#include <QPixmap>
#include <QString>

// Pictures larger than this on either side are taken as damaged rather than shown: the
// window itself is smaller. With the double-size copy, which must be exactly twice the
// picture, no picture costs more than 4 + 16 MiB of pixels.
inline constexpr int kLargestPicture = 1024;

// The picture at `relative` in the program folder: GIF as its name says, or PNG, BMP or
// PPM; never a format whose decoding can cost more than its pixels (JPEG).
// With `comment`, also the text of its GIF comment blocks (empty when it has none).
QPixmap loadProgramPicture(const QString& relative, QString* comment = nullptr);

// The picture at `relative` in the program folder read as loadProgramPicture reads it,
// as it is stored, at most kLargestPicture a side, or exactly `size` when one is given.
// Unlike a pixmap, it may be read on any thread.
QImage loadProgramImage(const QString& relative, QSize size = {});

// The images of the icon file at `relative` that a window uses (one per usual icon
// size, none over 256 pixels a side); an empty icon when none could be read.
QIcon loadProgramIcon(const QString& relative);
