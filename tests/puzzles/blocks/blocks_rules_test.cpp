// The rules of Dediv Ozorav, with an exhaustive look at every arrangement of the blocks.
#include "puzzles/blocks/blocks_rules.h"

#include <QTest>

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <vector>

using blocks::Arrangement;
using blocks::Click;

// Registering both types with the meta-type system lets them serve as QTest data columns and be
// read back with QFETCH in the data-driven tests below.
Q_DECLARE_METATYPE(Arrangement)
Q_DECLARE_METATYPE(Click)

namespace {

constexpr int kArrangements = 40320;  // 8!

// The place in the same row, the other way round left to right, or in the same column,
// the other way up; read from the layout, so a misplaced control shows here too.
int mirroredPlace(int p, bool leftRight)
{
    // Scans all places for the one whose row and column match the mirror of p, so a wrong entry in
    // placeRow or placeColumn changes the result; it returns 0 when no place matches. Example:
    // place 2 at row 1, column 0 mirrors left-right to row 1, column 2, which is place 4; place 1
    // at row 0, column 1 mirrors top-bottom to row 3, column 1, which is place 8.
    for (int q = 1; q <= blocks::kPlaces; ++q) {
        const bool match = leftRight ? blocks::placeRow(q) == blocks::placeRow(p) &&
                                           blocks::placeColumn(q) == 2 - blocks::placeColumn(p)
                                     : blocks::placeColumn(q) == blocks::placeColumn(p) &&
                                           blocks::placeRow(q) == 3 - blocks::placeRow(p);
        if (match)
            return q;
    }
    return 0;
}

Arrangement mirrored(const Arrangement& a, bool leftRight)
{
    // The block standing at place p in a moves to p's mirror place, so mirroring the same way
    // twice gives a back unchanged.
    Arrangement m{};
    for (int p = 1; p <= blocks::kPlaces; ++p)
        m[static_cast<std::size_t>(mirroredPlace(p, leftRight) - 1)] = a[static_cast<std::size_t>(p - 1)];
    return m;
}

std::uint32_t keyOf(const Arrangement& a)
{
    // Each letter from 1 to 8 becomes one base-8 digit from 0 to 7, so eight letters need at most
    // 24 bits and no two arrangements share a key. Example: the start order 1 to 8 gives octal
    // 01234567, which is 342391.
    std::uint32_t key = 0;
    for (const std::int16_t letter : a)
        key = key * 8 + static_cast<std::uint32_t>(letter - 1);
    return key;
}

// Swaps from the start to every arrangement, each swap made as the window makes it: a
// click that picks and a click on another place.
const std::unordered_map<std::uint32_t, int>& swapsFromStart()
{
    // The static lambda runs a breadth-first search once, and later calls reuse the finished map.
    static const std::unordered_map<std::uint32_t, int> distance = [] {
        // The start order is the only arrangement at distance 0 and the first one queued.
        std::unordered_map<std::uint32_t, int> d{{keyOf(blocks::StartOrder), 0}};
        std::deque<Arrangement> queue{blocks::StartOrder};
        while (!queue.empty()) {
            const Arrangement here = queue.front();
            queue.pop_front();
            // Every queued arrangement was given a distance when it was queued, so this lookup
            // cannot miss.
            const int steps = d.at(keyOf(here));
            for (int p = 1; p <= blocks::kPlaces; ++p) {
                for (int q = 1; q <= blocks::kPlaces; ++q) {
                    // Each of the 64 pairs of places starts from a fresh state with nothing
                    // picked, so a move is exactly one pick followed by one swap.
                    blocks::State state{here, 0};
                    // Pairs that do not give Picked and then Swapped are skipped, for example p
                    // equal to q, where the second click gives Dropped.
                    if (blocks::clickPlace(state, p) != Click::Picked || blocks::clickPlace(state, q) != Click::Swapped)
                        continue;
                    // emplace does not overwrite a key that is already present. Because the queue
                    // is first in, first out, the first distance stored for an arrangement is its
                    // fewest swaps, and each arrangement is queued only once.
                    if (d.emplace(keyOf(state.letters), steps + 1).second)
                        queue.push_back(state.letters);
                }
            }
        }
        return d;
    }();
    return distance;
}

} // namespace

