// Zizev Azevaz's window played with real mouse events against a copy of the program folder.
#include "app/click_picture.h"
#include "app/hand_cursor.h"
#include "app/platform/sound_output.h"
#include "app/platform/wait_clock.h"
#include "app/program_values.h"
#include "puzzles/convoy/convoy_window.h"
#include "tests/support/game_fixture.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>

using testing::ResultSeen;

namespace {

const QList<int> kGoal{2, 8, 10, 12, 13, 22, 23, 25, 27, 33};
// Ten cells, none of them a goal cell.
const QList<int> kTenOthers{1, 3, 4, 5, 6, 7, 9, 11, 14, 15};

} // namespace

class ConvoyWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadShowsEmptyBoard();
    void placeAndRemove();
    void eleventhXIsRefused();
    void solvedInAnyOrder_data();
    void solvedInAnyOrder();
    void tenOffTheGoalGiveNoMessage();
    void clicksIgnoredAfterWin();
    void newGameClearsBoard_data();
    void newGameClearsBoard();
    void pressOnOneCellReleaseOnAnother();
    void cornersAreNoCells_data();
    void cornersAreNoCells();
    void handOverCellsUntilSolved();
    void damagedScorePictureLeavesStripEmpty_data();
    void damagedScorePictureLeavesStripEmpty();
    void unloadWhileResultShown();

private:
    // Indices run row by row over a 6-by-6 grid, column i % 6 and row i / 6. The corner entries 0
    // and 35 hold null, so cell() and click() must only be given a real cell index.
    ClickPicture* cell(int i) const { return m_window->img_brdarray[static_cast<std::size_t>(i)]; }
    // A press and a release at the same point of one cell. pressOnOneCellReleaseOnAnother shows
    // that only this pairing counts as a click.
    void click(int i) { QTest::mouseClick(cell(i), Qt::LeftButton, {}, cell(i)->rect().center()); }
    void clickAll(const QList<int>& cells)
    {
        for (const int i : cells)
            click(i);
    }
    // Counts only the click sounds recorded since `m_sound->calls` was last cleared, so several
    // tests clear it before the step they measure.
    int clickSounds() const { return testing::clickSoundsPlayed(*m_sound); }
    // The score file the strip shows (by its pixels), -1 when it is empty or none of them.
    int stripShown() const;
    // Checks the board model, every cell picture and the score strip against each other. It is run
    // after most steps, so a drift between model and screen shows at once.
    void verifyBoardAgrees() const;
    // True when the window cursor takes the hand shape once the pointer enters cell i.
    bool handOver(int i);
    // Plays `clicks`, answering the result dialog if it comes up.
    ResultSeen play(const QList<int>& clicks);

    // Built once in initTestCase and kept for the whole run, so a change to its folder lasts into
    // later tests unless it is put back.
    std::unique_ptr<testing::WindowTestBench> m_bench;
    // Strip pictures 0 to 10, indexed by the number of X's still to place. They are stored as
    // ARGB32 so that stripShown compares pixels in a single format.
    std::array<QImage, 11> m_strips;
    platform::RecordingSound* m_sound = nullptr;
    // A QPointer turns null once the window is really deleted. unloadWhileResultShown relies on
    // that, and cleanup's delete does nothing when it is already null.
    QPointer<ConvoyWindow> m_window;
};

void ConvoyWindowTest::initTestCase()
{
    m_bench = std::make_unique<testing::WindowTestBench>();
    m_sound = m_bench->sound;
    // Without the click sound in the folder every clickSounds() check would pass or fail for the
    // wrong reason.
    QVERIFY(!m_bench->folder.read(QStringLiteral("SOUND/CLICK.WAV")).isEmpty());
    // Loads the eleven strips up front, so a later test can damage one file in the folder without
    // spoiling the reference pictures.
    for (int n = 0; n <= 10; ++n) {
        m_strips[static_cast<std::size_t>(n)] = QImage(m_bench->folder.path(QStringLiteral("3/X/%1.gif").arg(n)))
                                                    .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!m_strips[static_cast<std::size_t>(n)].isNull());
    }
}

