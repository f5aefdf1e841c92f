// Raceway through its real window: the answer box, Send, the count in data.ini, the
// flash and the result.
#include "app/forms.h"
#include "app/platform/settings_file.h"
#include "app/platform/wait_clock.h"
#include "app/program_values.h"
#include "app/result_dialog.h"
#include "puzzles/raceway/raceway_tries.h"
#include "puzzles/raceway/raceway_window.h"
#include "tests/support/game_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdint>

namespace {

// Instant waits that note whether "NOT CORRECT" was up during each, and can run an
// action during the next one (on the event loop, as the player would).
class FlashClock : public platform::FakeWaitClock {
public:
    // Records the visibility of the flash label at the start of every wait, then waits through the
    // fake clock with a wrapped callback.
    void startWait(double seconds, QObject* context, std::function<void()> done) override
    {
        if (auto* w = qobject_cast<RacewayWindow*>(Forms::current()))
            shown.push_back(w->lbl_message->isVisible());
        FakeWaitClock::startWait(seconds, context, [this, context, done = std::move(done)] {
            QPointer<QObject> waiting(context);
            // The action is moved out and cleared before it runs, so it can arm a new action for
            // the next wait without that action being run now.
            if (during) {
                auto action = std::move(during);
                during = nullptr;
                action();
            }
            // The action may destroy the waiting object (a switch to another puzzle), so the
            // original callback runs only if the context is still alive.
            if (waiting)
                done();
        });
    }
    // One entry per wait, in order; runs of equal entries are the flash's shown and hidden phases.
    std::vector<bool> shown;
    // Runs once, during the next wait only, then is cleared.
    std::function<void()> during;
};

// What one Send brought: whether a result dialog came, its message, and whether its picture is the
// well-done one.
struct Result {
    QString message;
    bool welldone = false;
    bool shown = false;
};

} // namespace

class RacewayWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::ProgramFolderCopy> m_folder;
    // Not owned; the clock belongs to the platform once it is installed in init.
    FlashClock* m_clock = nullptr;

    static RacewayWindow* window() { return qobject_cast<RacewayWindow*>(Forms::current()); }

    // Puzzle 1 is Raceway, registered in init. The test stops outright if the window is never
    // exposed, since no later step can work without it.
    RacewayWindow* open()
    {
        Forms::switchTo(1);
        RacewayWindow* w = window();
        if (!QTest::qWaitForWindowExposed(w))
            qFatal("Raceway never shown");
        return w;
    }

    void setTries(const QByteArray& value)
    {
        m_folder->write(QStringLiteral("data.ini"), "[NumberOfTries]\nTries=" + value + "\n");
    }
    std::string storedTries()
    {
        return platform::readProfileString(m_folder->path(QStringLiteral("data.ini")).toStdString(),
                                           "NumberOfTries", "Tries", "NONE", 50);
    }

    // Turns forward one page per click; it never ends if the page cannot be reached.
    void turnTo(int page)
    {
        while (CurrentPage != page)
            click(window()->img_arrowright);
    }

    static void click(QWidget* w)
    {
        QTest::mouseMove(w, w->rect().center());
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

    // Clears the box with a real Backspace over a full selection, rather than setText, so the
    // typed text goes through the key filter like a player's.
    static void type(const QString& typed)
    {
        RacewayWindow* w = window();
        w->txt_answer->setFocus();
        w->txt_answer->selectAll();
        QTest::keyClick(w->txt_answer, Qt::Key_Backspace);
        QTest::keyClicks(w->txt_answer, typed);
    }

    // Types the answer, presses Send and closes the result dialog if one comes.
    Result send(const QString& typed)
    {
        RacewayWindow* w = window();
        type(typed);
        Result result;
        // Answers the next modal dialog: it records what a result dialog shows, then closes it
        // with OK. Other dialogs are left alone.
        QPointer<QObject> watcher = testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<ResultDialog*>(modal);
            if (!dialog)
                return;
            result.shown = true;
            result.message = dialog->lbl_winmessage->text();
            // The result is well done when the dialog's picture matches the well-done image,
            // compared as images.
            result.welldone = dialog->picture().toImage() == dialog->img_welldone->pixmap().toImage();
            dialog->btn_OK_Click();
        }, 1500);
        click(w->btn_send);
        testing::settle();
        delete watcher;  // a wrong answer brings no dialog
        // Flushes objects queued for deferred deletion, so a closed dialog is gone before the next
        // step.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return result;
    }

