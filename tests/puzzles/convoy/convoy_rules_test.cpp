// The rules of Zizev Azevaz, and a search over every way of putting two X's in each row
// and column.
#include "puzzles/convoy/convoy_layout.h"
#include "puzzles/convoy/convoy_rules.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

using convoy::Click;
using convoy::Marks;
using convoy::State;

Q_DECLARE_METATYPE(Click)

namespace {

// Maps a row and column on the square grid to an index. With the fixed corners at pos(0,0) and
// pos(5,5), the grid is 6 by 6 and the corners are 0 and 35.
int pos(int row, int column)
{
    return convoy::kSide * row + column;
}

// Builds a grid of 0s with a 1 at each given index; any index not listed stays 0.
Marks marksAt(std::initializer_list<int> positions)
{
    Marks xs{};
    for (const int p : positions)
        xs[static_cast<std::size_t>(p)] = 1;
    return xs;
}

// Plays the clicks in order, as the window would.
State played(const QList<int>& clicks)
{
    // Starts from a default State, as the window does at the start of a game.
    State state;
    for (const int cell : clicks)
        convoy::clickCell(state, cell);
    return state;
}

QList<int> goalCells()
{
    return QList<int>(convoy::GoalCells.begin(), convoy::GoalCells.end());
}

// Calls `visit` with every grid that has exactly two X's in each row and column.
// `rowMust` names a column each row must use (-1: none).
void forEachTwoPerLine(const std::array<int, convoy::kSide>& rowMust, const std::function<void(const Marks&)>& visit)
{
    Marks xs{};
    std::array<int, convoy::kSide> inColumn{};
    // Picks a pair of columns a < b for each row in turn and backtracks. A column that already
    // holds two is skipped, so with 12 marks over 6 columns, each capped at two, every grid that
    // reaches visit has exactly two per column.
    std::function<void(int)> row = [&](int r) {
        if (r == convoy::kSide) {
            visit(xs);
            return;
        }
        for (int a = 0; a < convoy::kSide; ++a)
            for (int b = a + 1; b < convoy::kSide; ++b) {
                const int must = rowMust[static_cast<std::size_t>(r)];
                // Skips any pair that misses the column this row is required to use.
                if (must >= 0 && a != must && b != must)
                    continue;
                auto& ca = inColumn[static_cast<std::size_t>(a)];
                auto& cb = inColumn[static_cast<std::size_t>(b)];
                if (ca == 2 || cb == 2)
                    continue;
                ++ca;
                ++cb;
                xs[static_cast<std::size_t>(pos(r, a))] = 1;
                xs[static_cast<std::size_t>(pos(r, b))] = 1;
                row(r + 1);
                // Undoes the row's marks and counts after the recursion, so the next pair starts
                // from the same grid.
                xs[static_cast<std::size_t>(pos(r, a))] = 0;
                xs[static_cast<std::size_t>(pos(r, b))] = 0;
                --ca;
                --cb;
            }
    };
    // Row 0 opens the search, which reaches every grid through the recursion above.
    row(0);
}

} // namespace

// Checks the grid rules without any window: which indices are cells, the goal set, the screen
// layout, click effects, the consistency check, the two line tests, and an exhaustive search
// showing the goal set is the only grid that keeps both rules.
class ConvoyRulesTest : public QObject {
    Q_OBJECT
private slots:
    void cellsLeaveOutTheCorners();
    void goalSetIsTenDistinctCells();
    void layoutFollowsTheGrid();
    void clicks_data();
    void clicks();
    void refusedMovesLeaveState_data();
    void refusedMovesLeaveState();
    void solvedTest_data();
    void solvedTest();
    void randomPlayKeepsStateConsistent();
    void consistencyCheckCatchesDisagreement_data();
    void consistencyCheckCatchesDisagreement();
    void threeInLine_data();
    void threeInLine();
    void twoPerRowAndColumn_data();
    void twoPerRowAndColumn();
    void goalSetIsTheOnlyAnswer();
};

