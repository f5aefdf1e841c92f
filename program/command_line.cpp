/*
 * Decides from the arguments alone whether the game starts, prints its help or version, or
 * refuses. A first pass answers -h/--help or -v/--version wherever it stands, even after an
 * unknown argument. A second pass lets the toolkit's own options through and stops at the first
 * word that is neither. argv is never changed.
 */
#include "program/command_line.h"

#include "app/product.h"

#include <cstdio>
#include <string_view>

namespace {

// Options the toolkit reads itself (one or two leading dashes, as Qt takes them). A
// session manager restarts the game with -session, a player may ask for -platform.
constexpr std::string_view kToolkitWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",   "qwindowgeometry", "geometry",
    "qwindowtitle", "title",          "qwindowicon",   "icon",     "session",         "display",
    "name",     "style",              "stylesheet",    "visual",   "qmljsdebugger",
};
constexpr std::string_view kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// A linear search, since the lists are short.
bool among(std::string_view name, const auto& list)
{
    for (const std::string_view known : list)
        if (name == known)
            return true;
    return false;
}

void printHelp()
{
    std::printf("Usage: dravik-puzzles [OPTION]\n"
                "%s: five logic puzzles for one player, each in a window of its own.\n"
                "\n"
                "  -h, --help     show this help and end\n"
                "  -v, --version  show the version and end\n"
                "\n"
                "The toolkit's own options are understood as well, for example\n"
                "-platform wayland or -platform xcb to choose the display's protocol.\n"
                "Raceway's count of answers sent is kept in\n"
                "~/.local/share/dravik-puzzles/data.ini for an installed game, beside the\n"
                "program otherwise.\n",
                kTitleLine);
}

} // namespace

CommandLine readCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Each argument is tested for help before version, but the earliest of either wins:
        // '--version --help' prints the version.
        if (arg == "-h" || arg == "--help") {
            printHelp();
            return CommandLine::Help;
        }
        if (arg == "-v" || arg == "--version") {
            std::printf("dravik-puzzles %s\n", DRAVIK_VERSION);
            return CommandLine::Version;
        }
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view name = arg;
        if (name.starts_with("--"))
            name.remove_prefix(2);
        else if (name.starts_with("-"))
            name.remove_prefix(1);
        // Only a stripped dash with something left makes an option, so '-' or '--' alone is an
        // unexpected argument and '---x' is looked up as '-x' and refused.
        const bool option = name.size() < arg.size() && !name.empty();
        const auto equals = name.find('=');
        const bool attached = equals != std::string_view::npos;
        // A value after '=', as in '--style=fusion', is cut off before the lookup and leaves no
        // following argument to skip.
        if (attached)
            name = name.substr(0, equals);
        // If the option is the last argument, ++i passes argc, the loop ends and the result is
        // Play.
        if (option && among(name, kToolkitWithValue)) {
            if (!attached)
                ++i;  // its value follows
            continue;
        }
        // A flag takes no value, so '-sync=1' falls through and is refused as unknown.
        if (option && !attached && among(name, kToolkitFlags))
            continue;
        if (option)
            std::fprintf(stderr, "dravik-puzzles: unknown option '%s'\n", argv[i]);
        else
            std::fprintf(stderr, "dravik-puzzles: unexpected argument '%s' (the game opens no files)\n", argv[i]);
        std::fprintf(stderr, "Try 'dravik-puzzles --help' for the options.\n");
        return CommandLine::Refused;
    }
    return CommandLine::Play;
}
