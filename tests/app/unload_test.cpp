// A window unloaded while one of its handlers waits: the handler must find it gone and
// stop without touching it. Run under AddressSanitizer to make any touch fatal.
#include "app/board_window.h"
#include "app/forms.h"
#include "app/module1.h"
#include "app/result_dialog.h"
#include "tests/support/game_fixture.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

class WaitingWindow : public BoardWindow {
public:
    WaitingWindow() : BoardWindow(*puzzle_table::puzzle(2).frame) {}
    void InitNewGame() override { frameNewGameSteps(); }

    // An animation as the puzzles have them: a few pauses, the state touched after each.
    int animate(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            if (!survives([] { Pause(0.05f); }))
                return -1;
            ++m_steps;
        }
        return m_steps;
    }

    int reportAndCarryOn()
    {
        if (!survives([] { WaitSeconds(1); }))
            return -1;
        if (!survives([] { frm_win().showModal(); }))
            return -1;
        return ++m_steps;
    }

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
        QCOMPARE(window->animate(100), -1);
        QVERIFY(!watch);
        QCOMPARE(Forms::current()->objectName(), QStringLiteral("frm_brd_3"));
    }

    void animationRunsToTheEndOtherwise()
    {
        auto* window = static_cast<WaitingWindow*>(Forms::current());
        QCOMPARE(window->animate(3), 3);
    }

    void closeBoxDuringAWait()
    {
        auto* window = static_cast<WaitingWindow*>(Forms::current());
        QPointer<BoardWindow> watch = window;
        QTimer::singleShot(100, [watch] {
            watch->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        QCOMPARE(window->animate(100), -1);
        QVERIFY(!watch);
    }

    void unloadedWhileTheResultDialogIsUp()
    {
        auto* window = static_cast<WaitingWindow*>(Forms::current());
        // The dialog belongs to the window and goes with it.
        testing::whenModal([](QWidget*) { switchAwayNow(); });
        QCOMPARE(window->reportAndCarryOn(), -1);
    }
};

QTEST_MAIN(UnloadTest)
#include "unload_test.moc"
