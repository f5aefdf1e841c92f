// What a screen reader reads, through Qt's accessibility interface: every board piece a
// pressable button named where it is and what it holds, in one form in every puzzle; the
// window named after its puzzle; the page text carried
// in the page picture; the pictures that carry meaning; the move count, the spoken
// announcements, the result and the help text.
#include "app/board_window.h"
#include "app/click_picture.h"
#include "app/forms.h"
#include "app/gif_comment.h"
#include "app/help_window.h"
#include "app/program_values.h"
#include "app/result_dialog.h"
#include "program/puzzle_list.h"
#include "app/product.h"
#include "puzzles/counters/counters_window.h"
#include "puzzles/raceway/raceway_window.h"
#include "tests/support/game_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Aborts the whole run with qFatal when the object has no accessible interface, so every caller
// can use the result without a null check.
QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (!face)
        qFatal("no accessible interface");
    return face;
}

// Shorthand for the Description text, used where only that text is checked, such as the page
// picture and the move count label.
QString description(QObject* object)
{
    return accessible(object)->text(QAccessible::Description);
}

// A GIF of one pixel with the given extension blocks before its picture.
QByteArray tinyGif(const QByteArray& extensions, bool complete = true)
{
    QByteArray gif("GIF89a");
    gif += QByteArray::fromHex("01000100" "80" "0000");  // 1 x 1, 2-colour table
    gif += QByteArray::fromHex("000000" "ffffff");
    // The extensions go between the colour table and the picture, so every row puts its blocks
    // where the reader must get past them before the picture.
    gif += extensions;
    gif += QByteArray::fromHex("2c" "0000000001000100" "00" "02" "024401" "00");
    // Passing false leaves off the closing ';', which the "cut short" row uses to show that an
    // unfinished file yields no comment at all.
    if (complete)
        gif += ';';
    return gif;
}

// Cuts the text into sub-blocks of at most 255 bytes, each led by its length byte, and ends with a
// zero byte. For example, 600 bytes give 255, 255 and 90. Empty text gives only the header and the
// zero byte.
QByteArray commentBlock(const QByteArray& text)
{
    QByteArray block = QByteArray::fromHex("21fe");
    for (qsizetype at = 0; at < text.size(); at += 255) {
        const QByteArray part = text.mid(at, 255);
        // The length fits in one byte because mid() never returns more than 255 bytes here.
        block += char(part.size());
        block += part;
    }
    block += '\0';
    return block;
}

} // namespace

// Each test opens one puzzle through open(), which records the window in m_window. cleanup()
// unloads everything after each test, so the next test starts with no window.
class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::ProgramFolderCopy> m_folder;
    // A QPointer turns null when the window is destroyed, for instance by unloadAll(), instead of
    // dangling until the next open().
    QPointer<BoardWindow> m_window;

    // Stops the run with qFatal when no window comes up, so tests can use the result directly.
    BoardWindow* open(int puzzle)
    {
        m_window = testing::switchToShown(puzzle);
        if (!m_window)
            qFatal("window never shown");
        return m_window;
    }

    // Looks up the piece by object name among the current window's children and returns nullptr
    // when no piece has that name.
    ClickPicture* piece(const QString& name) const
    {
        return m_window->findChild<ClickPicture*>(name);
    }

