// Random play through the real windows: mouse, keys and menus, also during every wait
// and while the result dialog or the help window is up. After every step the windows
// must be consistent. Seeded: a failure names its seed, and
//   DRAVIK_RANDOM_SEED=<seed> DRAVIK_RANDOM_EVENTS=<n> random_play_test
// replays it (the long run sets DRAVIK_RANDOM_EVENTS to 200000 or more).
#include "app/board_window.h"
#include "app/click_picture.h"
#include "app/forms.h"
#include "app/help_window.h"
#include "app/platform/web_link.h"
#include "app/program_values.h"
#include "app/result_dialog.h"
#include "program/puzzle_list.h"
#include "tests/support/game_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// What a typist might put into the answer box: digits, the point, and keys it must refuse.
const QString kTypable = QStringLiteral("0123456789..13-a x\b");

} // namespace

class RandomPlayTest : public QObject {
    Q_OBJECT

    QRandomGenerator m_random;
    quint64 m_events = 0;
    int m_depth = 0;
    QList<QWidget*> m_modalsInHand;  // modal windows whose input is being given
    QString m_failure;
    std::unique_ptr<testing::WindowTestBench> m_bench;
    testing::PauseHookClock* m_clock = nullptr;

    int pick(int n) { return static_cast<int>(m_random.bounded(static_cast<quint32>(n))); }
    bool chance(int percent) { return pick(100) < percent; }

    void fail(const QString& what)
    {
        if (m_failure.isEmpty())
            m_failure = QStringLiteral("after %1 events: %2").arg(m_events).arg(what);
    }

    // --- input, as a player gives it -------------------------------------------------

    void click(QWidget* widget, QPoint at = {})
    {
        if (at.isNull())
            at = widget->rect().center();
        QPointer<QWidget> guard(widget);
        QTest::mouseMove(widget, at);
        if (guard)
            QTest::mousePress(widget, Qt::LeftButton, {}, at);
        if (guard)
            QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
        m_events += 3;
    }

    void pressHereReleaseThere(QWidget* from, QWidget* to)
    {
        QPointer<QWidget> a(from), b(to);
        QTest::mouseMove(from, from->rect().center());
        if (a)
            QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
        if (b)
            QTest::mouseMove(to, to->rect().center());
        if (b)
            QTest::mouseRelease(to, Qt::LeftButton, {}, to->rect().center());
        m_events += 4;
    }

