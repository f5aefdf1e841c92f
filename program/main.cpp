#include "app/forms.h"
#include "app/platform/sound_output.h"
#include "app/start.h"
#include "program/puzzle_list.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dravik-puzzles"));
    registerPuzzleWindows();
    platform::sound();  // opens the audio device in the background, ready for the first click

    Main();
    int result = 0;
    if (Forms::current())
        result = QApplication::exec();

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::shutdownSound();
    return result;
}
