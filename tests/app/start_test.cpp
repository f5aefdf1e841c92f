// Start-up, splash, switching between puzzles and the two ways the program ends.
#include "app/board_window.h"
#include "app/forms.h"
#include "app/module1.h"
#include "app/program_values.h"
#include "app/splash.h"
#include "app/start.h"
#include "program/puzzle_list.h"
#include "tests/support/game_fixture.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {
// Returns true at the first top-level widget that is both a BoardWindow and visible. It returns
// false when no puzzle window is showing, including when there are no top-level widgets at all.
bool anyPuzzleWindowVisible()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<BoardWindow*>(w) && w->isVisible())
            return true;
    return false;
}

// Looks up a menu action by object name anywhere under the window. The result is null when no
// child action has that name, so each caller depends on the name being right.
QAction* entry(BoardWindow* window, const char* name)
{
    return window->findChild<QAction*>(QString::fromLatin1(name));
}
} // namespace

// Each test begins from a fresh copy of the program folder with the puzzle windows registered.
// Each test ends with pending modal callbacks cancelled and every window unloaded, so no state
// carries over into the next test.
class StartTest : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::ProgramFolderCopy> m_folder;

private slots:
    void init()
    {
        // Assigning a new copy destroys the previous one, so a file that one test removes is back
        // for the next test.
        m_folder = std::make_unique<testing::ProgramFolderCopy>();
        testing::recordSound();
        // Registers the windows that Main and Forms::switchTo open by number, so it has to run
        // before either is called.
        registerPuzzleWindows();
    }
    void cleanup()
    {
        // Cancels the modal callbacks first, so a callback that a test left unused cannot act on a
        // dialog raised while the windows unload.
        testing::cancelModalWatchers();
        testing::unloadAll();
    }

    void startShowsRacewayThenTheSplashForTwoSeconds()
    {
        QString splashName;
        QRect splashGeometry;
        bool racewayShown = false;
        // Runs while the splash is the modal widget. It records the splash and checks that the
        // raceway window is already showing behind it.
        testing::whenModal([&](QWidget* modal) {
            splashName = modal->objectName();
            splashGeometry = modal->geometry();
            racewayShown = Forms::current() && Forms::current()->isVisible();
            // A click on the splash does not shorten it.
            QTest::mouseClick(modal, Qt::LeftButton);
        });
        QElapsedTimer clock;
        clock.start();
        Main();
        // Allows 100 ms less than the two seconds named in the test, so the click must not have
        // closed the splash early.
        QVERIFY(clock.elapsed() >= 1900);
        QCOMPARE(splashName, QStringLiteral("frm_splash"));
        QVERIFY(racewayShown);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(splashGeometry.size(), QSize(508, 208));
        // The 508×208 splash must sit centred on the primary screen.
        QCOMPARE(splashGeometry.center(), screen.center());
        QCOMPARE(Forms::current()->objectName(), QStringLiteral("frm_brd"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void missingDataFileIsReportedBeforeAnyWindow()
    {
        m_folder->remove(QStringLiteral("data.ini"));
        QStringList seen;
        // The first modal must be a warning box, raised while no puzzle window is visible. Before
        // accepting it, the callback registers the next watcher, so the modal that follows is
        // recorded and can be checked against a visible puzzle window.
        testing::whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            seen << box->text() << box->windowTitle();
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QVERIFY(!anyPuzzleWindowVisible());
            testing::whenModal([&](QWidget* next) {
                seen << next->objectName();
                QVERIFY(anyPuzzleWindowVisible());
            });
            box->accept();
        });
        Main();
        // The order of this list proves the sequence: the box's text and title come first, then
        // the splash.
        QCOMPARE(seen, (QStringList{"data file missing", "Dravik", "frm_splash"}));
    }

    void switchingReplacesTheWindowWithAFreshGame()
    {
        Forms::switchTo(2);
        QPointer<BoardWindow> counters = Forms::current();
        QVERIFY(QTest::qWaitForWindowExposed(counters));
        counters->img_arrowright_DragDrop();
        QCOMPARE(CurrentPage, 2);

        entry(counters, "mnu_puz3")->trigger();
        // Processes pending deleteLater calls now, so the old window is destroyed and the QPointer
        // reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!counters);  // unloaded: nothing of it survives
        BoardWindow* convoy = Forms::current();
        QCOMPARE(convoy->objectName(), QStringLiteral("frm_brd_3"));
        QVERIFY(convoy->isVisible());
        QCOMPARE(PuzzleNumber, 3);

        // Going back to puzzle 2 must give a fresh game: page 1 again, with the left arrow
        // disabled.
        entry(convoy, "mnu_game2")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BoardWindow* again = Forms::current();
        QCOMPARE(again->objectName(), QStringLiteral("frm_brd_2"));
        QCOMPARE(CurrentPage, 1);
        QVERIFY(!again->img_arrowleft->isEnabled());
        // Counting the visible BoardWindows shows that the earlier windows were removed and are
        // not merely hidden.
        int visible = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            visible += qobject_cast<BoardWindow*>(w) && w->isVisible();
        QCOMPARE(visible, 1);
    }

    // Exit ends the program at once, even while a handler is waiting.
    void exitEndsTheProgramAtOnce()
    {
        Forms::switchTo(5);
        QPointer<BoardWindow> window = Forms::current();
        bool waitEnded = false;
        // The Pause starts inside the event loop that exec runs below. The exit at 200 ms lands
        // while that Pause is still waiting.
        QTimer::singleShot(0, [&] {
            Pause(60);
            waitEnded = true;
        });
        QTimer::singleShot(200, [&] { window->mnu_exit->trigger(); });
        QElapsedTimer clock;
        clock.start();
        // exec returns only when the program quits. The checks then need the Pause handler to have
        // come back, exec to finish within 30 s and no form to remain current.
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(waitEnded);
        QVERIFY(clock.elapsed() < 30000);
        QVERIFY(!Forms::current());
    }

    void closingTheLastWindowEndsTheProgram()
    {
        Forms::switchTo(4);
        QPointer<BoardWindow> window = Forms::current();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Closes the only puzzle window from inside the event loop. That must end exec with code 0
        // and leave no current form once the deferred deletes run.
        QTimer::singleShot(50, [&] { window->close(); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(!Forms::current());
    }
};

// Creates the application and runs each private slot, with init before it and cleanup after it.
QTEST_MAIN(StartTest)
#include "start_test.moc"
