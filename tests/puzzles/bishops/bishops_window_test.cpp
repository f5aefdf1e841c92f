// Vuduzu'd Evozad's window played with real mouse events against a copy of the program
// folder: selection, moves, the refused-move animation, the result and New Game.
#include "app/click_picture.h"
#include "app/forms.h"
#include "app/frame_only_window.h"
#include "app/hand_cursor.h"
#include "app/platform/sound_output.h"
#include "app/platform/wait_clock.h"
#include "app/program_values.h"
#include "assets/dravik_art.h"
#include "puzzles/bishops/bishops_window.h"
#include "tests/puzzles/bishops/bishops_solution.h"
#include "tests/support/game_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using bishops::State;

Q_DECLARE_METATYPE(State)

namespace {

using testing::PauseHookClock;
using testing::ResultSeen;

// Square numbers index brd_array and Squares directly, so square 1 is element 1.
std::size_t at(int n)
{
    return static_cast<std::size_t>(n);
}

// The position one move before the end of the known best solution: black to move, and
// black's move 36 solves.
State beforeLastMove()
{
    // Replays the first 35 moves of the solution through the rules alone, with no window; every
    // pair must be legal, or a selection would be left behind.
    State state = bishops::newGame();
    // i + 1 < size stops one short, so the 36th move is left for the window to play.
    for (std::size_t i = 0; i + 1 < bishops_test::BestSolution.size(); ++i) {
        const auto& [from, to] = bishops_test::BestSolution[i];
        bishops::click(state, from);
        bishops::click(state, to);
    }
    return state;
}

// What the board looked like at one pause of the refusal.
struct Frame {
    // Snapshot taken at each pause: whether the X shows, where it stands, whether the attacker's
    // square shows, and whether the board refuses clicks.
    bool xVisible;
    QPoint xPlace;
    bool attackerVisible;
    bool locked;
};

} // namespace

// Each test opens a fresh BishopsWindow on a shared bench whose clock records its pauses and whose
// sound output records its calls.
class BishopsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadShowsStartPosition();
    void picturesMatchTheBoard();
    void selectAndDeselectSilently();
    void clickPairsFromStart_data();
    void clickPairsFromStart();
    void sideNotToMoveIsIgnored();
    void pressOnOneSquareReleaseOnAnother();
    void refusedMoveAnimation_data();
    void refusedMoveAnimation();
    void clicksDuringRefusalIgnored();
    void whiteTrappedAfterFourMoves();
    void turnShownAndDeadEndTold();
    void winInThirtySix();
    void winInMore_data();
    void winInMore();
    void moveCountHoldsAtLimit();
    void newGameDuringRefusal_data();
    void newGameDuringRefusal();
    void newGameFromAnyState();
    void unloadDuringRefusal();
    void otherPuzzleChosenDuringRefusal();

private:
    // brd_array holds the window's square widgets by square number.
    ClickPicture* square(int n) const { return m_window->brd_array[at(n)]; }
    // A real press and release at the centre, so the widget's own click handling runs.
    void click(int n) { QTest::mouseClick(square(n), Qt::LeftButton, {}, square(n)->rect().center()); }
    // A move tried by two clicks, and whatever it brings about run to its end.
    void play(int from, int to)
    {
        click(from);
        click(to);
        testing::settle();
    }
    int clickSounds() const { return testing::clickSoundsPlayed(*m_sound); }
    bool handOver(int n);
    void verifyBoardAgrees() const;
    void verifyRestingBoard() const;
    void winFrom(const State& state, std::int16_t moveCount, ResultSeen& seen);

    // The bench lives for the whole test case; the sound and clock pointers are borrowed from it.
    std::unique_ptr<testing::WindowTestBench> m_bench;
    platform::RecordingSound* m_sound = nullptr;
    PauseHookClock* m_clock = nullptr;
    // A QPointer, so tests in which the window deletes itself see it become null instead of
    // dangling.
    QPointer<BishopsWindow> m_window;
};

void BishopsWindowTest::initTestCase()
{
    m_bench = std::make_unique<testing::WindowTestBench>();
    m_sound = m_bench->sound;
    m_clock = m_bench->clock;
    // The bench's copy of the program folder must hold the click sound before any test relies on
    // it.
    QVERIFY(!m_bench->folder.read(QStringLiteral("SOUND/CLICK.WAV")).isEmpty());
}

