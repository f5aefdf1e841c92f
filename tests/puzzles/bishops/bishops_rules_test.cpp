// The rules of Vuduzu'd Evozad, and a breadth-first search over every position that
// clicks can reach, played through the same click function as the window.
#include "puzzles/bishops/bishops_layout.h"
#include "puzzles/bishops/bishops_rules.h"
#include "tests/puzzles/bishops/bishops_solution.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <unordered_map>
#include <vector>

using bishops::Board;
using bishops::ClickResult;
using bishops::MoveCheck;
using bishops::State;

// Lets Board and State serve as data columns in QTest::addColumn and QFETCH; without these
// declarations the data-driven tests that use them would not compile.
Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(State)

namespace {

// Short names for the four piece codes: capitals for a bishop on a light square, small letters for
// one on a hatched square.
constexpr std::int16_t B = bishops::kBlackOnLight;
constexpr std::int16_t b = bishops::kBlackOnHatched;
constexpr std::int16_t W = bishops::kWhiteOnLight;
constexpr std::int16_t w = bishops::kWhiteOnHatched;

// Squares are numbered 1 to 20 and used directly as indexes, so boards are indexed up to 20 and
// these helpers never put a piece in slot 0.
std::size_t at(int n)
{
    return static_cast<std::size_t>(n);
}

// A board with the given pieces on the given squares and the rest empty.
Board boardWith(std::initializer_list<std::pair<int, std::int16_t>> pieces)
{
    // Value-initialised, so every square not listed keeps piece code 0, the code verdict_data also
    // writes to empty a square.
    Board board{};
    for (const auto& [square, piece] : pieces)
        board[at(square)].Piece = piece;
    return board;
}

Board goalBoard()
{
    // The start position with the sides swapped: white on squares 1 to 4 and black on 17 to 20,
    // with each code still matching its square's shade.
    return boardWith({{1, W}, {2, w}, {3, W}, {4, w}, {17, B}, {18, b}, {19, B}, {20, b}});
}

// Plays one move as the player does: select the bishop, then click its destination.
ClickResult play(State& state, int from, int to)
{
    // A source click that does not select (an empty square, the wrong side or an out-of-range
    // number) returns its result with nothing selected, so no clean-up is needed.
    const ClickResult selected = bishops::click(state, from).result;
    if (selected != ClickResult::Selected)
        return selected;
    const ClickResult moved = bishops::click(state, to).result;
    // NotAMove and InFire both leave the bishop selected. Deselecting puts the state back, so a
    // failed pair never leaks a selection into the search's copies or into the next play.
    if (moved != ClickResult::Moved)
        bishops::deselect(state);
    return moved;
}

// Three bits per square and one for the turn: a position's whole identity.
std::uint64_t keyOf(const State& state)
{
    // After twenty 3-bit shifts the turn sits in bit 60 and above, which is why firstGoal >> 60
    // reads it back. Piece codes must stay below 8 so that squares do not overlap. The selection
    // is not part of the key, so only unselected positions should be keyed.
    std::uint64_t key = static_cast<std::uint64_t>(state.Turn);
    for (int n = 1; n <= bishops::kSquares; ++n)
        key = key << 3 | static_cast<std::uint64_t>(state.Squares[at(n)].Piece);
    return key;
}

// Result of the breadth-first search; distance also serves as the visited set and holds each key's
// fewest moves from the start.
struct Search {
    std::unordered_map<std::uint64_t, int> distance;
    std::unordered_map<std::uint64_t, std::pair<std::uint64_t, std::pair<int, int>>> cameFrom;
    std::vector<State> positions;  // in the order found
    // Stays -1 until a solved position is dequeued; firstGoal only means something once this is 0
    // or more.
    int fewestToGoal = -1;
    std::uint64_t firstGoal = 0;
    int deadEnds = 0;  // positions whose side to move has no move at all
    int deadEndsMisjudged = 0;  // positions where sideToMoveCanMove says otherwise
};

// Every position reachable from the start, each with its fewest moves, found by trying
// every click pair the window would accept.
const Search& searchFromStart()
{
    // Built once, on the first call, and reused by every later call in the process.
    static const Search search = [] {
        Search s;
        const State start = bishops::newGame();
        s.distance[keyOf(start)] = 0;
        s.positions.push_back(start);
        std::deque<State> queue{start};
        // The queue is first in, first out, so positions leave it in order of distance; the first
        // solved one dequeued therefore has the fewest moves.
        while (!queue.empty()) {
            const State here = queue.front();
            queue.pop_front();
            const std::uint64_t hereKey = keyOf(here);
            const int d = s.distance[hereKey];
            if (bishops::isSolved(here.Squares) && s.fewestToGoal < 0) {
                s.fewestToGoal = d;
                s.firstGoal = hereKey;
            }
            bool anyMove = false;
            for (int from = 1; from <= bishops::kSquares; ++from) {
                // All 400 ordered pairs are tried, including a square paired with itself and
                // refused moves; only a pair that play reports as Moved counts as a move.
                for (int to = 1; to <= bishops::kSquares; ++to) {
                    // Each try works on a copy, so the position being expanded stays unchanged
                    // across all pairs.
                    State next = here;
                    if (play(next, from, to) != ClickResult::Moved)
                        continue;
                    anyMove = true;
                    const std::uint64_t key = keyOf(next);
                    // emplace keeps an existing entry, so a position already found at an equal or
                    // smaller distance is neither queued again nor recorded again.
                    if (s.distance.emplace(key, d + 1).second) {
                        s.cameFrom[key] = {hereKey, {from, to}};
                        s.positions.push_back(next);
                        queue.push_back(next);
                    }
                }
            }
            if (!anyMove)
                ++s.deadEnds;
            // Checks sideToMoveCanMove against the brute-force answer for every reachable
            // position, not only for dead ends.
            if (anyMove != bishops::sideToMoveCanMove(here))
                ++s.deadEndsMisjudged;
        }
        return s;
    }();
    return search;
}

QList<int> listOf(int square)
{
    QList<int> list;
    // Each list is a fixed array padded with zeros; the first 0 ends the square's diagonal
    // neighbours.
    for (const std::int16_t n : bishops::DiagonalLists[at(square)]) {
        if (n == 0)
            break;
        list << n;
    }
    return list;
}

} // namespace

