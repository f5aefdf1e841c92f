// The rules of 8 Rezazado, and a breadth-first search over every position they allow.
#include "puzzles/counters/counters_rules.h"

#include <QTest>

#include <algorithm>
#include <deque>
#include <vector>

using counters::Board;

// Lets Board be used as a QTest data column through addColumn and QFETCH.
Q_DECLARE_METATYPE(Board)

namespace {

// One position for each arrangement of counters 1 to 8 and the empty mark 0 over the nine points.
constexpr int kPositions = 362880;  // 9!

// Lehmer rank of a board seen as a permutation of 0..8: 0 to 9! - 1.
int rankOf(const Board& board)
{
    // Only a true permutation of 0 to 8 gets a unique rank. With repeated values, different boards
    // can share a rank.
    int rank = 0;
    for (std::size_t i = 0; i < board.size(); ++i) {
        int smallerLater = 0;
        for (std::size_t j = i + 1; j < board.size(); ++j) {
            if (board[j] < board[i])
                ++smallerLater;
        }
        // Mixed radix: the digit at position i is weighted by (8 - i)!. For example, {0,1,...,8}
        // ranks 0, {1,0,2,...,8} ranks 8! = 40320, and {8,7,...,0} ranks 9! - 1.
        rank = rank * static_cast<int>(board.size() - i) + smallerLater;
    }
    return rank;
}

// Moves from the start arrangement to every reachable position; -1 where unreachable.
const std::vector<int>& distancesFromStart()
{
    // The static table is filled once, on the first call, and shared by every later test that asks
    // for a distance.
    static const std::vector<int> distance = [] {
        std::vector<int> d(kPositions, -1);
        // The search starts from the start arrangement at distance 0. Every other entry stays -1
        // until it is reached.
        std::deque<Board> queue{counters::StartArrangement};
        d[static_cast<std::size_t>(rankOf(counters::StartArrangement))] = 0;
        while (!queue.empty()) {
            const Board board = queue.front();
            queue.pop_front();
            const int here = d[static_cast<std::size_t>(rankOf(board))];
            // Tries every point as the clicked one. applyMove refuses the illegal clicks, and
            // those add nothing.
            for (int p = 0; p < counters::kPoints; ++p) {
                Board next = board;
                if (!counters::applyMove(next, p))
                    continue;
                int& there = d[static_cast<std::size_t>(rankOf(next))];
                // Breadth-first order visits positions by distance, so the first time a position
                // is reached is also its fewest moves.
                if (there < 0) {
                    there = here + 1;
                    queue.push_back(next);
                }
            }
        }
        return d;
    }();
    return distance;
}

int distanceTo(const Board& board)
{
    // Returns -1 for positions in the half that the search never reaches.
    return distancesFromStart()[static_cast<std::size_t>(rankOf(board))];
}

// The ring reading 1 to 8 anticlockwise with counter 1 on `top`, centre empty.
Board anticlockwiseFrom(int top)
{
    // Value-initialised, so the centre, point 0, stays empty.
    Board board{};
    for (int i = 0; i < 8; ++i) {
        // Counter i + 1 steps one point back round the ring for each i. The + 8 keeps the operand
        // non-negative. For example, with top 1 counter 1 lands on point 1, counter 2 on point 8
        // and counter 3 on point 7; with top 3 counter 1 lands on point 3 and counter 2 on point
        // 2.
        const int point = (top - 1 - i + 8) % 8 + 1;
        board[static_cast<std::size_t>(point)] = static_cast<std::int16_t>(i + 1);
    }
    return board;
}

} // namespace

class CountersRulesTest : public QObject {
    Q_OBJECT
private slots:
    void joinedPointsInTestOrder_data();
    void joinedPointsInTestOrder();
    void linesAreTheRingAndTwoDiagonals();
    void movesFromStart_data();
    void movesFromStart();
    void movesAfterCentreFilled();
    void moveSlidesOneCounterAndReverses();
    void playedMovesAreCounted();
    void refusedMoveLeavesBoard_data();
    void refusedMoveLeavesBoard();
    void solvedTest_data();
    void solvedTest();
    void validBoards();
    void everyPositionOfOneParityIsReachable();
    void goalIsExactlyFewestMovesAway();
    void anticlockwiseGoalsAreAllFewestMovesAway();
    void clockwiseRingIsUnreachable();
};