void BishopsWindowTest::init()
{
    // A new window for every test function, opened through the bench.
    m_window = m_bench->open<BishopsWindow>();
    QVERIFY(m_window);
    QVERIFY(!ClickSound.empty());
}

void BishopsWindowTest::cleanup()
{
    // Cleared first, so a hook that captures the finished test's locals is not called while the
    // window is being destroyed.
    m_clock->onPause = nullptr;
    delete m_window;
    // Runs pending deleteLater calls now, so nothing scheduled for deletion outlives this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool BishopsWindowTest::handOver(int n)
{
    // Off the board first, so that entering the square is a real enter.
    QTest::mouseMove(m_window->face(), QPoint(5, 5));
    QTest::mouseMove(square(n), square(n)->rect().center());
    return m_window->windowHandle()->cursor().shape() == handCursor().shape();
}

// Every square shows the holder picture its record names.
void BishopsWindowTest::verifyBoardAgrees() const
{
    QVERIFY(bishops::isValidState(m_window->Game));
    for (int n = 1; n <= bishops::kSquares; ++n) {
        const bishops::Square& record = m_window->Game.Squares[at(n)];
        // Maps piece codes to picture slots 1 to 4 (black hatched, black light, white hatched,
        // white light), with 0 meaning empty. A white bishop on light 17 gives slot 4.
        const int index = record.Piece == bishops::kBlackOnHatched ? 1
                          : record.Piece == bishops::kBlackOnLight ? 2
                          : record.Piece == bishops::kWhiteOnHatched ? 3
                          : record.Piece == bishops::kWhiteOnLight ? 4
                                                                    : 0;
        // A selected piece must show the framed picture from the same slot.
        const QPixmap& expected = index == 0       ? m_window->img_empty
                                  : record.Selected ? m_window->img_border[at(index)]
                                                    : m_window->bishop_piece[at(index)];
        // Cache keys compare pixmap identity, so the square must show the window's own picture,
        // not merely one with equal pixels.
        QVERIFY2(square(n)->pixmap().cacheKey() == expected.cacheKey(), qPrintable(QStringLiteral("square %1").arg(n)));
    }
}

// Between clicks: the board agrees, no refusal runs, the X is hidden and every square shows.
void BishopsWindowTest::verifyRestingBoard() const
{
    verifyBoardAgrees();
    QVERIFY(!m_window->isBoardLocked());
    QVERIFY(!m_window->img_X->isVisible());
    for (int n = 1; n <= bishops::kSquares; ++n)
        QVERIFY2(square(n)->isVisible(), qPrintable(QStringLiteral("square %1").arg(n)));
    // The counter label must match the global MoveCount.
    QCOMPARE(m_window->lbl_counter->text(), QString::number(MoveCount));
}

void BishopsWindowTest::winFrom(const State& state, std::int16_t moveCount, ResultSeen& seen)
{
    // setPosition loads both the position and the count, so after the last move the count is
    // moveCount plus one, held at 32767.
    m_window->setPosition(state, moveCount);
    const auto& [from, to] = bishops_test::BestSolution.back();
    // The timer closes the result box once it is shown and records what it held in seen; it is
    // deleted after settling so it cannot act in later tests.
    QTimer* closer = testing::closeResultWhenShown(seen);
    play(from, to);
    testing::settle();
    delete closer;
}

void BishopsWindowTest::loadShowsStartPosition()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("frm_brd_5"));
    QCOMPARE(m_window->Game, bishops::newGame());
    verifyRestingBoard();
    QCOMPARE(MoveCount, std::int16_t{0});
    QVERIFY(!GameOver);
    // The game opens on page 1, with the left arrow disabled.
    QCOMPARE(CurrentPage, std::int16_t{1});
    QCOMPARE(PuzzleNumber, std::int16_t{5});
    QVERIFY(!m_window->img_arrowleft->isEnabled());
    // -1 means no refusal has named an attacker yet.
    QCOMPARE(m_window->AttackerSquare, std::int16_t{-1});
    QCOMPARE(m_clock->pauses, 0);

    const int lefts[] = {367, 446, 525, 604};
    const int tops[] = {20, 100, 180, 260, 340};
    for (int n = 1; n <= bishops::kSquares; ++n) {
        QCOMPARE(square(n)->parentWidget(), m_window->face());
        // Column is (n - 1) % 4 and row is (n - 1) / 4, so square 6 sits at 446, 100, and every
        // square is 79 by 80.
        QCOMPARE(square(n)->geometry(), QRect(lefts[(n - 1) % 4], tops[(n - 1) / 4], 79, 80));
        QVERIFY(square(n)->isClickable());
    }
    QCOMPARE(m_window->lbl_counter->geometry(), QRect(725, 211, 24, 23));
    QCOMPARE(m_window->lbl_counter->text(), QStringLiteral("0"));
    QCOMPARE(m_window->lbl_counter->font().pixelSize(), 16);
    QVERIFY(m_window->lbl_counter->font().bold());
    QCOMPARE(m_window->img_X->size(), QSize(79, 80));
    // The X lets mouse events pass through to the square beneath it.
    QVERIFY(m_window->img_X->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Eight distinct bishop pictures and a wholly transparent empty square.
    QSet<qint64> keys;
    for (int i = 1; i <= 4; ++i) {
        for (const QPixmap* picture : {&m_window->bishop_piece[at(i)], &m_window->img_border[at(i)]}) {
            QCOMPARE(picture->size(), QSize(79, 80));
            keys.insert(picture->cacheKey());
        }
    }
    // Four plain and four framed pictures, none of them shared.
    QCOMPARE(keys.size(), 8);
    const QImage empty = m_window->img_empty.toImage();
    QCOMPARE(empty.size(), QSize(79, 80));
    // Every pixel of the empty picture is fully transparent, so the board shows through.
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
            QCOMPARE(qAlpha(empty.pixel(x, y)), 0);
}