private slots:
    // Each test starts with a fresh copy of the program folder whose stored count is 0, the flash
    // clock installed and the cached tries text cleared. It opens on page 4, where the answer box
    // is.
    void init()
    {
        m_folder = std::make_unique<testing::ProgramFolderCopy>();
        setTries("0");
        testing::recordSound();
        testing::registerFrameOnlyWindows();
        Forms::registerPuzzle(1, [] () -> BoardWindow* { return new RacewayWindow; });
        auto clock = std::make_unique<FlashClock>();
        m_clock = clock.get();
        // Ownership passes to the platform; m_clock keeps a plain pointer to the same clock.
        platform::installWaitClock(std::move(clock));
        TriesText.clear();
        open();
        turnTo(4);
    }
    void cleanup()
    {
        testing::cancelModalWatchers();
        testing::unloadAll();
    }

    void keyFilter_data()
    {
        // '<' stands for Backspace and '\r' for Return; every other character is typed as itself.
        QTest::addColumn<QString>("typed");  // '<' is backspace
        QTest::addColumn<QString>("kept");
        QTest::addRow("digits") << "13" << "13";
        // Enter types nothing (it sends, and an empty box is a wrong answer).
        QTest::addRow("letters, sign, blank, enter") << "\r1a-3 " << "13";
        QTest::addRow("second point") << "1.3.5" << "1.35";
        QTest::addRow("eleven ones, twelfth dropped") << "111111111111" << "11111111111";
        // Leading zeros are free, so all twelve zeros stay: their value is 0.
        QTest::addRow("twelve zeros") << "000000000000" << "000000000000";
        QTest::addRow("eleven nines then a fraction digit") << "99999999999.5" << "99999999999.";
        QTest::addRow("backspace") << "12<3" << "13";
        // After Backspace removes the only point, a new point is allowed again.
        QTest::addRow("backspace frees the point") << "1.<.5" << "1.5";
        QTest::addRow("backspace on empty box") << "<<7" << "7";
    }
    void keyFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        AnswerBox* box = window()->txt_answer;
        box->setFocus();
        for (QChar c : typed) {
            if (c == QLatin1Char('<'))
                QTest::keyClick(box, Qt::Key_Backspace);
            else if (c == QLatin1Char('\r'))
                QTest::keyClick(box, Qt::Key_Return);
            else
                QTest::keyClicks(box, QString(c));
        }
        QCOMPARE(box->text(), kept);
    }

    // Paste, delete and drop must not let in what typing could not.
    void otherRoutesKeepTheInvariant()
    {
        // The clipboard text "12abc" is refused whole rather than cut to its digits, so the box
        // stays empty.
        AnswerBox* box = window()->txt_answer;
        box->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("12abc"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("1111111111.11"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // Ten ones with a fraction fit under the cap and are pasted whole.
        QCOMPARE(box->text(), QStringLiteral("1111111111.11"));
        // Deleting the point would make twelve digits.
        box->setCursorPosition(10);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->text(), QStringLiteral("1111111111.11"));
        QGuiApplication::clipboard()->setText(QStringLiteral("-13"));
        // A paste over a full selection is refused, so the old text stays rather than being lost.
        box->selectAll();
        box->paste();
        QCOMPARE(box->text(), QStringLiteral("1111111111.11"));
    }

    void focusSelectsTheWholeText()
    {
        AnswerBox* box = window()->txt_answer;
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("42"));
        window()->btn_send->setFocus();
        box->setFocus();
        // The check retries while events are processed, since the select-all may come after
        // setFocus returns.
        QTRY_COMPARE(box->selectedText(), QStringLiteral("42"));
        QTest::keyClicks(box, QStringLiteral("7"));
        QCOMPARE(box->text(), QStringLiteral("7"));
    }

    void answersThatAreThirteen_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addRow("13") << "13" << true;
        QTest::addRow("13.") << "13." << true;
        QTest::addRow("13.0") << "13.0" << true;
        QTest::addRow("013") << "013" << true;
        QTest::addRow("empty") << "" << false;
        QTest::addRow("13.5") << "13.5" << false;
        QTest::addRow("13.000001") << "13.000001" << false;
        QTest::addRow("131") << "131" << false;
        QTest::addRow("1.3") << "1.3" << false;
    }
    // Every Send adds one to the stored count from 0, whether the answer is right or wrong. A
    // wrong answer brings no dialog and leaves the typed text in the box.
    void answersThatAreThirteen()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        const Result result = send(typed);
        QCOMPARE(result.shown, right);
        if (!right) {
            // Two rounds of one second shown, one second hidden; then hidden.
            QCOMPARE(m_clock->shown.size() >= 4, true);
            QVERIFY(!window()->lbl_message->isVisible());
            QCOMPARE(window()->txt_answer->text(), typed);
        }
        QCOMPARE(storedTries(), std::string("1"));
    }

    void flashShowsNotCorrectTwice()
    {
        send(QStringLiteral("12"));
        std::vector<bool> phases;
        // Runs of equal visibility collapse into phases, so the count of waits in each phase does
        // not matter.
        for (bool shown : m_clock->shown)
            if (phases.empty() || phases.back() != shown)
                phases.push_back(shown);
        QCOMPARE(phases, (std::vector<bool>{true, false, true, false}));
        // The label is hidden after the flash, but its text is still the wrong-answer message.
        QCOMPARE(window()->lbl_message->text(), QStringLiteral("NOT CORRECT"));
    }

    // Whatever comes during the flash ends it at once: "NOT CORRECT" never stands beside
    // the result, on a new game or after the window.
    void flashEndsAtOnce_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addRow("right answer sent") << "13";
        QTest::addRow("wrong answer sent") << "8";
        QTest::addRow("new game") << "new";
        QTest::addRow("switch") << "switch";
    }
    // The action runs during the first wait of the flash for the wrong answer 7. The test checks
    // the label is hidden at once after the action and never visible while a result dialog is up.
    void flashEndsAtOnce()
    {
        QFETCH(QString, action);
        QPointer<RacewayWindow> w = window();
        bool shownAfterAction = true;
        bool shownBesideResult = false;
        int dialogs = 0;
        QPointer<QObject> watcher = testing::whenModal([&](QWidget* modal) {
            ++dialogs;
            shownBesideResult = w && w->lbl_message->isVisible();
            // Only result dialogs come here, so the cast is taken as always succeeding.
            qobject_cast<ResultDialog*>(modal)->btn_OK_Click();
        }, 1500);
        m_clock->during = [&] {
            if (action == QLatin1String("new"))
                w->mnu_new->trigger();
            else if (action == QLatin1String("switch"))
                Forms::switchTo(2);
            else {
                w->txt_answer->setText(action);
                w->btn_send_Click();
            }
            // The window may have been destroyed by the switch, so the guarded pointer is checked
            // first.
            shownAfterAction = w && w->isVisible() && w->lbl_message->isVisible();
        };
        type(QStringLiteral("7"));
        click(w->btn_send);
        testing::settle();
        delete watcher;

        QVERIFY(!shownAfterAction);
        QVERIFY(!shownBesideResult);
        QCOMPARE(dialogs, action == QLatin1String("13") ? 1 : 0);
        if (action == QLatin1String("switch")) {
            // Switching to another puzzle destroys the Raceway window, so nothing further can be
            // checked on it.
            QVERIFY(!w);
            return;
        }
        QVERIFY(!w->lbl_message->isVisible());
        QVERIFY(!w->isWaiting());
        // The first flash's first wait, then only what the action itself brings: the
        // whole flash of a second wrong answer, nothing after the dialog or a new game.
        std::vector<bool> phases;
        for (bool shown : m_clock->shown)
            if (phases.empty() || phases.back() != shown)
                phases.push_back(shown);
        const std::vector<bool> expected = action == QLatin1String("8")
            ? std::vector<bool>{true, false, true, false}
            : std::vector<bool>{true};
        QCOMPARE(phases, expected);
        // For "8": one wait from the first flash plus four from the second flash makes five. The
        // first flash's shown wait merges with the second's first shown phase, giving the same
        // four phases. Any other action leaves only the single first wait.
        QCOMPARE(m_clock->shown.size(), action == QLatin1String("8") ? std::size_t{5} : std::size_t{1});
    }

    // A Send during every flash, a hundred times: each Send is handled by the event
    // loop, never inside the flash it ends, so neither the stack nor the waiting steps
    // grow with them.
    void sendsDuringFlashesDoNotNest()
    {
        RacewayWindow* w = window();
        std::vector<std::uintptr_t> stack;
        int sends = 0;
        // Each call records the address of a local variable. If Sends ran nested inside earlier
        // flashes, these addresses would spread further with every call.
        std::function<void()> sendAgain = [&] {
            int here = 0;
            stack.push_back(reinterpret_cast<std::uintptr_t>(&here));
            // A failure here returns from the lambda only, not from the test.
            QVERIFY(w->isWaiting());
            if (++sends < 100)
                m_clock->during = sendAgain;
            w->btn_send_Click();
        };
        m_clock->during = sendAgain;
        w->txt_answer->setText(QStringLiteral("7"));
        w->btn_send_Click();
        // A hundred flashes need a longer settle time than the default.
        testing::settle(60000);
        QCOMPARE(sends, 100);
        const auto [low, high] = std::minmax_element(stack.begin(), stack.end());
        // Allowing 16 KiB of spread between the addresses tolerates normal variation but not a
        // hundred nested frames.
        QVERIFY2(*high - *low < 16 * 1024, qPrintable(QStringLiteral("the stack moved %1 bytes").arg(*high - *low)));
        QVERIFY(!w->isWaiting());
        QVERIFY(!w->lbl_message->isVisible());
        // The first Send plus a hundred more, counted from 0, makes 101.
        QCOMPARE(storedTries(), std::string("101"));
    }

    void messageDependsOnTheCount_data()
    {
        QTest::addColumn<int>("wrongFirst");
        QTest::addColumn<bool>("welldone");
        QTest::addColumn<QString>("message");
        QTest::addRow("first") << 0 << true << "You solved the puzzle on your first attempt!";
        QTest::addRow("second") << 1 << true << "You solved the puzzle on your second attempt!";
        QTest::addRow("third") << 2 << true << "You solved the puzzle on your third attempt!";
        QTest::addRow("fourth") << 3 << false << "...but you required 4 attempts to solve the puzzle.";
    }
    void messageDependsOnTheCount()
    {
        QFETCH(int, wrongFirst);
        QFETCH(bool, welldone);
        QFETCH(QString, message);
        // Each wrong answer counts one attempt, so the right answer comes on attempt wrongFirst +
        // 1. Up to the third attempt the result is well done.
        for (int i = 0; i < wrongFirst; ++i)
            QVERIFY(!send(QStringLiteral("7")).shown);
        const Result result = send(QStringLiteral("13"));
        QVERIFY(result.shown);
        QCOMPARE(result.welldone, welldone);
        QCOMPARE(result.message, message);
        QCOMPARE(storedTries(), std::to_string(wrongFirst + 1));
    }

    // Nothing ends with the right answer: sending it again counts again.
    void countGrowsAcrossSolutionsAndRestarts()
    {
        // The new game reads 41 from the file, so the first right answer is attempt 42.
        setTries("41");
        window()->mnu_new->trigger();
        turnTo(4);
        QCOMPARE(send(QStringLiteral("13")).message,
                 QStringLiteral("...but you required 42 attempts to solve the puzzle."));
        QCOMPARE(send(QStringLiteral("13")).message,
                 QStringLiteral("...but you required 43 attempts to solve the puzzle."));

        // Another puzzle and back: the count comes from data.ini again.
        Forms::switchTo(2);
        // Clearing the cached text makes the reopened window take its count from the file, not
        // from the session.
        TriesText.clear();
        open();
        turnTo(4);
        QCOMPARE(send(QStringLiteral("13")).message,
                 QStringLiteral("...but you required 44 attempts to solve the puzzle."));
        QVERIFY(m_folder->read(QStringLiteral("data.ini")).contains("Tries=44"));
    }

    void otherSectionsOfDataIniAreKept()
    {
        // Comments and other sections in the file must survive the rewrite of the count.
        m_folder->write(QStringLiteral("data.ini"), "; the player's notes\n[Other]\nKey=Value\n\n[NumberOfTries]\nTries=2\n");
        window()->mnu_new->trigger();
        turnTo(4);
        QCOMPARE(send(QStringLiteral("13")).message,
                 QStringLiteral("You solved the puzzle on your third attempt!"));
        const QByteArray stored = m_folder->read(QStringLiteral("data.ini"));
        QVERIFY(stored.contains("[Other]\nKey=Value"));
        QVERIFY(stored.contains("Tries=3"));
    }

    void missingDataFileIsReportedAtEveryNewGame()
    {
        // The report is expected both from the New menu and from reopening the puzzle. A watcher
        // is registered before each, since one watcher answers one dialog.
        m_folder->remove(QStringLiteral("data.ini"));
        int reports = 0;
        auto answer = [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("data file missing"));
            QCOMPARE(box->windowTitle(), QStringLiteral("Dravik"));
            ++reports;
            box->accept();
        };
        testing::whenModal(answer);
        window()->mnu_new->trigger();
        QCOMPARE(reports, 1);
        testing::whenModal(answer);
        Forms::switchTo(3);
        Forms::switchTo(1);
        QCOMPARE(reports, 2);
    }

    // When no count could be read, Send counts from what is stored, or from nothing,
    // and only ever writes a decimal count.
    void sendWithoutAReadableCount_data()
    {
        QTest::addColumn<QByteArray>("file");      // data.ini at the new game; "-" = missing
        QTest::addColumn<QByteArray>("laterFile");  // data.ini by the time of Send
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("stored");
        const QString first = QStringLiteral("You solved the puzzle on your first attempt!");
        QTest::addRow("missing all along") << QByteArray("-") << QByteArray("-") << first << QByteArray("Tries=1");
        QTest::addRow("no Tries key") << QByteArray("[NumberOfTries]\n") << QByteArray() << first << QByteArray("Tries=1");
        QTest::addRow("garbage") << QByteArray("[NumberOfTries]\nTries=lots\n") << QByteArray() << first << QByteArray("Tries=1");
        QTest::addRow("negative") << QByteArray("[NumberOfTries]\nTries=-5\n") << QByteArray() << first << QByteArray("Tries=1");
        QTest::addRow("leading zeros and blanks") << QByteArray("[NumberOfTries]\nTries= 007\n") << QByteArray() << QStringLiteral("...but you required 8 attempts to solve the puzzle.") << QByteArray("Tries= 8\n");
        QTest::addRow("huge") << QByteArray("[NumberOfTries]\nTries=98765432109876543210987654321\n") << QByteArray()
                              << QStringLiteral("...but you required 98765432109876543210987654322 attempts to solve the puzzle.")
                              << QByteArray("Tries=98765432109876543210987654322");
        QTest::addRow("file put back before Send") << QByteArray("-") << QByteArray("[NumberOfTries]\nTries=6\n")
                                                   << QStringLiteral("...but you required 7 attempts to solve the puzzle.") << QByteArray("Tries=7");
    }
    // An empty laterFile leaves the file as it was at the new game, and "-" removes it before
    // Send. With no file at the new game, the missing-file report is simply accepted.
    void sendWithoutAReadableCount()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, laterFile);
        QFETCH(QString, message);
        QFETCH(QByteArray, stored);
        TriesText.clear();
        if (file == "-") {
            m_folder->remove(QStringLiteral("data.ini"));
            testing::whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
        } else {
            m_folder->write(QStringLiteral("data.ini"), file);
        }
        window()->mnu_new->trigger();
        turnTo(4);
        if (laterFile == "-")
            m_folder->remove(QStringLiteral("data.ini"));
        else if (!laterFile.isEmpty())
            m_folder->write(QStringLiteral("data.ini"), laterFile);
        QCOMPARE(send(QStringLiteral("13")).message, message);
        // For the leading-blanks case, the count 007 becomes 8, and the check expects the line
        // "Tries= 8".
        QVERIFY(m_folder->read(QStringLiteral("data.ini")).contains(stored));
    }

    // Page 4 shows the box with focus on Send. Moving forward off page 4 wraps to page 1 and hides
    // the box. Coming back to page 4 from page 1 keeps its text, but arriving from page 3 empties
    // it. A new game returns to page 1.
    void answerBoxShownExactlyOnPageFour()
    {
        RacewayWindow* w = window();
        QVERIFY(w->txt_answer->isVisible() && w->btn_send->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->btn_send);
        QTest::keyClicks(w->txt_answer, QStringLiteral("99"));
        click(w->img_arrowright);  // to page 1
        QCOMPARE(CurrentPage, 1);
        QVERIFY(!w->txt_answer->isVisible() && !w->btn_send->isVisible());
        click(w->img_arrowleft);  // back to 4 keeps the text
        QCOMPARE(CurrentPage, 4);
        QVERIFY(w->txt_answer->isVisible());
        QCOMPARE(w->txt_answer->text(), QStringLiteral("99"));
        click(w->img_arrowleft);
        QCOMPARE(CurrentPage, 3);
        QVERIFY(!w->txt_answer->isVisible() && !w->btn_send->isVisible());
        click(w->img_arrowright);  // forward to 4 empties it
        QVERIFY(w->txt_answer->isVisible());
        QCOMPARE(w->txt_answer->text(), QString());
        w->mnu_new->trigger();
        QVERIFY(!w->txt_answer->isVisible() && !w->btn_send->isVisible());
        QCOMPARE(CurrentPage, 1);
    }

    void pagesTurnEvenAfterAnotherPuzzleWasSolved()
    {
        // The global game-over flag, as set when another puzzle is solved, must not stop Raceway's
        // pages turning.
        GameOver = true;
        window()->mnu_new->trigger();
        turnTo(4);
        QVERIFY(window()->txt_answer->isVisible());
    }

    void unloadDuringTheFlashIsSafe()
    {
        QPointer<RacewayWindow> raceway = window();
        // Switching during the wait unloads Raceway, and the deferred deletion is flushed at once,
        // so the clock's guard must skip the flash's own callback.
        m_clock->during = [] {
            Forms::switchTo(2);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        raceway->txt_answer->setText(QStringLiteral("5"));
        raceway->btn_send_Click();
        testing::settle();
        QVERIFY(!raceway);
        QCOMPARE(Forms::current()->objectName(), QStringLiteral("frm_brd_2"));
    }
};

// A full QApplication is built, since these tests drive real widgets, the clipboard and modal
// dialogs.
QTEST_MAIN(RacewayWindowTest)
#include "raceway_window_test.moc"
