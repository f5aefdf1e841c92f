#pragma once
#include <QSize>

class QWidget;

// Places a window of the given outer size in the middle of the whole screen (not the
// work area), as every window of the game opens.
void centreOnScreen(QWidget* window, QSize size);