void BishopsWindowTest::picturesMatchTheBoard()
{
    // Read straight from the art path, apart from the window, to compare against what the window
    // loaded.
    const QImage board = dravik::art::read(dravik::art::path(u"background_5")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(board.size(), QSize(786, 474));
    // Each shade is one tile repeated, so a square looks alike wherever it is; and the two
    // shades differ.
    auto sameSquare = [&board](int a, int b) {
        // 79 by 80 is a square's size; squares 1 and 2 stand for the two shades.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 79; ++x)
                if (board.pixel(bishops::squareLeft(a) + x, bishops::squareTop(a) + y) !=
                    board.pixel(bishops::squareLeft(b) + x, bishops::squareTop(b) + y))
                    return false;
        return true;
    };
    for (int n = 3; n <= bishops::kSquares; ++n)
        QVERIFY2(sameSquare(n, bishops::isLightSquare(n) ? 1 : 2), qPrintable(QString::number(n)));
    QVERIFY(!sameSquare(1, 2));
    // The frame hugs the board: the pixel just outside each edge is not a square's.
    const QRgb ground = board.pixel(367, 20);
    QVERIFY(board.pixel(366, 20) != ground);
    QVERIFY(board.pixel(367, 19) != ground);
    // 683 is 367 plus four widths of 79, the first column right of the board; 420 is 20 plus five
    // heights of 80, the first row below it.
    QVERIFY(qGray(board.pixel(683, 200)) < 120);
    QVERIFY(qGray(board.pixel(500, 420)) < 120);

    for (int i = 1; i <= 4; ++i) {
        // Slots 1 and 2 are black and even slots stand on light squares, the same numbering
        // verifyBoardAgrees uses.
        const bool black = i <= 2, light = i % 2 == 0;
        const QImage plain = m_window->bishop_piece[at(i)].toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage framed = m_window->img_border[at(i)].toImage().convertToFormat(QImage::Format_ARGB32);
        const QString name = QStringLiteral("picture %1").arg(i);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 79; ++x)
                QVERIFY2(qAlpha(plain.pixel(x, y)) == 255 && qAlpha(framed.pixel(x, y)) == 255, qPrintable(name));
        // Above the bishop the picture is the board's own ground, pixel for pixel, on
        // every square of its shade.
        for (int n = 1; n <= bishops::kSquares; ++n) {
            if (bishops::isLightSquare(n) != light)
                continue;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 79; ++x)
                    QVERIFY2(plain.pixel(x, y) == board.pixel(bishops::squareLeft(n) + x, bishops::squareTop(n) + y),
                             qPrintable(QStringLiteral("%1 on square %2 at %3,%4").arg(name).arg(n).arg(x).arg(y)));
        }
        // The bishop's colour shows in its mitre; the framed picture adds only an orange edge.
        const int mitre = qGray(plain.pixel(33, 36));
        QVERIFY2(black ? mitre < 90 : mitre > 190, qPrintable(name));
        const QRgb edge = framed.pixel(3, 40);
        QVERIFY2(qRed(edge) > 200 && qGreen(edge) > 100 && qGreen(edge) < 170 && qBlue(edge) < 80, qPrintable(name));
        // A 10-pixel border is left out; inside it the framed picture equals the plain one.
        for (int y = 10; y < 70; ++y)
            for (int x = 10; x < 69; ++x)
                QVERIFY2(framed.pixel(x, y) == plain.pixel(x, y), qPrintable(name));
    }

    // The X: black with a white outline on a clear ground.
    const QImage x = m_window->img_X->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // The four corners and a point near the top centre are clear.
    for (const QPoint corner : {QPoint(0, 0), QPoint(78, 0), QPoint(0, 79), QPoint(78, 79), QPoint(39, 5)})
        QCOMPARE(qAlpha(x.pixel(corner)), 0);
    QCOMPARE(qAlpha(x.pixel(39, 40)), 255);
    QVERIFY(qGray(x.pixel(39, 40)) < 40);
    int white = 0;
    for (int y = 0; y < x.height(); ++y)
        for (int i = 0; i < x.width(); ++i)
            white += x.pixel(i, y) == qRgba(255, 255, 255, 255);
    QVERIFY(white > 60);
}

