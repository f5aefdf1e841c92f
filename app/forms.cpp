#include "app/forms.h"

#include "app/board_window.h"
#include "app/frame_only_window.h"

#include <QCoreApplication>
#include <QPointer>
#include <array>

namespace Forms {
namespace {
std::array<Factory, kPuzzleCount>& factories()
{
    static std::array<Factory, kPuzzleCount> table{};
    return table;
}
QPointer<BoardWindow>& loaded()
{
    static QPointer<BoardWindow> window;
    return window;
}
} // namespace

void registerPuzzle(int number, Factory factory)
{
    factories().at(static_cast<std::size_t>(number - 1)) = factory;
}

BoardWindow* current()
{
    BoardWindow* window = loaded();
    return window && !window->isUnloaded() ? window : nullptr;
}

BoardWindow* load(int number)
{
    BoardWindow* existing = current();
    if (existing && existing->frame().puzzleNumber == number)
        return existing;
    const Factory make = factories().at(static_cast<std::size_t>(number - 1));
    BoardWindow* window = make ? make() : new FrameOnlyWindow(number);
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