void ConvoyRulesTest::cellsLeaveOutTheCorners()
{
    QList<int> cells;
    // Probes two indices beyond each end, so out-of-range values are checked as non-cells too.
    for (int i = -2; i < convoy::kPositions + 2; ++i) {
        if (convoy::isCell(i))
            cells << i;
    }
    // Thirty-four cells: the 36 grid positions less the two fixed corners.
    QCOMPARE(cells.size(), 34);
    QCOMPARE(cells.first(), 1);
    QCOMPARE(cells.last(), 34);
    for (const int corner : convoy::FixedXs)
        QVERIFY(!convoy::isCell(corner));
    QCOMPARE(convoy::FixedXs, (std::array<int, 2>{pos(0, 0), pos(5, 5)}));
}

void ConvoyRulesTest::goalSetIsTenDistinctCells()
{
    QList<int> goal = goalCells();
    QCOMPARE(goal, (QList<int>{2, 8, 10, 12, 13, 22, 23, 25, 27, 33}));
    for (const int cell : goal)
        QVERIFY(convoy::isCell(cell) && convoy::isGoalCell(cell));
    // Counts goal cells over the whole grid, so no goal cell can exist outside GoalCells.
    int goals = 0;
    for (int i = 0; i < convoy::kPositions; ++i)
        goals += convoy::isGoalCell(i);
    QCOMPARE(goals, 10);
}

void ConvoyRulesTest::layoutFollowsTheGrid()
{
    // Cells never overlap by more than the grid line between them, nor leave a gap wider
    // than one, and the grid stays clear of the score strip and inside the face.
    for (int k = 1; k < convoy::kSide; ++k) {
        // The distance between neighbouring columns and rows may differ from the cell size by at
        // most 2 pixels, which allows for grid lines.
        const int stepX = convoy::ColumnLefts[static_cast<std::size_t>(k)] - convoy::ColumnLefts[static_cast<std::size_t>(k - 1)];
        const int stepY = convoy::RowTops[static_cast<std::size_t>(k)] - convoy::RowTops[static_cast<std::size_t>(k - 1)];
        QVERIFY(std::abs(stepX - convoy::kCellSize) <= 2);
        QVERIFY(std::abs(stepY - convoy::kCellSize) <= 2);
    }
    // Index 35 is the bottom-right corner, so cellPlace also gives a rectangle for the fixed
    // corner. That rectangle bounds the grid on the right and at the bottom.
    const frame::Rect last = convoy::cellPlace(convoy::kPositions - 1);
    QCOMPARE(last.left, 664);
    QCOMPARE(last.top, 353);
    QVERIFY(last.left + last.width < convoy::kScoreStrip.left);
    QVERIFY(last.top + last.height <= 474);
    const frame::Rect eight = convoy::cellPlace(8);
    QCOMPARE(eight.left, 469);
    QCOMPARE(eight.top, 94);
}

void ConvoyRulesTest::clicks_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("cell");
    QTest::addColumn<Click>("expected");
    QTest::addColumn<int>("xsLeft");
    QTest::addColumn<bool>("goalMark");

    QTest::newRow("first X on a goal cell") << QList<int>{} << 2 << Click::Placed << 9 << true;
    QTest::newRow("first X off the goal") << QList<int>{} << 1 << Click::Placed << 9 << false;
    QTest::newRow("goal X taken away") << QList<int>{2, 5, 8} << 8 << Click::Removed << 8 << false;
    QTest::newRow("other X taken away") << QList<int>{2, 5, 8} << 5 << Click::Removed << 8 << false;
    // Nine X's leave one to place; placing at 34 brings the count to 0.
    QTest::newRow("tenth X") << QList<int>{1, 3, 4, 5, 6, 7, 9, 11, 14} << 34 << Click::Placed << 0 << false;
    // With ten X's on the board, a click on an empty cell is ignored and the count stays 0.
    QTest::newRow("eleventh X refused") << QList<int>{1, 3, 4, 5, 6, 7, 9, 11, 14, 15} << 2 << Click::Ignored << 0
                                        << false;
    QTest::newRow("X taken from a full board") << QList<int>{1, 3, 4, 5, 6, 7, 9, 11, 14, 15} << 15
                                               << Click::Removed << 1 << false;
    QTest::newRow("top-left corner") << QList<int>{} << 0 << Click::Ignored << 10 << false;
    // A corner click is ignored whatever the count, here with one X on the board.
    QTest::newRow("bottom-right corner") << QList<int>{2} << 35 << Click::Ignored << 9 << false;
}

