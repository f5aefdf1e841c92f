#pragma once
// Shared by the window tests: a private copy of the program folder, silent recorded
// sound, and a way to answer the modal window that a handler is about to show.
#include <QTemporaryDir>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "app/platform/wait_clock.h"
#include "puzzles/puzzle_table.h"

class BoardWindow;

namespace platform {
class RecordingSound;
}

namespace testing {

// The program folder the build laid out.
QString builtProgramFolder();

// A fresh copy of the built program folder, made the program folder for this test.
class ProgramFolderCopy {
public:
    ProgramFolderCopy();
    QString path(const QString& relative = {}) const;
    void remove(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};

// Installs a recording sound output and returns it.
platform::RecordingSound& recordSound();

// Calls `answer` with the next modal widget that comes up (polling), on the event loop.
// `answer` is expected to close it. Gives up silently after `timeoutMs`; deleting the
// returned watcher gives up at once.
QObject* whenModal(std::function<void(QWidget*)> answer, int timeoutMs = 5000);

// Gives up every watcher still waiting, so none outlives the test that set it.
void cancelModalWatchers();

// Switches to puzzle `number` as the File menu does and waits until its window is shown
// (and active, for keyboard tests); null if it never came up.
enum class Shown { Exposed, Active };
BoardWindow* switchToShown(int number, Shown until = Shown::Exposed);

// Unloads the puzzle window and lets Qt delete what was unloaded.
void unloadAll();

// Registers every puzzle of the build with a frame-only window.
void registerFrameOnlyWindows();

// Click sounds recorded since the last clear; -1 if anything else was played as an image.
int clickSoundsPlayed(const platform::RecordingSound& sound);

// A fake clock that lets a test act at the n-th pause of an animation: `onPause(n)`
// runs on the event loop while the step waits, just before its wait ends.
class PauseHookClock : public platform::FakeWaitClock {
public:
    void startWait(double seconds, QObject* context, std::function<void()> done) override;
    int pauses = 0;
    std::function<void(int)> onPause;
};

// Handles events until no window's step waits any more and no modal dialog is up (the
// fake clock ends each wait at the next turn of the event loop; a dialog waits for
// whoever answers it), then deletes what was unloaded.
void settle(int timeoutMs = 5000);

// What every puzzle window test installs once: a private copy of the program folder,
// recorded sound and a wait clock that can act at the n-th pause.
struct WindowTestBench {
    WindowTestBench();
    ProgramFolderCopy folder;
    platform::RecordingSound* sound = nullptr;
    PauseHookClock* clock = nullptr;

    // A freshly loaded and shown window of class W, with the sound and clock records
    // cleared; null if it never came up.
    template <typename W>
    W* open()
    {
        auto* window = new W;
        window->Form_Load();
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) {
            delete window;
            return nullptr;
        }
        reset();
        return window;
    }
    void reset();
    // Forgets what the sound and the clock recorded; a test that reads neither calls it
    // as it goes, so that a long run's memory stays flat.
    void dropRecords();
};

// What the result dialog showed while it was up.
struct ResultSeen {
    bool shown = false;
    bool wellDonePicture = false;
    bool notBadPicture = false;
    QString message;
    Qt::Alignment alignment;
    bool gameOverWhileShown = false;
};

// Closes the result dialog with OK as soon as it is up, noting what it showed in `seen`.
// `whileShown` runs first, with the dialog up (for example to unload the window; OK then
// comes a turn of the dialog's event loop later). Deleting the returned timer gives up.
QTimer* closeResultWhenShown(ResultSeen& seen, std::function<void()> whileShown = {});

} // namespace testing
