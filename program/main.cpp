#include "app/forms.h"
#include "app/language.h"
#include "app/product.h"
#include "app/program_folder.h"
#include "app/platform/session_bus.h"
#include "app/platform/sound_output.h"
#include "app/start.h"
#include "program/command_line.h"
#include "program/puzzle_list.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Qt ends a program that cannot open its display with an abort, a core dump and advice
// to reinstall; one plain line and a failure status say it better.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    std::fprintf(stderr, "dravik-puzzles: cannot open a window: no usable display was found "
                         "(start the game from a graphical session)\n");
    std::_Exit(1);
}

} // namespace

int main(int argc, char* argv[])
{
#if defined(__GLIBC__)
    // Every window switch decodes a background through buffers of a megabyte and more.
    // glibc would raise its mmap threshold after the first is freed and serve the rest
    // from the heap, where they leave holes that keep the memory; a fixed threshold just
    // below them hands each one back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
    switch (readCommandLine(argc, argv)) {
    case CommandLine::Play:
        break;
    case CommandLine::Help:
    case CommandLine::Version:
        return 0;
    case CommandLine::Refused:
        return 2;
    }
    platform::avoidSessionBusAutolaunch();
    const QtMessageHandler previous = qInstallMessageHandler(reportMissingDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    QApplication::setApplicationName(QStringLiteral("dravik-puzzles"));
    QGuiApplication::setDesktopFileName(QStringLiteral(DRAVIK_APP_ID));
    // First, so that even the word that the folder cannot be used is the player's.
    installLanguage(app);
    if (!programFolderNameIsUsable()) {
        // Pages, sounds, texts and the count would all be out of reach.
        const QString text = QCoreApplication::translate(
            "Start", "The game cannot read its files: the name of its folder is not valid UTF-8 text.\n"
                     "Move the game to a folder with a plain name and start it again.");
        std::fprintf(stderr, "dravik-puzzles: %s\n", qPrintable(text.section(QLatin1Char('\n'), 0, 0)));
        QMessageBox::critical(nullptr, QString::fromLatin1(kTitleLine), text);
        return 1;
    }
    registerPuzzleWindows();

    Main();
    int result = 0;
    if (Forms::current())
        result = QApplication::exec();

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::shutdownSound();
    return result;
}
