// 8 Rezazado's window played with real mouse events against a copy of the program folder.
#include "app/click_picture.h"
#include "app/forms.h"
#include "app/frame_only_window.h"
#include "app/hand_cursor.h"
#include "app/platform/sound_output.h"
#include "app/platform/wait_clock.h"
#include "app/program_folder.h"
#include "app/program_values.h"
#include "app/result_dialog.h"
#include "puzzles/counters/counters_window.h"
#include "tests/support/game_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using counters::Board;

// Lets Board be used as a QTest data column.
Q_DECLARE_METATYPE(Board)

namespace {

using testing::PauseHookClock;
using testing::ResultSeen;

} // namespace

class CountersWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadShowsStartArrangement();
    void clickFromStart_data();
    void clickFromStart();
    void countFollowsMovesOnly();
    void scriptedGameMatchesTheRules();
    void pressOnOneCounterReleaseOnAnother();
    void handOverCountersOnly();
    void captionSharesTheCountsBaseline();
    void result_data();
    void result();
    void sevenOfEightIsNotSolved();
    void moveCountHoldsAtLimit_data();
    void moveCountHoldsAtLimit();
    void newGameAfterWin();
    void newGameAnimation();
    void newGameDuringAnimation();
    void unloadDuringAnimation_data();
    void unloadDuringAnimation();
    void unloadWhileResultShown();
    void otherPuzzleChosenDuringAnimation();

private:
    // All nine points, 0 to 8, have a picture, unlike the convoy grid's corners.
    ClickPicture* point(int p) const { return m_window->img_brdarray[static_cast<std::size_t>(p)]; }
    void click(int p) { QTest::mouseClick(point(p), Qt::LeftButton, {}, point(p)->rect().center()); }
    int clickSounds() const;
    void verifyPicturesAgree() const;
    void verifyClickableOnlyOnCounters() const;
    bool handOver(int p);
    // Closes the result dialog with OK as soon as it is up, noting what it showed.
    QTimer* closeResultWhenShown(ResultSeen& seen, bool unloadWindowFirst = false);
    void winFromTheLastMoveBefore(std::int16_t moveCount, ResultSeen& seen);

    // Built once in initTestCase and shared, so the folder, sound record and clock persist across
    // tests.
    std::unique_ptr<testing::WindowTestBench> m_bench;
    platform::RecordingSound* m_sound = nullptr;
    // Owned by the bench. It counts the animation's pauses in `pauses`, and calls `onPause` with
    // the pause number, from 1, at each one.
    PauseHookClock* m_clock = nullptr;
    // A QPointer, so tests that unload the window see it turn null once it is deleted.
    QPointer<CountersWindow> m_window;
};

// Goal with counter 8 (goal of point 2) still in the centre: clicking the centre solves.
constexpr Board kOneBeforeGoal{8, 1, 0, 7, 6, 5, 4, 3, 2};

void CountersWindowTest::initTestCase()
{
    m_bench = std::make_unique<testing::WindowTestBench>();
    m_sound = m_bench->sound;
    m_clock = m_bench->clock;
    QVERIFY(!m_bench->folder.read(QStringLiteral("SOUND/CLICK.WAV")).isEmpty());
}

void CountersWindowTest::init()
{
    m_window = m_bench->open<CountersWindow>();
    QVERIFY(m_window);
    QVERIFY(!ClickSound.empty());
}

