#pragma once
// What differs between the five puzzle windows' frames: data, not code.
#include <array>
#include <cstdint>

struct PuzzleMenuEntry {
    const char* name;     // object name of the menu action
    const char* caption;  // with its & mnemonic
    std::int16_t target;  // puzzle number it switches to
};

struct FrameSpec {
    const char* formName;        // object name of the window
    const char* puzzleName;      // for accessible names and the art
    std::int16_t puzzleNumber;
    std::int16_t lastPage;
    std::int16_t darkDots;
    std::array<PuzzleMenuEntry, 4> puzzleEntries;
    std::array<const char*, 5> separators;  // in menu order
    const char* aboutCaption;
    bool loadsClickSound;
};

inline constexpr int kPuzzleCount = 5;

// The frame of puzzle n (1 to 5).
const FrameSpec& frameSpec(int puzzleNumber);