class BlocksRulesTest : public QObject {
    Q_OBJECT
private slots:
    void placesReadLikeText();
    void placesTouch_data();
    void placesTouch();
    void clicks_data();
    void clicks();
    void picturesFollowThePick();
    void validStates();
    void verdict_data();
    void verdict();
    void exactlyFourArrangementsKeepNeighboursApart();
    void onlyTheGoalIsAccepted();
    void goalIsFiveSwapsFromStart();
};

void BlocksRulesTest::placesReadLikeText()
{
    // A to H in place order must read top to bottom, each row left to right, in rows of
    // 1, 3, 3 and 1 centred on one column.
    const QList<QPair<int, int>> expected{{0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 1}};
    QList<QPair<int, int>> actual;
    // Places 1 to 8 are read in order, so their list must match expected element by element.
    for (int p = 1; p <= blocks::kPlaces; ++p)
        actual.append({blocks::placeRow(p), blocks::placeColumn(p)});
    QCOMPARE(actual, expected);
    QCOMPARE(blocks::kPlaceSize - blocks::kPitch, 1);  // neighbours share one edge line
}

void BlocksRulesTest::placesTouch_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QList<int>>("touching");
    QTest::newRow("1 top") << 1 << QList<int>{2, 3, 4};
    QTest::newRow("2 upper left") << 2 << QList<int>{1, 3, 5, 6};
    QTest::newRow("3 upper middle") << 3 << QList<int>{1, 2, 4, 5, 6, 7};
    QTest::newRow("4 upper right") << 4 << QList<int>{1, 3, 6, 7};
    QTest::newRow("5 lower left") << 5 << QList<int>{2, 3, 6, 8};
    QTest::newRow("6 lower middle") << 6 << QList<int>{2, 3, 4, 5, 7, 8};
    QTest::newRow("7 lower right") << 7 << QList<int>{3, 4, 6, 8};
    QTest::newRow("8 bottom") << 8 << QList<int>{5, 6, 7};
    QTest::newRow("below the places") << 0 << QList<int>{};
    QTest::newRow("past the places") << 9 << QList<int>{};
}

void BlocksRulesTest::placesTouch()
{
    QFETCH(int, place);
    QFETCH(QList<int>, touching);
    QList<int> actual;
    // The scan runs from 0 to kPlaces + 1, so it also checks that the out-of-range values 0 and 9
    // touch nothing. Going upward also keeps actual in ascending order, as each expected list is.
    for (int q = 0; q <= blocks::kPlaces + 1; ++q) {
        // Touching must hold both ways round for every pair, out-of-range pairs included.
        QCOMPARE(blocks::touches(place, q), blocks::touches(q, place));
        if (blocks::touches(place, q))
            actual << q;
    }
    QCOMPARE(actual, touching);
}

void BlocksRulesTest::clicks_data()
{
    QTest::addColumn<QList<int>>("places");
    QTest::addColumn<QList<Click>>("outcomes");
    QTest::addColumn<Arrangement>("letters");
    QTest::addColumn<int>("picked");
    const Arrangement start = blocks::StartOrder;
    const Arrangement topAndBottom{8, 2, 3, 4, 5, 6, 7, 1};
    QTest::newRow("pick") << QList<int>{3} << QList<Click>{Click::Picked} << start << 3;
    QTest::newRow("pick and put down") << QList<int>{3, 3} << QList<Click>{Click::Picked, Click::Dropped} << start
                                       << 0;
    QTest::newRow("A on top with H at the bottom")
        << QList<int>{1, 8} << QList<Click>{Click::Picked, Click::Swapped} << topAndBottom << 0;
    QTest::newRow("the other way round gives the same")
        << QList<int>{8, 1} << QList<Click>{Click::Picked, Click::Swapped} << topAndBottom << 0;
    QTest::newRow("swap and swap back")
        << QList<int>{1, 8, 8, 1} << QList<Click>{Click::Picked, Click::Swapped, Click::Picked, Click::Swapped}
        << start << 0;
    QTest::newRow("after a swap the next click picks afresh")
        << QList<int>{2, 7, 7} << QList<Click>{Click::Picked, Click::Swapped, Click::Picked}
        << Arrangement{1, 7, 3, 4, 5, 6, 2, 8} << 7;
    QTest::newRow("no place keeps the pick")
        << QList<int>{4, 0, 9, -1} << QList<Click>{Click::Picked, Click::Ignored, Click::Ignored, Click::Ignored}
        << start << 4;
    QTest::newRow("no place with nothing picked")
        << QList<int>{0, 9} << QList<Click>{Click::Ignored, Click::Ignored} << start << 0;
}

