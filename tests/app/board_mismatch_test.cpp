// boardMismatch() in every puzzle window: silent while the board shows its state, and
// naming the fault once one piece shows something else. The random-play run trusts it.
#include "app/board_window.h"
#include "app/click_picture.h"
#include "program/puzzle_list.h"
#include "puzzles/bishops/bishops_window.h"
#include "puzzles/blocks/blocks_window.h"
#include "puzzles/convoy/convoy_window.h"
#include "puzzles/counters/counters_window.h"
#include "puzzles/raceway/raceway_window.h"
#include "tests/support/game_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>

namespace {

using Corrupt = std::function<void(BoardWindow*)>;

// One wrong thing on show per row, set behind the window's back.
const std::map<QString, Corrupt>& corruptions()
{
    // Built once. Each entry changes one widget so it shows something the window's state does not
    // hold, without going through the window's own methods. The keys must match the row strings in
    // wrongBoardIsReported_data, because at() throws on an unknown key.
    static const std::map<QString, Corrupt> table{
        {"raceway answer box on page 1",
         [](BoardWindow* w) { static_cast<RacewayWindow*>(w)->txt_answer->show(); }},
        {"counters point shows another counter",
         [](BoardWindow* w) {
             auto* c = static_cast<CountersWindow*>(w);
             // Point 1 is given point 0's picture.
             c->img_brdarray[1]->setPixmap(c->img_brdarray[0]->pixmap());
         }},
        {"counters count",
         [](BoardWindow* w) { static_cast<CountersWindow*>(w)->lbl_counter->setText(QStringLiteral("7")); }},
        {"convoy X on an empty cell",
         [](BoardWindow* w) {
             auto* c = static_cast<ConvoyWindow*>(w);
             // Shows an X on the first cell, from kFirstCell on, that holdsX reports empty, then
             // stops.
             for (int i = convoy::kFirstCell; i <= convoy::kLastCell; ++i)
                 if (!convoy::holdsX(c->XBoard, i)) {
                     c->img_brdarray[static_cast<std::size_t>(i)]->setPixmap(c->img_X);
                     return;
                 }
         }},
        {"blocks place shows another block",
         [](BoardWindow* w) {
             auto* b = static_cast<BlocksWindow*>(w);
             // Place 1 is given place 2's picture.
             b->brd_array[1]->setPixmap(b->brd_array[2]->pixmap());
         }},
        {"bishops square shows nothing",
         [](BoardWindow* w) { static_cast<BishopsWindow*>(w)->brd_array[1]->setPixmap(QPixmap()); }},
        {"bishops count",
         [](BoardWindow* w) { static_cast<BishopsWindow*>(w)->lbl_counter->setText(QStringLiteral("7")); }},
    };
    return table;
}

} // namespace

// m_bench lives for the whole run. Each row opens a fresh window and removes it in cleanup().
class BoardMismatchTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::WindowTestBench> m_bench;

private slots:
    void initTestCase()
    {
        m_bench = std::make_unique<testing::WindowTestBench>();
        registerPuzzleWindows();
    }

    void cleanup() { testing::unloadAll(); }

    // Each row pairs a puzzle number with a table key. The number must be the puzzle whose window
    // type the entry casts to, because static_cast does not check the type.
    void wrongBoardIsReported_data()
    {
        QTest::addColumn<int>("puzzle");
        QTest::addColumn<QString>("corruption");
        for (const char* row : {"raceway answer box on page 1"})
            QTest::newRow(row) << 1 << QString::fromLatin1(row);
        for (const char* row : {"counters point shows another counter", "counters count"})
            QTest::newRow(row) << 2 << QString::fromLatin1(row);
        QTest::newRow("convoy X on an empty cell") << 3 << QStringLiteral("convoy X on an empty cell");
        QTest::newRow("blocks place shows another block") << 4 << QStringLiteral("blocks place shows another block");
        for (const char* row : {"bishops square shows nothing", "bishops count"})
            QTest::newRow(row) << 5 << QString::fromLatin1(row);
    }
    void wrongBoardIsReported()
    {
        QFETCH(int, puzzle);
        QFETCH(QString, corruption);
        BoardWindow* window = testing::switchToShown(puzzle);
        QVERIFY(window);
        // A freshly shown window must report nothing first, so a non-empty result afterward can
        // only come from the corruption.
        QCOMPARE(window->boardMismatch(), QString());
        corruptions().at(corruption)(window);
        QVERIFY2(!window->boardMismatch().isEmpty(), qPrintable(corruption));
    }
};

// Runs each private slot once per data row under a test application.
QTEST_MAIN(BoardMismatchTest)
#include "board_mismatch_test.moc"
