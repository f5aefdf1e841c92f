#pragma once
// Reads every written file back and checks its format and exact size.
#include <QSize>
#include <QString>

namespace artgen {

// Each returns an error text, empty when the file is as expected.
QString verifyPicture(const QString& path, const char* format, QSize size);
QString verifyIco(const QString& path, const QList<int>& sides);
QString verifyWav(const QString& path, int minMs, int maxMs);

} // namespace artgen
