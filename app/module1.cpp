#include "app/module1.h"

#include "app/platform/file_bytes.h"
#include "app/platform/sound_output.h"
#include "app/platform/wait_clock.h"
#include "app/program_folder.h"

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Waits on the monotonic clock, so that a change of the time of day (midnight,
// a clock adjustment) cannot stretch a wait. Events are handled by the
// clock's event loop, which sleeps while there is nothing to do. Other
// handlers run inside the wait; the wait ends early only when the
// application is quitting.
void waitUntil(double deadline)
{
    for (double now = platform::waitClock().monotonic(); now < deadline;
         now = platform::waitClock().monotonic()) {
        if (!platform::waitClock().runEventsFor(deadline - now))
            return;
    }
}

double roundHalfToEven(double x)
{
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction > 0.5)
        return below + 1.0;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

} // namespace

void PlaySound(const std::string& data)
{
    if (data.empty())
        return;
    platform::sound().playImage(data);
}

void Pause(float seconds)
{
    if (!(seconds > 0.0f))
        return;
    waitUntil(platform::waitClock().monotonic() + static_cast<double>(seconds));
}

void WaitSeconds(int n)
{
    const double now = platform::waitClock().monotonic();
    waitUntil(now + WaitSecondsLength(n));
}

double WaitSecondsLength(int n)
{
    // The wait ends when the time of day reaches start + n, the start rounded to the
    // nearest whole second; counted from now that is (start - timeOfDay) + n.
    const double timeOfDay = platform::waitClock().timeOfDay();
    return roundHalfToEven(timeOfDay) - timeOfDay + n;
}

bool ReadTextFile(const std::string& path, std::string& text)
{
    text.clear();
    switch (platform::readFileBytes(path, text)) {
    case platform::ReadResult::Ok:
        break;
    case platform::ReadResult::Missing: {
        // Leave an empty file behind; its folder must exist. An installed game's folder
        // is the system's, never written.
        if (programIsInstalled())
            return true;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
        if (fd >= 0)
            ::close(fd);
        return true;
    }
    case platform::ReadResult::Failed:
        text.clear();
        return false;
    }
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return true;
    }
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, first);
    return true;
}
