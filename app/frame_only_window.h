#pragma once
#include "app/board_window.h"

// A puzzle window with its frame and pages but no board: what a puzzle number without a
// registered window opens.
class FrameOnlyWindow : public BoardWindow {
    Q_OBJECT
public:
    explicit FrameOnlyWindow(int puzzleNumber) : BoardWindow(puzzleNumber) {}
    void InitNewGame() override { frameNewGameSteps(); }
};
