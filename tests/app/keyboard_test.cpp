// Playing without a mouse: Tab between the board, the page arrows and Raceway's answer
// box, the arrow keys over the pieces and never off the board, Space or Enter as the
// click, Enter in the answer box as Send, F1 for the rules, the focus mark only while
// the keyboard is in use, and keys ignored wherever clicks are.
#include "app/board_window.h"
#include "app/click_picture.h"
#include "app/forms.h"
#include "app/help_window.h"
#include "app/program_values.h"
#include "app/result_dialog.h"
#include "program/puzzle_list.h"
#include "puzzles/blocks/blocks_window.h"
#include "puzzles/counters/counters_window.h"
#include "puzzles/raceway/raceway_tries.h"
#include "puzzles/raceway/raceway_window.h"
#include "tests/support/game_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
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
        // Off the board's edge the focus stays: Tab, not an arrow key, leads to the pages.
        QTest::newRow("grid: left edge stays") << 3 << "img_brdarray_30" << int(Qt::Key_Left) << "img_brdarray_30";
        QTest::newRow("ring: left point stays") << 2 << "img_brdarray_7" << int(Qt::Key_Left) << "img_brdarray_7";
        QTest::newRow("ring: bottom point stays") << 2 << "img_brdarray_5" << int(Qt::Key_Down) << "img_brdarray_5";
        QTest::newRow("cross: down from the top") << 4 << "brd_array_1" << int(Qt::Key_Down) << "brd_array_3";
        QTest::newRow("bishops: right") << 5 << "brd_array_1" << int(Qt::Key_Right) << "brd_array_2";
        QTest::newRow("bishops: down") << 5 << "brd_array_1" << int(Qt::Key_Down) << "brd_array_5";
        QTest::newRow("edge stays put") << 5 << "brd_array_1" << int(Qt::Key_Up) << "brd_array_1";
        QTest::newRow("page arrow stays among the arrows") << 3 << "img_arrowright" << int(Qt::Key_Right)
                                                           << "img_arrowright";
        QTest::newRow("page arrow: up stays") << 3 << "img_arrowright" << int(Qt::Key_Up) << "img_arrowright";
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

    void arrowKeysNeverLeaveTheBoard()
    {
        // Tab to the centre, then Left twice: the last Space must still play the board,
        // not turn a page.
        auto* window = static_cast<CountersWindow*>(open(2));
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("img_brdarray_0"));
        press(Qt::Key_Left);
        press(Qt::Key_Left);
        press(Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("img_brdarray_7"));
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("img_brdarray_5"));
        press(Qt::Key_Space);
        QCOMPARE(int(CurrentPage), 1);
        QCOMPARE(MoveCount, std::int16_t(0));
        QCOMPARE(window->Game.CounterBoard, counters::StartArrangement);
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
        // Turned from the keyboard, the last page puts the focus in the answer box, so
        // the next key types instead of sending an empty answer; Send is one step on.
        QCOMPARE(focused(), QStringLiteral("txt_answer"));
        press(Qt::Key_Tab);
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
        // Round from page 1 backwards, also from the keyboard: the box again, its text kept.
        press(Qt::Key_Space);
        QCOMPARE(int(CurrentPage), 1);
        press(Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("img_arrowleft"));
        auto* window = static_cast<RacewayWindow*>(m_window.data());
        window->txt_answer->setText(QStringLiteral("7"));
        press(Qt::Key_Space);
        QCOMPARE(int(CurrentPage), 4);
        QCOMPARE(focused(), QStringLiteral("txt_answer"));
        QCOMPARE(window->txt_answer->selectedText(), QStringLiteral("7"));
    }

    void racewayMouseTurnKeepsSendFocused()
    {
        auto* window = static_cast<RacewayWindow*>(open(1));
        // Even with the keyboard's focus on the arrow, a click is a mouse turn.
        focusByKeyboard("img_arrowright");
        for (int turn = 0; turn < 3; ++turn) {
            QTest::mouseMove(window->img_arrowright);
            QTest::mouseClick(window->img_arrowright, Qt::LeftButton);
        }
        QCOMPARE(int(CurrentPage), 4);
        QCOMPARE(focused(), QStringLiteral("btn_send"));
    }

    void enterInTheAnswerBoxSendsOnce()
    {
        m_bench->folder.write(QStringLiteral("data.ini"), "[NumberOfTries]\nTries=5\n");
        auto* window = static_cast<RacewayWindow*>(open(1));
        press(Qt::Key_Tab);
        for (int turn = 0; turn < 3; ++turn)
            press(Qt::Key_Space);
        QCOMPARE(focused(), QStringLiteral("txt_answer"));
        bool flashed = false;
        m_clock->onPause = [&](int) { flashed = flashed || window->lbl_message->isVisible(); };
        QTest::keyClicks(window->txt_answer, QStringLiteral("12"));
        press(Qt::Key_Return);
        testing::settle();
        QVERIFY(flashed);
        QCOMPARE(TriesText, std::string("6"));
        QCOMPARE(window->txt_answer->text(), QStringLiteral("12"));
        // A held Enter sends once; the keypad's Enter sends as well.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(window->txt_answer, &repeat);
        QCOMPARE(TriesText, std::string("6"));
        window->txt_answer->selectAll();
        QTest::keyClicks(window->txt_answer, QStringLiteral("13"));
        testing::ResultSeen seen;
        QTimer* closer = testing::closeResultWhenShown(seen);
        press(Qt::Key_Enter, Qt::KeypadModifier);
        testing::settle();
        delete closer;
        QVERIFY(seen.shown);
        QCOMPARE(seen.message, QStringLiteral("...but you required 7 attempts to solve the puzzle."));
        QCOMPARE(TriesText, std::string("7"));
        QVERIFY(m_bench->folder.read(QStringLiteral("data.ini")).contains("Tries=7"));
    }

    void f1ShowsTheRules_data()
    {
        QTest::addColumn<int>("puzzle");
        for (int puzzle = 1; puzzle <= puzzle_table::kPuzzleCount; ++puzzle)
            QTest::addRow("%s", puzzle_table::puzzle(puzzle).frame->puzzleName) << puzzle;
    }

    void f1ShowsTheRules()
    {
        QFETCH(int, puzzle);
        open(puzzle);
        const QList<QAction*> helpEntries = m_window->mnu_help->actions();
        if (puzzle == 1) {
            // Also from inside the answer box.
            press(Qt::Key_Tab);
            for (int turn = 0; turn < 3; ++turn)
                press(Qt::Key_Space);
            QCOMPARE(focused(), QStringLiteral("txt_answer"));
        }
        bool rulesView = false;
        QString text;
        testing::whenModal([&](QWidget* modal) {
            auto* help = qobject_cast<HelpWindow*>(modal);
            if (!help)
                return;
            rulesView = help->img_help2->isVisible() && !help->img_logo->isVisible();
            text = help->txt_help->toPlainText();
            help->btn_help_Click(4);
        });
        press(Qt::Key_F1);
        QVERIFY(rulesView);
        QVERIFY(text.contains(QStringLiteral("Playing from the keyboard")));
        // A window shortcut: the Help menu keeps its one entry, with no key shown.
        QCOMPARE(m_window->mnu_help->actions(), helpEntries);
        QCOMPARE(helpEntries.size(), 1);
        QVERIFY(helpEntries.front()->shortcut().isEmpty());
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
