// Playing without a mouse: Tab between the board, the page arrows and Raceway's answer
// box, the arrow keys over the pieces, Space or Enter as the click, the focus mark only
// while the keyboard is in use, and keys ignored wherever clicks are.
#include "app/board_window.h"
#include "app/click_picture.h"
#include "app/forms.h"
#include "app/program_values.h"
#include "program/puzzle_list.h"
#include "puzzles/blocks/blocks_window.h"
#include "puzzles/counters/counters_window.h"
#include "tests/support/game_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QKeyEvent>
#include <QTimer>
#include <QTest>

class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::WindowTestBench> m_bench;
    testing::PauseHookClock* m_clock = nullptr;
    QPointer<BoardWindow> m_window;

    BoardWindow* open(int puzzle)
    {
        m_window = testing::switchToShown(puzzle, testing::Shown::Active);
        if (!m_window)
            qFatal("window never active");
        return m_window;
    }

    // A key as the player gives it: to whatever has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : m_window.data(), key, modifiers);
    }

    QString focused() const
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

    ClickPicture* piece(const char* name) const
    {
        return m_window->findChild<ClickPicture*>(QLatin1String(name));
    }

    // Focus on `name` with the mark showing, as after Tab and a few arrow keys.
    void focusByKeyboard(const char* name)
    {
        press(Qt::Key_Tab);
        piece(name)->setFocus(Qt::OtherFocusReason);
        QVERIFY(ClickPicture::focusMarkShown());
    }

