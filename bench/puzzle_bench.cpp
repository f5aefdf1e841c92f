// In-process measurements of the real puzzle windows, for bench/run.sh. Not a test: it
// asserts only that each scenario did what it measures, and prints its figures as
//   BENCH <key> <value>
// lines (plus QtTest's own RESULT lines for the click benchmark).
//
// The mouse events are injected inside Qt (QTEST_QPA_MOUSE_HANDLING), not sent through
// the X server; the windows are real, on the display given, with the sound driver given.
//
//   clickCost      a click on a board control until its repaint is done (QBENCHMARK)
//   soundStart     a board click until its sound is queued on a running device: the
//                  first of the run, with the device open, and after a quiet spell
//   waitingCpu     processor time while the flash and the animations wait
//   scriptedGame   a game through all the windows with marks for a system-call trace:
//                  each step opens "/dravik-bench-mark/<step>" (which fails) first
#include "app/board_window.h"
#include "app/click_picture.h"
#include "app/forms.h"
#include "app/platform/sound_output.h"
#include "app/program_values.h"
#include "program/puzzle_list.h"
#include "puzzles/bishops/bishops_window.h"
#include "puzzles/blocks/blocks_window.h"
#include "puzzles/convoy/convoy_rules.h"
#include "puzzles/convoy/convoy_window.h"
#include "puzzles/counters/counters_window.h"
#include "puzzles/raceway/raceway_window.h"
#include "tests/support/game_fixture.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

