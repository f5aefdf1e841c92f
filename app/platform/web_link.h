#pragma once

#include <QString>

#include <functional>

namespace platform {

// Hands a web address to the desktop's browser. True if the desktop accepted
// it; a browser that fails later is not noticed. Never blocks.
bool openWebAddress(const QString& url);

// Replaces what openWebAddress does (tests); nullptr restores the desktop's.
void installUrlOpener(std::function<bool(const QString&)> opener);

} // namespace platform