void BlocksRulesTest::clicks()
{
    QFETCH(QList<int>, places);
    QFETCH(QList<Click>, outcomes);
    QFETCH(Arrangement, letters);
    QFETCH(int, picked);
    // Each row starts from a default State, which holds the start order with nothing picked.
    blocks::State state;
    QList<Click> actual;
    for (const int p : places)
        actual << blocks::clickPlace(state, p);
    QCOMPARE(actual, outcomes);
    QCOMPARE(state.letters, letters);
    // A picked value of 0 means nothing is picked; any other value is the picked place.
    QCOMPARE(int(state.picked), picked);
    // Whatever sequence of clicks a row uses, the state it leaves must still pass isValid.
    QVERIFY(blocks::isValid(state));
}

void BlocksRulesTest::picturesFollowThePick()
{
    blocks::State state;
    for (int p = 1; p <= blocks::kPlaces; ++p)
        QCOMPARE(blocks::pictureOf(state, p), p);
    // Picking place 6 adds Highlighted to that place's picture and leaves every other picture as
    // it was.
    QCOMPARE(blocks::clickPlace(state, 6), Click::Picked);
    for (int p = 1; p <= blocks::kPlaces; ++p)
        QCOMPARE(blocks::pictureOf(state, p), p == 6 ? 6 + blocks::Highlighted : p);
    // Clicking place 2 while 6 is picked swaps their blocks and clears the pick, so places 2 and 6
    // show each other's plain pictures.
    QCOMPARE(blocks::clickPlace(state, 2), Click::Swapped);
    const QList<int> plain{1, 6, 3, 4, 5, 2, 7, 8};
    for (int p = 1; p <= blocks::kPlaces; ++p)
        QCOMPARE(blocks::pictureOf(state, p), plain[p - 1]);
    // Places outside 1 to 8 give picture 0.
    QCOMPARE(blocks::pictureOf(state, 0), 0);
    QCOMPARE(blocks::pictureOf(state, 9), 0);
    QCOMPARE(blocks::kPictures, 17);
}

void BlocksRulesTest::validStates()
{
    // A default state and the goal with place 8 picked both pass. A repeated letter, a letter of 0
    // or 9, or a picked value of 9 or -1 each fail.
    QVERIFY(blocks::isValid(blocks::State{}));
    QVERIFY(blocks::isValid(blocks::State{blocks::GoalOrder, 8}));
    QVERIFY(!blocks::isValid(blocks::State{Arrangement{1, 1, 3, 4, 5, 6, 7, 8}, 0}));
    QVERIFY(!blocks::isValid(blocks::State{Arrangement{0, 2, 3, 4, 5, 6, 7, 8}, 0}));
    QVERIFY(!blocks::isValid(blocks::State{Arrangement{9, 2, 3, 4, 5, 6, 7, 8}, 0}));
    QVERIFY(!blocks::isValid(blocks::State{blocks::StartOrder, 9}));
    QVERIFY(!blocks::isValid(blocks::State{blocks::StartOrder, -1}));
}