void ConvoyWindowTest::init()
{
    // Each test function gets a fresh window, so the global game values it sets start from a new
    // load.
    m_window = m_bench->open<ConvoyWindow>();
    QVERIFY(m_window);
    QVERIFY(!ClickSound.empty());
}

void ConvoyWindowTest::cleanup()
{
    delete m_window;
    // Flushes deleteLater'd objects now, so nothing from this test is left to be deleted during
    // the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int ConvoyWindowTest::stripShown() const
{
    // Brings the shown pixmap to the reference format. QImage equality then compares size, format
    // and pixels, not pixmap identity.
    const QImage shown = m_window->img_score->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    if (shown.isNull())
        return -1;
    // A match on strip n returns n. For example, with two X's placed the label should equal
    // m_strips[8], giving 8.
    for (int n = 0; n <= 10; ++n) {
        if (shown == m_strips[static_cast<std::size_t>(n)])
            return n;
    }
    return -1;
}

void ConvoyWindowTest::verifyBoardAgrees() const
{
    QVERIFY(convoy::isConsistent(m_window->XBoard));
    for (int i = convoy::kFirstCell; i <= convoy::kLastCell; ++i) {
        const bool x = convoy::holdsX(m_window->XBoard, i);
        QVERIFY2(m_window->showsX(i) == x, qPrintable(QStringLiteral("cell %1").arg(i)));
        if (!x)
            QCOMPARE(cell(i)->pixmap().cacheKey(), m_window->img_blank.cacheKey());
    }
    // The strip counts down from 10. For example, XCount 3 must show strip 7.
    QCOMPARE(stripShown(), 10 - m_window->XBoard.XCount);
}

bool ConvoyWindowTest::handOver(int i)
{
    // Off the board first, so that entering the cell is a real enter.
    QTest::mouseMove(m_window->face(), QPoint(5, 5));
    // Entering at the centre of the cell gives the cell an enter event, which is where the cursor
    // is expected to change.
    QTest::mouseMove(cell(i), cell(i)->rect().center());
    // Only the cursor shape is compared, because the hand cursor may be a different object each
    // time.
    return m_window->windowHandle()->cursor().shape() == handCursor().shape();
}

ResultSeen ConvoyWindowTest::play(const QList<int>& clicks)
{
    ResultSeen seen;
    // The timer notes into `seen` what the result dialog showed and closes it, so the clicks after
    // it can go on.
    QTimer* closer = testing::closeResultWhenShown(seen);
    clickAll(clicks);
    // Lets pending events run before the timer is deleted, so a dialog raised by the last click is
    // still caught.
    testing::settle();
    delete closer;
    return seen;
}

void ConvoyWindowTest::loadShowsEmptyBoard()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("frm_brd_3"));
    QCOMPARE(PuzzleNumber, std::int16_t{3});
    QCOMPARE(CurrentPage, std::int16_t{1});
    QVERIFY(!m_window->img_arrowleft->isEnabled());
    QVERIFY(!GameOver);
    QCOMPARE(m_window->XBoard.XCount, std::int16_t{0});
    verifyBoardAgrees();
    QCOMPARE(stripShown(), 10);
    QCOMPARE(m_window->img_score->geometry(), QRect(744, 98, 23, 248));
    QCOMPARE(clickSounds(), 0);

    // Left edges of the six columns and top edges of the six rows, in face pixels.
    const QList<int> columns{337, 404, 469, 533, 599, 664};
    const QList<int> rows{29, 94, 160, 225, 288, 353};
    for (int i = 0; i < convoy::kPositions; ++i) {
        // The two corners of the grid have no cell at all.
        if (i == 0 || i == 35) {
            QCOMPARE(cell(i), nullptr);
            continue;
        }
        QCOMPARE(cell(i)->parentWidget(), m_window->face());
        // For example, cell 7 sits in column 7 % 6 = 1 and row 7 / 6 = 1, giving QRect(404, 94,
        // 65, 65).
        QCOMPARE(cell(i)->geometry(), QRect(columns[i % 6], rows[i / 6], 65, 65));
        QVERIFY(cell(i)->isVisible());
    }

    QCOMPARE(m_window->img_X.size(), QSize(65, 65));
    QCOMPARE(m_window->img_blank.size(), QSize(65, 65));
    QVERIFY(m_window->img_X.cacheKey() != m_window->img_blank.cacheKey());
    // The blank picture must be wholly transparent, so an empty cell shows the face beneath it.
    const QImage blank = m_window->img_blank.toImage();
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            QCOMPARE(qAlpha(blank.pixel(x, y)), 0);
}