void CountersRulesTest::joinedPointsInTestOrder_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<QList<int>>("expected");
    // Each row is a point followed by the joined points in the order the table lists them.
    QTest::newRow("0 centre") << 0 << QList<int>{2, 4, 6, 8};
    QTest::newRow("1 top") << 1 << QList<int>{2, 8};
    QTest::newRow("2 upper right") << 2 << QList<int>{3, 1, 0};
    QTest::newRow("3 right") << 3 << QList<int>{4, 2};
    QTest::newRow("4 lower right") << 4 << QList<int>{5, 3, 0};
    QTest::newRow("5 bottom") << 5 << QList<int>{6, 4};
    QTest::newRow("6 lower left") << 6 << QList<int>{7, 5, 0};
    QTest::newRow("7 left") << 7 << QList<int>{8, 6};
    QTest::newRow("8 upper left") << 8 << QList<int>{1, 7, 0};
}

void CountersRulesTest::joinedPointsInTestOrder()
{
    QFETCH(int, point);
    QFETCH(QList<int>, expected);
    const counters::Joined& joined = counters::JoinedPoints[static_cast<std::size_t>(point)];
    QList<int> actual;
    for (int i = 0; i < joined.count; ++i)
        actual << joined.points[static_cast<std::size_t>(i)];
    QCOMPARE(actual, expected);

    // The order matters only if it is the order the move really tries: with every
    // joined point empty at once (not a real position) the first one listed wins.
    Board board{1, 2, 3, 4, 5, 6, 7, 8, 1};
    for (const int t : expected)
        board[static_cast<std::size_t>(t)] = 0;
    // Any non-zero value marks the tested point as occupied.
    board[static_cast<std::size_t>(point)] = 9;
    QCOMPARE(counters::emptyJoinedPoint(board, point), std::optional<int>(expected.first()));
}

void CountersRulesTest::linesAreTheRingAndTwoDiagonals()
{
    QList<QPair<int, int>> lines;
    for (int a = 0; a < counters::kPoints; ++a) {
        for (int b = 0; b < counters::kPoints; ++b) {
            // Being joined must not depend on the order of the two points.
            QCOMPARE(counters::isJoined(a, b), counters::isJoined(b, a));
            if (a < b && counters::isJoined(a, b))
                lines.append({a, b});
        }
    }
    // The eight ring neighbours, plus the centre joined to the even points 2, 4, 6 and 8: twelve
    // lines in all.
    const QList<QPair<int, int>> expected{{0, 2}, {0, 4}, {0, 6}, {0, 8}, {1, 2}, {1, 8},
                                          {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}};
    QCOMPARE(lines, expected);
    // Indices outside 0 to 8 are joined to nothing.
    QVERIFY(!counters::isJoined(-1, 0));
    QVERIFY(!counters::isJoined(0, 9));
}

void CountersRulesTest::movesFromStart_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("target");  // -1: refused
    // In the start arrangement the centre is the only empty point, so only the even ring points
    // can move, and only into it.
    QTest::newRow("centre is empty") << 0 << -1;
    QTest::newRow("1 top, no line to centre") << 1 << -1;
    QTest::newRow("2 upper right") << 2 << 0;
    QTest::newRow("3 right, no line to centre") << 3 << -1;
    QTest::newRow("4 lower right") << 4 << 0;
    QTest::newRow("5 bottom, no line to centre") << 5 << -1;
    QTest::newRow("6 lower left") << 6 << 0;
    QTest::newRow("7 left, no line to centre") << 7 << -1;
    QTest::newRow("8 upper left") << 8 << 0;
    QTest::newRow("below the points") << -1 << -1;
    QTest::newRow("past the points") << 9 << -1;
}

