#pragma once
// The values the puzzle windows share. Only one puzzle window is loaded at a time, so
// one copy for the whole program is enough.
#include <cstdint>
#include <string>

inline std::int16_t CurrentPage = 0;   // instruction page on show
inline std::int16_t PuzzleNumber = 0;  // the open puzzle; names its page folder
inline bool GameOver = false;          // the puzzle on screen is solved
inline std::string ClickSound;         // CLICK.WAV, whole, or empty for silence
inline std::int16_t MoveCount = 0;     // moves of the current counting puzzle