void ConvoyWindowTest::placeAndRemove()
{
    // A goal cell and another cell: each placement clicks and takes the strip down one,
    // each removal is silent and gives it back.
    const struct {
        // The cell clicked, then after that click: whether it shows an X, the strip left to show,
        // and the click sounds so far.
        int cell;
        bool x;
        int left;
        int sounds;
    } steps[] = {
        {2, true, 9, 1}, {1, true, 8, 2}, {7, true, 7, 3}, {1, false, 8, 3},
        {2, false, 9, 3}, {1, true, 8, 4}, {7, false, 9, 4}, {1, false, 10, 4},
    };
    for (const auto& step : steps) {
        click(step.cell);
        QVERIFY(m_window->showsX(step.cell) == step.x);
        // The mark for goal cell 2 is 1 exactly while cell 2 holds an X. Clicks on the other cells
        // must leave it alone.
        QCOMPARE(m_window->XBoard.GoalMarks[2], std::int16_t(m_window->showsX(2) ? 1 : 0));
        QCOMPARE(stripShown(), step.left);
        QCOMPARE(clickSounds(), step.sounds);
        verifyBoardAgrees();
    }
    QVERIFY(!GameOver);
}

void ConvoyWindowTest::eleventhXIsRefused()
{
    // Ten X's off the goal fill the board, and the strip reaches 0.
    clickAll(kTenOthers);
    QCOMPARE(stripShown(), 0);
    QCOMPARE(clickSounds(), 10);

    // With the board full, clicks on the empty cells 2 and 34 place nothing, play no sound and
    // raise no dialog.
    ResultSeen seen = play({2, 34});
    QVERIFY(!seen.shown);
    QVERIFY(!m_window->showsX(2));
    QVERIFY(!m_window->showsX(34));
    QCOMPARE(stripShown(), 0);
    QCOMPARE(clickSounds(), 10);
    verifyBoardAgrees();

    // Taking one away makes room again.
    click(15);
    // The freed place takes the X on cell 2, with one more sound, and the strip is back at 0.
    click(2);
    QVERIFY(m_window->showsX(2));
    QCOMPARE(stripShown(), 0);
    QCOMPARE(clickSounds(), 11);
}

void ConvoyWindowTest::solvedInAnyOrder_data()
{
    QTest::addColumn<QList<int>>("clicks");
    // Builds the same ten goal cells in reverse order.
    QList<int> reversed(kGoal.rbegin(), kGoal.rend());
    QTest::newRow("goal cells in order") << kGoal;
    QTest::newRow("goal cells backwards") << reversed;
    // After these clicks, 1 and 34 are each placed and then taken away, leaving all ten goal
    // cells. Only the last click, 22, completes them.
    QTest::newRow("after wrong X's placed and taken away")
        << QList<int>{1, 33, 34, 2, 1, 8, 34, 25, 10, 13, 12, 27, 23, 22};
    // Ten X's with 32 wrong fill the board. Removing 32 frees the place that the last click, 33,
    // takes.
    QTest::newRow("a full wrong board put right")
        << QList<int>{2, 8, 10, 12, 13, 22, 23, 25, 27, 32, 32, 33};
}

