#pragma once
#include "app/board_window.h"

// A puzzle window with its frame and pages but no board: what a registered puzzle without
// a window class opens.
class FrameOnlyWindow : public BoardWindow {
    Q_OBJECT
public:
    explicit FrameOnlyWindow(const FrameSpec& frame) : BoardWindow(frame) {}
    void InitNewGame() override { frameNewGameSteps(); }
};
