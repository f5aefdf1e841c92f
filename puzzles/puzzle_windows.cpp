/*
 * Registers a window factory for each puzzle number. Puzzles 1 and 2 get their own window classes,
 * and 3 to 5 get a FrameOnlyWindow built from frameSpec of that number.
 */
#include "puzzles/puzzle_windows.h"

#include "app/forms.h"
#include "app/frame_only_window.h"
#include "puzzles/counters/counters_window.h"
#include "puzzles/raceway/raceway_window.h"

namespace {
template <int N>
BoardWindow* makeFrameOnly()
{
    return new FrameOnlyWindow(frameSpec(N));
}
} // namespace

void registerPuzzleWindows()
{
    Forms::registerPuzzle(1, [] () -> BoardWindow* { return new RacewayWindow; });
    Forms::registerPuzzle(2, &CountersWindow::create);
    Forms::registerPuzzle(3, &makeFrameOnly<3>);
    Forms::registerPuzzle(4, &makeFrameOnly<4>);
    Forms::registerPuzzle(5, &makeFrameOnly<5>);
}