    void key(QWidget* target)
    {
        static const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab,   Qt::Key_Left,
                                       Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Escape,
                                       Qt::Key_1,     Qt::Key_3,      Qt::Key_Period, Qt::Key_Backspace};
        QTest::keyClick(target, keys[pick(static_cast<int>(std::size(keys)))]);
        m_events += 2;
    }

    // One action on the puzzle window.
    void actOnWindow(BoardWindow* window)
    {
        QPointer<BoardWindow> guard(window);
        QList<ClickPicture*> pictures = window->face()->findChildren<ClickPicture*>();
        pictures.removeIf([](ClickPicture* p) { return !p->isVisible(); });
        const int roll = pick(100);
        if (roll < 45 && !pictures.isEmpty()) {
            click(pictures[pick(static_cast<int>(pictures.size()))]);
        } else if (roll < 52 && pictures.size() > 1) {
            pressHereReleaseThere(pictures[pick(static_cast<int>(pictures.size()))],
                                  pictures[pick(static_cast<int>(pictures.size()))]);
        } else if (roll < 57) {
            QTest::mouseMove(window->face(), QPoint(pick(786), pick(474)));
            ++m_events;
        } else if (roll < 61) {
            click(window->face(), QPoint(pick(786), pick(474)));
        } else if (roll < 72) {
            auto* box = window->face()->findChild<QLineEdit*>();
            if (box && box->isVisible()) {
                const int n = 1 + pick(6);
                for (int i = 0; i < n && guard; ++i) {
                    QTest::keyClick(box, kTypable[pick(static_cast<int>(kTypable.size()))].toLatin1());
                    m_events += 2;
                }
                if (guard && chance(50)) {
                    if (auto* send = window->face()->findChild<QPushButton*>(); send && send->isVisible())
                        click(send);
                }
            } else {
                click(window->img_arrowright);
            }
        } else if (roll < 80) {
            QWidget* focus = QApplication::focusWidget();
            key(focus && focus->window() == window ? focus : window);
        } else if (roll < 88) {
            window->mnu_new->trigger();
            ++m_events;
        } else if (roll < 97) {
            // A puzzle entry of the File menu: another puzzle, or the same one again.
            const auto entries = window->mnu_file->actions();
            QList<QAction*> puzzles;
            for (QAction* a : entries)
                if (a->objectName().startsWith(QLatin1String("mnu_puz")) || a->objectName().startsWith(QLatin1String("mnu_game")))
                    puzzles << a;
            puzzles[pick(static_cast<int>(puzzles.size()))]->trigger();
            ++m_events;
        } else {
            window->mnu_about->trigger();
            ++m_events;
        }
    }

    // One action on the modal window that is up; it is closed sooner or later.
    void actOnModal(QWidget* modal)
    {
        if (auto* result = qobject_cast<ResultDialog*>(modal)) {
            if (chance(70))
                click(result->btn_OK);
            else if (chance(50))
                key(result->btn_OK);
            else
                click(result, QPoint(pick(392), pick(257)));
        } else if (auto* help = qobject_cast<HelpWindow*>(modal)) {
            const int roll = pick(100);
            if (roll < 35)
                click(help->btn_help(4));
            else if (roll < 55)
                click(help->btn_help(0));
            else if (roll < 75)
                click(help->btn_help(5));
            else if (roll < 85 && help->lbl_url->isVisible())
                click(help->lbl_url);
            else
                key(help);
        } else {
            closeModal(modal);
            ++m_events;
        }
    }

    void closeModal(QWidget* modal)
    {
        if (auto* result = qobject_cast<ResultDialog*>(modal))
            click(result->btn_OK);
        else if (auto* help = qobject_cast<HelpWindow*>(modal))
            click(help->btn_help(4));
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->accept();
        else
            modal->close();
    }

    // A step: whatever is in front of the player gets the input.
    void step()
    {
        ++m_depth;
        if (QWidget* modal = QApplication::activeModalWidget())
            actOnModal(modal);
        else if (BoardWindow* window = Forms::current())
            actOnWindow(window);
        --m_depth;
    }

    // Gives input to the modal window in front. A timer does not fire again while its
    // own slot runs, so a window opened from here (a message over the help window) gets
    // a timer of its own.
    void playModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || m_modalsInHand.contains(modal))
            return;
        m_modalsInHand << modal;
        if (m_depth >= 4) {
            // Deep enough: only close it, or it would wait for ever.
            closeModal(modal);
            m_modalsInHand.removeOne(modal);
            return;
        }
        QTimer nested;
        nested.setInterval(0);
        connect(&nested, &QTimer::timeout, this, &RandomPlayTest::playModal);
        nested.start();
        step();
        m_modalsInHand.removeOne(modal);
    }

    // --- what must hold ----------------------------------------------------------------

    void checkInvariants()
    {
        BoardWindow* current = Forms::current();
        if (!current) {
            fail(QStringLiteral("no puzzle window is loaded"));
            return;
        }
        int loaded = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<BoardWindow*>(top); w && !w->isUnloaded())
                ++loaded;
        if (loaded != 1)
            fail(QStringLiteral("%1 puzzle windows are loaded").arg(loaded));
        if (PuzzleNumber != current->frame().puzzleNumber)
            fail(QStringLiteral("PuzzleNumber %1 in window %2").arg(PuzzleNumber).arg(current->frame().puzzleNumber));
        if (CurrentPage < 1 || CurrentPage > current->frame().lastPage)
            fail(QStringLiteral("page %1 of %2").arg(CurrentPage).arg(current->frame().lastPage));
        if (MoveCount < 0)
            fail(QStringLiteral("move count %1").arg(MoveCount));
        if (const QString mismatch = current->boardMismatch(); !mismatch.isEmpty())
            fail(QStringLiteral("window %1: %2").arg(current->frame().puzzleNumber).arg(mismatch));
    }

private slots:
    void initTestCase()
    {
        m_bench = std::make_unique<testing::WindowTestBench>();
        m_clock = m_bench->clock;
        // The address opens nowhere; now and then it fails, as without a browser.
        platform::installUrlOpener([this](const QString&) { return chance(50); });
        registerPuzzleWindows();
    }

    void randomPlay()
    {
        const QByteArray seedText = qgetenv("DRAVIK_RANDOM_SEED");
        const quint32 seed = seedText.isEmpty() ? QRandomGenerator::global()->generate() : seedText.toUInt();
        const QByteArray eventsText = qgetenv("DRAVIK_RANDOM_EVENTS");
        const quint64 events = eventsText.isEmpty() ? 6000 : eventsText.toULongLong();
        m_random.seed(seed);
        qInfo("random play: seed %u, %llu events (replay with DRAVIK_RANDOM_SEED=%u)", seed,
              static_cast<unsigned long long>(events), seed);

        // Input during every wait: animations, the wrong-answer flash.
        m_clock->onPause = [this](int) {
            if (m_depth < 3 && chance(30)) {
                step();
                checkInvariants();
            }
        };
        // The modal windows run loops of their own: a timer gives them their input.
        QTimer modalPlayer;
        modalPlayer.setInterval(0);
        connect(&modalPlayer, &QTimer::timeout, this, &RandomPlayTest::playModal);
        modalPlayer.start();

        Forms::switchTo(1 + pick(puzzle_table::kPuzzleCount));
        QVERIFY(QTest::qWaitForWindowExposed(Forms::current()));
        while (m_events < events && m_failure.isEmpty()) {
            step();
            // Let deferred deletions and queued work run, as the event loop would.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            checkInvariants();
            m_bench->dropRecords();  // read by no check here
        }
        modalPlayer.stop();
        m_clock->onPause = nullptr;
        QVERIFY2(m_failure.isEmpty(), qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(m_failure)));
        qInfo("random play: %llu events, no fault", static_cast<unsigned long long>(m_events));
    }

    void cleanupTestCase()
    {
        platform::installUrlOpener(nullptr);
        testing::unloadAll();
    }
};

QTEST_MAIN(RandomPlayTest)
#include "random_play_test.moc"
