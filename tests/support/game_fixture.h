#pragma once
// Shared by the window tests: a private copy of the program folder, silent recorded
// sound, and a way to answer the modal window that a handler is about to show.
#include <QTemporaryDir>
#include <QString>
#include <QWidget>
#include <functional>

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

// Unloads the puzzle window and lets Qt delete what was unloaded.
void unloadAll();

// Registers frame-only windows for all five puzzles.
void registerFrameOnlyWindows();

} // namespace testing