// Pure rule checks on State and Board, with no window or application object, matching
// QTEST_APPLESS_MAIN.
class BishopsRulesTest : public QObject {
    Q_OBJECT
private slots:
    void squaresAndShades();
    void layoutMatchesTheBoard();
    void diagonalListsMatchTheBoard();
    void pathSquares_data();
    void pathSquares();
    void pathClear_data();
    void pathClear();
    void lineOfFire_data();
    void lineOfFire();
    void checkMoveFromStart_data();
    void checkMoveFromStart();
    void clicksSelectDeselectAndMove();
    void moveRefusedLeavesState_data();
    void moveRefusedLeavesState();
    void madeMovesAreCounted();
    void whiteIsTrappedAfterFourMoves();
    void verdict_data();
    void verdict();
    void moveCountHolds();
    void validStates_data();
    void validStates();
    void fewestMovesIsThirtySix();
    void knownSolutionPlaysThrough();
};

void BishopsRulesTest::squaresAndShades()
{
    const State start = bishops::newGame();
    QVERIFY(bishops::isValidState(start));
    QCOMPARE(start.Turn, bishops::kWhiteToMove);
    QCOMPARE(start.SelectedSquare, std::int16_t{0});
    // Top-left light, alternating; the start codes name each square's shade.
    const QList<int> light{1, 3, 6, 8, 9, 11, 14, 16, 17, 19};
    // A square is light when its zero-based row plus column is even. Square 6 is row 1, column 1,
    // sum 2, so it is light.
    for (int n = 1; n <= bishops::kSquares; ++n) {
        QCOMPARE(bishops::isLightSquare(n), light.contains(n));
        const std::int16_t piece = start.Squares[at(n)].Piece;
        QCOMPARE(piece, bishops::StartPieces[at(n)]);
        // Black starts on row 1 and white on row 5, each piece code naming the shade beneath it;
        // rows 2 to 4 are empty.
        if (n <= 4)
            QCOMPARE(piece, bishops::isLightSquare(n) ? B : b);
        else if (n >= 17)
            QCOMPARE(piece, bishops::isLightSquare(n) ? W : w);
        else
            QCOMPARE(piece, bishops::kNoBishop);
        QCOMPARE(start.Squares[at(n)].Selected, std::int16_t{0});
    }
}