void BishopsWindowTest::selectAndDeselectSilently()
{
    click(17);
    QCOMPARE(m_window->Game.SelectedSquare, std::int16_t{17});
    // Slot 4: white on light, framed.
    QCOMPARE(square(17)->pixmap().cacheKey(), m_window->img_border[4].cacheKey());
    // The spoken name counts rows and columns from 1, so square 17 is row 5, column 1.
    QCOMPARE(square(17)->accessibleName(), QStringLiteral("Row 5, column 1: white bishop, selected"));
    verifyRestingBoard();

    click(17);
    QCOMPARE(m_window->Game, bishops::newGame());
    QCOMPARE(square(17)->pixmap().cacheKey(), m_window->bishop_piece[4].cacheKey());
    verifyRestingBoard();

    // The next selection works normally, on a hatched square this time.
    click(18);
    // Slot 3: white on hatched, framed.
    QCOMPARE(square(18)->pixmap().cacheKey(), m_window->img_border[3].cacheKey());
    // Selecting and deselecting play no sound, count nothing and start no animation.
    QCOMPARE(clickSounds(), 0);
    QCOMPARE(MoveCount, std::int16_t{0});
    QCOMPARE(m_clock->pauses, 0);
}

void BishopsWindowTest::clickPairsFromStart_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<bool>("refused");  // with the animation
    QTest::newRow("17 to 14") << 17 << 14 << true << false;
    QTest::newRow("18 to 15") << 18 << 15 << true << false;
    // 10 is row 2, column 1; its up-right diagonal passes empty 7 and reaches black 4.
    QTest::newRow("20 to 10, in black 4's fire") << 20 << 10 << false << true;
    QTest::newRow("17 to 13, straight up") << 17 << 13 << false << false;
    QTest::newRow("17 to 18, along the row") << 17 << 18 << false << false;
    QTest::newRow("17 to 11, in black's fire") << 17 << 11 << false << true;
    QTest::newRow("18 to 12, in black's fire") << 18 << 12 << false << true;
}

void BishopsWindowTest::clickPairsFromStart()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, moves);
    QFETCH(bool, refused);
    play(from, to);

    State expected = bishops::newGame();
    if (moves) {
        // The destination was empty and both squares share a shade, so swapping the two records
        // gives the expected board.
        std::swap(expected.Squares[at(from)], expected.Squares[at(to)]);
        expected.Turn = bishops::kBlackToMove;
        expected.Moves = 1;
    } else if (!refused) {
        // Ignored without a sign: the bishop stays selected.
        expected.Squares[at(from)].Selected = 1;
        expected.SelectedSquare = static_cast<std::int16_t>(from);
    }
    QCOMPARE(m_window->Game, expected);
    verifyRestingBoard();
    QCOMPARE(MoveCount, static_cast<std::int16_t>(moves ? 1 : 0));
    QCOMPARE(clickSounds(), moves ? 1 : 0);
    // Each refusal pauses exactly four times; a silently ignored click never pauses.
    QCOMPARE(m_clock->pauses, refused ? 4 : 0);
}

