#pragma once
#include <QCursor>

class QString;

// The pointing hand shown over anything that takes a click; fingertip is the hot spot.
const QCursor& handCursor();

// The hand as the windowing platform named `platformName` shows it on a screen of the
// given device-pixel ratio: a colour cursor where the platform draws no other kind
// (Wayland), the two-colour bitmap where that is drawn crisp and exact (X11).
QCursor makeHandCursor(const QString& platformName, qreal screenRatio);