void CountersWindowTest::cleanup()
{
    // The hook is cleared before the window goes, because some hooks capture this test's locals by
    // reference and must not run after the test returns.
    m_clock->onPause = nullptr;
    delete m_window;
    // Flushes deleteLater'd objects now, so none of them is deleted during the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int CountersWindowTest::clickSounds() const
{
    return testing::clickSoundsPlayed(*m_sound);
}

void CountersWindowTest::verifyPicturesAgree() const
{
    for (int p = 0; p < counters::kPoints; ++p) {
        const int counter = m_window->Game.CounterBoard[static_cast<std::size_t>(p)];
        // The picture on each point must match the model. Equal cache keys mean it is the very
        // pixmap for that counter, index 0 being empty.
        QCOMPARE(m_window->shownCounter(p), counter);
        QCOMPARE(point(p)->pixmap().cacheKey(),
                 m_window->img_counter[static_cast<std::size_t>(counter)].cacheKey());
        // For example, point 3 holding counter 6 must have a name ending " point: counter 6" and
        // the description "counter 6".
        const QString state = counter == 0 ? QStringLiteral("empty") : QStringLiteral("counter %1").arg(counter);
        QVERIFY2(point(p)->accessibleName().endsWith(QStringLiteral(" point: ") + state),
                 qPrintable(point(p)->accessibleName()));
        QCOMPARE(point(p)->accessibleDescription(), state);
    }
}

void CountersWindowTest::verifyClickableOnlyOnCounters() const
{
    for (int p = 0; p < counters::kPoints; ++p)
        QCOMPARE(point(p)->isClickable(), m_window->Game.CounterBoard[static_cast<std::size_t>(p)] != 0);
}

bool CountersWindowTest::handOver(int p)
{
    // Off the board first, so that entering the point is a real enter.
    QTest::mouseMove(m_window->face(), QPoint(5, 5));
    // Entering at the centre of the point gives it an enter event, which is where the cursor is
    // expected to change.
    QTest::mouseMove(point(p), point(p)->rect().center());
    return m_window->windowHandle()->cursor().shape() == handCursor().shape();
}

QTimer* CountersWindowTest::closeResultWhenShown(ResultSeen& seen, bool unloadWindowFirst)
{
    if (!unloadWindowFirst)
        return testing::closeResultWhenShown(seen);
    // The window goes while the dialog is still up; OK comes once it is really deleted.
    return testing::closeResultWhenShown(seen, [this] { m_window->unload(); });
}

void CountersWindowTest::winFromTheLastMoveBefore(std::int16_t moveCount, ResultSeen& seen)
{
    // The board is placed with the given count. The centre click then moves counter 8 into point
    // 2, making the count moveCount + 1; for example, 27 gives 28.
    m_window->setPosition(kOneBeforeGoal, moveCount);
    QTimer* closer = closeResultWhenShown(seen);
    click(0);
    // Lets the click's pending events run while the closer is still there to answer the dialog.
    testing::settle();
    delete closer;
}

void CountersWindowTest::loadShowsStartArrangement()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("frm_brd_2"));
    QCOMPARE(m_window->Game.CounterBoard, counters::StartArrangement);
    verifyPicturesAgree();
    verifyClickableOnlyOnCounters();
    QCOMPARE(MoveCount, std::int16_t{0});
    QVERIFY(!GameOver);
    QCOMPARE(CurrentPage, std::int16_t{1});
    QCOMPARE(PuzzleNumber, std::int16_t{2});
    // The start arrangement is shown at once, without the placing animation.
    QCOMPARE(m_clock->pauses, 0);  // no animation on load

    for (int p = 0; p < counters::kPoints; ++p) {
        const auto& place = counters::PointPlaces[static_cast<std::size_t>(p)];
        QCOMPARE(point(p)->parentWidget(), m_window->face());
        // Each point is a 45-by-45 picture whose top-left corner comes from the rules' point
        // places.
        QCOMPARE(point(p)->geometry(), QRect(place[0], place[1], 45, 45));
    }
    QCOMPARE(m_window->img_moves->geometry(), QRect(641, 415, 54, 22));
    QCOMPARE(m_window->lbl_counter->geometry(), QRect(693, 417, 24, 23));
    QCOMPARE(m_window->lbl_counter->text(), QStringLiteral("0"));
    QCOMPARE(m_window->lbl_counter->font().pixelSize(), 16);
    QVERIFY(!m_window->lbl_counter->font().bold());

    // Nine distinct pictures, the empty one wholly transparent.
    QSet<qint64> keys;
    // Index k is the picture for counter k, and nine distinct cache keys mean no two counters
    // share a pixmap.
    for (const QPixmap& picture : m_window->img_counter) {
        QCOMPARE(picture.size(), QSize(45, 45));
        keys.insert(picture.cacheKey());
    }
    QCOMPARE(keys.size(), 9);
    const QImage empty = m_window->img_counter[0].toImage();
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
            QCOMPARE(qAlpha(empty.pixel(x, y)), 0);
}

void CountersWindowTest::clickFromStart_data()
{
    QTest::addColumn<int>("clicked");
    QTest::addColumn<bool>("moves");
    for (int p = 0; p < counters::kPoints; ++p) {
        // Only the counters on 2, 4, 6 and 8 have a line to the empty centre.
        const bool moves = p != 0 && p % 2 == 0;
        QTest::addRow("point %d", p) << p << moves;
    }
}

