#pragma once

// Tells the window switcher which class makes each puzzle's window.
void registerPuzzleWindows();
