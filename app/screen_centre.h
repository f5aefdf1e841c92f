#pragma once
#include <QSize>

class QWidget;

// Places a window of the given outer size in the middle of the whole screen (not the
// work area), as every window of the game opens. Under a window manager the frame it
// adds (title bar, borders) is known only once the window is shown: the window is then
// centred again, frame included.
void centreOnScreen(QWidget* window, QSize size);