void BishopsWindowTest::sideNotToMoveIsIgnored()
{
    // White to move: a black bishop takes no click, neither alone nor as a destination.
    click(1);
    QCOMPARE(m_window->Game, bishops::newGame());
    click(17);
    click(2);
    QCOMPARE(m_window->Game.SelectedSquare, std::int16_t{17});

    click(14);  // 17 is still selected: the click on 14 moves it
    QCOMPARE(m_window->Game.SelectedSquare, std::int16_t{0});
    QCOMPARE(m_window->Game.Turn, bishops::kBlackToMove);
    // Black is to move, so the white bishop that just moved is ignored.
    click(14);
    QCOMPARE(m_window->Game.SelectedSquare, std::int16_t{0});

    // Black to move: black 2 selected, white 14 ignored as a destination too.
    click(2);
    click(14);
    QCOMPARE(m_window->Game.SelectedSquare, std::int16_t{2});
    verifyRestingBoard();
    // Only the one move played a sound.
    QCOMPARE(clickSounds(), 1);
    QCOMPARE(MoveCount, std::int16_t{1});
}

void BishopsWindowTest::pressOnOneSquareReleaseOnAnother()
{
    click(17);
    // Pressed on 14 and released on 11: neither square gets a whole click, so neither the move to
    // 14 nor the refused one to 11 happens.
    QTest::mousePress(square(14), Qt::LeftButton, {}, square(14)->rect().center());
    QTest::mouseMove(square(11), square(11)->rect().center());
    QTest::mouseRelease(square(11), Qt::LeftButton, {}, square(11)->rect().center());
    QCOMPARE(m_window->Game.SelectedSquare, std::int16_t{17});
    QCOMPARE(m_window->Game.Squares[14].Piece, bishops::kNoBishop);
    QCOMPARE(clickSounds(), 0);
    QCOMPARE(m_clock->pauses, 0);
}

void BishopsWindowTest::refusedMoveAnimation_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("attacker");
    QTest::newRow("17 to 11, black 1 blinks") << 17 << 11 << 1;
    QTest::newRow("18 to 12, black 2 blinks") << 18 << 12 << 2;
}

void BishopsWindowTest::refusedMoveAnimation()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, attacker);
    QList<Frame> frames;
    // The pause number is not used; each call records the board as it stands at that wait.
    m_clock->onPause = [&](int) {
        frames << Frame{m_window->img_X->isVisible(), m_window->img_X->pos(), square(attacker)->isVisible(),
                        m_window->isBoardLocked()};
    };
    QSignalSpy said(m_window.data(), &BoardWindow::announced);
    play(from, to);
    // A screen reader hears the refusal, naming the bishop that fires.
    QCOMPARE(said.count(), 1);
    // The first argument of the first announced emission is the spoken text.
    const QString spoken = said.front().at(0).toString();
    QVERIFY2(spoken.startsWith(QStringLiteral("Move refused")), qPrintable(spoken));
    QVERIFY2(spoken.contains(QStringLiteral("black bishop on row 1, column %1").arg(attacker)), qPrintable(spoken));

    // The X covers the destination square exactly.
    const QPoint over(bishops::squareLeft(to), bishops::squareTop(to));
    // Seen during the waits after the X is placed, after it shows, after the attacker
    // vanishes with the X, and after both come back.
    const QList<std::pair<bool, bool>> shown{{false, true}, {true, true}, {false, false}, {true, true}};
    QCOMPARE(frames.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(frames[i].xVisible, shown[i].first);
        QCOMPARE(frames[i].attackerVisible, shown[i].second);
        QCOMPARE(frames[i].xPlace, over);
        // Clicks are refused throughout the animation.
        QVERIFY(frames[i].locked);
    }
    QCOMPARE(m_clock->waits.size(), std::size_t{4});
    // Waits are in seconds, 0.15 and then 0.55, compared in hundredths so that floating-point
    // rounding does not matter.
    QCOMPARE(qRound(m_clock->waits[0] * 100), 15);
    QCOMPARE(qRound(m_clock->waits[1] * 100), 55);
    // Two whole-second waits; the clock's fraction of a second decides their exact length.
    QVERIFY(m_clock->waits[2] >= 0.5 && m_clock->waits[2] <= 1.5);
    QVERIFY(m_clock->waits[3] >= 0.5 && m_clock->waits[3] <= 1.5);

    QCOMPARE(m_window->AttackerSquare, static_cast<std::int16_t>(attacker));
    QCOMPARE(m_window->Game, bishops::newGame());  // unframed, white still to move
    verifyRestingBoard();
    QCOMPARE(clickSounds(), 0);
    QCOMPARE(MoveCount, std::int16_t{0});

    // The same side moves again, normally.
    play(17, 14);
    QCOMPARE(MoveCount, std::int16_t{1});
}

