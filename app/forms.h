#pragma once
// One instance of each puzzle window at a time, created on first use, and the switch
// from one puzzle window to another.
#include <vector>

class BoardWindow;
struct FrameSpec;

namespace Forms {

using Factory = BoardWindow* (*)();

// The program's list of puzzles gives each puzzle's frame and the class that makes its
// window; a puzzle with none opens a window with its frame and pages only. Registering a
// puzzle's number again replaces it.
void registerPuzzle(const FrameSpec& frame, Factory factory);

// Another class for a registered puzzle's window.
void registerPuzzle(int number, Factory factory);

// The registered puzzles' frames in number order: the File menus list them.
std::vector<const FrameSpec*> puzzles();

// A factory for window class W.
template <typename W>
BoardWindow* make()
{
    return new W;
}

// The puzzle window now loaded, if any.
BoardWindow* current();

// Creates and loads puzzle n's window (a new game), not yet shown.
BoardWindow* load(int number);

// Loads the target, unloads the current window, shows the target.
void switchTo(int number);

// Ends the program at once.
void exitProgram();

} // namespace Forms
