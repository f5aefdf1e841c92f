// The frame shared by the five puzzle windows: size, menus, pages, arrows, the click.
#include "app/board_window.h"
#include "app/click_picture.h"
#include "app/forms.h"
#include "app/product.h"
#include "app/program_files.h"
#include "app/program_folder.h"
#include "app/program_values.h"
#include "tests/support/game_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QBuffer>
#include <QImageWriter>
#include <QTest>

#include <sys/stat.h>

namespace {

// Loads a page picture from the program folder and converts it to one pixel format, so a
// comparison with the shown pixmap cannot fail on format alone.
QImage pageImage(int puzzle, int page)
{
    return loadProgramPicture(QStringLiteral("%1/%2.gif").arg(puzzle).arg(page))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Finds the page on screen by comparing the panel's picture with each page from 1 to lastPage. It
// returns 0 when none matches, as with a missing or undecodable page shown as an empty panel.
int shownPage(BoardWindow* window)
{
    const QImage shown = window->img_instruct->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    for (int page = 1; page <= window->frame().lastPage; ++page)
        if (shown == pageImage(window->frame().puzzleNumber, page))
            return page;
    return 0;
}

// A press and a release with the pointer moving there first, as a player would.
void click(QWidget* widget, QPoint at = {})
{
    // A null point stands for the widget's centre.
    if (at.isNull())
        at = widget->rect().center();
    QTest::mouseMove(widget, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

} // namespace

// The program folder copy is made once for the whole run. A file one test removes or replaces
// stays that way for the tests after it, unless that test writes it back, as the icon test does.
class FrameTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::ProgramFolderCopy> m_folder;
    // QPointer turns null when the window is destroyed, so a stale pointer to an unloaded window
    // is never kept.
    QPointer<BoardWindow> m_window;

    // Switches to the puzzle's window and returns it once shown. qFatal ends the whole run, since
    // no check in a test can work without its window.
    BoardWindow* open(int puzzle)
    {
        m_window = testing::switchToShown(puzzle);
        if (!m_window)
            qFatal("window never shown");
        return m_window;
    }

private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<testing::ProgramFolderCopy>();
        testing::recordSound();
        testing::registerFrameOnlyWindows();
    }

    void cleanup()
    {
        // Runs after each test function: leftover modal watchers are cancelled and every window is
        // unloaded, so the next test opens a fresh window.
        testing::cancelModalWatchers();
        testing::unloadAll();
    }

    void windowIsFixedWithMenuBarAndFace_data()
    {
        QTest::addColumn<int>("puzzle");
        // One row for every puzzle in the table, so a puzzle added to the table is checked as
        // well.
        for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n)
            QTest::addRow("puzzle %d", n) << n;
    }
    void windowIsFixedWithMenuBarAndFace()
    {
        QFETCH(int, puzzle);
        BoardWindow* w = open(puzzle);
        QCOMPARE(w->objectName(), QString::fromLatin1(puzzle_table::puzzle(puzzle).frame->formName));
        // 786 x 494 is the 20-pixel menu bar plus the 474-pixel face below it, both checked next.
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(w->size(), QSize(786, 494));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->menuBar()->height(), 20);
        QCOMPARE(w->face()->geometry(), QRect(0, 20, 786, 474));
        QCOMPARE(w->windowTitle(), QString::fromLatin1(kTitleLine));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!w->windowIcon().isNull());
        QCOMPARE(w->img_instruct->geometry(), QRect(17, 105, 250, 310));
        QCOMPARE(w->img_arrowleft->geometry(), QRect(104, 439, 24, 22));
        QCOMPARE(w->img_arrowright->geometry(), QRect(136, 439, 24, 22));
        // The global PuzzleNumber must follow the window now shown.
        QCOMPARE(PuzzleNumber, puzzle);
        QCOMPARE(shownPage(w), 1);
    }

    void menusMatchTheTable_data()
    {
        QTest::addColumn<int>("puzzle");
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QString>("about");
        // Each entry is "objectName:text", with empty text for a separator. Object names differ
        // from window to window, so each row keeps its window's own names.
        QTest::addRow("frm_brd") << 1 << QStringList{"mnu_new:&New Game", "mnu_sep1:", "mnu_puz2:8 &Counters", "mnu_sep6:", "mnu_puz3:&Zizev Azevaz", "mnu_sep7:", "mnu_puz4:&Dediv Ozorav", "mnu_sep8:", "mnu_puz5:&Vuduzu'd Evozad", "mnu_sep9:", "mnu_exit:E&xit"} << "&About...";
        QTest::addRow("frm_brd_2") << 2 << QStringList{"mnu_new:&New Game", "mnu_sep5:", "mnu_puz1:&Raceway", "mnu_sep1:", "mnu_puz3:&Zizev Azevaz", "mnu_sep2:", "mnu_puz4:&Dediv Ozorav", "mnu_sep3:", "mnu_puz5:&Vuduzu'd Evozad", "mnu_sep4:", "mnu_exit:E&xit"} << "&About";
        QTest::addRow("frm_brd_3") << 3 << QStringList{"mnu_new:&New Game", "mnu_sep1:", "mnu_game1:&Raceway", "mnu_sep2:", "mnu_game2:8 &Counters", "mnu_sep3:", "mnu_game4:&Dediv Ozorav", "mnu_sep4:", "mnu_game5:&Vuduzu'd Evozad", "mnu_sep6:", "mnu_exit:E&xit"} << "&About";
        QTest::addRow("frm_brd_4") << 4 << QStringList{"mnu_new:&New Game", "mnu_sep1:", "mnu_game1:&Raceway", "mnu_sep2:", "mnu_game2:8 &Counters", "mnu_sep3:", "mnu_game3:&Zizev Azevaz", "mnu_sep4:", "mnu_game5:&Vuduzu'd Evozad", "mnu_sep7:", "mnu_exit:E&xit"} << "&About";
        QTest::addRow("frm_brd_5") << 5 << QStringList{"mnu_new:&New Game", "mnu_sep10:", "mnu_puz1:&Raceway", "mnu_sep11:", "mnu_puz2:8 &Counters", "mnu_sep12:", "mnu_puz3:&Zizev Azevaz", "mnu_sep14:", "mnu_puz4:&Dediv Ozorav", "mnu_sep1:", "mnu_exit:E&xit"} << "&About...";
    }
    void menusMatchTheTable()
    {
        QFETCH(int, puzzle);
        QFETCH(QStringList, file);
        QFETCH(QString, about);
        BoardWindow* w = open(puzzle);
        const QList<QAction*> bar = w->menuBar()->actions();
        QCOMPARE(bar.size(), 2);
        QCOMPARE(bar[0]->text(), QStringLiteral("&File"));
        QCOMPARE(bar[1]->text(), QStringLiteral("&Help"));
        // A puzzle added after these five brings its own entry and separator to each
        // menu; the five's entries stay as they are around it.
        const int known = (static_cast<int>(file.size()) - 3) / 2 + 1;  // New, Exit and a separator each
        QStringList added;
        // Captions of puzzles numbered past the five the table knows.
        for (int n = known + 1; n <= puzzle_table::kPuzzleCount; ++n)
            added << QString::fromLatin1(puzzle_table::puzzle(n).frame->menuCaption);
        QStringList seen;
        for (QAction* a : w->mnu_file->actions()) {
            // No File menu entry may carry a keyboard shortcut.
            QVERIFY(a->shortcut().isEmpty());
            // An added puzzle's entry is dropped along with the separator recorded just before it,
            // so the remaining list still matches the five-puzzle table.
            if (!a->isSeparator() && added.contains(a->text())) {
                seen.removeLast();
                continue;
            }
            seen << a->objectName() + QLatin1Char(':') + (a->isSeparator() ? QString() : a->text());
        }
        QCOMPARE(seen, file);
        QCOMPARE(w->mnu_help->objectName(), QStringLiteral("mnu_help"));
        // The Help menu holds only the about entry.
        QCOMPARE(w->mnu_help->actions().size(), 1);
        QCOMPARE(w->mnu_about->text(), about);
    }

    // Fresh, then cycling in both directions; four pages and five.
    void pagesTurnAndWrap_data()
    {
        QTest::addColumn<int>("puzzle");
        QTest::addColumn<int>("lastPage");
        QTest::addRow("four pages") << 3 << 4;
        QTest::addRow("five pages") << 2 << 5;
    }
    void pagesTurnAndWrap()
    {
        QFETCH(int, puzzle);
        QFETCH(int, lastPage);
        BoardWindow* w = open(puzzle);
        // On page 1 the left arrow starts disabled, showing its unlit picture and the plain arrow
        // cursor.
        QVERIFY(!w->img_arrowleft->isEnabled());
        QCOMPARE(w->img_arrowleft->pixmap().toImage(), w->btn_OFF_L.toImage());
        QCOMPARE(w->img_arrowleft->cursor().shape(), Qt::ArrowCursor);

        click(w->img_arrowleft);  // disabled: nothing
        QCOMPARE(shownPage(w), 1);

        for (int expected = 2; expected <= lastPage; ++expected) {
            click(w->img_arrowright);
            QCOMPARE(shownPage(w), expected);
            QCOMPARE(CurrentPage, expected);
        }
        QVERIFY(w->img_arrowleft->isEnabled());
        QCOMPARE(w->img_arrowleft->pixmap().toImage(), w->btn_ON_L.toImage());
        // From the last page the right arrow wraps to page 1.
        click(w->img_arrowright);
        QCOMPARE(shownPage(w), 1);
        QVERIFY(w->img_arrowleft->isEnabled());  // stays lit on page 1
        // From page 1 the left arrow wraps back to the last page.
        click(w->img_arrowleft);
        QCOMPARE(shownPage(w), lastPage);
        click(w->img_arrowleft);
        QCOMPARE(shownPage(w), lastPage - 1);

        // New Game goes back to page 1 and unlights the left arrow again.
        w->mnu_new->trigger();  // back to Fresh
        QCOMPARE(shownPage(w), 1);
        QCOMPARE(CurrentPage, 1);
        QVERIFY(!w->img_arrowleft->isEnabled());
        QCOMPARE(w->img_arrowleft->pixmap().toImage(), w->btn_OFF_L.toImage());
    }

    void clickGestureNeedsPressAndReleaseOnTheSameArrow()
    {
        BoardWindow* w = open(3);
        QWidget* right = w->img_arrowright;
        // An enabled arrow shows a bitmap cursor with a fixed hot spot, unlike the disabled
        // arrow's plain cursor.
        QCOMPARE(right->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(right->cursor().hotSpot(), QPoint(12, 9));

        // Hovering over and off turns nothing.
        QTest::mouseMove(right, right->rect().center());
        QTest::mouseMove(w->face(), QPoint(400, 300));
        QCOMPARE(shownPage(w), 1);

        // Pressed, slid off, released elsewhere: cancelled.
        QTest::mouseMove(right, right->rect().center());
        // A turn needs a press and a release on the same arrow. Sliding off and releasing over the
        // face cancels it.
        QTest::mousePress(right, Qt::LeftButton, {}, right->rect().center());
        QTest::mouseMove(w->face(), QPoint(400, 300));
        QTest::mouseRelease(w->face(), Qt::LeftButton, {}, QPoint(400, 300));
        QCOMPARE(shownPage(w), 1);

        // Pressed on the left arrow's neighbour and released over the right arrow.
        click(right);
        QCOMPARE(shownPage(w), 2);
        QWidget* left = w->img_arrowleft;
        QTest::mouseMove(left, left->rect().center());
        // Pressed on the left arrow, released over the right one: neither arrow turns a page.
        QTest::mousePress(left, Qt::LeftButton, {}, left->rect().center());
        QTest::mouseMove(right, right->rect().center());
        QTest::mouseRelease(right, Qt::LeftButton, {}, right->rect().center());
        QCOMPARE(shownPage(w), 2);

        // The right button is no click.
        QTest::mouseClick(right, Qt::RightButton, {}, right->rect().center());
        QCOMPARE(shownPage(w), 2);
    }

    void missingOrDamagedPageIsShownAsAnEmptyPanel()
    {
        // Page 2 is removed and page 3 becomes bytes that start like a GIF but do not decode. Both
        // show as an empty panel of the usual size while CurrentPage still advances, and page 4
        // shows normally.
        m_folder->remove(QStringLiteral("4/2.gif"));
        m_folder->write(QStringLiteral("4/3.gif"), QByteArray("GIF89a broken"));
        BoardWindow* w = open(4);
        click(w->img_arrowright);
        QCOMPARE(w->img_instruct->size(), QSize(250, 310));
        QCOMPARE(CurrentPage, 2);
        click(w->img_arrowright);
        QCOMPARE(w->img_instruct->size(), QSize(250, 310));
        click(w->img_arrowright);
        QCOMPARE(shownPage(w), 4);
    }

    void pageOfAnotherSizeResizesThePanel()
    {
        QImage small(120, 90, QImage::Format_RGB32);
        small.fill(Qt::darkGreen);
        // The PNG is saved under a .gif name. It still decodes, so the panel takes its 120 x 90
        // size; the next page, of normal size, brings back 250 x 310.
        QVERIFY(small.save(m_folder->path(QStringLiteral("5/2.gif")), "PNG"));  // content decides
        BoardWindow* w = open(5);
        click(w->img_arrowright);
        QCOMPARE(w->img_instruct->size(), QSize(120, 90));
        click(w->img_arrowright);
        QCOMPARE(w->img_instruct->size(), QSize(250, 310));
    }

    // Every window reads the icon file, but unchanged bytes keep one icon: the window
    // system caches pixmaps per icon, and a fresh icon per window grew that cache at every
    // switch. A changed file still gives a new icon.
    void iconFileKeepsOneIconUntilItChanges()
    {
        const QString ico = QStringLiteral("SOUND/puzmisc.ico");
        const QByteArray original = m_folder->read(ico);
        QVERIFY(!original.isEmpty());
        const qint64 first = open(2)->windowIcon().cacheKey();
        // An equal cacheKey means the second window got the very same icon, not an equal copy.
        QCOMPARE(open(3)->windowIcon().cacheKey(), first);

        QImage square(24, 24, QImage::Format_ARGB32);
        square.fill(Qt::red);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // A red 24 x 24 icon is written in memory and replaces the file for window 4 only. The
        // original bytes go back at once, so window 5 again has the same sizes as window 2.
        QVERIFY(QImageWriter(&buffer, "ico").write(square));
        m_folder->write(ico, buffer.data());
        const QIcon changed = open(4)->windowIcon();
        m_folder->write(ico, original);
        QVERIFY(changed.cacheKey() != first);
        QCOMPARE(changed.availableSizes(), QList<QSize>{QSize(24, 24)});
        QCOMPARE(open(5)->windowIcon().availableSizes(), open(2)->windowIcon().availableSizes());
    }

    void fifoInPlaceOfAPictureCannotHangTheGame()
    {
        // Opening a FIFO for reading blocks until a writer comes: no writer ever does.
        for (const char* name : {"1/2.gif", "SOUND/puzmisc.ico"}) {
            // The second page of puzzle 1 and the icon file are each replaced by a FIFO.
            m_folder->remove(QString::fromLatin1(name));
            QCOMPARE(::mkfifo(m_folder->path(QString::fromLatin1(name)).toLocal8Bit().constData(), 0644), 0);
        }
        BoardWindow* w = open(1);
        QVERIFY(!w->windowIcon().isNull());  // the built-in icon stays
        click(w->img_arrowright);
        // The FIFO page shows as an empty panel of normal size and the turn still happens; page 3
        // after it shows normally.
        QCOMPARE(CurrentPage, 2);
        QCOMPARE(w->img_instruct->size(), QSize(250, 310));
        click(w->img_arrowright);
        QCOMPARE(CurrentPage, 3);
        QCOMPARE(shownPage(w), 3);
    }

    void largePageStaysInsideThePanel_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QSize>("shownSize");
        // Larger pictures shrink to fit, keeping their shape: 500 x 620 halves to 250 x 310, and
        // 1000 x 100 scales by 250/1000 to 250 x 25. The last row is not shown at all, so the
        // panel keeps 250 x 310.
        QTest::newRow("wider and taller") << QSize(500, 620) << QSize(250, 310);
        QTest::newRow("wide") << QSize(1000, 100) << QSize(250, 25);
        QTest::newRow("past the largest picture") << QSize(3000, 300) << QSize(250, 310);
    }

    void largePageStaysInsideThePanel()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(QSize, shownSize);
        QImage big(pictureSize, QImage::Format_RGB32);
        big.fill(Qt::darkBlue);
        QVERIFY(big.save(m_folder->path(QStringLiteral("3/2.gif")), "PNG"));
        BoardWindow* w = open(3);
        click(w->img_arrowright);
        QCOMPARE(w->img_instruct->size(), shownSize);
        // Only the panel's size changes; its top-left corner stays put.
        QCOMPARE(w->img_instruct->pos(), QPoint(17, 105));
    }

    void smallFileDeclaringAHugePictureIsNotDecoded()
    {
        // A GIF header claiming 65535 x 65535 pixels in a few bytes.
        QByteArray gif("GIF89a");
        // Only the header gives the size; the 64 zero bytes after it carry no picture data.
        gif += QByteArray::fromHex("ffffffff000000");
        gif += QByteArray(64, '\0');
        m_folder->write(QStringLiteral("2/2.gif"), gif);
        BoardWindow* w = open(2);
        click(w->img_arrowright);
        QCOMPARE(w->img_instruct->size(), QSize(250, 310));
        // Page 0 means the panel matches no page: the picture was refused rather than decoded, and
        // the panel kept its usual size.
        QCOMPARE(shownPage(w), 0);
    }

    void clickSoundLoadedByEveryWindowButRaceway()
    {
        // The "stale" value shows whether a window loads the sound: window 1 leaves it alone, and
        // window 2 replaces it with the WAV bytes. The size check lets the loaded sound be at most
        // 63 bytes shorter than the file.
        ClickSound = "stale";
        open(1);
        QCOMPARE(ClickSound, std::string("stale"));
        open(2);
        const QByteArray wav = m_folder->read(QStringLiteral("SOUND/CLICK.WAV"));
        QVERIFY(wav.startsWith("RIFF"));
        QVERIFY(ClickSound.rfind("RIFF", 0) == 0);
        QVERIFY(ClickSound.size() + 64 > static_cast<std::size_t>(wav.size()));
        m_folder->remove(QStringLiteral("SOUND/CLICK.WAV"));
        // With the file removed, the next window empties the sound instead of keeping the earlier
        // one.
        open(3);
        QVERIFY(ClickSound.empty());
    }

    // A move sets every piece of a board; only the pieces whose picture changed repaint.
    void pieceGivenItsOwnPictureIsNotRepainted()
    {
        QPixmap red(20, 20);
        red.fill(Qt::red);
        QPixmap blue(20, 20);
        blue.fill(Qt::blue);
        ClickPicture piece;
        piece.setPixmap(red);
        piece.show();
        QVERIFY(QTest::qWaitForWindowExposed(&piece));
        // Counts paint events that reach the piece, without consuming them.
        struct Paints : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                count += event->type() == QEvent::Paint;
                return false;
            }
        } paints;
        piece.installEventFilter(&paints);
        // A copy of a QPixmap shares its data and cacheKey, so the piece sees the same picture
        // again.
        const QPixmap sameRed = red;
        piece.setPixmap(sameRed);
        // Gives any pending repaint time to arrive before the count is checked.
        QTest::qWait(50);
        QCOMPARE(paints.count, 0);
        piece.setPixmap(blue);
        // QTRY_VERIFY keeps processing events until the paint arrives or its timeout passes.
        QTRY_VERIFY(paints.count > 0);
        QCOMPARE(piece.pixmap().cacheKey(), blue.cacheKey());
    }
};

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
