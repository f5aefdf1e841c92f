/*
 * Builds the application, registers the puzzle windows and calls Main(); the event loop runs only
 * when Forms::current() is then set.
 */
#include "app/forms.h"
#include "app/frame_only_window.h"
#include "app/platform/sound_output.h"
#include "app/start.h"
#include "puzzles/puzzle_windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dravik-puzzles"));
    registerPuzzleWindows();

    Main();
    int result = 0;
    if (Forms::current())
        result = QApplication::exec();

    // Objects still queued by deleteLater are destroyed here, before the sound shuts down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::shutdownSound();
    return result;
}