void ConvoyRulesTest::clicks()
{
    QFETCH(QList<int>, before);
    QFETCH(int, cell);
    QFETCH(Click, expected);
    QFETCH(int, xsLeft);
    QFETCH(bool, goalMark);

    State state = played(before);
    // Confirms the setup clicks were all placed, since each one lowers xsLeft by exactly one.
    QCOMPARE(convoy::xsLeft(state), 10 - int(before.size()));
    const bool had = convoy::holdsX(state, cell);
    QCOMPARE(convoy::clickCell(state, cell), expected);
    QCOMPARE(convoy::xsLeft(state), xsLeft);
    QCOMPARE(convoy::isConsistent(state), true);
    // The corners are not cells, so indexing their holdsX and GoalMarks is skipped.
    if (convoy::isCell(cell)) {
        QCOMPARE(convoy::holdsX(state, cell), expected == Click::Ignored ? had : !had);
        // A goal mark is set only while a goal cell holds an X, so taking the X away clears the
        // mark.
        QCOMPARE(state.GoalMarks[static_cast<std::size_t>(cell)] == 1, goalMark);
    }
}

void ConvoyRulesTest::refusedMovesLeaveState_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("place");  // else remove
    QTest::newRow("place on the fixed top-left X") << QList<int>{} << 0 << true;
    QTest::newRow("place on the fixed bottom-right X") << QList<int>{} << 35 << true;
    QTest::newRow("place before the grid") << QList<int>{} << -1 << true;
    QTest::newRow("place past the grid") << QList<int>{} << 36 << true;
    QTest::newRow("place on an X") << QList<int>{7} << 7 << true;
    // Nine goal cells plus cell 1 make ten X's, so the eleventh, at 3, is refused.
    QTest::newRow("place an eleventh X") << goalCells().mid(0, 9) + QList<int>{1} << 3 << true;
    QTest::newRow("remove a fixed X") << QList<int>{1} << 0 << false;
    QTest::newRow("remove from an empty cell") << QList<int>{1} << 2 << false;
    QTest::newRow("remove past the grid") << QList<int>{1} << 99 << false;
}

void ConvoyRulesTest::refusedMovesLeaveState()
{
    QFETCH(QList<int>, before);
    QFETCH(int, cell);
    QFETCH(bool, place);
    State state = played(before);
    // A copy kept for comparison, so any change made by a refused move shows up.
    const State kept = state;
    QVERIFY(!(place ? convoy::placeX(state, cell) : convoy::removeX(state, cell)));
    QCOMPARE(state.Cells, kept.Cells);
    QCOMPARE(state.GoalMarks, kept.GoalMarks);
    QCOMPARE(state.XCount, kept.XCount);
}

void ConvoyRulesTest::solvedTest_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<bool>("solved");
    const QList<int> goal = goalCells();
    QList<int> reversed = goal;
    std::reverse(reversed.begin(), reversed.end());

    QTest::newRow("goal cells in order") << goal << true;
    QTest::newRow("goal cells backwards") << reversed << true;
    QTest::newRow("after wrong X's placed and taken away")
        << QList<int>{1, 14, 2, 1, 34, 8, 14, 10, 12, 34, 13, 22, 23, 25, 27, 33} << true;
    QTest::newRow("nine goal cells") << goal.mid(0, 9) << false;
    QTest::newRow("nine goal cells and one other") << goal.mid(0, 9) + QList<int>{1} << false;
    QTest::newRow("one other, then no room for the last goal")
        << goal.mid(0, 9) + QList<int>{1, 33} << false;
    // 22 already holds an X, so the eleventh click removes it and leaves nine.
    QTest::newRow("goal cells, then one taken away") << goal + QList<int>{22} << false;
    QTest::newRow("empty board") << QList<int>{} << false;
}

void ConvoyRulesTest::solvedTest()
{
    QFETCH(QList<int>, clicks);
    QFETCH(bool, solved);
    const State state = played(clicks);
    QCOMPARE(convoy::isSolved(state), solved);
    const std::optional<dravik::Verdict> v = convoy::verdict(state);
    // A verdict exists exactly when the board is solved.
    QCOMPARE(v.has_value(), solved);
    if (v) {
        QVERIFY(v->best);
        QCOMPARE(QString::fromStdString(v->message), QStringLiteral("You've solved the Zizev Azevaz puzzle!"));
    }
}

