#pragma once
// Every picture of the product, each drawn in logical pixels at any scale; the ones that
// write words write them in the language of `words`.
#include <QImage>
#include <QString>

#include "window_words.h"

namespace artgen {

QImage splash(qreal scale, const WindowWords& words);
QImage arrow(bool right, bool lit, qreal scale);
QImage handCursor(qreal scale);
QImage resultPicture(bool wellDone, qreal scale, const WindowWords& words);
QImage background(int puzzle, qreal scale, const WindowWords& words);
QImage counter(int k, qreal scale);
QImage movesCaption(qreal scale, const WindowWords& words);
QImage logo(qreal scale);
QImage badge(const QString& owlSvg, qreal scale);
QImage emblemIcon(int side, qreal scale);

// A puzzle's name as the art prints it, by its number.
QString puzzleName(int puzzle);

} // namespace artgen
