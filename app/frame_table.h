#pragma once
// What differs between the puzzle windows: data, not code. Each puzzle's facts come from
// its registration (puzzles/<name>/CMakeLists.txt), written by the build as a FrameSpec;
// free of any toolkit, so the windows, the art generator and the tests read the same facts.
#include <cstdint>
#include <span>

struct FrameSpec {
    const char* formName;        // object name of the window
    const char* puzzleName;      // the background's title and accessible names
    std::int16_t puzzleNumber;
    std::int16_t lastPage;       // pages 1 to lastPage, each drawn from its own text
    std::int16_t darkDots;       // difficulty: dark dots of five on the background
    const char* menuCaption;     // its entry in the other windows' File menus, with its & mnemonic
    const char* menuNamePrefix;  // its own File menu's entries: the prefix and the target's number
    std::span<const char* const> separators;  // its File menu's, in menu order; the last before Exit
    const char* aboutCaption;
    bool loadsClickSound;
    bool tracksGameOver;         // new games clear GameOver and a solution sets it
};