void CountersWindowTest::clickFromStart()
{
    QFETCH(int, clicked);
    QFETCH(bool, moves);
    click(clicked);
    Board expected = counters::StartArrangement;
    if (moves)
        std::swap(expected[0], expected[static_cast<std::size_t>(clicked)]);
    QCOMPARE(m_window->Game.CounterBoard, expected);
    verifyPicturesAgree();
    verifyClickableOnlyOnCounters();
    // The label and MoveCount must both change only when a move is made, and each move clicks
    // once.
    QCOMPARE(m_window->lbl_counter->text(), moves ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(MoveCount, static_cast<std::int16_t>(moves ? 1 : 0));
    QCOMPARE(clickSounds(), moves ? 1 : 0);
}

void CountersWindowTest::countFollowsMovesOnly()
{
    // 2 into the centre; 4 has no line to the empty point 2 (refused); 1 into 2; the
    // centre has no line to the empty point 1 (refused); 8 into 1.
    for (const int p : {2, 4, 1, 0, 8})
        click(p);
    QCOMPARE(m_window->Game.CounterBoard, (Board{5, 3, 4, 6, 7, 8, 1, 2, 0}));
    verifyPicturesAgree();
    QCOMPARE(m_window->lbl_counter->text(), QStringLiteral("3"));
    QCOMPARE(clickSounds(), 3);
}

void CountersWindowTest::scriptedGameMatchesTheRules()
{
    // Two hundred clicks on points chosen by a fixed generator, legal and refused alike:
    // after each the window holds exactly what the rules make of the same clicks.
    Board model = counters::StartArrangement;
    std::int16_t moves = 0;
    // A fixed seed makes the same 200 clicks on every run.
    quint32 seed = 2024;
    for (int i = 0; i < 200 && !GameOver; ++i) {
        // A linear congruential step, computed in unsigned 32-bit arithmetic that wraps.
        seed = seed * 1103515245u + 12345u;
        // The higher bits are used, reduced modulo 9, so that every point can be picked.
        const int p = static_cast<int>((seed >> 16) % counters::kPoints);
        // The model gets the same click first. countedMove adds one to the count, holding at the
        // limit.
        if (counters::applyMove(model, p))
            moves = counters::countedMove(moves);
        click(p);
        QCOMPARE(m_window->Game.CounterBoard, model);
        QCOMPARE(MoveCount, moves);
    }
    // Guards against a sequence of clicks that would test only refused moves.
    QVERIFY2(moves >= 20, "the script should make many moves, not only refused clicks");
    verifyPicturesAgree();
    QCOMPARE(clickSounds(), static_cast<int>(moves));
}

void CountersWindowTest::pressOnOneCounterReleaseOnAnother()
{
    // Point 2 can move, but a press there released on point 4 is no click on either point.
    QTest::mousePress(point(2), Qt::LeftButton, {}, point(2)->rect().center());
    QTest::mouseMove(point(4), point(4)->rect().center());
    QTest::mouseRelease(point(4), Qt::LeftButton, {}, point(4)->rect().center());
    QCOMPARE(m_window->Game.CounterBoard, counters::StartArrangement);
    QCOMPARE(clickSounds(), 0);
    QCOMPARE(m_window->lbl_counter->text(), QStringLiteral("0"));
}

void CountersWindowTest::handOverCountersOnly()
{
    QVERIFY(handOver(2));
    // Point 1 holds counter 4, which has no empty neighbour at the start.
    QVERIFY(handOver(1));  // a counter that cannot move still shows the hand
    // The empty centre shows no hand.
    QVERIFY(!handOver(0));

    click(2);  // the centre now holds a counter and point 2 is empty
    QVERIFY(handOver(0));
    QVERIFY(!handOver(2));

    ResultSeen seen;
    winFromTheLastMoveBefore(27, seen);
    QVERIFY(seen.shown);
    // After the win every ring point holds a counter, yet none shows the hand.
    for (int p = 1; p <= 8; ++p)
        QVERIFY2(!handOver(p), qPrintable(QStringLiteral("point %1").arg(p)));
}

void CountersWindowTest::result_data()
{
    // The count before the winning move; the final count is one more.
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("fewest");
    QTest::newRow("in 28") << 27 << true;
    QTest::newRow("in 29") << 28 << false;
    // A count of 27 cannot be reached from the start but is set here directly, and only exactly 28
    // earns the fewest-moves result.
    QTest::newRow("in 27, exact equality only") << 26 << false;
    QTest::newRow("in 100") << 99 << false;
    // The count stays at 32767 after the move, so it is not 28.
    QTest::newRow("at the count's limit") << 32767 << false;
}

void CountersWindowTest::result()
{
    QFETCH(int, before);
    QFETCH(bool, fewest);
    ResultSeen seen;
    winFromTheLastMoveBefore(static_cast<std::int16_t>(before), seen);

    QVERIFY(seen.shown);
    QCOMPARE(seen.wellDonePicture, fewest);
    QCOMPARE(seen.notBadPicture, !fewest);
    QCOMPARE(seen.message,
             fewest ? QStringLiteral("You solved the puzzle in the fewest possible moves!")
                    : QStringLiteral("...but you did not solve the puzzle in the fewest number of moves."));
    QVERIFY(seen.alignment & Qt::AlignHCenter);
    QVERIFY(!seen.gameOverWhileShown);
    QVERIFY(GameOver);

    // For example, before 27 gives "28", and before 32767 stays at "32767".
    const QString count = QString::number(std::min(before + 1, 32767));
    QCOMPARE(m_window->lbl_counter->text(), count);
    QCOMPARE(m_window->Game.CounterBoard, counters::GoalArrangement);
    QCOMPARE(clickSounds(), 1);

    // Solved: no counter takes a click, not even the one joined to the empty centre.
    for (int p = 0; p < counters::kPoints; ++p)
        QVERIFY(!point(p)->isClickable());
    // Point 2 is joined to the empty centre in the goal, yet the click is ignored after the win.
    click(2);
    QCOMPARE(m_window->Game.CounterBoard, counters::GoalArrangement);
    QCOMPARE(m_window->lbl_counter->text(), count);
    QCOMPARE(clickSounds(), 1);
}

void CountersWindowTest::sevenOfEightIsNotSolved()
{
    // Counter 1 slides back from point 2 to point 1, leaving seven ring points right
    // and counter 8 in the centre.
    m_window->setPosition(Board{8, 0, 1, 7, 6, 5, 4, 3, 2}, 27);
    ResultSeen seen;
    QTimer* closer = closeResultWhenShown(seen);
    // The move gives a count of 28, but with the centre still holding counter 8 the board is not
    // solved, so no dialog appears.
    click(2);
    delete closer;
    QCOMPARE(m_window->Game.CounterBoard, kOneBeforeGoal);
    QVERIFY(!seen.shown);
    QVERIFY(!GameOver);
    QCOMPARE(m_window->lbl_counter->text(), QStringLiteral("28"));
    verifyClickableOnlyOnCounters();
}

void CountersWindowTest::moveCountHoldsAtLimit_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("shown");
    QTest::newRow("reaches the limit") << 32766 << QStringLiteral("32767");
    QTest::newRow("stays at the limit") << 32767 << QStringLiteral("32767");
}

