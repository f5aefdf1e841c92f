#pragma once

// Tells the window switcher which class makes each puzzle's window: every puzzle
// registered in the build.
void registerPuzzleWindows();
