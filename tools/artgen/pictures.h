#pragma once
// Every picture of the product, each drawn in logical pixels at any scale.
#include <QImage>
#include <QString>

namespace artgen {

QImage splash(qreal scale);
QImage arrow(bool right, bool lit, qreal scale);
QImage handCursor(qreal scale);
QImage resultPicture(bool wellDone, qreal scale);
QImage background(int puzzle, qreal scale);
QImage counter(int k, qreal scale);
QImage movesCaption(qreal scale);
QImage logo(qreal scale);
QImage badge(const QString& owlSvg, qreal scale);
QImage emblemIcon(int side, qreal scale);

// A puzzle's name as the art prints it, by its number.
QString puzzleName(int puzzle);

} // namespace artgen
