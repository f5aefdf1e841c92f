#pragma once
// The game's own options, read before any window or display is touched.

// What the command line asks for.
enum class CommandLine {
    Play,     // no option of ours: start the game
    Help,     // --help was printed
    Version,  // --version was printed
    Refused,  // an unknown option or argument was reported
};

// Answers --help and --version on the standard output and reports anything unknown on
// the standard error. Qt's own options (-platform, -display, -style, -session...) pass
// through to the toolkit.
CommandLine readCommandLine(int argc, char* argv[]);