void BlocksRulesTest::verdict_data()
{
    QTest::addColumn<Arrangement>("letters");
    QTest::addColumn<int>("inGoal");
    // inGoal counts how many places already hold their goal block; only 8 of 8 counts as solved.
    QTest::newRow("goal") << blocks::GoalOrder << 8;
    QTest::newRow("start") << blocks::StartOrder << 0;
    // The mirror images keep every neighbour apart too, but are not the goal.
    QTest::newRow("left-right mirror: B; E H F; C A D; G") << Arrangement{2, 5, 8, 6, 3, 1, 4, 7} << 4;
    QTest::newRow("top-bottom mirror") << mirrored(blocks::GoalOrder, false) << 0;
    QTest::newRow("half-turn") << mirrored(mirrored(blocks::GoalOrder, true), false) << 0;
    Arrangement nearly = blocks::GoalOrder;
    // Swapping the blocks at the top and bottom places moves two blocks away from their goal
    // places, leaving 6 of 8.
    std::swap(nearly[0], nearly[7]);
    QTest::newRow("goal with top and bottom swapped") << nearly << 6;
}

void BlocksRulesTest::verdict()
{
    QFETCH(Arrangement, letters);
    QFETCH(int, inGoal);
    QCOMPARE(blocks::placesInGoal(letters), inGoal);
    // isSolved and the presence of a verdict must both follow from whether all 8 places are in
    // their goal.
    QCOMPARE(blocks::isSolved(letters), inGoal == 8);
    const std::optional<dravik::Verdict> v = blocks::verdict(letters);
    QCOMPARE(v.has_value(), inGoal == 8);
    if (v) {
        QVERIFY(v->best);
        QCOMPARE(QString::fromStdString(v->message), QStringLiteral("You've solved the Dediv Ozorav puzzle!"));
    }
}

void BlocksRulesTest::exactlyFourArrangementsKeepNeighboursApart()
{
    // Pins the left-right mirror to its literal letters, which also checks mirroredPlace against
    // the layout.
    QCOMPARE(mirrored(blocks::GoalOrder, true), (Arrangement{2, 5, 8, 6, 3, 1, 4, 7}));
    QList<Arrangement> found;
    Arrangement a = blocks::StartOrder;
    int seen = 0;
    // next_permutation begins at the start order, which is already in ascending order, and stops
    // after the last ordering, so the loop visits every arrangement exactly once.
    do {
        ++seen;
        if (blocks::keepsNeighboursApart(a))
            found << a;
    } while (std::next_permutation(a.begin(), a.end()));
    QCOMPARE(seen, kArrangements);

    QList<Arrangement> expected{blocks::GoalOrder, mirrored(blocks::GoalOrder, true),
                                mirrored(blocks::GoalOrder, false),
                                mirrored(mirrored(blocks::GoalOrder, true), false)};
    // Sorting expected makes it match found, which is collected in ascending order.
    std::sort(expected.begin(), expected.end());
    QCOMPARE(found, expected);  // next_permutation visits them in ascending order
    QVERIFY(!blocks::keepsNeighboursApart(blocks::StartOrder));
}

void BlocksRulesTest::onlyTheGoalIsAccepted()
{
    Arrangement a = blocks::StartOrder;
    int accepted = 0;
    do {
        // A verdict is only a value when the arrangement is accepted, so the single accepted
        // arrangement must be the goal.
        if (blocks::verdict(a)) {
            ++accepted;
            QCOMPARE(a, blocks::GoalOrder);
        }
    } while (std::next_permutation(a.begin(), a.end()));
    QCOMPARE(accepted, 1);
}

void BlocksRulesTest::goalIsFiveSwapsFromStart()
{
    const auto& distance = swapsFromStart();
    // The map has 40320 entries, one for every arrangement, so every arrangement can be reached by
    // swaps.
    QCOMPARE(int(distance.size()), kArrangements);  // any arrangement can be reached
    QCOMPARE(distance.at(keyOf(blocks::GoalOrder)), 5);
    // Eight blocks never need more than seven swaps.
    int most = 0;
    for (const auto& [key, swaps] : distance)
        most = std::max(most, swaps);
    // An arrangement needs 8 swaps minus its number of cycles, so 7 is reached when all eight
    // blocks form one cycle.
    QCOMPARE(most, 7);
}

// This generates main without creating an application object; the rules under test run without
// one.
QTEST_APPLESS_MAIN(BlocksRulesTest)
#include "blocks_rules_test.moc"