void BishopsRulesTest::layoutMatchesTheBoard()
{
    // Columns step by 79 pixels and rows by 80, the size of a square: square 6, at column 1 and
    // row 1, sits at 446, 100.
    const int lefts[] = {367, 446, 525, 604};
    const int tops[] = {20, 100, 180, 260, 340};
    for (int n = 1; n <= bishops::kSquares; ++n) {
        QCOMPARE(bishops::squareLeft(n), lefts[bishops::columnOf(n)]);
        QCOMPARE(bishops::squareTop(n), tops[bishops::rowOf(n)]);
    }
    // The counter stands clear of the board and inside the face.
    QVERIFY(bishops::kMoveCount.left > bishops::kBoard.left + bishops::kBoard.width);
    QVERIFY(bishops::kMoveCount.left + bishops::kMoveCount.width <= frame::kFace.width);
    // The last row's top of 340 plus a square height of 80.
    QCOMPARE(bishops::kBoard.top + bishops::kBoard.height, 420);
}

void BishopsRulesTest::diagonalListsMatchTheBoard()
{
    for (int s = 1; s <= bishops::kSquares; ++s) {
        QList<int> geometric;
        for (int d = 1; d <= bishops::kSquares; ++d) {
            const int dr = std::abs(bishops::rowOf(d) - bishops::rowOf(s));
            const int dc = std::abs(bishops::columnOf(d) - bishops::columnOf(s));
            // A diagonal neighbour has equal, nonzero row and column distances; the square itself,
            // at distance 0, 0, is excluded.
            if (dr != 0 && dr == dc)
                geometric << d;
            QCOMPARE(bishops::onDiagonal(s, d), dr != 0 && dr == dc);
        }
        QList<int> listed = listOf(s);
        const auto& entries = bishops::DiagonalLists[at(s)];
        // The trailing 0 makes listOf's scan stop inside the array, even for the square with the
        // longest list.
        QVERIFY2(entries.back() == 0, "every list ends with a 0");
        // Sorted because the stored order is not by square number; only the set of neighbours is
        // compared.
        std::sort(listed.begin(), listed.end());
        QVERIFY2(listed == geometric, qPrintable(QStringLiteral("square %1").arg(s)));
    }
    // Squares 0 and 21 lie off the board and are on no diagonal.
    QVERIFY(!bishops::onDiagonal(0, 6));
    QVERIFY(!bishops::onDiagonal(1, 21));
}

void BishopsRulesTest::pathSquares_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("between");  // {-1}: not on a diagonal
    // between lists the squares strictly between the two ends, nearest the source first: 1 is row
    // 0, column 0, then come 6 and 11, and 16 is at row 3, column 3.
    QTest::newRow("1 to 16, down the long diagonal") << 1 << 16 << QList<int>{6, 11};
    QTest::newRow("16 to 1, back up") << 16 << 1 << QList<int>{11, 6};
    QTest::newRow("13 to 4") << 13 << 4 << QList<int>{10, 7};
    QTest::newRow("10 to 5, neighbours") << 10 << 5 << QList<int>{};
    QTest::newRow("17 to 8") << 17 << 8 << QList<int>{14, 11};
    QTest::newRow("20 to 5") << 20 << 5 << QList<int>{15, 10};
    QTest::newRow("1 to 2, along the row") << 1 << 2 << QList<int>{-1};
    QTest::newRow("17 to 13, straight up") << 17 << 13 << QList<int>{-1};
    QTest::newRow("a square to itself") << 6 << 6 << QList<int>{-1};
    QTest::newRow("4 to 13 wraps no edge: 4, 7, 10, 13") << 4 << 13 << QList<int>{7, 10};
    // 4 is row 0, column 3 and 5 is row 1, column 0: the numbers are consecutive but three columns
    // apart, so there is no diagonal.
    QTest::newRow("4 to 5 would wrap the edge") << 4 << 5 << QList<int>{-1};
}

void BishopsRulesTest::pathSquares()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, between);
    const auto path = bishops::pathSquares(from, to);
    // {-1} stands for an empty result, unlike a step between neighbours, which gives a present but
    // empty path.
    if (between == QList<int>{-1}) {
        QVERIFY(!path);
        return;
    }
    QVERIFY(path);
    QList<int> actual;
    for (int k = 0; k < path->count; ++k)
        actual << path->squares[at(k)];
    QCOMPARE(actual, between);
}