private slots:
    // Runs once before all tests. m_folder keeps the program folder copy for the whole run, and
    // replacedOrMissingPage writes into it and removes from it.
    void initTestCase()
    {
        m_folder = std::make_unique<testing::ProgramFolderCopy>();
        testing::recordSound();
        platform::installWaitClock(std::make_unique<platform::FakeWaitClock>());
        registerPuzzleWindows();
        QAccessible::setActive(true);
    }

    // Modal watchers are cancelled before the windows are unloaded, after each test.
    void cleanup()
    {
        testing::cancelModalWatchers();
        testing::unloadAll();
    }

    // Each row gives the puzzle, the piece checked and where it is, its state before, the piece
    // pressed and its state after. For example, in the first ring row, pressing img_brdarray_2
    // makes img_brdarray_0 read "Centre point: counter 5".
    void piecesArePressableAndSayWhatTheyShow_data()
    {
        QTest::addColumn<int>("puzzle");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("after");
        // After pressing `pressed`, the piece `name` at `where` holds `after`: its name
        // says "where: state", its description the state.
        QTest::newRow("ring: counter slides into the centre")
            << 2 << "img_brdarray_0" << "Centre point" << "empty" << "img_brdarray_2" << "counter 5";
        QTest::newRow("ring: the point it left")
            << 2 << "img_brdarray_2" << "Upper right point" << "counter 5" << "img_brdarray_2" << "empty";
        QTest::newRow("grid: X placed") << 3 << "img_brdarray_14" << "Row 3, column 3" << "empty"
                                        << "img_brdarray_14" << "X";
        QTest::newRow("grid: last cell") << 3 << "img_brdarray_34" << "Row 6, column 5" << "empty"
                                         << "img_brdarray_34" << "X";
        QTest::newRow("cross: block picked") << 4 << "brd_array_2" << "Row 2, column 1" << "block B"
                                             << "brd_array_2" << "block B, picked";
        QTest::newRow("cross: bottom place") << 4 << "brd_array_8" << "Row 4, column 2" << "block H"
                                             << "brd_array_8" << "block H, picked";
        QTest::newRow("bishops: selected") << 5 << "brd_array_17" << "Row 5, column 1" << "white bishop"
                                           << "brd_array_17" << "white bishop, selected";
        QTest::newRow("bishops: empty square") << 5 << "brd_array_7" << "Row 2, column 3" << "empty"
                                               << "brd_array_7" << "empty";
        QTest::newRow("page arrow") << 3 << "img_arrowleft" << "" << "" << "img_arrowright" << "";
    }

    void piecesArePressableAndSayWhatTheyShow()
    {
        QFETCH(int, puzzle);
        QFETCH(QString, name);
        QFETCH(QString, where);
        QFETCH(QString, before);
        QFETCH(QString, pressed);
        QFETCH(QString, after);
        open(puzzle);
        QAccessibleInterface* shown = accessible(piece(name));
        // Builds "where: state", for example "Row 3, column 3: X". For the page arrow row, where
        // is empty, so the name comparisons are skipped and only the description is compared.
        const auto nameFor = [&](const QString& state) { return where.isEmpty() ? QString() : where + ": " + state; };
        QCOMPARE(shown->role(), QAccessible::Button);
        QVERIFY(!shown->text(QAccessible::Name).isEmpty());
        if (!where.isEmpty())
            QCOMPARE(shown->text(QAccessible::Name), nameFor(before));
        QCOMPARE(shown->text(QAccessible::Description), before);
        QAccessibleActionInterface* action = accessible(piece(pressed))->actionInterface();
        QVERIFY(action);
        // Press is the only action a piece may offer.
        QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        action->doAction(QAccessibleActionInterface::pressAction());
        if (!where.isEmpty())
            QCOMPARE(shown->text(QAccessible::Name), nameFor(after));
        QCOMPARE(shown->text(QAccessible::Description), after);
        // An empty result means the window's pieces still show its state after the press.
        QCOMPARE(m_window->boardMismatch(), QString());
    }

    void windowNamesItsPuzzle_data()
    {
        QTest::addColumn<int>("puzzle");
        // One row per puzzle, from 1 up to kPuzzleCount, each named after its puzzleName.
        for (int puzzle = 1; puzzle <= puzzle_table::kPuzzleCount; ++puzzle)
            QTest::addRow("%s", puzzle_table::puzzle(puzzle).frame->puzzleName) << puzzle;
    }

    void windowNamesItsPuzzle()
    {
        QFETCH(int, puzzle);
        open(puzzle);
        const QString title = QString::fromLatin1(kTitleLine);
        const QString named = accessible(m_window)->text(QAccessible::Name);
        // The accessible name must start with the puzzle name and contain the title line, while
        // the window title is exactly the title line.
        QVERIFY2(named.startsWith(QString::fromLatin1(puzzle_table::puzzle(puzzle).frame->puzzleName)), qPrintable(named));
        QVERIFY2(named.contains(title), qPrintable(named));
        QCOMPARE(m_window->windowTitle(), title);
    }

    void fixedXsAreInTheTree_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("top left") << "img_fixed_0" << "Row 1, column 1: fixed X";
        QTest::newRow("bottom right") << "img_fixed_35" << "Row 6, column 6: fixed X";
    }

    // Puzzle 3's fixed Xs must be Graphics that take no press and no focus, yet stay children of
    // the board face so a screen reader walking the board still reaches them.
    void fixedXsAreInTheTree()
    {
        QFETCH(QString, name);
        QFETCH(QString, said);
        open(3);
        ClickPicture* fixed = piece(name);
        QVERIFY(fixed);
        QAccessibleInterface* x = accessible(fixed);
        QCOMPARE(x->text(QAccessible::Name), said);
        QCOMPARE(x->text(QAccessible::Description), QStringLiteral("fixed X"));
        // A piece of the board that takes no press and no focus.
        QCOMPARE(x->role(), QAccessible::Graphic);
        // Having no action interface and having one with no actions both pass.
        QVERIFY(!x->actionInterface() || x->actionInterface()->actionNames().isEmpty());
        QVERIFY(!x->state().focusable);
        QAccessibleInterface* board = accessible(m_window->face());
        QVERIFY(board->indexOfChild(x) >= 0);
        // Clicks on the corner go on to the board, as before.
        QVERIFY(fixed->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // The description must name each car colour, and the picture must be a child of the board
    // face.
    void raceTrackIsDescribed()
    {
        open(1);
        auto* track = m_window->findChild<ClickPicture*>(QStringLiteral("img_track"));
        QVERIFY(track);
        QAccessibleInterface* picture = accessible(track);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Race track"));
        const QString words = picture->text(QAccessible::Description);
        for (const char* car : {"red", "blue", "yellow"})
            QVERIFY2(words.contains(QLatin1String(car)), qPrintable(words));
        QVERIFY(accessible(m_window->face())->indexOfChild(picture) >= 0);
    }

    // After three forward turns the text "12" is set and Send is clicked, and the test expects
    // that answer to be announced as wrong.
    void wrongAnswerIsAnnouncedOnce()
    {
        auto* window = static_cast<RacewayWindow*>(open(1));
        for (int turn = 0; turn < 3; ++turn)
            window->img_arrowright_DragDrop();
        window->txt_answer->setText(QStringLiteral("12"));
        // The spy is made after the text is set, so it counts only what Send announces.
        QSignalSpy said(window, &BoardWindow::announced);
        window->btn_send->click();
        // Spoken once, though the words flash twice: a notification that comes up.
        QCOMPARE(said.size(), 1);
        // The announced text is the first argument of the first emission.
        QCOMPARE(said.at(0).at(0).toString(), QStringLiteral("NOT CORRECT"));
        // The announcer is found by object name. It must be a visible, unfocusable Notification
        // child of the window with no size.
        auto* announcer = window->findChild<QWidget*>(QStringLiteral("announcer"));
        QVERIFY(announcer);
        QAccessibleInterface* notification = accessible(announcer);
        QCOMPARE(notification->role(), QAccessible::Notification);
        QCOMPARE(notification->text(QAccessible::Name), QStringLiteral("NOT CORRECT"));
        QVERIFY(!notification->state().invisible);
        QVERIFY(!notification->state().focusable);
        QVERIFY(accessible(window)->indexOfChild(notification) >= 0);
        // Nothing of it is seen: no size, no clicks.
        QVERIFY(announcer->size().isEmpty());
        // The same words again are spoken again.
        window->btn_send->click();
        // A second Send with the same text must emit again, even though the words are the same as
        // before.
        QCOMPARE(said.size(), 2);
    }

    void pressIsIgnoredWhereClicksAre()
    {
        open(2);
        // Counter 6 on point 3 has no empty point beside it; the disabled left arrow
        // turns no page.
        accessible(piece("img_brdarray_3"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        accessible(piece("img_arrowleft"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Neither press changed the move count or the page, and the arrow reports itself disabled.
        QCOMPARE(MoveCount, std::int16_t(0));
        QCOMPARE(int(CurrentPage), 1);
        QVERIFY(accessible(piece("img_arrowleft"))->state().disabled);
    }

    // The rows are puzzles 2 and 5, and both must start with a count named "Move count" that reads
    // "0".
    void moveCountIsRead_data()
    {
        QTest::addColumn<int>("puzzle");
        QTest::newRow("8 Rezazado") << 2;
        QTest::newRow("Vuduzu'd Evozad") << 5;
    }

    void moveCountIsRead()
    {
        QFETCH(int, puzzle);
        open(puzzle);
        auto* count = m_window->findChild<QLabel*>(QStringLiteral("lbl_counter"));
        QCOMPARE(accessible(count)->text(QAccessible::Name), QStringLiteral("Move count"));
        QCOMPARE(description(count), QStringLiteral("0"));
        // Only puzzle 2 makes a move: the same press on img_brdarray_2 as in the first ring row,
        // which takes the count from 0 to 1.
        if (puzzle == 2) {
            accessible(piece("img_brdarray_2"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(description(count), QStringLiteral("1"));
        }
    }

    // The page name counts pages out of 5. After two forward turns from page 1 it reads page 3,
    // and that page's description must hold its heading line and text with no '@' or '#' in it.
    void pageTextTravelsInThePagePicture()
    {
        open(2);
        QAccessibleInterface* page = accessible(m_window->img_instruct);
        QCOMPARE(page->role(), QAccessible::Graphic);
        QCOMPARE(page->text(QAccessible::Name), QStringLiteral("Instructions, page 1 of 5"));
        QVERIFY(!page->text(QAccessible::Description).isEmpty());
        m_window->img_arrowright_DragDrop();
        m_window->img_arrowright_DragDrop();
        QCOMPARE(page->text(QAccessible::Name), QStringLiteral("Instructions, page 3 of 5"));
        const QString words = page->text(QAccessible::Description);
        QVERIFY2(words.startsWith(QStringLiteral("Making a Move\n")), qPrintable(words));
        QVERIFY(words.contains(QStringLiteral("four points joined to the centre")));
        QVERIFY(!words.contains(QLatin1Char('@')) && !words.contains(QLatin1Char('#')));
    }

    void replacedOrMissingPage()
    {
        // A page picture from elsewhere still shows; it only has nothing to read.
        QImage plain(250, 310, QImage::Format_RGB32);
        plain.fill(Qt::white);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        plain.save(&buffer, "PNG");
        // A plain white 250 by 310 PNG is written under the first page's name before open(4), so
        // the window loads it on its first page.
        m_folder->write(QStringLiteral("4/1.gif"), png);
        open(4);
        QVERIFY(!m_window->img_instruct->pixmap().isNull());
        QCOMPARE(description(m_window->img_instruct), QString());
        m_window->img_arrowright_DragDrop();
        QVERIFY(!description(m_window->img_instruct).isEmpty());
        // A missing page says so, in words as on screen.
        m_folder->remove(QStringLiteral("4/3.gif"));
        m_window->img_arrowright_DragDrop();
        QCOMPARE(description(m_window->img_instruct), QStringLiteral("Page 3 could not be loaded."));
    }

    // The good rows check that sub-blocks and separate comments join with no separator, that
    // another extension is skipped, and that bytes are read as UTF-8. Every broken file must give
    // an empty string, even a file whose comment is whole but which lacks the closing ';'.
    void gifCommentReader_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("comment");
        const QByteArray words = "Making a Move\nA counter travels only along a line.";
        const QByteArray longText(600, 'w');
        QTest::newRow("comment") << tinyGif(commentBlock(words)) << QString::fromLatin1(words);
        QTest::newRow("longer than one sub-block") << tinyGif(commentBlock(longText)) << QString::fromLatin1(longText);
        QTest::newRow("two comments join") << tinyGif(commentBlock("one ") + commentBlock("two")) << "one two";
        QTest::newRow("after another extension")
            << tinyGif(QByteArray::fromHex("21f9040000000000") + commentBlock("text")) << "text";
        QTest::newRow("UTF-8") << tinyGif(commentBlock("Vuduzu\xe2\x80\x99" "d")) << QStringLiteral("Vuduzu\u2019d");
        QTest::newRow("none") << tinyGif({}) << "";
        QTest::newRow("cut short") << tinyGif(commentBlock(words), false) << "";
        QTest::newRow("cut inside the comment") << tinyGif(commentBlock(words)).left(30) << "";
        QTest::newRow("not a GIF") << QByteArray("\x89PNG\r\n\x1a\n and more") << "";
        QTest::newRow("unknown block") << tinyGif(QByteArray("\x7f")) << "";
        QTest::newRow("empty") << QByteArray() << "";
    }

    void gifCommentReader()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, comment);
        // Builds a string_view over the QByteArray's bytes. QString::fromStdString reads UTF-8,
        // which is what lets the UTF-8 row compare equal to U+2019.
        const std::string text = gif::comment(std::string_view(file.constData(), std::size_t(file.size())));
        QCOMPARE(QString::fromStdString(text), comment);
    }

    // The heading depends only on the move count passed to setPosition: 3 moves give "Not bad...",
    // and 27 give "Well done!".
    void resultDialogSaysItsHeadingAndMessage_data()
    {
        QTest::addColumn<int>("moves");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("pictured");
        QTest::addColumn<QString>("message");
        QTest::newRow("not bad") << 3 << "Not bad..." << "The heading NOT BAD... in large red capitals"
                                 << "...but you did not solve the puzzle in the fewest number of moves.";
        QTest::newRow("well done") << 27 << "Well done!" << "The heading WELL DONE! in large red capitals"
                                   << "You solved the puzzle in the fewest possible moves!";
    }

    void resultDialogSaysItsHeadingAndMessage()
    {
        QFETCH(int, moves);
        QFETCH(QString, heading);
        QFETCH(QString, pictured);
        QFETCH(QString, message);
        auto* window = static_cast<CountersWindow*>(open(2));
        window->setPosition({8, 1, 0, 7, 6, 5, 4, 3, 2}, std::int16_t(moves));
        QString name, described, label, pictureName, pictureWords;
        // Queued before the press, so it runs inside the result dialog's modal loop. It reads
        // every text while the dialog is active, then clicks OK so the press can return.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ResultDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            name = accessible(dialog)->text(QAccessible::Name);
            described = accessible(dialog)->text(QAccessible::Description);
            label = accessible(dialog->lbl_winmessage)->text(QAccessible::Name);
            auto* picture = dialog->findChild<ClickPicture*>(QStringLiteral("img_picture"));
            QVERIFY(picture);
            QCOMPARE(accessible(picture)->role(), QAccessible::Graphic);
            pictureName = accessible(picture)->text(QAccessible::Name);
            pictureWords = accessible(picture)->text(QAccessible::Description);
            dialog->btn_OK_Click();
        });
        // The spy is made before the press, so it catches the one announcement made as the dialog
        // comes up.
        QSignalSpy said(window, &BoardWindow::announced);
        window->img_brdarray[0]->activate();
        testing::settle();
        QCOMPARE(name, heading);
        QCOMPARE(described, message);
        QCOMPARE(label, described);
        QCOMPARE(pictureName, heading);
        QCOMPARE(pictureWords, pictured);
        // Also spoken as it comes up.
        QCOMPARE(said.size(), 1);
        // The spoken text is the heading, a space, then the message.
        QCOMPARE(said.at(0).at(0).toString(), heading + " " + message);
    }

    void helpTextIsRead()
    {
        open(1);
        QString text;
        // Runs inside showModal's loop: it shows help section 0, reads all of its text through the
        // text interface, and ends with btn_help_Click(4). The checks after showModal use the
        // captured text.
        QTimer::singleShot(0, [&] {
            auto* help = qobject_cast<HelpWindow*>(QApplication::activeModalWidget());
            QVERIFY(help);
            help->btn_help_Click(0);
            QAccessibleTextInterface* box = accessible(help->txt_help)->textInterface();
            QVERIFY(box);
            text = box->text(0, box->characterCount());
            help->btn_help_Click(4);
        });
        HelpWindow::showModal(m_window);
        QVERIFY(text.contains(QStringLiteral("a pointing hand, whether or not")));
        QVERIFY(text.contains(QStringLiteral("Playing from the keyboard")));
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
