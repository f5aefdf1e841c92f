#pragma once
// One instance of each puzzle window at a time, created on first use, and the switch
// from one puzzle window to another.
class BoardWindow;

namespace Forms {

using Factory = BoardWindow* (*)();

// The program's list of puzzles tells which class makes each puzzle's window; a puzzle
// with none opens a window with its frame and pages only.
void registerPuzzle(int number, Factory factory);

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
