#include "app/platform/session_bus.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace platform {

void avoidSessionBusAutolaunch()
{
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        struct stat st {};
        const std::string bus = std::string(runtime) + "/bus";
        if (::stat(bus.c_str(), &st) == 0 && S_ISSOCK(st.st_mode))
            return;
    }
    // A path under a file can never be a socket: connecting fails without a fork.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus", 0);
}

} // namespace platform
