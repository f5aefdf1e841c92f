/*
 * Test helpers for the window tests. A copy of the built program folder is made in a temporary
 * directory and becomes the program folder, and a recording sound output and a pause-hooking wait
 * clock are installed. Polling timers answer modal dialogs from the event loop. WindowTestBench
 * declares its folder copy first, so the copy exists before the sound and clock are installed.
 * Modal watchers are timers parented to qApp under one object name, which is how
 * cancelModalWatchers finds them. unloadAll and settle flush deferred deletes so that unloaded
 * objects are gone before the test goes on.
 */
#include "tests/support/game_fixture.h"

#include "app/board_window.h"
#include "app/forms.h"
#include "app/frame_only_window.h"
#include "app/platform/sound_output.h"
#include "app/program_folder.h"
#include "app/program_values.h"
#include "app/result_dialog.h"
#include "app/platform/sound_output.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace testing {

QString builtProgramFolder()
{
    return QStringLiteral(DRAVIK_GAME_DIR);
}

ProgramFolderCopy::ProgramFolderCopy()
{
    const QDir from(builtProgramFolder());
    // Subdirectories are walked too, and each file keeps its path relative to the built folder, so
    // the tree is rebuilt under the temporary directory.
    QDirIterator it(from.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = from.relativeFilePath(source);
        // A relative path without '/' lies at the top level, so only top-level executables are
        // skipped; executables in subfolders are copied.
        if (QFileInfo(source).isExecutable() && !relative.contains(QLatin1Char('/')))
            continue;  // the program itself is not needed
        const QString target = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
        // The owner gets write permission whatever the source had, so write and remove can change
        // the copy.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                          | QFile::ReadOther);
    }
    // The program reads from the copy from here on; QTemporaryDir removes it when this object is
    // destroyed.
    setProgramFolder(m_dir.path());
}

QString ProgramFolderCopy::path(const QString& relative) const
{
    // An empty relative path gives the folder itself.
    return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
}

void ProgramFolderCopy::remove(const QString& relative) const
{
    QFile::remove(path(relative));
}

void ProgramFolderCopy::write(const QString& relative, const QByteArray& bytes) const
{
    // Missing parent folders are created first; if the file cannot be opened, nothing is written
    // and no error is reported.
    QDir().mkpath(QFileInfo(path(relative)).path());
    QFile file(path(relative));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray ProgramFolderCopy::read(const QString& relative) const
{
    QFile file(path(relative));
    // A missing or unreadable file gives an empty array, the same result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

platform::RecordingSound& recordSound()
{
    // The reference is taken before the unique_ptr is moved away, so it points at the object
    // handed to installSound.
    auto recorder = std::make_unique<platform::RecordingSound>();
    platform::RecordingSound& ref = *recorder;
    platform::installSound(std::move(recorder));
    return ref;
}

QObject* whenModal(std::function<void(QWidget*)> answer, int timeoutMs)
{
    // Parenting to qApp and naming the timer is what lets cancelModalWatchers find it.
    auto* timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("modal-watcher"));
    QElapsedTimer clock;
    clock.start();
    timer->setInterval(10);
    // The elapsed clock is captured by value and keeps counting from its start. Either branch
    // stops the timer and queues its deletion; answer runs only if a modal widget was found before
    // the timeout.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, answer, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && clock.elapsed() < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        if (modal)
            answer(modal);
    });
    timer->start();
    return timer;
}

void cancelModalWatchers()
{
    // Only direct children of qApp with this name are deleted; the parentless timers from
    // closeResultWhenShown are not among them.
    qDeleteAll(qApp->findChildren<QTimer*>(QStringLiteral("modal-watcher"), Qt::FindDirectChildrenOnly));
}

