#pragma once

#include <string>

// Routines shared by every window.

// Starts playing a WAV file image held in memory and returns at once; the
// sound cuts off any sound still playing. Empty: nothing is played.
void PlaySound(const std::string& data);

// Handles window events until `seconds` have passed. Zero or less returns at
// once without handling any event.
void Pause(float seconds);

// Handles window events until the time of day, counted from the moment of
// the call rounded to the nearest whole second (half to even), has moved on
// by `n` seconds: between n - 0.5 and n + 0.5 seconds. Midnight does not
// stretch it.
void WaitSeconds(int n);

// How long a WaitSeconds(n) called now lasts, in seconds. The windows' steps wait this
// long on the event loop instead (BoardWindow::waitStep).
double WaitSecondsLength(int n);

// Reads the whole file at `path` into `text`, one character per byte (NUL
// bytes included), without leading and trailing spaces. A missing file in an
// existing folder is created empty and gives true. Any error gives false and
// an empty `text`.
bool ReadTextFile(const std::string& path, std::string& text);