void CountersWindowTest::moveCountHoldsAtLimit()
{
    QFETCH(int, before);
    QFETCH(QString, shown);
    // The start arrangement, with the count just below or already at its limit.
    m_window->setPosition(counters::StartArrangement, static_cast<std::int16_t>(before));
    // Point 2 can move into the empty centre, so a real move is counted.
    click(2);
    QCOMPARE(MoveCount, std::int16_t{32767});
    QCOMPARE(m_window->lbl_counter->text(), shown);
    // Five digits fit: the label grows to the right, never past the face.
    QLabel* label = m_window->lbl_counter;
    // The label keeps its top-left corner however many digits it shows.
    QCOMPARE(label->pos(), QPoint(693, 417));
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(shown));
    QVERIFY(label->geometry().right() < m_window->face()->width());
}

void CountersWindowTest::newGameAfterWin()
{
    ResultSeen seen;
    winFromTheLastMoveBefore(27, seen);
    QVERIFY(GameOver);
    // Moves to page 2, so that the reset to page 1 can be seen.
    QTest::mouseClick(m_window->img_arrowright, Qt::LeftButton);
    QCOMPARE(CurrentPage, std::int16_t{2});
    m_sound->calls.clear();

    m_window->mnu_new->trigger();
    testing::settle();

    // The board is no longer locked once the animation that the new game runs has finished.
    QVERIFY(!m_window->isBoardLocked());
    QVERIFY(!GameOver);
    QCOMPARE(CurrentPage, std::int16_t{1});
    QVERIFY(!m_window->img_arrowleft->isEnabled());
    QCOMPARE(m_window->lbl_counter->text(), QStringLiteral("0"));
    QCOMPARE(MoveCount, std::int16_t{0});
    QCOMPARE(m_window->Game.CounterBoard, counters::StartArrangement);
    verifyPicturesAgree();
    verifyClickableOnlyOnCounters();
    // Eight sounds and eight pauses, one of each per counter placed by the new-game animation.
    QCOMPARE(clickSounds(), 8);
    QCOMPARE(m_clock->pauses, 8);

    // Point 8 holds counter 3 next to the empty centre, so the board plays again and counts 1.
    click(8);
    QCOMPARE(m_window->lbl_counter->text(), QStringLiteral("1"));
}