void BishopsRulesTest::pathClear_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("clear");
    const Board start = bishops::newGame().Squares;
    QTest::newRow("17 to 14") << start << 17 << 14 << true;
    QTest::newRow("17 to 11 over empty 14") << start << 17 << 11 << true;
    QTest::newRow("17 to 8 over empty 14 and 11") << start << 17 << 8 << true;
    QTest::newRow("17 to 13, no diagonal") << start << 17 << 13 << false;
    Board blocked = start;
    blocked[14].Piece = W;
    // A bishop in the way blocks the path whichever side it belongs to.
    QTest::newRow("17 over its own side on 14") << blocked << 17 << 11 << false;
    blocked[14].Piece = B;
    QTest::newRow("17 over the other side on 14") << blocked << 17 << 11 << false;
    // The destination must itself be empty.
    QTest::newRow("onto a bishop") << blocked << 17 << 14 << false;
    QTest::newRow("18 onto its own 17? not a diagonal") << start << 18 << 17 << false;
}

void BishopsRulesTest::pathClear()
{
    QFETCH(Board, board);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, clear);
    QCOMPARE(bishops::IsPathClear(board, from, to), clear);
}

void BishopsRulesTest::lineOfFire_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("attacker");  // -1: safe
    // The result is the square of an enemy bishop that would see the destination, or none.
    const Board start = bishops::newGame().Squares;
    // 11 is row 2, column 2; up and to the left lie empty 6 and then black 1, so 1 fires.
    QTest::newRow("start, 17 to 11: black 1 at the far end") << start << 17 << 11 << 1;
    QTest::newRow("start, 18 to 12: black 2") << start << 18 << 12 << 2;
    // From 15 the diagonals reach empty 10, 5 and 12, white 20, and 18, which the mover leaves: no
    // black bishop.
    QTest::newRow("start, 18 to 15: only white in sight") << start << 18 << 15 << -1;
    QTest::newRow("start, 17 to 14") << start << 17 << 14 << -1;
    // White 19 to 14 would see black 8 past white 11: no shield.
    QTest::newRow("through its own bishop") << boardWith({{8, B}, {11, W}, {19, W}}) << 19 << 14 << 8;
    QTest::newRow("through an enemy bishop: the nearer one")
        << boardWith({{8, B}, {11, B}, {19, W}}) << 19 << 14 << 11;
    // The same geometry from black's side: black 1 to 6 would stand where white 16 sees it,
    // past black 11.
    QTest::newRow("black into white's sight") << boardWith({{1, B}, {11, B}, {16, W}}) << 1 << 6 << 16;
    QTest::newRow("black, no white in sight") << boardWith({{1, B}, {20, w}, {16, W}}) << 1 << 3 << -1;
    // Two attackers: the first in scan order (14: 17, 19, 11, 9, 8), not the nearest or
    // the lowest-numbered.
    QTest::newRow("two attackers, 11 before 9") << boardWith({{9, b}, {11, B}, {17, W}}) << 17 << 14 << 11;
    QTest::newRow("two attackers, 19 before 8") << boardWith({{8, B}, {19, B}, {17, W}}) << 17 << 14 << 19;
    // 10: 5, 7, 13, 15, 4, 20.
    QTest::newRow("two attackers, 4 before 20") << boardWith({{4, b}, {20, b}, {18, w}}) << 18 << 10 << 4;
    QTest::newRow("two attackers, 13 before 15")
        << boardWith({{15, B}, {13, B}, {7, W}, {18, w}}) << 7 << 10 << 13;
    // With no bishop on the source there is no side to be attacked, and the result is none.
    QTest::newRow("empty source") << start << 14 << 11 << -1;
}

void BishopsRulesTest::lineOfFire()
{
    QFETCH(Board, board);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, attacker);
    const auto found = bishops::CheckLineOfFire(board, from, to);
    // -1 stands for an empty result so that it fits an int column.
    QCOMPARE(found ? int(*found) : -1, attacker);
}

void BishopsRulesTest::checkMoveFromStart_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("attacker");
    QTest::newRow("17 to 13, straight up") << 17 << 13 << int(MoveCheck::NotAMove) << -1;
    QTest::newRow("17 to 14") << 17 << 14 << int(MoveCheck::Safe) << -1;
    QTest::newRow("17 to 11, in fire") << 17 << 11 << int(MoveCheck::InFire) << 1;
    QTest::newRow("18 to 12, in fire") << 18 << 12 << int(MoveCheck::InFire) << 2;
    QTest::newRow("18 to 15") << 18 << 15 << int(MoveCheck::Safe) << -1;
    QTest::newRow("19 to 17, along the row") << 19 << 17 << int(MoveCheck::NotAMove) << -1;
    QTest::newRow("17 to 5, two rows up, no diagonal") << 17 << 5 << int(MoveCheck::NotAMove) << -1;
}

