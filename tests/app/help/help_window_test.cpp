/*
 * Checks the modal help window, which shows one of two text files from the program folder: an
 * about view and a rules view, switched by its buttons. init points the program folder at a
 * temporary folder with both files written fresh, and cleanup empties that folder again. runOpen
 * queues the inspection on a zero timer so it runs inside the modal loop started by showModal,
 * then closes the window with OK. The tests cover layout, focus and tab order, read failures,
 * limits on large files, text decoding, the read-only box, and the address link through a replaced
 * URL opener.
 */
#include "app/click_picture.h"
#include "app/help_window.h"
#include "app/platform/web_link.h"
#include "app/product.h"
#include "app/program_folder.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Indexes passed to btn_help; the buttons' object names carry the same numbers, as tabOrder shows.
constexpr int kRules = 0;
constexpr int kOk = 4;
constexpr int kAbout = 5;

// Truncate makes sure nothing of a longer earlier content is left behind. A failure names the
// path.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

QString shown(const HelpWindow& w)
{
    return w.txt_help->toPlainText();
}

void click(QWidget* widget)
{
    // Presses and releases at the centre without moving the pointer there first.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Opens the window the way the About entry does and runs `inspect` on it while it
    // is up; the window is then closed with OK unless `inspect` closed it.
    void runOpen(const std::function<void(HelpWindow&)>& inspect)
    {
        bool ran = false;
        // The zero-delay timer fires once showModal's loop is running. If the active modal widget
        // is not a HelpWindow, ran stays false and the check after showModal reports it.
        QTimer::singleShot(0, this, [&] {
            auto* w = qobject_cast<HelpWindow*>(QApplication::activeModalWidget());
            if (!w)
                return;
            ran = true;
            if (QTest::qWaitForWindowExposed(w))
                inspect(*w);
            else
                QTest::qFail("window never exposed", __FILE__, __LINE__);
            // The inspection may already have closed the window, with OK or Return, so OK is
            // clicked only if it is still up.
            if (w->isVisible())
                w->btn_help(kOk)->click();
        });
        // Returns only once the window has closed.
        HelpWindow::showModal(nullptr);
        QVERIFY2(ran, "the help window did not come up modally");
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        setProgramFolder(m_dir.path());
        // The about file has CRLF endings and the rules file LF endings; both must appear with LF
        // only.
        writeFile(path("dravik.txt"), "About the maker\r\nline two\r\n");
        writeFile(path("rules.txt"), "More games\nline two\n");
        platform::installUrlOpener(nullptr);
    }

    void cleanup()
    {
        platform::installUrlOpener(nullptr);
        // The folder is removed and made again, so init can write fresh files even after a test
        // left a folder, a FIFO or an unreadable file in their place.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    // Clears the program folder setting after the last test.
    void cleanupTestCase() { setProgramFolder(QString()); }

    void opensAsFixedCentredToolWindowInAboutViewWithFocusOnOk()
    {
        runOpen([](HelpWindow& w) {
            const Qt::WindowFlags flags = w.windowFlags();
            QCOMPARE(w.windowType(), Qt::Tool);
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(w.minimumSize(), w.maximumSize());
            QVERIFY(w.isModal());

            // Centred as a whole window, its frame included (this platform adds one).
            const QRect screen = w.screen()->geometry();
            const QRect whole = w.frameGeometry();
            // For example, on a screen 1920 wide at x 0, a window 500 wide whose frame is included
            // must start at x = 710.
            QCOMPARE(whole.topLeft(), QPoint(screen.x() + (screen.width() - whole.width()) / 2,
                                             screen.y() + (screen.height() - whole.height()) / 2));

            // Every control lies inside the client area, the text box with a margin.
            for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(w.rect().contains(child->geometry()), qPrintable(child->objectName()));
            // Keeps at least a 2-pixel margin between the text box and the bottom of the client
            // area.
            QVERIFY(w.txt_help->geometry().bottom() < w.height() - 2);

            QCOMPARE(shown(w), QStringLiteral("About the maker\nline two\n"));
            QVERIFY(w.img_logo->isVisible());
            QVERIFY(w.lbl_url->isVisible());
            QVERIFY(!w.img_help2->isVisible());

            QVERIFY(QTest::qWaitForWindowActive(&w));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.btn_help(kOk)));
        });
    }

    void f1ShowsTheRulesView()
    {
        // Opened by F1 in a puzzle window: the rules view, the focus still on OK.
        bool ran = false;
        // The same pattern as runOpen, but opened in the rules view; it clicks OK itself.
        QTimer::singleShot(0, this, [&] {
            auto* w = qobject_cast<HelpWindow*>(QApplication::activeModalWidget());
            if (!w || !QTest::qWaitForWindowActive(w))
                return;
            ran = true;
            QCOMPARE(shown(*w), QStringLiteral("More games\nline two\n"));
            QVERIFY(w->img_help2->isVisible());
            QVERIFY(!w->lbl_url->isVisible());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->btn_help(kOk)));
            w->btn_help(kOk)->click();
        });
        HelpWindow::showModal(nullptr, HelpWindow::View::Rules);
        QVERIFY(ran);
        // Opened from the menu, F1 in the window itself turns to the rules.
        runOpen([](HelpWindow& w) {
            QVERIFY(QTest::qWaitForWindowActive(&w));
            // F1 inside the window switches the open about view to the rules.
            QTest::keyClick(&w, Qt::Key_F1);
            QCOMPARE(shown(w), QStringLiteral("More games\nline two\n"));
            QVERIFY(w.img_help2->isVisible());
            QVERIFY(!w.img_logo->isVisible());
        });
    }

    void buttonsSwitchViewsAndReadTheFilesAfresh()
    {
        runOpen([this](HelpWindow& w) {
            // Both pictures have fixed sizes whether or not they are visible.
            QCOMPARE(w.img_logo->pixmap().size(), QSize(136, 98));
            QCOMPARE(w.img_help2->pixmap().size(), QSize(104, 134));

            click(w.btn_help(kRules));
            QCOMPARE(shown(w), QStringLiteral("More games\nline two\n"));
            QVERIFY(w.img_help2->isVisible());
            QVERIFY(!w.img_logo->isVisible());
            QVERIFY(!w.lbl_url->isVisible());

            // Both files change while the window is up; each button press reads its file again, so
            // the new text appears at once.
            writeFile(path("dravik.txt"), "changed maker text");
            writeFile(path("rules.txt"), "changed rules text");
            click(w.btn_help(kAbout));
            QCOMPARE(shown(w), QStringLiteral("changed maker text"));
            QVERIFY(!w.img_help2->isVisible());
            QVERIFY(w.img_logo->isVisible());
            QVERIFY(w.lbl_url->isVisible());

            click(w.btn_help(kRules));
            QCOMPARE(shown(w), QStringLiteral("changed rules text"));

            click(w.btn_help(kOk));
            QVERIFY(!w.isVisible());
        });
        // Nothing survives a closing: the next opening is in the about view again.
        writeFile(path("dravik.txt"), "changed maker text");
        // The next opening is in the about view and shows that file's current text.
        runOpen([](HelpWindow& w) {
            QCOMPARE(shown(w), QStringLiteral("changed maker text"));
            QVERIFY(w.img_logo->isVisible());
            QVERIFY(!w.img_help2->isVisible());
        });
    }

    void tabOrder()
    {
        runOpen([](HelpWindow& w) {
            QVERIFY(QTest::qWaitForWindowActive(&w));
            w.txt_help->setFocus();
            QStringList order;
            // Five Tabs from the text box go once around the cycle and come back to it: OK, About,
            // Rules, the address, then the text box.
            for (int i = 0; i < 5; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                order << QApplication::focusWidget()->objectName();
            }
            QCOMPARE(order, QStringList({"btn_help_4", "btn_help_5", "btn_help_0", "lbl_url",
                                         "txt_help"}));
        });
    }

    // Return anywhere but on another button is OK, not the button after the focus.
    void returnInTheTextBoxIsOk()
    {
        runOpen([](HelpWindow& w) {
            QVERIFY(QTest::qWaitForWindowActive(&w));
            w.txt_help->setFocus();
            // Return in the text box closes the window as Accepted, just as OK does.
            QTest::keyClick(w.txt_help, Qt::Key_Return);
            QVERIFY(!w.isVisible());
            QCOMPARE(w.result(), int(QDialog::Accepted));
        });
    }

    void missingFileShowsEmptyBoxAndLeavesEmptyFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("button");
        QTest::newRow("dravik.txt, at opening") << "dravik.txt" << kAbout;
        QTest::newRow("rules.txt") << "rules.txt" << kRules;
    }

    void missingFileShowsEmptyBoxAndLeavesEmptyFile()
    {
        QFETCH(QString, name);
        QFETCH(int, button);
        QVERIFY(QFile::remove(path(name)));
        runOpen([&](HelpWindow& w) {
            // The other view is shown first, so the box has text that the switch to the missing
            // file's view must clear.
            click(w.btn_help(button == kAbout ? kRules : kAbout));
            QVERIFY(!shown(w).isEmpty());
            click(w.btn_help(button));
            QCOMPARE(shown(w), QString());
        });
        // After the window closes, the missing file exists as an empty file.
        const QFileInfo left(path(name));
        QVERIFY(left.isFile());
        QCOMPARE(left.size(), qint64(0));
    }

    void missingProgramFolderShowsEmptyBoxAndCreatesNothing()
    {
        // A missing program folder, by contrast, is neither created nor filled.
        const QString gone = path("no-such-folder");
        setProgramFolder(gone);
        runOpen([](HelpWindow& w) {
            QCOMPARE(shown(w), QString());
            click(w.btn_help(kRules));
            QCOMPARE(shown(w), QString());
        });
        setProgramFolder(m_dir.path());
        QVERIFY(!QFileInfo::exists(gone));
    }

    void unreadableFileShowsOneLineMessage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder in its place") << "folder";
        QTest::newRow("no permission") << "mode 000";
        QTest::newRow("FIFO in its place") << "fifo";
    }

    void unreadableFileShowsOneLineMessage()
    {
        QFETCH(QString, kind);
        const QString rules = path("rules.txt");
        if (kind == "folder") {
            QVERIFY(QFile::remove(rules));
            QVERIFY(QDir().mkdir(rules));
        } else if (kind == "mode 000") {
            // Root reads a file whatever its permission bits, so this row could not make the read
            // fail.
            if (::geteuid() == 0)
                QSKIP("root reads any file");
            QVERIFY(::chmod(QFile::encodeName(rules).constData(), 0) == 0);
        } else {
            QVERIFY(QFile::remove(rules));
            // Reading a FIFO would wait for a writer that never comes; the message must appear
            // instead, and the window stays open.
            QVERIFY(::mkfifo(QFile::encodeName(rules).constData(), 0600) == 0);
        }
        runOpen([](HelpWindow& w) {
            click(w.btn_help(kRules));
            const QString text = shown(w);
            // The message names the file and fits on one line.
            QVERIFY2(text.contains("rules.txt") && text.contains("could not be read"),
                     qPrintable(text));
            QVERIFY2(!text.contains('\n'), qPrintable(text));
            QVERIFY(w.isVisible());
        });
    }

    void largeFileIsCutOffWithANote_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const qint64 limit = HelpWindow::kMaxShownBytes;
        QByteArray lines;
        // Builds CRLF lines until they pass three times the limit; each line carries the running
        // length, so no two lines are alike.
        while (lines.size() < 3 * limit)
            lines += "a line of text as a text file has them, " + QByteArray::number(lines.size()) + "\r\n";
        QTest::newRow("exactly the limit") << QByteArray(limit, 'x');
        QTest::newRow("one byte over") << QByteArray(limit + 1, 'x');
        QTest::newRow("3 MiB of lines") << lines;
        QTest::newRow("8 MiB, one word") << QByteArray(8 * limit, 'x');
        // "word " repeated past the limit and then cut to exactly the limit, so no note is
        // expected.
        QTest::newRow("1 MiB, one line of words")
            << QByteArray("word ").repeated(limit / 5 + 1).left(limit);
    }

    // The window must stay responsive: at most the limit is read, and shown promptly.
    void largeFileIsCutOffWithANote()
    {
        QFETCH(QByteArray, bytes);
        const qint64 limit = HelpWindow::kMaxShownBytes;
        writeFile(path("rules.txt"), bytes);
        // The expected start: the first limit bytes read as Latin-1, with CRLF and then each lone
        // CR turned into LF.
        const QString head = QString::fromLatin1(bytes.left(limit)).replace("\r\n", "\n").replace('\r', '\n');
        runOpen([&](HelpWindow& w) {
            QElapsedTimer clock;
            clock.start();
            click(w.btn_help(kRules));
            w.txt_help->repaint();
            // A loose guard against a freeze, not a speed target.
            QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
            const QString text = shown(w);
            QVERIFY(text.startsWith(head));
            const QString rest = text.mid(head.size());
            // Only a file over the limit gets the note; one of exactly the limit gets none.
            if (bytes.size() > limit) {
                QVERIFY2(rest.contains("rules.txt") && rest.contains("not shown"), qPrintable(rest));
                QCOMPARE(rest.count('\n'), qsizetype(2));  // set off by a blank line, one line long
            } else {
                QCOMPARE(rest, QString());
            }
        });
    }

    // Whatever a file holds, only so much of it is laid out: a megabyte of line feeds
    // took seconds, and so did the first megabyte of a sparse file of two gigabytes.
    void anyFileIsLaidOutInBoundedSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("sparseSize");
        QTest::newRow("1 MiB of line feeds") << QByteArray(1024 * 1024, '\n') << qint64{0};
        QTest::newRow("1 MiB of CRs") << QByteArray(1024 * 1024, '\r') << qint64{0};
        QTest::newRow("1 MiB of CRLFs") << QByteArray("\r\n").repeated(512 * 1024) << qint64{0};
        QTest::newRow("short lines") << QByteArray("ab\n").repeated(300000) << qint64{0};
        QTest::newRow("2 GiB sparse file") << QByteArray() << qint64{2} * 1024 * 1024 * 1024;
    }

    void anyFileIsLaidOutInBoundedSize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, sparseSize);
        writeFile(path("rules.txt"), bytes);
        if (sparseSize > 0)
            QVERIFY(QFile(path("rules.txt")).resize(sparseSize));
        runOpen([&](HelpWindow& w) {
            click(w.btn_help(kRules));
            const QString text = shown(w);
            // The two extra blocks allow for the blank line and the note after the cut.
            QVERIFY2(w.txt_help->document()->blockCount() <= HelpWindow::kMaxShownLines + 2,
                     qPrintable(QString::number(w.txt_help->document()->blockCount())));
            // Up to 100 characters of slack for the note.
            QVERIFY2(text.size() <= HelpWindow::kMaxShownBytes + 100, qPrintable(QString::number(text.size())));
            QVERIFY2(text.endsWith(QStringLiteral("the rest of it is not shown.]")), qPrintable(text.right(100)));
            QVERIFY(text.contains(QStringLiteral("rules.txt is longer than")));
        });
    }

    // Leaving a view that shows one huge word must not lay that word out again with
    // word wrapping (a minute of CPU for a megabyte).
    void switchingAwayFromAHugeWordStaysPrompt_data()
    {
        QTest::addColumn<QString>("hugeFile");
        QTest::newRow("about view first") << "dravik.txt";
        QTest::newRow("rules view first") << "rules.txt";
    }

    void switchingAwayFromAHugeWordStaysPrompt()
    {
        QFETCH(QString, hugeFile);
        // One word with no spaces, exactly the limit long, so it is shown whole and word wrapping
        // has no place to break it.
        writeFile(path(hugeFile), QByteArray(HelpWindow::kMaxShownBytes, 'w'));
        runOpen([&](HelpWindow& w) {
            QElapsedTimer clock;
            clock.start();
            for (int round = 0; round < 2; ++round) {
                click(w.btn_help(kRules));
                w.txt_help->repaint();
                click(w.btn_help(kAbout));
                w.txt_help->repaint();
            }
            // A loose guard against a freeze, not a speed target.
            QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
            // The last click was About, so the box starts with 'w' only when the about file is the
            // huge one.
            QCOMPARE(shown(w).startsWith(QLatin1Char('w')), hugeFile == QLatin1String("dravik.txt"));
        });
    }

    void textIsShownAsStoredPlainText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("lines");
        // Markup is shown as it stands, never rendered as rich text.
        QTest::newRow("markup") << QByteArray("<b>x</b> &amp; <a href=\"y\">z</a>")
                                << QStringLiteral("<b>x</b> &amp; <a href=\"y\">z</a>") << 1;
        QTest::newRow("CRLF and LF") << QByteArray("a\r\nb\nc") << QStringLiteral("a\nb\nc") << 3;
        // Valid UTF-8 reads as UTF-8; other bytes read one by one, as in the Windows-1252 and
        // invalid rows.
        QTest::newRow("Latin-1") << QByteArray("caf\xe9 \xfc") << QStringLiteral(u"café ü") << 1;
        QTest::newRow("Windows-1252 quotes")
            << QByteArray("\x93hi\x94 \x80") << QStringLiteral(u"\u201Chi\u201D \u20AC") << 1;
        QTest::newRow("NUL and control bytes")
            << QByteArray("a\0b\tc\x01", 6) << QStringLiteral(u"a\0b\tc\x01") << 1;
        QTest::newRow("invalid as UTF-8") << QByteArray("\xc3(\xff") << QStringLiteral(u"Ã(ÿ") << 1;
        QTest::newRow("UTF-8") << QByteArray("Stra\xc3\x9f" "e \xe2\x80\x9eja\xe2\x80\x9c")
                               << QStringLiteral(u"Straße „ja“") << 1;
    }

    void textIsShownAsStoredPlainText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QFETCH(int, lines);
        writeFile(path("dravik.txt"), bytes);
        runOpen([&](HelpWindow& w) {
            QCOMPARE(shown(w), expected);
            // The block count shows that CRLF makes one line break, not two.
            QCOMPARE(w.txt_help->document()->blockCount(), lines);
        });
    }

    void typingChangesNothing_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("letters") << QKeySequence(Qt::Key_Q);
        QTest::newRow("Backspace") << QKeySequence(Qt::Key_Backspace);
        QTest::newRow("Delete") << QKeySequence(Qt::Key_Delete);
        QTest::newRow("cut") << QKeySequence(QKeySequence::Cut);
        QTest::newRow("paste") << QKeySequence(QKeySequence::Paste);
        QTest::newRow("undo") << QKeySequence(QKeySequence::Undo);
    }

    void typingChangesNothing()
    {
        QFETCH(QKeySequence, keys);
        runOpen([&](HelpWindow& w) {
            QVERIFY(QTest::qWaitForWindowActive(&w));
            const QString before = shown(w);
            // The clipboard holds text, so a working paste would have something to insert.
            QApplication::clipboard()->setText(QStringLiteral("pasted"));
            w.txt_help->setFocus();
            // Each key is tried once with no selection and once with all text selected, so Delete
            // and Cut have something to remove.
            for (int select : {0, 1}) {
                if (select)
                    w.txt_help->selectAll();
                QTest::keySequence(w.txt_help, keys);
                QTest::keyClicks(w.txt_help, QStringLiteral("typed"));
                QCOMPARE(shown(w), before);
            }
            QVERIFY(w.isVisible());
        });
    }

    void addressOpensTheMakersPage_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("mouse click") << false;
        QTest::newRow("Space with the focus on it") << true;
    }

    void addressOpensTheMakersPage()
    {
        QFETCH(bool, byKey);
        QStringList opened;
        // Records each URL and reports success, so nothing outside the test is opened.
        platform::installUrlOpener([&](const QString& url) {
            opened << url;
            return true;
        });
        runOpen([&](HelpWindow& w) {
            QCOMPARE(w.lbl_url->text(), QStringLiteral("www.dravik.example"));
            // The whole address fits inside the label without clipping.
            QVERIFY(w.lbl_url->fontMetrics().horizontalAdvance(w.lbl_url->text())
                    <= w.lbl_url->contentsRect().width());
            if (byKey) {
                QVERIFY(QTest::qWaitForWindowActive(&w));
                w.lbl_url->setFocus();
                QTest::keyClick(w.lbl_url, Qt::Key_Space);
            } else {
                click(w.lbl_url);
            }
            QVERIFY(w.isVisible());
            QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(&w));
        });
        QCOMPARE(opened, QStringList{QStringLiteral("http://www.dravik.example/")});
    }

    void addressThatCannotBeOpenedSaysSoAndWindowStays()
    {
        int calls = 0;
        // The opener reports failure, so the window has to show its message box.
        platform::installUrlOpener([&](const QString&) {
            ++calls;
            return false;
        });
        runOpen([&](HelpWindow& w) {
            QString text;
            QString title;
            bool hadIcon = true;
            qsizetype buttons = 0;
            // Queued before the click, since the message box runs its own modal loop inside it.
            // hadIcon starts true, so a box that never appears fails the check on its icon.
            QTimer::singleShot(0, &w, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                text = box->text();
                title = box->windowTitle();
                hadIcon = box->icon() != QMessageBox::NoIcon;
                buttons = box->buttons().size();
                box->button(QMessageBox::Ok)->click();
            });
            click(w.lbl_url);
            QCOMPARE(text, QStringLiteral("oops, unable to link you there"));
            QCOMPARE(title, QString::fromLatin1(kTitleLine));
            QVERIFY(!hadIcon);
            QCOMPARE(buttons, qsizetype(1));
            QVERIFY(w.isVisible());
            QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(&w));
        });
        // A failed open is not retried: one click, one call.
        QCOMPARE(calls, 1);
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
