#pragma once

// The start routine: the Raceway window, a short pause, then the splash.
void Main();
