#pragma once

namespace platform {

// Where no session bus runs, points D-Bus clients at an address that fails at once.
// Otherwise the toolkit and the sound library would each try to start a bus daemon by
// forking from a program with several threads, which can deadlock start-up for good.
// A running bus (named in the environment or at its usual place) is left alone.
void avoidSessionBusAutolaunch();

} // namespace platform
