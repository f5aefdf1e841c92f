#pragma once
// The one way a window acts once when it first comes up (the splash's countdown, the
// result dialog's applause, the help window's opening view).
#include <functional>

class QWidget;

// Runs `act` once: when `window` is first activated, or `fallbackMs` after it is first
// shown, since without a window manager a window may never be activated (0: at once, as
// it is shown). Activation runs `act` from the event loop, never inside the event.
void onFirstActivation(QWidget* window, int fallbackMs, std::function<void()> act);
