#pragma once
// Pictures beside the program, read the one safe way: an ordinary file only, opened
// without blocking (a FIFO in the way cannot hang the game), size-capped, then decoded
// from memory. A file that fails any of this gives a null picture.
#include <QIcon>
#include <QPixmap>
#include <QString>

// Pictures larger than this on either side are taken as damaged rather than shown.
inline constexpr int kLargestPicture = 2048;

// The picture at `relative` in the program folder (GIF, or any format Qt reads).
// With `comment`, also the text of its GIF comment blocks (empty when it has none).
QPixmap loadProgramPicture(const QString& relative, QString* comment = nullptr);

// Every image of the icon file at `relative`; an empty icon when none could be read.
QIcon loadProgramIcon(const QString& relative);