void BishopsWindowTest::clicksDuringRefusalIgnored()
{
    bool pageTurned = false;
    // Acts at pause 2, while the X shows and the attacker is still visible.
    m_clock->onPause = [&](int n) {
        if (n != 2)
            return;
        click(17);  // the framed bishop: no deselection
        // 14 would be a legal move for 17, so only the lock stops it here.
        click(14);  // a legal destination: no move
        click(18);  // another white bishop: no selection
        // The page arrows stay usable.
        QTest::mouseClick(m_window->img_arrowright, Qt::LeftButton);
        pageTurned = CurrentPage == 2;
    };
    play(17, 11);
    QVERIFY(pageTurned);
    // The animation still ran all four pauses after the page was turned.
    QCOMPARE(m_clock->pauses, 4);
    QCOMPARE(m_window->Game, bishops::newGame());
    verifyRestingBoard();
    QCOMPARE(clickSounds(), 0);
    QCOMPARE(MoveCount, std::int16_t{0});
}

void BishopsWindowTest::whiteTrappedAfterFourMoves()
{
    play(18, 15);
    play(4, 13);
    play(19, 14);
    play(1, 16);
    QCOMPARE(MoveCount, std::int16_t{4});
    const State trapped = m_window->Game;
    QCOMPARE(trapped.Turn, bishops::kWhiteToMove);
    m_sound->calls.clear();
    // The four white bishops after the trap: the moved ones on 15 and 14 and the unmoved ones on
    // 17 and 20.
    for (const int from : {15, 14, 17, 20}) {
        for (int to = 1; to <= bishops::kSquares; ++to) {
            if (to == from)
                continue;
            click(from);
            click(to);
            testing::settle();
            // Blocked ones leave the bishop selected; let it go for the next try.
            if (m_window->Game.SelectedSquare != 0)
                click(from);
            QVERIFY2(m_window->Game == trapped, qPrintable(QStringLiteral("%1 to %2").arg(from).arg(to)));
        }
    }
    verifyRestingBoard();
    QCOMPARE(MoveCount, std::int16_t{4});
    QCOMPARE(clickSounds(), 0);
    QVERIFY(m_clock->pauses > 0);  // some tries were refused with the animation
}