void ConvoyRulesTest::randomPlayKeepsStateConsistent()
{
    // Long runs of clicks anywhere, corners and outside included: the state must stay
    // consistent, the count within 0 to 10, and the board solved exactly when the
    // placed X's are the goal cells.
    std::mt19937 random(20260413);
    // The range runs from -1 to kPositions, so both corners and both indices just outside the grid
    // are drawn too.
    std::uniform_int_distribution<int> anywhere(-1, convoy::kPositions);
    const Marks goal = marksAt({2, 8, 10, 12, 13, 22, 23, 25, 27, 33});
    int solvedSeen = 0;
    for (int run = 0; run < 200; ++run) {
        State state;
        for (int step = 0; step < 400; ++step) {
            // Odd runs click anywhere; even runs click only goal cells, which is how solved boards
            // come up often enough for solvedSeen.
            const int cell = run % 2 ? anywhere(random) : convoy::GoalCells[static_cast<std::size_t>(random() % 10)];
            const State before = state;
            const Click click = convoy::clickCell(state, cell);
            QVERIFY(convoy::isConsistent(state));
            QVERIFY(state.XCount >= 0 && state.XCount <= 10);
            // The count may change only as the returned Click says: +1 for Placed, -1 for Removed,
            // 0 otherwise.
            QCOMPARE(int(state.XCount) - int(before.XCount),
                     click == Click::Placed ? 1 : click == Click::Removed ? -1 : 0);
            QCOMPARE(convoy::isSolved(state), state.Cells == goal);
            solvedSeen += convoy::isSolved(state);
        }
    }
    QVERIFY(solvedSeen > 0);
}

void ConvoyRulesTest::consistencyCheckCatchesDisagreement_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("count one short") << 0;
    QTest::newRow("goal cell X without its mark") << 1;
    QTest::newRow("mark on a cell outside the goal") << 2;
    QTest::newRow("X on a corner") << 3;
    QTest::newRow("value other than 0 or 1") << 4;
}

void ConvoyRulesTest::consistencyCheckCatchesDisagreement()
{
    QFETCH(int, fault);
    // Cell 2 is a goal cell and cell 5 is not, so one click sets a goal mark and one does not.
    State state = played({2, 5});
    QVERIFY(convoy::isConsistent(state));
    switch (fault) {
    case 0: state.XCount = 1; break;
    case 1: state.GoalMarks[2] = 0; break;
    case 2: state.GoalMarks[5] = 1; break;
    // The count is raised to 3 along with the corner X, so only the X on the corner is wrong.
    case 3: state.Cells[0] = 1; state.XCount = 3; break;
    case 4: state.Cells[5] = 2; break;
    }
    QVERIFY(!convoy::isConsistent(state));
}

void ConvoyRulesTest::threeInLine_data()
{
    QTest::addColumn<Marks>("xs");
    QTest::addColumn<bool>("inLine");
    QTest::newRow("across, apart") << marksAt({pos(2, 0), pos(2, 3), pos(2, 5)}) << true;
    QTest::newRow("up and down") << marksAt({pos(0, 4), pos(1, 4), pos(5, 4)}) << true;
    QTest::newRow("main diagonal, apart") << marksAt({pos(0, 0), pos(3, 3), pos(5, 5)}) << true;
    QTest::newRow("other diagonal") << marksAt({pos(0, 5), pos(2, 3), pos(4, 1)}) << true;
    // Steps of one row and two columns make a line too, not only rows, columns and diagonals.
    QTest::newRow("one down, two across") << marksAt({pos(0, 0), pos(1, 2), pos(2, 4)}) << true;
    QTest::newRow("two down, one across") << marksAt({pos(1, 3), pos(3, 2), pos(5, 1)}) << true;
    QTest::newRow("one up, two across") << marksAt({pos(4, 1), pos(3, 3), pos(2, 5)}) << true;
    QTest::newRow("almost a line") << marksAt({pos(0, 0), pos(1, 2), pos(2, 5)}) << false;
    // The first two points step (1,2) and the third steps (2,1), so they bend.
    QTest::newRow("knight's moves bent") << marksAt({pos(0, 0), pos(1, 2), pos(3, 3)}) << false;
    QTest::newRow("two X's") << marksAt({pos(0, 0), pos(5, 5)}) << false;
    QTest::newRow("line among others")
        << marksAt({pos(0, 1), pos(1, 5), pos(2, 2), pos(3, 0), pos(4, 3), pos(5, 4)}) << true;
    // The real answer, with its corners, must contain no line of three.
    QTest::newRow("goal set with the fixed X's") << convoy::allXs(played(goalCells())) << false;
}

