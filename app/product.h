#pragma once

// The title line every puzzle window shows.
inline constexpr char kTitleLine[] = "Dravik Puzzle Quintet";
inline constexpr char kMakerName[] = "Dravik";
