#pragma once

// Tells the window switcher every puzzle registered in the build: its frame and the class
// that makes its window.
void registerPuzzleWindows();