void ConvoyRulesTest::threeInLine()
{
    QFETCH(Marks, xs);
    QFETCH(bool, inLine);
    QCOMPARE(convoy::hasThreeInLine(xs), inLine);
}

void ConvoyRulesTest::twoPerRowAndColumn_data()
{
    QTest::addColumn<Marks>("xs");
    QTest::addColumn<bool>("two");
    QTest::newRow("goal set with the fixed X's") << convoy::allXs(played(goalCells())) << true;
    // Without the two fixed corners, rows 0 and 5 hold only one X each.
    QTest::newRow("goal set alone") << played(goalCells()).Cells << false;
    Marks shifted{};
    for (int r = 0; r < convoy::kSide; ++r) {
        // Row r marks columns r and r+1 (mod 6), so each column c is used by rows c and c-1.
        shifted[static_cast<std::size_t>(pos(r, r))] = 1;
        shifted[static_cast<std::size_t>(pos(r, (r + 1) % convoy::kSide))] = 1;
    }
    QTest::newRow("two diagonals side by side") << shifted << true;
    Marks rowsOnly{};
    for (int r = 0; r < convoy::kSide; ++r) {
        rowsOnly[static_cast<std::size_t>(pos(r, 0))] = 1;
        rowsOnly[static_cast<std::size_t>(pos(r, 1))] = 1;
    }
    QTest::newRow("rows right, columns wrong") << rowsOnly << false;
}

void ConvoyRulesTest::twoPerRowAndColumn()
{
    QFETCH(Marks, xs);
    QFETCH(bool, two);
    QCOMPARE(convoy::twoInEveryRowAndColumn(xs), two);
}

void ConvoyRulesTest::goalSetIsTheOnlyAnswer()
{
    // The search itself is checked against the known count of 6 x 6 grids with two marks
    // in every row and column.
    int everyGrid = 0;
    // Every grid the search visits should pass twoInEveryRowAndColumn, so this count checks both
    // the search and the rule against 67950.
    forEachTwoPerLine({-1, -1, -1, -1, -1, -1}, [&](const Marks& xs) {
        everyGrid += convoy::twoInEveryRowAndColumn(xs);
    });
    QCOMPARE(everyGrid, 67950);

    // Every grid that holds the fixed X's: placed through the moves the window makes, it
    // must keep both rules exactly when it is the goal set, and only then be solved.
    const Marks goal = convoy::allXs(played(goalCells()));
    int withCorners = 0, answers = 0;
    // Row 0 must use column 0 and row 5 column 5, which gives exactly the grids that contain both
    // fixed corners.
    forEachTwoPerLine({0, -1, -1, -1, -1, 5}, [&](const Marks& xs) {
        // Stops checking after the first failure, so one fault cannot flood the log over thousands
        // of grids.
        if (QTest::currentTestFailed())
            return;
        ++withCorners;
        State state;
        // Places every X except the corners through clickCell, the way clicks would. Each grid has
        // 12 X's, less the 2 corners, which leaves 10, so xsLeft must end at 0.
        for (int i = convoy::kFirstCell; i <= convoy::kLastCell; ++i) {
            if (xs[static_cast<std::size_t>(i)])
                QCOMPARE(convoy::clickCell(state, i), Click::Placed);
        }
        QCOMPARE(convoy::xsLeft(state), 0);
        QCOMPARE(convoy::allXs(state), xs);
        const bool keepsRules = convoy::twoInEveryRowAndColumn(xs) && !convoy::hasThreeInLine(xs);
        answers += keepsRules;
        // Keeping both rules must be true for the goal grid and for no other.
        QCOMPARE(keepsRules, xs == goal);
        QCOMPARE(convoy::isSolved(state), keepsRules);
    });
    qInfo("%d grids with two X's per row and column hold both fixed X's; %d keeps no three in line",
          withCorners, answers);
    QCOMPARE(answers, 1);
}

// The rules need no QApplication, so the appless main is enough.
QTEST_APPLESS_MAIN(ConvoyRulesTest)
#include "convoy_rules_test.moc"