void BishopsRulesTest::checkMoveFromStart()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, result);
    QFETCH(int, attacker);
    // Checked on the start board; AttackerSquare must be -1 whenever the result is not InFire.
    const bishops::MoveTry tried = bishops::CheckMove(bishops::newGame().Squares, from, to);
    QCOMPARE(int(tried.result), result);
    QCOMPARE(int(tried.AttackerSquare), attacker);
}

void BishopsRulesTest::clicksSelectDeselectAndMove()
{
    State state = bishops::newGame();
    const State start = state;
    auto clickOn = [&state](int square) { return bishops::click(state, square); };

    // Black's bishops and empty squares take no click while nothing is selected.
    QCOMPARE(clickOn(1).result, ClickResult::Ignored);
    QCOMPARE(clickOn(10).result, ClickResult::Ignored);
    // Squares 0 and 21 are off the board and are ignored like any other refused click.
    QCOMPARE(clickOn(0).result, ClickResult::Ignored);
    QCOMPARE(clickOn(21).result, ClickResult::Ignored);
    QCOMPARE(state, start);

    QCOMPARE(clickOn(17).result, ClickResult::Selected);
    QCOMPARE(state.SelectedSquare, std::int16_t{17});
    QCOMPARE(state.Squares[17].Selected, std::int16_t{1});
    QVERIFY(bishops::isValidState(state));
    const State selected = state;

    // Refused without a sign: no diagonal, a bishop of the same side, a black bishop.
    for (const int square : {13, 18, 19, 1}) {
        const bishops::Click c = clickOn(square);
        // The black bishop gives Ignored rather than NotAMove, and white's selection stays in
        // place all the same.
        QCOMPARE(c.result, square == 1 ? ClickResult::Ignored : ClickResult::NotAMove);
        QCOMPARE(state, selected);
    }
    // Into the line of fire: the attacker is named and the selection stays for the
    // refusal to be shown.
    const bishops::Click fire = clickOn(11);
    QCOMPARE(fire.result, ClickResult::InFire);
    QCOMPARE(fire.source, std::int16_t{17});
    QCOMPARE(fire.AttackerSquare, std::int16_t{1});
    QCOMPARE(state, selected);
    // InFire keeps the selection, so it has to be cleared by hand to get back to the start.
    bishops::deselect(state);
    QCOMPARE(state, start);

    QCOMPARE(clickOn(17).result, ClickResult::Selected);
    QCOMPARE(clickOn(17).result, ClickResult::Deselected);
    QCOMPARE(state, start);

    QCOMPARE(clickOn(17).result, ClickResult::Selected);
    const bishops::Click moved = clickOn(14);
    QCOMPARE(moved.result, ClickResult::Moved);
    QCOMPARE(moved.source, std::int16_t{17});
    QCOMPARE(state.Squares[17], bishops::Square{});
    // 14 is light like 17, so the bishop keeps its light-square code and loses its selection mark.
    QCOMPARE(state.Squares[14], (bishops::Square{W, 0}));
    QCOMPARE(state.SelectedSquare, std::int16_t{0});
    QCOMPARE(state.Turn, bishops::kBlackToMove);
    QVERIFY(bishops::isValidState(state));

    // Now white takes no click, as a bishop or as a destination.
    QCOMPARE(clickOn(14).result, ClickResult::Ignored);
    // Black 2 can now be selected; the later click on white 19 neither moves it nor replaces the
    // selection.
    QCOMPARE(clickOn(2).result, ClickResult::Selected);
    QCOMPARE(clickOn(19).result, ClickResult::Ignored);
    QCOMPARE(state.SelectedSquare, std::int16_t{2});
}

void BishopsRulesTest::moveRefusedLeavesState_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    const State start = bishops::newGame();
    QTest::newRow("black moving on white's turn") << start << 2 << 7;
    QTest::newRow("empty source") << start << 14 << 11;
    QTest::newRow("into the line of fire") << start << 17 << 11;
    QTest::newRow("no diagonal") << start << 17 << 13;
    // Square 0 is not on the board; the move is refused without touching the state.
    QTest::newRow("not a square") << start << 0 << 6;
    State black = start;
    black.Turn = bishops::kBlackToMove;
    QTest::newRow("white moving on black's turn") << black << 18 << 15;
}

