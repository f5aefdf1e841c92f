#pragma once
#include <QCursor>

// The pointing hand shown over anything that takes a click; fingertip is the hot spot.
const QCursor& handCursor();
