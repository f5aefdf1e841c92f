// Taking moves back with Ctrl+Z and Backspace in the real puzzle windows: the board, the
// count and the turn as they were, the screen reader told, and nothing taken back while
// an animation owns the board, after a solution or after New Game.
#include "app/board_window.h"
#include "app/click_picture.h"
#include "app/program_values.h"
#include "program/puzzle_list.h"
#include "puzzles/bishops/bishops_rules.h"
#include "puzzles/bishops/bishops_window.h"
#include "tests/puzzles/bishops/bishops_solution.h"
#include "tests/support/game_fixture.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kTakenBack = QStringLiteral("Move taken back");

// The board pieces' object names, by puzzle number.
QString pieceName(int puzzle, int index)
{
    const char* stem = puzzle == 2 || puzzle == 3 ? "img_brdarray_%1" : "brd_array_%1";
    return QString::fromLatin1(stem).arg(index);
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::WindowTestBench> m_bench;
    QPointer<BoardWindow> m_window;
    int m_puzzle = 0;

    BoardWindow* open(int puzzle)
    {
        m_puzzle = puzzle;
        m_window = testing::switchToShown(puzzle, testing::Shown::Active);
        if (!m_window)
            qFatal("window never active");
        testing::settle();
        return m_window;
    }

    void click(int index)
    {
        auto* piece = m_window->findChild<ClickPicture*>(pieceName(m_puzzle, index));
        QVERIFY2(piece, qPrintable(pieceName(m_puzzle, index)));
        QTest::mouseClick(piece, Qt::LeftButton, {}, piece->rect().center());
        testing::settle();
    }

    void play(const QList<int>& clicks)
    {
        for (const int index : clicks)
            click(index);
    }

    // The two keys take turns, so that both are exercised.
    void undo(int nth)
    {
        if (nth % 2 == 0)
            QTest::keyClick(m_window.data(), Qt::Key_Z, Qt::ControlModifier);
        else
            QTest::keyClick(m_window.data(), Qt::Key_Backspace);
        testing::settle();
    }

    void newGame()
    {
        m_window->mnu_new->trigger();
        testing::settle();
    }

    // What a player sees and a screen reader hears: every board piece, and every label
    // showing (the count, the X's left, whose turn it is, a dead end).
    QStringList view() const
    {
        QStringList seen;
        for (const ClickPicture* piece : m_window->face()->findChildren<ClickPicture*>(Qt::FindDirectChildrenOnly))
            if (piece->group() == ClickPicture::Group::Board)
                seen << piece->accessibleName();
        for (const QLabel* label : m_window->face()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->isVisible())
                seen << QStringLiteral("%1: %2 / %3").arg(label->objectName(), label->text(), label->accessibleName());
        return seen;
    }

private slots:
    void initTestCase()
    {
        m_bench = std::make_unique<testing::WindowTestBench>();
        registerPuzzleWindows();
    }

    void cleanup()
    {
        m_bench->clock->onPause = nullptr;
        testing::cancelModalWatchers();
        testing::unloadAll();
    }

    void undoTakesBackTheLastMoves_data()
    {
        QTest::addColumn<int>("puzzle");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("undos");
        QTest::addColumn<QList<int>>("standing");  // the clicks whose position comes back
        QTest::addColumn<int>("count");            // MoveCount after, -1 where nothing counts
        QTest::addColumn<int>("told");             // undos that took a move back
        // 8 Rezazado: 2 into the centre, 3 into 2, 4 into 3.
        QTest::newRow("8 Rezazado, two of three") << 2 << QList<int>{2, 3, 4} << 2 << QList<int>{2} << 1 << 2;
        QTest::newRow("8 Rezazado, past the start") << 2 << QList<int>{2, 3} << 3 << QList<int>{} << 0 << 2;
        // Zizev Azevaz: taking an X away is taken back like placing one.
        QTest::newRow("Zizev Azevaz, an X taken away") << 3 << QList<int>{5, 7, 5} << 1 << QList<int>{5, 7} << -1 << 1;
        QTest::newRow("Zizev Azevaz, two X's") << 3 << QList<int>{5, 7, 5} << 2 << QList<int>{5} << -1 << 2;
        // Dediv Ozorav: a pick is no move; the swap before it is taken back and nothing stays picked.
        QTest::newRow("Dediv Ozorav, a pick pending") << 4 << QList<int>{1, 2, 3, 5, 6} << 1 << QList<int>{1, 2} << -1 << 1;
        QTest::newRow("Dediv Ozorav, to the start") << 4 << QList<int>{1, 2, 3, 5} << 2 << QList<int>{} << -1 << 2;
        // Vuduzu'd Evozad: the turn comes back with the position, no bishop selected.
        QTest::newRow("Vuduzu'd Evozad, a bishop selected") << 5 << QList<int>{18, 15, 4, 13, 19} << 1
                                                            << QList<int>{18, 15} << 1 << 1;
        QTest::newRow("Vuduzu'd Evozad, out of a dead end")
            << 5 << QList<int>{18, 15, 4, 13, 19, 14, 1, 16} << 1 << QList<int>{18, 15, 4, 13, 19, 14} << 3 << 1;
    }

    void undoTakesBackTheLastMoves()
    {
        QFETCH(int, puzzle);
        QFETCH(QList<int>, clicks);
        QFETCH(int, undos);
        QFETCH(QList<int>, standing);
        QFETCH(int, count);
        QFETCH(int, told);
        open(puzzle);
        const QStringList start = view();
        play(clicks);
        QVERIFY(view() != start);
        QSignalSpy said(m_window.data(), &BoardWindow::announced);
        for (int i = 0; i < undos; ++i)
            undo(i);
        const QStringList afterUndo = view();
        if (count >= 0)
            QCOMPARE(MoveCount, std::int16_t(count));
        QCOMPARE(m_window->boardMismatch(), QString());
        // Taken back as far as there were moves, each one told.
        QCOMPARE(said.count(), told);
        for (const QList<QVariant>& spoken : said)
            QCOMPARE(spoken.at(0).toString(), kTakenBack);

        // The same as the standing clicks played in a fresh game.
        newGame();
        QCOMPARE(m_window->movesToTakeBack(), 0);
        play(standing);
        QCOMPARE(afterUndo, view());
    }

    void undoWaitsForAnimation()
    {
        auto* window = static_cast<BishopsWindow*>(open(5));
        play({17, 14});
        // A black move into the line of fire, found by the rules.
        int from = 0;
        int to = 0;
        for (int s = 1; s <= bishops::kSquares && !from; ++s)
            for (int d = 1; d <= bishops::kSquares && !from; ++d)
                if (bishops::isBlack(window->Game.Squares[std::size_t(s)].Piece)
                    && bishops::CheckMove(window->Game.Squares, s, d).result == bishops::MoveCheck::InFire) {
                    from = s;
                    to = d;
                }
        QVERIFY(from != 0);
        QSignalSpy said(m_window.data(), &BoardWindow::announced);
        bool lockedAtUndo = false;
        m_bench->clock->pauses = 0;
        m_bench->clock->onPause = [&](int pause) {
            if (pause != 2)
                return;
            lockedAtUndo = window->isBoardLocked();
            QTest::keyClick(m_window.data(), Qt::Key_Z, Qt::ControlModifier);
        };
        play({from, to});
        QVERIFY(lockedAtUndo);
        QCOMPARE(MoveCount, std::int16_t{1});
        QCOMPARE(window->Game.Turn, bishops::kBlackToMove);
        QVERIFY(!said.isEmpty());
        QVERIFY(!said.last().at(0).toString().contains(kTakenBack));
        // Once the board rests, the move can be taken back.
        m_bench->clock->onPause = nullptr;
        undo(0);
        QCOMPARE(window->Game, bishops::newGame());
        QCOMPARE(said.last().at(0).toString(), kTakenBack);
    }

    void solutionAfterUndoCountsTheMovesThatStand()
    {
        auto* window = static_cast<BishopsWindow*>(open(5));
        const auto& [firstFrom, firstTo] = bishops_test::BestSolution.front();
        play({firstFrom, firstTo});
        undo(1);
        QCOMPARE(MoveCount, std::int16_t{0});
        testing::ResultSeen seen;
        QTimer* closer = testing::closeResultWhenShown(seen);
        for (const auto& [from, to] : bishops_test::BestSolution)
            play({from, to});
        delete closer;
        QVERIFY(seen.shown);
        QVERIFY(seen.wellDonePicture);  // 36 moves stand, though 37 were made
        QCOMPARE(MoveCount, std::int16_t{36});
        // A solution is final.
        const bishops::State solved = window->Game;
        QSignalSpy said(m_window.data(), &BoardWindow::announced);
        undo(0);
        undo(1);
        QCOMPARE(window->Game, solved);
        QCOMPARE(MoveCount, std::int16_t{36});
        QCOMPARE(said.count(), 0);
    }

    void newGameForgetsTheMoves()
    {
        open(3);
        const QStringList start = view();
        play({5, 7});
        newGame();
        QSignalSpy said(m_window.data(), &BoardWindow::announced);
        undo(0);
        QCOMPARE(view(), start);
        QCOMPARE(said.count(), 0);
    }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
