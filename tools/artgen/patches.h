#pragma once
// A language's version of a window picture as the few places where it differs from the
// English one: the program paints them over the English picture it already holds.
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

namespace artgen {

// The rectangles, in logical pixels, that hold every pixel where `other` differs from
// `english` at either size (`*1x` at the logical size, `*2x` at twice it). Changes near
// each other share a rectangle; rectangles never overlap.
QList<QRect> changedAreas(const QImage& english1x, const QImage& other1x, const QImage& english2x,
                          const QImage& other2x);

// "background_1+18+60": the name of a patch of picture `picture` whose top left lies at
// `at` in logical pixels (without the extension and the "@2x" mark).
QString patchName(const QString& picture, QPoint at);

} // namespace artgen
