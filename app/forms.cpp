/*
 * Keeps a table of puzzles by number, each with its frame and an optional window factory, and
 * tracks the one loaded window through a guarded pointer. load builds a window from the factory,
 * or as a frame-only window when there is none, and runs its Form_Load. switchTo loads the target,
 * unloads whatever else is current, then records the target as loaded and shows it.
 */
#include "app/forms.h"

#include "app/board_window.h"
#include "app/frame_only_window.h"

#include <QCoreApplication>
#include <QPointer>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace Forms {
namespace {
struct Registered {
    const FrameSpec* frame = nullptr;
    Factory make = nullptr;
};

// By puzzle number, so the menus come out in number order.
std::map<int, Registered>& registered()
{
    static std::map<int, Registered> table;
    return table;
}

Registered& entry(int number)
{
    const auto it = registered().find(number);
    if (it == registered().end()) {
        std::fprintf(stderr, "dravik-puzzles: puzzle %d is not registered\n", number);
        // An unregistered number is a programming error, so the program stops here rather than
        // hand back an entry that does not exist.
        std::abort();
    }
    return it->second;
}
QPointer<BoardWindow>& loaded()
{
    static QPointer<BoardWindow> window;
    return window;
}
} // namespace

void registerPuzzle(const FrameSpec& frame, Factory factory)
{
    registered()[frame.puzzleNumber] = {&frame, factory};
}

void registerPuzzle(int number, Factory factory)
{
    // The number must already be registered with its frame, or entry aborts.
    entry(number).make = factory;
}

std::vector<const FrameSpec*> puzzles()
{
    std::vector<const FrameSpec*> frames;
    for (const auto& [number, puzzle] : registered())
        frames.push_back(puzzle.frame);
    return frames;
}

BoardWindow* current()
{
    BoardWindow* window = loaded();
    // The QPointer becomes null when the window is deleted, and a window that is unloaded but
    // still alive also counts as none.
    return window && !window->isUnloaded() ? window : nullptr;
}

BoardWindow* load(int number)
{
    BoardWindow* existing = current();
    if (existing && existing->frame().puzzleNumber == number)
        return existing;
    const Registered& puzzle = entry(number);
    BoardWindow* window = puzzle.make ? puzzle.make() : new FrameOnlyWindow(*puzzle.frame);
    window->Form_Load();
    return window;
}

void switchTo(int number)
{
    QPointer<BoardWindow> from = current();
    // Loading may show a message box and so run other handlers; whatever is current
    // afterwards is what gets replaced.
    QPointer<BoardWindow> target = load(number);
    if (!target)
        return;
    if (from && from != target)
        from->unload();
    if (BoardWindow* still = current(); still && still != target)
        still->unload();
    loaded() = target;
    target->show();
    target->raise();
    target->activateWindow();
}

void exitProgram()
{
    if (BoardWindow* window = current())
        window->unload();
    QCoreApplication::exit(0);
}

} // namespace Forms