private slots:
    void initTestCase()
    {
        m_bench = std::make_unique<testing::WindowTestBench>();
        m_clock = m_bench->clock;
        registerPuzzleWindows();
    }

    void init()
    {
        m_clock->onPause = nullptr;
        m_clock->pauses = 0;
        ClickPicture::setFocusMarkShown(false);
    }

    void cleanup()
    {
        m_clock->onPause = nullptr;
        testing::cancelModalWatchers();
        testing::unloadAll();
    }

    void tabVisitsTheBoardThenThePageArrows_data()
    {
        QTest::addColumn<int>("puzzle");
        QTest::addColumn<QStringList>("stops");
        // The left arrow is unlit on page 1, so the right one is the arrows' stop.
        QTest::newRow("Raceway, page 1") << 1 << QStringList{"img_arrowright", "img_arrowright"};
        QTest::newRow("8 Rezazado") << 2 << QStringList{"img_brdarray_0", "img_arrowright", "img_brdarray_0"};
        QTest::newRow("Zizev Azevaz") << 3 << QStringList{"img_brdarray_1", "img_arrowright", "img_brdarray_1"};
        QTest::newRow("Dediv Ozorav") << 4 << QStringList{"brd_array_1", "img_arrowright", "brd_array_1"};
        QTest::newRow("Vuduzu'd Evozad") << 5 << QStringList{"brd_array_1", "img_arrowright", "brd_array_1"};
    }

    void tabVisitsTheBoardThenThePageArrows()
    {
        QFETCH(int, puzzle);
        QFETCH(QStringList, stops);
        open(puzzle);
        for (const QString& stop : stops) {
            press(Qt::Key_Tab);
            QCOMPARE(focused(), stop);
        }
        QVERIFY(ClickPicture::focusMarkShown());
        // Backwards retraces the way.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), stops.size() > 2 ? stops[1] : stops[0]);
    }

    void tabReturnsToTheLastBoardPiece()
    {
        open(5);
        press(Qt::Key_Tab);
        press(Qt::Key_Right);
        press(Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("brd_array_6"));
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("img_arrowright"));
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("brd_array_6"));
    }

    void arrowKeysMoveToTheNearestPiece_data()
    {
        QTest::addColumn<int>("puzzle");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("ring: centre up to the top") << 2 << "img_brdarray_0" << int(Qt::Key_Up) << "img_brdarray_1";
        QTest::newRow("ring: top right to point 2") << 2 << "img_brdarray_1" << int(Qt::Key_Right) << "img_brdarray_2";
        QTest::newRow("ring: centre down") << 2 << "img_brdarray_0" << int(Qt::Key_Down) << "img_brdarray_5";
        QTest::newRow("grid: right") << 3 << "img_brdarray_1" << int(Qt::Key_Right) << "img_brdarray_2";
        QTest::newRow("grid: down a row") << 3 << "img_brdarray_1" << int(Qt::Key_Down) << "img_brdarray_7";
        QTest::newRow("grid: left edge to the page arrow") << 3 << "img_brdarray_30" << int(Qt::Key_Left)
                                                           << "img_arrowright";
        QTest::newRow("cross: down from the top") << 4 << "brd_array_1" << int(Qt::Key_Down) << "brd_array_3";
        QTest::newRow("bishops: right") << 5 << "brd_array_1" << int(Qt::Key_Right) << "brd_array_2";
        QTest::newRow("bishops: down") << 5 << "brd_array_1" << int(Qt::Key_Down) << "brd_array_5";
        QTest::newRow("edge stays put") << 5 << "brd_array_1" << int(Qt::Key_Up) << "brd_array_1";
        QTest::newRow("arrow back to the board") << 3 << "img_arrowright" << int(Qt::Key_Right) << "img_brdarray_30";
    }

    void arrowKeysMoveToTheNearestPiece()
    {
        QFETCH(int, puzzle);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        open(puzzle);
        focusByKeyboard(from.toLatin1().constData());
        press(static_cast<Qt::Key>(key));
        QCOMPARE(focused(), to);
    }

    void spaceAndEnterClickAsTheMouseDoes()
    {
        auto* window = static_cast<CountersWindow*>(open(2));
        focusByKeyboard("img_brdarray_2");
        // Counter 5 on point 2 slides into the empty centre: a counted move.
        press(Qt::Key_Space);
        QCOMPARE(window->Game.CounterBoard[0], std::int16_t(5));
        QCOMPARE(MoveCount, std::int16_t(1));
        // A counter with no empty point beside it stays, as under the mouse.
        focusByKeyboard("img_brdarray_4");
        press(Qt::Key_Return);
        QCOMPARE(window->Game.CounterBoard[4], std::int16_t(7));
        QCOMPARE(MoveCount, std::int16_t(1));
        // The page arrow turns the page; the left arrow lights and takes the keys too.
        focusByKeyboard("img_arrowright");
        press(Qt::Key_Enter);
        QCOMPARE(int(CurrentPage), 2);
        press(Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("img_arrowleft"));
        press(Qt::Key_Space);
        QCOMPARE(int(CurrentPage), 1);
        QCOMPARE(window->boardMismatch(), QString());
    }

    void firstKeyAfterTheMouseOnlyShowsTheFocus()
    {
        auto* window = static_cast<CountersWindow*>(open(2));
        focusByKeyboard("img_brdarray_2");
        ClickPicture* point = piece("img_brdarray_2");
        const QImage marked = point->grab().toImage();
        // A press of the mouse anywhere on the board hides the mark; the focus stays.
        QTest::mouseClick(window->face(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!ClickPicture::focusMarkShown());
        QCOMPARE(focused(), QStringLiteral("img_brdarray_2"));
        const QImage plain = point->grab().toImage();
        QVERIFY(plain != marked);
        // The next key shows where the focus is instead of playing blind.
        press(Qt::Key_Space);
        QVERIFY(ClickPicture::focusMarkShown());
        QCOMPARE(MoveCount, std::int16_t(0));
        QCOMPARE(point->grab().toImage(), marked);
        press(Qt::Key_Space);
        QCOMPARE(MoveCount, std::int16_t(1));
    }

    void focusLeavesAnArrowThatGoesUnlit()
    {
        open(3);
        focusByKeyboard("img_arrowright");
        press(Qt::Key_Enter);
        press(Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("img_arrowleft"));
        // Playing on with the mouse, New Game unlights the arrow under the focus: the
        // focus moves on to the board, and no mark comes back by itself.
        QTest::mouseClick(m_window->face(), Qt::LeftButton, {}, QPoint(5, 5));
        m_window->InitNewGame();
        QCOMPARE(focused(), QStringLiteral("img_brdarray_1"));
        QVERIFY(!ClickPicture::focusMarkShown());
    }

    void mouseClickTakesNoFocus()
    {
        open(4);
        ClickPicture* place = piece("brd_array_3");
        QTest::mouseMove(place);
        QTest::mouseClick(place, Qt::LeftButton);
        QVERIFY(!place->hasFocus());
        QVERIFY(!ClickPicture::focusMarkShown());
    }

    void heldKeyClicksOnce()
    {
        auto* window = static_cast<BlocksWindow*>(open(4));
        focusByKeyboard("brd_array_3");
        press(Qt::Key_Space);
        QCOMPARE(int(window->Places.picked), 3);
        // An auto-repeat of the held key would put it down again.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(piece("brd_array_3"), &repeat);
        QCOMPARE(int(window->Places.picked), 3);
    }

    void keysAreIgnoredWhileTheDealRuns()
    {
        auto* window = static_cast<CountersWindow*>(open(2));
        focusByKeyboard("img_brdarray_2");
        m_clock->onPause = [&](int n) {
            if (n == 3)
                press(Qt::Key_Space);
        };
        window->InitNewGame();
        testing::settle();
        QCOMPARE(window->Game.CounterBoard, counters::StartArrangement);
        QCOMPARE(MoveCount, std::int16_t(0));
        QCOMPARE(window->boardMismatch(), QString());
    }

    void solvedBoardIgnoresKeys()
    {
        auto* window = static_cast<BlocksWindow*>(open(4));
        blocks::State nearly;
        nearly.letters = blocks::GoalOrder;
        std::swap(nearly.letters[0], nearly.letters[1]);
        window->setPosition(nearly);
        testing::ResultSeen seen;
        QTimer* closer = testing::closeResultWhenShown(seen);
        focusByKeyboard("brd_array_1");
        press(Qt::Key_Space);
        focusByKeyboard("brd_array_2");
        press(Qt::Key_Space);
        testing::settle();
        delete closer;
        QVERIFY(seen.shown);
        QVERIFY(GameOver);
        press(Qt::Key_Space);
        QCOMPARE(int(window->Places.picked), 0);
        QCOMPARE(window->Places.letters, blocks::GoalOrder);
    }

    void racewayPlaysFromTheKeyboard()
    {
        open(1);
        press(Qt::Key_Tab);
        for (int turn = 0; turn < 3; ++turn)
            press(Qt::Key_Space);
        QCOMPARE(int(CurrentPage), 4);
        // The last page puts the focus on Send; the answer box is one step back.
        QCOMPARE(focused(), QStringLiteral("btn_send"));
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), QStringLiteral("txt_answer"));
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), QStringLiteral("img_arrowright"));
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("btn_send"));
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("img_arrowright"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