void ConvoyWindowTest::solvedInAnyOrder()
{
    QFETCH(QList<int>, clicks);
    // Up to the last click nothing is reported.
    ResultSeen before = play(clicks.mid(0, clicks.size() - 1));
    QVERIFY(!before.shown);
    QVERIFY(!GameOver);
    // Clearing here makes the count below cover only the winning click.
    m_sound->calls.clear();

    ResultSeen seen = play({clicks.last()});
    QVERIFY(seen.shown);
    QVERIFY(seen.wellDonePicture);
    QCOMPARE(seen.message, QStringLiteral("You've solved the Zizev Azevaz puzzle!"));
    QVERIFY(seen.alignment & Qt::AlignHCenter);
    // The flag is expected false while the dialog is up, even though GameOver is true once it has
    // closed.
    QVERIFY(!seen.gameOverWhileShown);
    QVERIFY(GameOver);
    // The winning placement clicks once, like any other placement.
    QCOMPARE(clickSounds(), 1);
    for (const int i : kGoal)
        QVERIFY(m_window->showsX(i));
    verifyBoardAgrees();
    QCOMPARE(stripShown(), 0);
}

void ConvoyWindowTest::tenOffTheGoalGiveNoMessage()
{
    // Nine goal cells and one other; then each of the ten taken away and put back.
    const QList<int> nineAndOne = kGoal.mid(0, 9) + QList<int>{34};
    ResultSeen seen = play(nineAndOne);
    for (const int i : nineAndOne)
        seen.shown = seen.shown || play({i, i}).shown;
    QVERIFY(!seen.shown);
    QVERIFY(!GameOver);
    QCOMPARE(stripShown(), 0);
    verifyBoardAgrees();
}

void ConvoyWindowTest::clicksIgnoredAfterWin()
{
    QVERIFY(play(kGoal).shown);
    m_sound->calls.clear();
    // A copy of the solved model for comparing after the further clicks.
    const convoy::State solved = m_window->XBoard;

    // Clicks on an X goal cell, on empty cells and again on the goal cell must all be ignored.
    ResultSeen again = play({2, 1, 34, 2});
    QVERIFY(!again.shown);
    QCOMPARE(m_window->XBoard.Cells, solved.Cells);
    QCOMPARE(m_window->XBoard.XCount, solved.XCount);
    QCOMPARE(clickSounds(), 0);
    verifyBoardAgrees();
    QVERIFY(GameOver);
}

void ConvoyWindowTest::newGameClearsBoard_data()
{
    QTest::addColumn<QList<int>>("clicks");
    // Rows cover a part-played board, a full board of wrong X's and a won game.
    QTest::newRow("during a game") << QList<int>{2, 5, 34};
    QTest::newRow("on a full board") << kTenOthers;
    QTest::newRow("after the win") << kGoal;
}

void ConvoyWindowTest::newGameClearsBoard()
{
    QFETCH(QList<int>, clicks);
    play(clicks);
    // Moves to page 2 first, so the check that a new game returns to page 1 means something.
    QTest::mouseClick(m_window->img_arrowright, Qt::LeftButton);
    QCOMPARE(CurrentPage, std::int16_t{2});
    m_sound->calls.clear();

    // The menu action is triggered directly, and settle lets any work it posted finish.
    m_window->mnu_new->trigger();
    testing::settle();

    QVERIFY(!GameOver);
    QCOMPARE(m_window->XBoard.XCount, std::int16_t{0});
    for (int i = convoy::kFirstCell; i <= convoy::kLastCell; ++i)
        QVERIFY(!m_window->showsX(i));
    verifyBoardAgrees();
    QCOMPARE(stripShown(), 10);
    QCOMPARE(CurrentPage, std::int16_t{1});
    QVERIFY(!m_window->img_arrowleft->isEnabled());
    QCOMPARE(clickSounds(), 0);

    // The board plays again from nothing.
    click(2);
    QVERIFY(m_window->showsX(2));
    QCOMPARE(stripShown(), 9);
    QCOMPARE(clickSounds(), 1);
}

void ConvoyWindowTest::pressOnOneCellReleaseOnAnother()
{
    // One X already on cell 2, so the second drag starts on an X.
    click(2);
    m_sound->calls.clear();
    // From an empty cell onto another, and from an X onto an empty cell.
    for (const auto& [from, to] : {std::pair{8, 9}, std::pair{2, 3}}) {
        QTest::mousePress(cell(from), Qt::LeftButton, {}, cell(from)->rect().center());
        QTest::mouseMove(cell(to), cell(to)->rect().center());
        QTest::mouseRelease(cell(to), Qt::LeftButton, {}, cell(to)->rect().center());
    }
    QVERIFY(m_window->showsX(2));
    QCOMPARE(m_window->XBoard.XCount, std::int16_t{1});
    QCOMPARE(clickSounds(), 0);
    verifyBoardAgrees();
}