void CountersWindowTest::newGameAnimation()
{
    // Counter 5 moves into the centre, so the game being replaced differs from the start.
    click(2);  // a game in progress: count 1, the centre filled
    const Board played = m_window->Game.CounterBoard;
    m_sound->calls.clear();

    struct Seen {
        QList<int> shown;
        int sounds;
        Board board;
        std::int16_t moves;
        bool anyClickable;
    };
    QList<Seen> atPause;
    // Records, at each pause, what the points show, the sounds so far, the model, the count and
    // whether any point takes clicks.
    m_clock->onPause = [&](int n) {
        Seen seen{{}, clickSounds(), m_window->Game.CounterBoard, MoveCount, false};
        for (int p = 0; p < counters::kPoints; ++p) {
            seen.shown << m_window->shownCounter(p);
            seen.anyClickable = seen.anyClickable || point(p)->isClickable();
        }
        // For example, at the fourth pause points 1 to 3 show counters 4, 5 and 6, and four clicks
        // have sounded.
        atPause << seen;
        // All three clicks below must be ignored.
        if (n == 4) {
            // Clicks while counters are being placed are ignored: point 1 already shows
            // counter 4, and the centre held a counter in the game being replaced.
            click(1);
            click(0);
            click(2);
        }
    };
    m_window->mnu_new->trigger();
    testing::settle();

    // Exactly eight pauses, one before each counter is shown, ring points 1 to 8 in order.
    QCOMPARE(atPause.size(), 8);
    for (int i = 0; i < 8; ++i) {
        const Seen& seen = atPause[i];
        // Before pause i + 1 the points 1 to i show their counters, the rest are empty,
        // and every placed counter and the one about to be placed has clicked.
        QList<int> expected(counters::kPoints, 0);
        for (int p = 1; p <= i; ++p)
            expected[p] = counters::StartArrangement[static_cast<std::size_t>(p)];
        QCOMPARE(seen.shown, expected);
        // Pause 1 comes before any sound; pause i + 1 comes after i + 1 sounds.
        QCOMPARE(seen.sounds, i == 0 ? 0 : i + 1);
        // The old game's state stands until the last counter is placed.
        QCOMPARE(seen.board, played);
        QCOMPARE(seen.moves, std::int16_t{1});
        // No point takes clicks during the animation.
        QVERIFY(!seen.anyClickable);
    }
    // After the last counter is placed, the model, pictures, count and label all show the new
    // game.
    QCOMPARE(m_window->Game.CounterBoard, counters::StartArrangement);
    verifyPicturesAgree();
    verifyClickableOnlyOnCounters();
    QCOMPARE(clickSounds(), 8);
    QCOMPARE(MoveCount, std::int16_t{0});
    QCOMPARE(m_window->lbl_counter->text(), QStringLiteral("0"));
}

void CountersWindowTest::newGameDuringAnimation()
{
    // Triggering the new game again from inside the third pause starts a second animation nested
    // within the first.
    m_clock->onPause = [this](int n) {
        if (n == 3)
            m_window->mnu_new->trigger();
    };
    m_window->mnu_new->trigger();
    testing::settle();

    // Three clicks of the first animation, then the second runs whole and the first
    // stops instead of placing the rest again.
    QCOMPARE(clickSounds(), 3 + 8);
    QCOMPARE(m_clock->pauses, 3 + 8);
    // The board is unlocked once the nested animation has finished and the outer one has stopped.
    QVERIFY(!m_window->isBoardLocked());
    QCOMPARE(m_window->Game.CounterBoard, counters::StartArrangement);
    verifyPicturesAgree();
    verifyClickableOnlyOnCounters();
}