void BishopsRulesTest::moveRefusedLeavesState()
{
    QFETCH(State, state);
    QFETCH(int, from);
    QFETCH(int, to);
    const State before = state;
    QVERIFY(!bishops::MovePiece(state, from, to));
    QCOMPARE(state, before);
}

// A move made counts in the state, held at the count's limit.
void BishopsRulesTest::madeMovesAreCounted()
{
    State state = bishops::newGame();
    QVERIFY(bishops::MovePiece(state, 18, 15));
    QCOMPARE(state.Moves, std::int16_t{1});
    state.Moves = 32766;
    // Black's move from 32766 reaches the largest value of std::int16_t.
    QVERIFY(bishops::MovePiece(state, 4, 13));
    QCOMPARE(state.Moves, std::int16_t{32767});
    // One more move is still made, but the count stays at 32767 instead of wrapping to a negative
    // number.
    QVERIFY(bishops::MovePiece(state, 19, 14));
    QCOMPARE(state.Moves, std::int16_t{32767});
}

void BishopsRulesTest::whiteIsTrappedAfterFourMoves()
{
    State state = bishops::newGame();
    QCOMPARE(play(state, 18, 15), ClickResult::Moved);
    QCOMPARE(play(state, 4, 13), ClickResult::Moved);
    QCOMPARE(play(state, 19, 14), ClickResult::Moved);
    QCOMPARE(play(state, 1, 16), ClickResult::Moved);
    QCOMPARE(state.Turn, bishops::kWhiteToMove);
    int selectable = 0;
    for (int from = 1; from <= bishops::kSquares; ++from) {
        // Every white bishop can still be selected; each of the 20 destinations is then refused or
        // ignored.
        if (!bishops::isWhite(state.Squares[at(from)].Piece))
            continue;
        ++selectable;
        for (int to = 1; to <= bishops::kSquares; ++to) {
            State tried = state;
            QCOMPARE(bishops::click(tried, from).result, ClickResult::Selected);
            const ClickResult r = bishops::click(tried, to).result;
            QVERIFY2(r != ClickResult::Moved, qPrintable(QStringLiteral("%1 to %2").arg(from).arg(to)));
        }
    }
    // All four white bishops remain: the moved ones on 15 and 14 and the unmoved ones on 17 and
    // 20.
    QCOMPARE(selectable, 4);
    QVERIFY(!bishops::sideToMoveCanMove(state));
    QVERIFY(bishops::sideToMoveCanMove(bishops::newGame()));
}

void BishopsRulesTest::verdict_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("expected");  // -1 unsolved, 1 best, 0 second best
    const Board goal = goalBoard();
    QTest::newRow("goal in 36") << goal << 36 << 1;
    QTest::newRow("goal in 37") << goal << 37 << 0;
    QTest::newRow("goal in 200") << goal << 200 << 0;
    // Equality, not "at most": a count below 36 cannot be played but is not the best.
    QTest::newRow("goal with a count of 35") << goal << 35 << 0;
    QTest::newRow("goal at the count's limit") << goal << 32767 << 0;
    QTest::newRow("start") << bishops::newGame().Squares << 36 << -1;
    Board blackShort = goal;
    // Black 20 is moved to hatched 15 and keeps its hatched code, so only one side is home.
    blackShort[20].Piece = 0;
    blackShort[15].Piece = b;
    QTest::newRow("white home, one black short") << blackShort << 36 << -1;
    Board whiteShort = goal;
    whiteShort[1].Piece = 0;
    whiteShort[6].Piece = W;
    QTest::newRow("black home, one white short") << whiteShort << 36 << -1;
}

void BishopsRulesTest::verdict()
{
    QFETCH(Board, board);
    QFETCH(int, moves);
    QFETCH(int, expected);
    const auto v = bishops::verdict(board, static_cast<std::int16_t>(moves));
    // isSolved looks only at the board, so it must agree with whether a verdict exists, whatever
    // the count.
    QCOMPARE(bishops::isSolved(board), expected >= 0);
    QCOMPARE(v.has_value(), expected >= 0);
    if (!v)
        return;
    // best and the message must agree: the first text appears only when best is set.
    QCOMPARE(v->best, expected == 1);
    QCOMPARE(QString::fromStdString(v->message),
             expected == 1 ? QStringLiteral("You solved the puzzle in the fewest possible moves!")
                           : QStringLiteral("...but you did not solve the puzzle in the fewest number of moves."));
}