void ConvoyWindowTest::cornersAreNoCells_data()
{
    QTest::addColumn<QPoint>("where");
    // The centre of where cell 0 would be, at column 0 and row 0 of the grid.
    QTest::newRow("top left") << QPoint(337 + 32, 29 + 32);
    // The centre of where cell 35 would be, at column 5 and row 5.
    QTest::newRow("bottom right") << QPoint(664 + 32, 353 + 32);
}

void ConvoyWindowTest::cornersAreNoCells()
{
    QFETCH(QPoint, where);
    QWidget* face = m_window->face();
    // No child widget lies there, so a click at this point reaches only the face.
    QCOMPARE(face->childAt(where), nullptr);
    QTest::mouseClick(face, Qt::LeftButton, {}, where);
    QCOMPARE(m_window->XBoard.XCount, std::int16_t{0});
    QCOMPARE(clickSounds(), 0);
    QCOMPARE(stripShown(), 10);
}

void ConvoyWindowTest::handOverCellsUntilSolved()
{
    // The hand shows over an empty cell during play.
    QVERIFY(handOver(1));
    click(1);
    QVERIFY(handOver(1));  // an X can be taken away
    click(1);
    // Cell 1 is empty again here; these clicks fill the board with the ten X's off the goal.
    clickAll(kTenOthers);
    QVERIFY(handOver(34));  // the hand shows even where a full board takes no X

    // Clicking the same ten cells again removes every X, so the goal is played from an empty
    // board.
    clickAll(kTenOthers);
    QVERIFY(play(kGoal).shown);
    // After the win no cell shows the hand, whether it holds an X or not.
    for (const int i : {1, 2, 34})
        QVERIFY2(!handOver(i), qPrintable(QStringLiteral("cell %1").arg(i)));
}

void ConvoyWindowTest::damagedScorePictureLeavesStripEmpty_data()
{
    QTest::addColumn<QByteArray>("bytes");  // empty: the file is missing
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("GIF89a but nothing after it");
}

void ConvoyWindowTest::damagedScorePictureLeavesStripEmpty()
{
    QFETCH(QByteArray, bytes);
    const QString nine = QStringLiteral("3/X/9.gif");
    // The file is kept so it can be put back at the end: the bench folder outlives this test.
    const QByteArray kept = m_bench->folder.read(nine);
    if (bytes.isEmpty())
        m_bench->folder.remove(nine);
    else
        m_bench->folder.write(nine, bytes);

    // The first X should show strip 9. That picture cannot be loaded, so the strip is left with no
    // pixmap while the game still counts the move.
    click(2);
    QVERIFY(m_window->showsX(2));
    QVERIFY(m_window->img_score->pixmap().isNull());
    QCOMPARE(clickSounds(), 1);
    click(8);  // the game plays on, and the next strip shows
    QCOMPARE(stripShown(), 8);
    // Removing the X on 8 returns to nine left, and the strip is empty again.
    click(8);
    QVERIFY(m_window->img_score->pixmap().isNull());

    // With the file restored, placing and removing 8 shows strip 9. The picture is read from the
    // folder again, not kept from the failed attempt.
    m_bench->folder.write(nine, kept);
    click(8);
    click(8);
    QCOMPARE(stripShown(), 9);
}

void ConvoyWindowTest::unloadWhileResultShown()
{
    // Nine goal X's, so the next click is the winning one.
    clickAll(kGoal.mid(0, 9));
    ResultSeen seen;
    // The closer unloads the window while the dialog is still up, then answers the dialog.
    QTimer* closer = testing::closeResultWhenShown(seen, [this] { m_window->unload(); });
    click(kGoal.last());
    testing::settle();
    delete closer;
    QVERIFY(seen.shown);
    // Once deferred deletes are flushed, unloading must have deleted the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
}

QTEST_MAIN(ConvoyWindowTest)
#include "convoy_window_test.moc"
