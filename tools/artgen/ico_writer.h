#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace artgen {

// A multi-size ICO: Qt's ICO writer makes one single-image icon per size, and their
// directory entries and bitmaps are gathered into one file. Returns empty on failure.
QByteArray icoFile(const QList<QImage>& images, QString* error);

} // namespace artgen