void CountersRulesTest::movesFromStart()
{
    QFETCH(int, point);
    QFETCH(int, target);
    const Board start = counters::StartArrangement;
    Board board = start;
    // The return value says whether the move was made, and a refused move must leave the board
    // untouched.
    QCOMPARE(counters::applyMove(board, point), target >= 0);
    if (target < 0) {
        QCOMPARE(board, start);
        return;
    }
    // The counter from the clicked point lands on the target, the clicked point becomes empty, and
    // every other point keeps its counter.
    QCOMPARE(board[static_cast<std::size_t>(target)], start[static_cast<std::size_t>(point)]);
    QCOMPARE(board[static_cast<std::size_t>(point)], std::int16_t{0});
    for (int p = 0; p < counters::kPoints; ++p) {
        if (p != point && p != target)
            QCOMPARE(board[static_cast<std::size_t>(p)], start[static_cast<std::size_t>(p)]);
    }
}

void CountersRulesTest::movesAfterCentreFilled()
{
    // Counter 5 from point 2 into the centre: now 1 (counter 4), 3 (counter 6) and the
    // centre (counter 5) can move, and nothing else.
    Board board = counters::StartArrangement;
    // The start arrangement reads {0,4,5,6,7,8,1,2,3}, so this moves counter 5 from point 2.
    QVERIFY(counters::applyMove(board, 2));
    QCOMPARE(board, (Board{5, 4, 0, 6, 7, 8, 1, 2, 3}));
    QList<int> movable;
    for (int p = 0; p < counters::kPoints; ++p) {
        // A point can move when it holds a counter and one of its joined points is empty.
        if (counters::emptyJoinedPoint(board, p) && board[static_cast<std::size_t>(p)] != 0)
            movable << p;
    }
    QCOMPARE(movable, (QList<int>{0, 1, 3}));
}

void CountersRulesTest::moveSlidesOneCounterAndReverses()
{
    Board board = counters::StartArrangement;
    // Point 8 holds counter 3 at the start, and point 8 is joined to the empty centre.
    QVERIFY(counters::applyMove(board, 8));  // counter 3 into the centre
    QVERIFY(counters::applyMove(board, 1));  // counter 4 into point 8
    QCOMPARE(board, (Board{3, 0, 5, 6, 7, 8, 1, 2, 4}));
    // Undoing the two moves in reverse order returns exactly the start, so moves can be reversed.
    QVERIFY(counters::applyMove(board, 8));
    QVERIFY(counters::applyMove(board, 0));
    QCOMPARE(board, counters::StartArrangement);
}

// The game counts only the moves the rules allow, and the count holds at its limit.
void CountersRulesTest::playedMovesAreCounted()
{
    counters::State game;
    // Counter 3 goes from point 8 into the centre, counted as one move.
    QVERIFY(counters::playMove(game, 8));
    // Point 5 is on the ring with no line to the empty point 8.
    QVERIFY(!counters::playMove(game, 5));
    QVERIFY(!counters::playMove(game, 8));  // point 8 is empty now
    QCOMPARE(game, (counters::State{Board{3, 4, 5, 6, 7, 8, 1, 2, 0}, 1}));
    // 32767 is the largest value a std::int16_t holds.
    game.Moves = 32767;
    // Point 1 is joined to the now empty point 8, so the move is made but the count stays at its
    // limit.
    QVERIFY(counters::playMove(game, 1));
    QCOMPARE(game.Moves, std::int16_t{32767});
}

void CountersRulesTest::refusedMoveLeavesBoard_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<int>("point");
    // Even with the centre empty an odd ring point has no line to it.
    QTest::newRow("odd point beside empty centre") << counters::GoalArrangement << 5;
    QTest::newRow("empty point itself") << counters::GoalArrangement << 0;
    // Point 1 is empty, and the centre is joined only to even points.
    QTest::newRow("centre, empty point odd on the ring") << Board{5, 0, 4, 6, 7, 8, 1, 2, 3} << 0;
    // Point 2 is empty, and point 4 is joined to 3, 5 and 0, not to 2.
    QTest::newRow("two steps from the empty point") << Board{5, 4, 0, 6, 7, 8, 1, 2, 3} << 4;
}

void CountersRulesTest::refusedMoveLeavesBoard()
{
    QFETCH(Board, board);
    QFETCH(int, point);
    const Board before = board;
    QVERIFY(!counters::applyMove(board, point));
    // A refused move must agree with emptyJoinedPoint finding no empty neighbour.
    QCOMPARE(counters::emptyJoinedPoint(board, point), std::nullopt);
    QCOMPARE(board, before);
}