void BishopsWindowTest::turnShownAndDeadEndTold()
{
    QLabel* turn = m_window->lbl_turn;
    QLabel* notice = m_window->lbl_deadend;
    QCOMPARE(turn->text(), QStringLiteral("White to move"));
    QCOMPARE(turn->accessibleName(), turn->text());
    QVERIFY(turn->isVisible() && !notice->isVisible());
    QSignalSpy said(m_window.data(), &BoardWindow::announced);
    play(18, 15);
    QCOMPARE(turn->text(), QStringLiteral("Black to move"));
    play(4, 13);
    play(19, 14);
    QVERIFY(!notice->isVisible());
    // No announcement is made while white can still move.
    QCOMPARE(said.count(), 0);
    play(1, 16);
    // White is stuck: the board says so quietly, takes no click away, and is heard once.
    QCOMPARE(turn->text(), QStringLiteral("White to move"));
    QVERIFY(notice->isVisible());
    QVERIFY(notice->text().startsWith(QStringLiteral("White has no move.")));
    QVERIFY(notice->text().contains(QStringLiteral("Ctrl+Z")) && notice->text().contains(QStringLiteral("New Game")));
    // The notice lets clicks reach the squares beneath it.
    QVERIFY(notice->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Nothing modal opens for the dead end.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(said.count(), 1);
    // The single announcement is the notice's accessible name.
    QCOMPARE(said.front().at(0).toString(), notice->accessibleName());
    QVERIFY(notice->accessibleName().startsWith(QStringLiteral("White has no move. Ctrl+Z")));
    QCOMPARE(m_window->boardMismatch(), QString());
    // A click on a stuck bishop still selects it, under the notice.
    click(15);
    QCOMPARE(m_window->Game.SelectedSquare, std::int16_t{15});
    m_window->mnu_new->trigger();
    testing::settle();
    QVERIFY(!notice->isVisible());
    QCOMPARE(turn->text(), QStringLiteral("White to move"));
    // A position set by hand is judged too, without a word.
    State stuck = bishops::newGame();
    // Builds the same trapped position through the rules, without the window.
    for (const auto& [from, to] : {std::pair{18, 15}, {4, 13}, {19, 14}, {1, 16}}) {
        bishops::click(stuck, from);
        bishops::click(stuck, to);
    }
    m_window->setPosition(stuck, 4);
    QVERIFY(notice->isVisible());
    // setPosition shows the notice but adds no announcement.
    QCOMPARE(said.count(), 1);
}

void BishopsWindowTest::winInThirtySix()
{
    ResultSeen seen;
    // Installed before the first move so that the result box is closed when the last move raises
    // it.
    QTimer* closer = testing::closeResultWhenShown(seen);
    for (const auto& [from, to] : bishops_test::BestSolution) {
        QVERIFY(!seen.shown);
        play(from, to);
    }
    testing::settle();
    delete closer;

    QVERIFY(seen.shown);
    QVERIFY(seen.wellDonePicture);
    QCOMPARE(seen.message, QStringLiteral("You solved the puzzle in the fewest possible moves!"));
    QVERIFY(seen.alignment & Qt::AlignHCenter);
    // GameOver was not yet set while the result box was showing.
    QVERIFY(!seen.gameOverWhileShown);
    QVERIFY(GameOver);
    QCOMPARE(m_window->lbl_counter->text(), QStringLiteral("36"));
    // One click sound for each move.
    QCOMPARE(clickSounds(), 36);
    QVERIFY(bishops::isSolved(m_window->Game.Squares));
    verifyRestingBoard();

    // Solved: no square takes a click or shows the hand, until New Game.
    for (int n = 1; n <= bishops::kSquares; ++n)
        QVERIFY(!square(n)->isClickable());
    QVERIFY(!handOver(1));
    const State solved = m_window->Game;
    // Clicks that would select white 1 and try 6 change nothing.
    click(1);
    click(6);
    QCOMPARE(m_window->Game, solved);
    m_window->mnu_new->trigger();
    testing::settle();
    QVERIFY(!GameOver);
    // After New Game, both an empty square and a bishop show the hand again.
    QVERIFY(handOver(10));
    QVERIFY(handOver(1));
}

void BishopsWindowTest::winInMore_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("best");
    // The count before the last move; the win lands at before + 1.
    QTest::newRow("in 36, set up") << 35 << true;
    QTest::newRow("in 37") << 36 << false;
    QTest::newRow("in 35, exact equality only") << 34 << false;
    QTest::newRow("in 120") << 119 << false;
    // 32767 plus one is held at 32767, which is not the best count.
    QTest::newRow("at the count's limit") << 32767 << false;
}

void BishopsWindowTest::winInMore()
{
    QFETCH(int, before);
    QFETCH(bool, best);
    ResultSeen seen;
    winFrom(beforeLastMove(), static_cast<std::int16_t>(before), seen);

    QVERIFY(seen.shown);
    QCOMPARE(seen.wellDonePicture, best);
    QCOMPARE(seen.notBadPicture, !best);
    QCOMPARE(seen.message, best ? QStringLiteral("You solved the puzzle in the fewest possible moves!")
                                : QStringLiteral("...but you did not solve the puzzle in the fewest number of moves."));
    QVERIFY(GameOver);
    // std::min reflects the count being held at 32767.
    QCOMPARE(m_window->lbl_counter->text(), QString::number(std::min(before + 1, 32767)));
    // Only the last move is played in the window, so there is one sound.
    QCOMPARE(clickSounds(), 1);
}

void BishopsWindowTest::moveCountHoldsAtLimit()
{
    // Two moves from 32766: the first reaches 32767 and the second stays there.
    m_window->setPosition(bishops::newGame(), 32766);
    play(17, 14);
    QCOMPARE(MoveCount, std::int16_t{32767});
    play(2, 7);
    QCOMPARE(MoveCount, std::int16_t{32767});
    QLabel* label = m_window->lbl_counter;
    QCOMPARE(label->text(), QStringLiteral("32767"));
    // Five digits fit, centred where two do, inside the face.
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    // The centre of the original 24-pixel rectangle, x 736, is kept as the label widens.
    QCOMPARE(label->geometry().center().x(), QRect(725, 211, 24, 23).center().x());
    QVERIFY(label->geometry().right() < m_window->face()->width());
    QCOMPARE(label->y(), 211);
}

