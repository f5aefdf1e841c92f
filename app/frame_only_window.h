#pragma once
#include "app/board_window.h"

// A puzzle window with its frame and pages but no board yet.
class FrameOnlyWindow : public BoardWindow {
    Q_OBJECT
public:
    explicit FrameOnlyWindow(const FrameSpec& frameData) : BoardWindow(frameData) {}
    void InitNewGame() override;
};