void CountersRulesTest::solvedTest_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<int>("inPlace");
    QTest::newRow("goal") << counters::GoalArrangement << 8;
    QTest::newRow("start") << counters::StartArrangement << 0;
    // Seven of eight: ring point k is empty and its goal counter waits in the centre.
    for (int k = 1; k <= 8; ++k) {
        Board board = counters::GoalArrangement;
        // Swapping the centre with ring point k leaves k empty and its counter in the centre, so
        // seven ring points are right.
        std::swap(board[0], board[static_cast<std::size_t>(k)]);
        QTest::addRow("point %d empty, its counter in the centre", k) << board << 7;
    }
    Board swapped = counters::GoalArrangement;
    // Swapping two ring counters puts both of them wrong, leaving six.
    std::swap(swapped[1], swapped[2]);
    QTest::newRow("two ring counters swapped") << swapped << 6;
    // Against the goal {0,1,8,7,6,5,4,3,2} only point 1 (counter 1) and point 5 (counter 5) match,
    // giving 2.
    QTest::newRow("clockwise 1 to 8") << Board{0, 1, 2, 3, 4, 5, 6, 7, 8} << 2;
}

void CountersRulesTest::solvedTest()
{
    QFETCH(Board, board);
    QFETCH(int, inPlace);
    QCOMPARE(counters::ringPointsInPlace(board), inPlace);
    // A board counts as solved exactly when all eight ring points are in place.
    QCOMPARE(counters::isSolved(board), inPlace == 8);
}

void CountersRulesTest::validBoards()
{
    QVERIFY(counters::isValidBoard(counters::StartArrangement));
    QVERIFY(counters::isValidBoard(counters::GoalArrangement));
    // Rejected, in order: a counter repeated, two empty points, a value above 8, and a negative
    // value.
    QVERIFY(!counters::isValidBoard(Board{0, 1, 1, 3, 4, 5, 6, 7, 8}));
    QVERIFY(!counters::isValidBoard(Board{0, 0, 2, 3, 4, 5, 6, 7, 8}));
    QVERIFY(!counters::isValidBoard(Board{9, 1, 2, 3, 4, 5, 6, 7, 8}));
    QVERIFY(!counters::isValidBoard(Board{-1, 1, 2, 3, 4, 5, 6, 7, 8}));
}

void CountersRulesTest::everyPositionOfOneParityIsReachable()
{
    // The two-colouring of the board makes half of all 9! positions unreachable; the
    // search must find exactly the other half, or the lines are wrong.
    const auto& distance = distancesFromStart();
    // Counts every position with a distance, including the start at 0.
    const auto reachable = std::count_if(distance.begin(), distance.end(), [](int d) { return d >= 0; });
    // 9! / 2 = 181440 positions.
    QCOMPARE(reachable, static_cast<long>(kPositions / 2));
}

void CountersRulesTest::goalIsExactlyFewestMovesAway()
{
    // The stored fewest-moves value must equal the distance that the breadth-first search finds.
    QCOMPARE(distanceTo(counters::GoalArrangement), static_cast<int>(counters::FewestMoves));
    QCOMPARE(counters::FewestMoves, std::int16_t{28});
}

void CountersRulesTest::anticlockwiseGoalsAreAllFewestMovesAway()
{
    QCOMPARE(anticlockwiseFrom(1), counters::GoalArrangement);
    // The goal turned by two, four or six ring points is also exactly 28 moves from the start.
    for (const int top : {1, 3, 5, 7})
        QCOMPARE(distanceTo(anticlockwiseFrom(top)), 28);
}

void CountersRulesTest::clockwiseRingIsUnreachable()
{
    // The clockwise ring falls in the unreachable half, so the search left its distance at -1.
    QCOMPARE(distanceTo(Board{0, 1, 2, 3, 4, 5, 6, 7, 8}), -1);
}

QTEST_APPLESS_MAIN(CountersRulesTest)
#include "counters_rules_test.moc"
