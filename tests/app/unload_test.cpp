// A window unloaded while one of its handlers waits: the handler must find it gone and
// stop without touching it. Run under AddressSanitizer to make any touch fatal.
#include "app/board_window.h"
#include "app/forms.h"
#include "app/program_values.h"
#include "app/result_dialog.h"
#include "tests/support/game_fixture.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

class WaitingWindow : public BoardWindow {
public:
    WaitingWindow() : BoardWindow(*puzzle_table::puzzle(2).frame) {}
    void InitNewGame() override { frameNewGameSteps(); }

    // An animation as the puzzles have them: a few pauses, the state touched after each.
    Step animate(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            co_await pauseStep(0.05f);
            ++m_steps;
        }
        finished = true;
    }

    Step reportAndCarryOn()
    {
        co_await waitStep(1);
        showResult(dravik::Verdict{true, "Solved."});
    }

    int steps() const { return m_steps; }
    bool finished = false;

private:
    std::vector<int> m_padding = std::vector<int>(256);
    int m_steps = 0;
};

// Switches away and makes Qt delete the window at once, the harshest case.
void switchAwayNow()
{
    Forms::switchTo(3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class UnloadTest : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::ProgramFolderCopy> m_folder;

private slots:
    void init()
    {
        m_folder = std::make_unique<testing::ProgramFolderCopy>();
        testing::recordSound();
        testing::registerFrameOnlyWindows();
        Forms::registerPuzzle(2, [] () -> BoardWindow* { return new WaitingWindow; });
        Forms::switchTo(2);
    }
    void cleanup()
    {
        testing::cancelModalWatchers();
        testing::unloadAll();
    }

    void animationStopsWhenTheWindowGoes()
    {
        auto* window = static_cast<WaitingWindow*>(Forms::current());
        QPointer<BoardWindow> watch = window;
        QTimer::singleShot(120, &switchAwayNow);
        window->animate(100);
        QTRY_VERIFY(!watch);
        QCOMPARE(Forms::current()->objectName(), QStringLiteral("frm_brd_3"));
    }

    void animationRunsToTheEndOtherwise()
    {
        auto* window = static_cast<WaitingWindow*>(Forms::current());
        window->animate(3);
        QTRY_VERIFY(window->finished);
        QCOMPARE(window->steps(), 3);
    }

    void closeBoxDuringAWait()
    {
        auto* window = static_cast<WaitingWindow*>(Forms::current());
        QPointer<BoardWindow> watch = window;
        QTimer::singleShot(100, [watch] {
            watch->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        window->animate(100);
        QTRY_VERIFY(!watch);
    }

    void unloadedWhileTheResultDialogIsUp()
    {
        auto* window = static_cast<WaitingWindow*>(Forms::current());
        QPointer<BoardWindow> watch = window;
        GameOver = false;
        // The dialog belongs to the window and goes with it; the waiting step goes
        // without setting GameOver.
        testing::whenModal([](QWidget*) { switchAwayNow(); });
        window->reportAndCarryOn();
        QTRY_VERIFY(!watch);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!GameOver);
    }
};

QTEST_MAIN(UnloadTest)
#include "unload_test.moc"