void BishopsWindowTest::newGameDuringRefusal_data()
{
    QTest::addColumn<int>("atPause");
    // One row for each of the refusal's four pauses.
    for (int n = 1; n <= 4; ++n)
        QTest::addRow("at pause %d", n) << n;
}

void BishopsWindowTest::newGameDuringRefusal()
{
    QFETCH(int, atPause);
    play(18, 15);  // black to move, count 1
    // New Game is triggered from inside the refusal's wait, at the chosen pause.
    m_clock->onPause = [this, atPause](int n) {
        if (n == atPause)
            m_window->mnu_new->trigger();
    };
    play(3, 8);  // white 17 sees 8 along 14 and 11: refused
    m_clock->onPause = nullptr;

    // The refusal stopped at once; the board is the new game's, with no X and no
    // hidden bishop left behind.
    QCOMPARE(m_clock->pauses, atPause);
    QCOMPARE(m_window->Game, bishops::newGame());
    verifyRestingBoard();
    QCOMPARE(MoveCount, std::int16_t{0});
    QCOMPARE(CurrentPage, std::int16_t{1});
    // Afterwards the new game's white moves normally.
    play(17, 14);
    QCOMPARE(MoveCount, std::int16_t{1});
    QCOMPARE(m_window->Game.Turn, bishops::kBlackToMove);
}

void BishopsWindowTest::newGameFromAnyState()
{
    play(17, 14);
    // Black is to move with 2 selected and page 2 showing: New Game must clear all of it.
    click(2);  // black to move, black 2 selected
    QTest::mouseClick(m_window->img_arrowright, Qt::LeftButton);
    QCOMPARE(CurrentPage, std::int16_t{2});
    m_window->mnu_new->trigger();
    testing::settle();
    QCOMPARE(m_window->Game, bishops::newGame());
    QCOMPARE(m_window->AttackerSquare, std::int16_t{-1});
    verifyRestingBoard();
    QCOMPARE(CurrentPage, std::int16_t{1});
    QVERIFY(!m_window->img_arrowleft->isEnabled());
    QCOMPARE(m_window->lbl_counter->text(), QStringLiteral("0"));
    QCOMPARE(m_clock->pauses, 0);  // nothing animated
    QCOMPARE(clickSounds(), 1);    // only the move; New Game is silent
    click(18);
    QCOMPARE(m_window->Game.SelectedSquare, std::int16_t{18});
}

void BishopsWindowTest::unloadDuringRefusal()
{
    // Unloading from inside pause 2 must stop the animation there.
    m_clock->onPause = [this](int n) {
        if (n == 2)
            m_window->unload();
    };
    play(17, 11);
    QCOMPARE(m_clock->pauses, 2);
    // The window's deletion is deferred; flushing it shows the window really went away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
}

void BishopsWindowTest::otherPuzzleChosenDuringRefusal()
{
    // Registers the frame-only puzzles so that switching to puzzle 1 has a window to open.
    testing::registerFrameOnlyWindows();
    Forms::registerPuzzle(5, &Forms::make<BishopsWindow>);
    Forms::switchTo(5);
    // This window is separate from m_window and is opened through the form switcher.
    QPointer<BishopsWindow> window = qobject_cast<BishopsWindow*>(Forms::current());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // Switches to puzzle 1 at pause 3, while the X and the attacker are both hidden.
    m_clock->onPause = [](int n) {
        if (n == 3)
            Forms::switchTo(1);
    };
    ClickPicture* from = window->brd_array[17];
    ClickPicture* to = window->brd_array[11];
    QTest::mouseClick(from, Qt::LeftButton, {}, from->rect().center());
    QTest::mouseClick(to, Qt::LeftButton, {}, to->rect().center());
    testing::settle();

    QCOMPARE(m_clock->pauses, 3);
    // PuzzleNumber follows the switch.
    QCOMPARE(PuzzleNumber, std::int16_t{1});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    QVERIFY(Forms::current());
    // Closes puzzle 1's window so that it does not outlive the test.
    Forms::current()->unload();

    // Coming back starts afresh.
    Forms::registerPuzzle(5, &Forms::make<BishopsWindow>);
    // Back on puzzle 5, a new window opens on the start position with the X hidden.
    Forms::switchTo(5);
    window = qobject_cast<BishopsWindow*>(Forms::current());
    QVERIFY(window);
    QCOMPARE(window->Game, bishops::newGame());
    QVERIFY(!window->img_X->isVisible());
    Forms::current()->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(BishopsWindowTest)
#include "bishops_window_test.moc"