void BishopsRulesTest::moveCountHolds()
{
    // countedMove adds one up to 32767 and stays there, so the count never wraps.
    QCOMPARE(bishops::countedMove(0), std::int16_t{1});
    QCOMPARE(bishops::countedMove(35), std::int16_t{36});
    QCOMPARE(bishops::countedMove(32766), std::int16_t{32767});
    QCOMPARE(bishops::countedMove(32767), std::int16_t{32767});
}

void BishopsRulesTest::validStates_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("valid");
    const State start = bishops::newGame();
    QTest::newRow("start") << start << true;
    QTest::newRow("goal, black to move") << State{goalBoard(), bishops::kBlackToMove, 0} << true;
    State wrongShade = start;
    // Swapping white light 17 with white hatched 18 leaves each code on the wrong shade.
    std::swap(wrongShade.Squares[17], wrongShade.Squares[18]);
    QTest::newRow("bishops on the other shade") << wrongShade << false;
    State third = start;
    // Adds a white bishop on empty 6, beyond the four each side has.
    third.Squares[6].Piece = W;
    QTest::newRow("a fifth white bishop") << third << false;
    State selected = start;
    selected.Squares[17].Selected = 1;
    selected.SelectedSquare = 17;
    QTest::newRow("white selected on white's turn") << selected << true;
    selected.Turn = bishops::kBlackToMove;
    // A selection must belong to the side to move.
    QTest::newRow("white selected on black's turn") << selected << false;
    State unmarked = start;
    unmarked.SelectedSquare = 17;
    // SelectedSquare and the Selected mark on that square must agree.
    QTest::newRow("selection not marked on its square") << unmarked << false;
    State badTurn = start;
    // 2 is outside the turn values the state accepts.
    badTurn.Turn = 2;
    QTest::newRow("turn 2") << badTurn << false;
}

void BishopsRulesTest::validStates()
{
    QFETCH(State, state);
    QFETCH(bool, valid);
    QCOMPARE(bishops::isValidState(state), valid);
}

void BishopsRulesTest::fewestMovesIsThirtySix()
{
    const Search& s = searchFromStart();
    qInfo("%zu positions reachable, %d of them dead ends for the side to move; goal first reached after %d moves",
          s.positions.size(), s.deadEnds, s.fewestToGoal);
    // Ties FewestMoves to the search and then to 36, so neither the constant nor the rules can
    // change alone without a failure.
    QCOMPARE(s.fewestToGoal, int(bishops::FewestMoves));
    QCOMPARE(bishops::FewestMoves, std::int16_t{36});
    // White and black each move 18 times: the goal is reached with white to move.
    QCOMPARE(s.firstGoal >> 60, std::uint64_t{bishops::kWhiteToMove});
    // Every position found is a legal one and nothing in it is left selected.
    for (const State& state : s.positions)
        QVERIFY(bishops::isValidState(state) && state.SelectedSquare == 0);
    // The trap is one of the dead ends the pages warn about.
    QVERIFY(s.deadEnds > 0);
    // sideToMoveCanMove matched the brute-force click search on every reachable position.
    QCOMPARE(s.deadEndsMisjudged, 0);
}

void BishopsRulesTest::knownSolutionPlaysThrough()
{
    // The solution the window tests click through, checked here against the rules.
    State state = bishops::newGame();
    std::int16_t moves = 0;
    for (const auto& [from, to] : bishops_test::BestSolution) {
        // Checked before every move, so the final position is the first solved one on this path.
        QVERIFY(!bishops::isSolved(state.Squares));
        QVERIFY2(play(state, from, to) == ClickResult::Moved, qPrintable(QStringLiteral("%1 to %2").arg(from).arg(to)));
        // Counted through countedMove; the total must equal FewestMoves for the verdict to be
        // best.
        moves = bishops::countedMove(moves);
    }
    QCOMPARE(moves, bishops::FewestMoves);
    const auto v = bishops::verdict(state.Squares, moves);
    QVERIFY(v && v->best);
}

QTEST_APPLESS_MAIN(BishopsRulesTest)
#include "bishops_rules_test.moc"
