#pragma once

// The start routine: the first puzzle's window, a short pause, then the splash.
void Main();