void CountersWindowTest::unloadDuringAnimation_data()
{
    QTest::addColumn<int>("atPause");
    // These match the sound counts in newGameAnimation at the same pauses: 0 at the first, 4 at
    // the fourth, 8 at the last.
    QTest::addColumn<int>("sounds");  // clicks played before that pause
    QTest::newRow("first pause") << 1 << 0;
    QTest::newRow("fourth pause") << 4 << 4;
    QTest::newRow("last pause") << 8 << 8;
}

void CountersWindowTest::unloadDuringAnimation()
{
    QFETCH(int, atPause);
    QFETCH(int, sounds);
    // Unloads the window from inside the chosen pause.
    m_clock->onPause = [this, atPause](int n) {
        if (n == atPause)
            m_window->unload();
    };
    // Set to a non-zero value so that any write of the count by the abandoned animation would
    // show.
    const std::int16_t movesBefore = MoveCount = 5;
    m_window->mnu_new->trigger();
    testing::settle();

    // No pause comes after the one where the window was unloaded.
    QCOMPARE(m_clock->pauses, atPause);
    QCOMPARE(clickSounds(), sounds);
    QCOMPARE(MoveCount, movesBefore);  // the abandoned set-up wrote nothing
    // Once deferred deletes are flushed, the unloaded window must be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
}

void CountersWindowTest::unloadWhileResultShown()
{
    m_window->setPosition(kOneBeforeGoal, 27);
    ResultSeen seen;
    // The closer unloads the window before it answers the dialog.
    QTimer* closer = closeResultWhenShown(seen, true);
    click(0);
    testing::settle();
    delete closer;
    QVERIFY(seen.shown);
    // The window is already null here, without flushing deferred deletes, because the dialog is
    // answered only after the window is really deleted.
    QVERIFY(m_window.isNull());
}

void CountersWindowTest::otherPuzzleChosenDuringAnimation()
{
    // The other puzzles need windows so that Forms can switch to them.
    testing::registerFrameOnlyWindows();
    Forms::registerPuzzle(2, &Forms::make<CountersWindow>);
    Forms::switchTo(2);
    // The window made by Forms is a second counters window, separate from the one init opened.
    QPointer<CountersWindow> counters = qobject_cast<CountersWindow*>(Forms::current());
    QVERIFY(counters);
    QVERIFY(counters != m_window);

    // Switching to puzzle 1 at the third pause replaces the window whose animation is running.
    m_clock->onPause = [](int n) {
        if (n == 3)
            Forms::switchTo(1);
    };
    counters->mnu_new->trigger();
    testing::settle();

    // The animation stops at the switch: three pauses and three sounds, no more.
    QCOMPARE(m_clock->pauses, 3);
    QCOMPARE(clickSounds(), 3);
    QCOMPARE(PuzzleNumber, std::int16_t{1});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Switching away must have deleted the counters window made by Forms.
    QVERIFY(counters.isNull());
    QVERIFY(Forms::current());
    // Unloads the puzzle 1 window, so it does not outlive this test.
    Forms::current()->unload();
}

QTEST_MAIN(CountersWindowTest)
// The lowest row of dark ink in `area` of the face: the baseline of capitals and digits
// without descenders sits just below it.
static int lowestInkRow(const QImage& face, const QRect& area)
{
    // Scans from the bottom row up, returning the first row that has any pixel darker than grey
    // level 110. It returns -1 when the area holds no such pixel.
    for (int y = area.bottom(); y >= area.top(); --y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(face.pixel(x, y)) < 110)
                return y;
    return -1;
}

void CountersWindowTest::captionSharesTheCountsBaseline()
{
    // The whole face is grabbed, so the caption picture and the count label are read from the same
    // rendered image.
    const QImage face = m_window->face()->grab().toImage();
    const int caption = lowestInkRow(face, m_window->img_moves->geometry());
    const int count = lowestInkRow(face, m_window->lbl_counter->geometry());
    // Both areas must contain ink, or comparing their rows would prove nothing.
    QVERIFY(caption > 0 && count > 0);
    QCOMPARE(caption, count);
}

#include "counters_window_test.moc"
