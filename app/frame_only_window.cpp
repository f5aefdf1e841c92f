/*
 * A new game runs the frame's steps, and puzzles above 1 also clear GameOver.
 */
#include "app/frame_only_window.h"

#include "app/program_values.h"

void FrameOnlyWindow::InitNewGame()
{
    frameNewGameSteps();
    if (frame().puzzleNumber > 1)
        GameOver = false;
}