double clockMs(clockid_t id)
{
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
double wallMs() { return clockMs(CLOCK_MONOTONIC); }
// Every thread of the process: the display connection's reader and the sound thread count.
double cpuMs() { return clockMs(CLOCK_PROCESS_CPUTIME_ID); }

void report(const QString& key, double value)
{
    std::printf("BENCH %s %.4f\n", qPrintable(key), value);
    std::fflush(stdout);
}

// A mark in a system-call trace: an open that cannot succeed, named after the step.
void traceMark(const QByteArray& step)
{
    const QByteArray path = "/dravik-bench-mark/" + step;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
}

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

// Counts the paint events a widget has finished handling.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) : m_watched(watched) { watched->installEventFilter(this); }
    ~PaintCounter() override
    {
        if (m_watched)
            m_watched->removeEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    QPointer<QWidget> m_watched;
};

// Handles events, sleeping while there are none, until `done` holds. A timer wakes the
// loop now and then so a lost event cannot hang the run.
template <typename Done>
bool runUntil(Done done, int timeoutMs = 10000)
{
    QTimer wake;
    wake.start(50);
    const double deadline = wallMs() + timeoutMs;
    while (!done()) {
        if (wallMs() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Until the window is exposed and every paint it asked for has been done.
bool waitDrawn(QWidget* window)
{
    const bool exposed =
        runUntil([window] { return window->windowHandle() && window->windowHandle()->isExposed(); });
    QCoreApplication::processEvents();
    return exposed;
}

void click(QWidget* widget)
{
    const QPoint at = widget->rect().center();
    QTest::mouseMove(widget, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

QAction* menuEntryFor(BoardWindow* window, int target)
{
    const QString name = QString::fromLatin1(window->frame().menuNamePrefix) + QString::number(target);
    for (QAction* action : window->mnu_file->actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

// Opens puzzle n as the player does, from the File menu of the window on show.
BoardWindow* openPuzzle(int n)
{
    BoardWindow* from = Forms::current();
    if (!from)
        Forms::switchTo(n);
    else if (from->frame().puzzleNumber != n)
        menuEntryFor(from, n)->trigger();
    BoardWindow* window = Forms::current();
    waitDrawn(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window;
}

// The board controls a click benchmark cycles through: each click changes what the board
// shows, and a full cycle returns the game to where it began, so thousands of clicks
// neither solve the puzzle nor run out of moves. Also the control whose repaint ends a
// click.
struct ClickCycle {
    std::vector<QWidget*> clicked;
    std::vector<QWidget*> repainted;
};

ClickCycle clickCycle(int puzzle, BoardWindow* window)
{
    switch (puzzle) {
    case 2: {  // the counter at point 2 into the centre and back
        auto* w = static_cast<CountersWindow*>(window);
        return {{w->img_brdarray[2], w->img_brdarray[0]}, {w->img_brdarray[2], w->img_brdarray[0]}};
    }
    case 3: {  // an X placed on a cell outside the goal set and taken off again
        auto* w = static_cast<ConvoyWindow*>(window);
        return {{w->img_brdarray[1], w->img_brdarray[1]}, {w->img_brdarray[1], w->img_brdarray[1]}};
    }
    case 4: {  // the block in place 1 picked up and put down
        auto* w = static_cast<BlocksWindow*>(window);
        return {{w->brd_array[1], w->brd_array[1]}, {w->brd_array[1], w->brd_array[1]}};
    }
    case 5: {  // the white bishop on square 17 selected and let go
        auto* w = static_cast<BishopsWindow*>(window);
        return {{w->brd_array[17], w->brd_array[17]}, {w->brd_array[17], w->brd_array[17]}};
    }
    default:  // Raceway and any other: the page arrow, a page read and shown per click
        return {{window->img_arrowright}, {window->img_instruct}};
    }
}

// One click of a cycle, until the control it changes has been repainted.
bool clickAndRepaint(QWidget* clicked, QWidget* repainted)
{
    PaintCounter paints(repainted);
    click(clicked);
    QCoreApplication::processEvents();
    return runUntil([&paints] { return paints.count > 0; }, 2000);
}

const char* puzzleName(int number)
{
    return puzzle_table::puzzle(number).folder;
}

} // namespace

// Quits `loop` once the window's last waiting step has gone: a step that ends is deleted
// as a child of its window, and a step that waits again has made its successor first.
class WaitsOver : public QObject {
public:
    WaitsOver(BoardWindow* window, QEventLoop& loop) : m_window(window), m_loop(loop)
    {
        window->installEventFilter(this);
    }
    ~WaitsOver() override { m_window->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildRemoved && !m_window->isWaiting())
            m_loop.quit();
        return false;
    }

private:
    BoardWindow* m_window;
    QEventLoop& m_loop;
};

class PuzzleBench : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::ProgramFolderCopy> m_folder;

private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<testing::ProgramFolderCopy>();
        registerPuzzleWindows();
    }

    void cleanup()
    {
        testing::cancelModalWatchers();
    }

    void cleanupTestCase()
    {
        testing::unloadAll();
    }

    void clickCost_data()
    {
        QTest::addColumn<int>("puzzle");
        for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n)
            QTest::newRow(puzzleName(n)) << n;
    }

    void clickCost()
    {
        QFETCH(int, puzzle);
        BoardWindow* window = openPuzzle(puzzle);
        QVERIFY(window);
        const ClickCycle cycle = clickCycle(puzzle, window);
        std::vector<double> each;
        std::size_t i = 0;
        bool repainted = true;
        QBENCHMARK {
            const std::size_t k = i++ % cycle.clicked.size();
            const double t0 = wallMs();
            repainted = clickAndRepaint(cycle.clicked[k], cycle.repainted[k]) && repainted;
            each.push_back(wallMs() - t0);
        }
        QVERIFY2(repainted, "a click left its control unpainted");
        QVERIFY2(window->boardMismatch().isEmpty(), qPrintable(window->boardMismatch()));
        QVERIFY(!GameOver);
        const QString key = QStringLiteral("click_ms.%1").arg(puzzleName(puzzle));
        report(key + QStringLiteral(".median"), quantile(each, 0.5));
        report(key + QStringLiteral(".p10"), quantile(each, 0.1));
        report(key + QStringLiteral(".p90"), quantile(each, 0.9));
        report(key + QStringLiteral(".n"), static_cast<double>(each.size()));
    }

    // From a board click until its sound has been handed to a running device, polled
    // every 0.1 ms. The sound's way on from there (SDL's buffer of 1024 frames, the sound
    // server) is the same for every sound and is not counted.
    void soundStart()
    {
        auto* window = static_cast<CountersWindow*>(openPuzzle(2));
        platform::SoundOutput& out = platform::sound();
        QVERIFY2(out.activity().soundsStarted == 0, "run soundStart in a process of its own");
        int k = 0;
        const auto timedClick = [&] {
            // The counter at point 2 into the centre and back: every click is a move.
            QWidget* cell = window->img_brdarray[k++ % 2 == 0 ? 2 : 0];
            const auto before = out.activity().soundsStarted;
            const double t0 = wallMs();
            click(cell);
            while (out.activity().soundsStarted == before) {
                if (wallMs() - t0 > 5000)
                    return -1.0;
                QCoreApplication::processEvents();
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            return wallMs() - t0;
        };
        const auto quiet = [&] {
            return runUntil([&] { return !out.activity().deviceOpen; }, 10000);
        };
        // A player's first move comes a moment after the window: the sound library's
        // background load (prepare) has had a second.
        QTest::qWait(1000);
        const double first = timedClick();
        QVERIFY2(first >= 0, "the first click played no sound");
        report(QStringLiteral("sound_start_ms.first"), first);
        for (int i = 0; i < 20; ++i) {
            QTest::qWait(60);
            const double open = timedClick();
            QVERIFY2(open >= 0 && out.activity().deviceOpen, "a click with the device open played no sound");
            report(QStringLiteral("sound_start_ms.open"), open);
        }
        for (int i = 0; i < 10; ++i) {
            QVERIFY2(quiet(), "the sound device stayed open");
            const double reopened = timedClick();
            QVERIFY2(reopened >= 0, "a click after a quiet spell played no sound");
            report(QStringLiteral("sound_start_ms.reopen"), reopened);
        }
        QVERIFY(quiet());
    }

    void waitingCpu_data()
    {
        QTest::addColumn<int>("puzzle");
        QTest::newRow("flash") << 1;
        QTest::newRow("counters_new_game") << 2;
        QTest::newRow("blocks_new_game") << 4;
        QTest::newRow("bishops_refused") << 5;
    }

    // The processor time of the whole process from the handler's start to the end of its
    // last wait.
    void waitingCpu()
    {
        QFETCH(int, puzzle);
        BoardWindow* window = openPuzzle(puzzle);
        QVERIFY(window);
        auto* bishopsWindow = qobject_cast<BishopsWindow*>(window);
        if (bishopsWindow)
            click(bishopsWindow->brd_array[17]);
        if (auto* raceway = qobject_cast<RacewayWindow*>(window))
            raceway->txt_answer->setText(QStringLiteral("7"));
        QCoreApplication::processEvents();

        const double w0 = wallMs();
        const double c0 = cpuMs();
        switch (puzzle) {
        case 1:
            static_cast<RacewayWindow*>(window)->btn_send_Click();
            break;
        case 5:
            click(bishopsWindow->brd_array[11]);  // into the line of fire of black's square 1
            break;
        default:
            window->mnu_new->trigger();
            break;
        }
        // The handler hands each wait back to the event loop: run the loop until its last
        // wait is over, without polling (a poll would be measured with it).
        if (window->isWaiting()) {
            QEventLoop loop;
            WaitsOver watcher(window, loop);
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        const double w1 = wallMs();
        const double c1 = cpuMs();
        QVERIFY2(w1 - w0 > 1000, "the scenario did not wait");
        QVERIFY(!window->isBoardLocked());
        const QString key = QStringLiteral("wait.%1").arg(QTest::currentDataTag());
        report(key + QStringLiteral(".wall_ms"), w1 - w0);
        report(key + QStringLiteral(".cpu_ms"), c1 - c0);
        report(key + QStringLiteral(".cpu_percent"), 100.0 * (c1 - c0) / (w1 - w0));
    }

    // A game through all the windows, each step marked for the trace: pages turned,
    // board clicks, and the solutions that read the applause and data.ini.
    void scriptedGame()
    {
        testing::ResultSeen seen;
        traceMark("start");
        for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n) {
            traceMark(QByteArray("switch-") + puzzleName(n));
            BoardWindow* window = openPuzzle(n);
            // A player looks at a new window a moment before clicking: what it loads in
            // the background (the sound library) belongs to the switch.
            QTest::qWait(1000);
            for (int page = 0; page < window->frame().lastPage; ++page) {
                traceMark(QByteArray("click-page-") + puzzleName(n));
                clickAndRepaint(window->img_arrowright, window->img_instruct);
            }
            if (n == 1)
                continue;
            const ClickCycle cycle = clickCycle(n, window);
            for (int round = 0; round < 20; ++round) {
                const std::size_t k = static_cast<std::size_t>(round) % cycle.clicked.size();
                // The run's first sound loads the sound library and opens the device.
                const bool first = platform::sound().activity().soundsStarted == 0;
                traceMark(first ? QByteArray("click-board-first-sound") : QByteArray("click-board-") + puzzleName(n));
                clickAndRepaint(cycle.clicked[k], cycle.repainted[k]);
                if (first)
                    QVERIFY(runUntil([] { return platform::sound().activity().soundsStarted > 0; }));
            }
            if (n == 2) {
                // A move after a quiet spell: the sound device, closed meanwhile, opens again.
                QVERIFY(runUntil([] { return !platform::sound().activity().deviceOpen; }));
                traceMark("click-board-after-quiet");
                clickAndRepaint(cycle.clicked[0], cycle.repainted[0]);
                QVERIFY(runUntil([] { return platform::sound().activity().deviceOpen; }));
                QVERIFY(runUntil([] { return !platform::sound().activity().deviceOpen; }));
            }
        }
        // Zizev Azevaz solved: ten score strips, then the result with the applause.
        traceMark("switch-convoy");
        openPuzzle(3);
        auto* convoyWindow = static_cast<ConvoyWindow*>(Forms::current());
        std::unique_ptr<QTimer> answer(testing::closeResultWhenShown(seen));
        for (int cell : convoy::GoalCells) {
            traceMark("click-board-solve-convoy");
            click(convoyWindow->img_brdarray[static_cast<std::size_t>(cell)]);
        }
        QVERIFY(seen.shown);
        // Raceway answered: data.ini counts the attempt, the result plays the applause.
        traceMark("switch-raceway");
        auto* raceway = static_cast<RacewayWindow*>(openPuzzle(1));
        for (int page = 1; page < raceway->frame().lastPage; ++page) {
            traceMark("click-page-raceway");
            clickAndRepaint(raceway->img_arrowright, raceway->img_instruct);
        }
        raceway->txt_answer->setText(QStringLiteral("13"));
        seen = {};
        answer.reset(testing::closeResultWhenShown(seen));
        traceMark("click-send-raceway");
        click(raceway->btn_send);
        QVERIFY(seen.shown);
        traceMark("end");
    }
};

QTEST_MAIN(PuzzleBench)
#include "puzzle_bench.moc"