void unloadAll()
{
    if (BoardWindow* window = Forms::current())
        window->unload();
    // deleteLater'd objects are deleted now, because the test does not return to the event loop in
    // between.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void registerFrameOnlyWindows()
{
    for (const puzzle_table::Entry& puzzle : puzzle_table::kPuzzles)
        Forms::registerPuzzle(*puzzle.frame, nullptr);
}

int clickSoundsPlayed(const platform::RecordingSound& sound)
{
    int n = 0;
    for (const auto& call : sound.calls) {
        // Only Image calls count, and other kinds are ignored; the first image that is not
        // ClickSound returns -1 at once.
        if (call.kind == platform::RecordingSound::Kind::Image) {
            if (call.data != ClickSound)
                return -1;
            ++n;
        }
    }
    return n;
}

void PauseHookClock::startWait(double seconds, QObject* context, std::function<void()> done)
{
    // n is this wait's 1-based number, fixed before the wait starts; the first wait after a reset
    // gets 1.
    const int n = ++pauses;
    FakeWaitClock::startWait(seconds, context, [this, n, context, done = std::move(done)] {
        // The QPointer becomes null if onPause deletes the context, and then done is skipped.
        QPointer<QObject> waiting(context);
        if (onPause)
            onPause(n);
        // The action may have ended the step (a new game, a switch).
        if (waiting)
            done();
    });
}

void settle(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    const auto anyWaiting = [] {
        if (QApplication::activeModalWidget())
            return true;
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [](QWidget* w) {
            auto* board = qobject_cast<BoardWindow*>(w);
            return board && board->isWaiting();
        });
    };
    do
        QCoreApplication::processEvents();
    while (anyWaiting() && clock.elapsed() < timeoutMs && (QTest::qWait(1), true));
    // What was unloaded meanwhile is gone, as after a turn of the program's own loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

BoardWindow* switchToShown(int number, Shown until)
{
    Forms::switchTo(number);
    BoardWindow* window = Forms::current();
    // Active also waits for focus, for keyboard tests. The result is null when no window is
    // current or the wait times out.
    const bool shown = window
        && (until == Shown::Active ? QTest::qWaitForWindowActive(window) : QTest::qWaitForWindowExposed(window));
    return shown ? window : nullptr;
}

WindowTestBench::WindowTestBench() : sound(&recordSound())
{
    auto hookClock = std::make_unique<PauseHookClock>();
    // A raw pointer is kept before ownership passes to installWaitClock.
    clock = hookClock.get();
    platform::installWaitClock(std::move(hookClock));
}

void WindowTestBench::reset()
{
    dropRecords();
    // Unlike dropRecords, reset also restarts the pause count and removes the hook.
    clock->pauses = 0;
    clock->onPause = nullptr;
}

void WindowTestBench::dropRecords()
{
    sound->calls.clear();
    clock->waits.clear();
}

QTimer* closeResultWhenShown(ResultSeen& seen, std::function<void()> whileShown)
{
    // The timer has no parent, so cancelModalWatchers leaves it alone and the caller deletes it;
    // seen is held by reference and must outlive it.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &seen, whileShown] {
        auto* dialog = qobject_cast<ResultDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        seen.shown = true;
        // The picture is identified by comparing cache keys with the two image labels' pixmaps; if
        // neither matches, both flags stay false.
        const qint64 shown = dialog->picture().cacheKey();
        seen.wellDonePicture = shown == dialog->img_welldone->pixmap().cacheKey();
        seen.notBadPicture = shown == dialog->img_notbad->pixmap().cacheKey();
        seen.message = dialog->lbl_winmessage->text();
        seen.alignment = dialog->lbl_winmessage->alignment();
        seen.gameOverWhileShown = GameOver;
        if (whileShown) {
            whileShown();
            // Queued with the button as context, the click is dropped if whileShown has destroyed
            // the button.
            QTimer::singleShot(0, dialog->btn_OK, &QPushButton::click);
            return;
        }
        dialog->btn_OK->click();
    });
    timer->start();
    return timer;
}

} // namespace testing
