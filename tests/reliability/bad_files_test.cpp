// Every file beside the program damaged in every way a disk or a hand can: the game
// still opens each window, turns every page, plays, answers, shows its help, and never
// hangs or crashes. What each case does is written in the table.
#include "app/board_window.h"
#include "app/click_picture.h"
#include "app/forms.h"
#include "app/help_window.h"
#include "app/platform/wait_clock.h"
#include "app/program_values.h"
#include "app/result_dialog.h"
#include "program/puzzle_list.h"
#include "tests/support/game_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each value names one way spoil() damages a file, and damagedFile_data() pairs every value with
// every target.
enum class Damage { Missing, Empty, Truncated, Garbage, OtherType, VeryLarge, HugeDimensions, Folder, Fifo,
                    SymlinkLoop, Unreadable };

// Lists every page picture of every puzzle, from 1.gif up to that puzzle's lastPage. A puzzle
// whose lastPage is 3 gives n/1.gif, n/2.gif and n/3.gif.
QStringList allPictures()
{
    QStringList files;
    for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n)
        for (int p = 1; p <= puzzle_table::puzzle(n).frame->lastPage; ++p)
            files << QStringLiteral("%1/%2.gif").arg(n).arg(p);
    // Also adds the eleven pictures 0.gif to 10.gif in the X folder of puzzle 3.
    for (int k = 0; k <= 10; ++k)
        files << QStringLiteral("3/X/%1.gif").arg(k);
    return files;
}

// A xorshift generator with a fixed start value, so every run writes the same bytes and a failing
// row fails the same way again.
QByteArray garbage(int size)
{
    QByteArray bytes(size, '\0');
    quint32 x = 2463534242u;
    for (char& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Each byte keeps only the low 8 bits of the state after its three shifts.
        b = static_cast<char>(x);
    }
    return bytes;
}

// A header that declares an enormous content in a few bytes.
QByteArray hugeDeclaration(const QString& file)
{
    // The match is case-sensitive, so only the two sound files get a RIFF header. Every other
    // file, the .ico included, gets a GIF header.
    if (file.endsWith(QLatin1String(".WAV"))) {
        QByteArray wav("RIFF\xff\xff\xff\x7f" "WAVEfmt ", 16);
        wav += QByteArray::fromHex("10000000010002004" "4ac000010b10200040010006461746" "1ffffff7f");
        // Only 64 zero bytes follow the header, far fewer than it declares.
        return wav + QByteArray(64, '\0');
    }
    return QByteArray("GIF89a") + QByteArray::fromHex("ffffffff000000") + QByteArray(64, '\0');
}

} // namespace

// Needed so that QTest::addColumn<Damage> and QFETCH can carry the enum through the data table.
Q_DECLARE_METATYPE(Damage)

class BadFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::ProgramFolderCopy> m_folder;
    // Cleared at the start of each row and filled by the answering timer in damagedFile().
    QStringList m_messages;  // texts of the message boxes that came up

    // Reads the original before damaging, because Truncated and VeryLarge rebuild the file from
    // it. A failed QVERIFY or QCOMPARE in here returns only from spoil(), so the caller checks
    // currentTestFailed().
    void spoil(const QString& file, Damage kind)
    {
        const QString path = m_folder->path(file);
        const QByteArray original = m_folder->read(file);
        const QByteArray native = QFile::encodeName(path);
        switch (kind) {
        case Damage::Missing: m_folder->remove(file); break;
        case Damage::Empty: m_folder->write(file, {}); break;
        // Keeps the first half, rounding down: 1001 bytes become 500.
        case Damage::Truncated: m_folder->write(file, original.left(original.size() / 2)); break;
        case Damage::Garbage: m_folder->write(file, garbage(4096)); break;
        // Pictures and the icon get a sound file, and sounds and texts get a picture, so each file
        // holds well-formed content of the wrong kind.
        case Damage::OtherType:
            m_folder->write(file, file.endsWith(QLatin1String(".gif")) || file.endsWith(QLatin1String(".ico"))
                                      ? m_folder->read(QStringLiteral("SOUND/CLICK.WAV"))
                                      : m_folder->read(QStringLiteral("1/1.gif")));
            break;
        // The original content stays at the start, so its header still reads, followed by zeros up
        // to 64 MiB.
        case Damage::VeryLarge: {
            m_folder->write(file, original);
            QFile big(path);
            QVERIFY(big.resize(64ll * 1024 * 1024));  // sparse: quick to make
            break;
        }
        case Damage::HugeDimensions: m_folder->write(file, hugeDeclaration(file)); break;
        case Damage::Folder:
            m_folder->remove(file);
            QVERIFY(QDir().mkpath(path));
            break;
        // Opening a FIFO for reading blocks until a writer appears, so any code that opens it
        // without care hangs here.
        case Damage::Fifo:
            m_folder->remove(file);
            QCOMPARE(::mkfifo(native.constData(), 0644), 0);
            break;
        // A link that points to itself makes every open fail with a loop error.
        case Damage::SymlinkLoop:
            m_folder->remove(file);
            QCOMPARE(::symlink(native.constData(), native.constData()), 0);
            break;
        // Mode 0 leaves the file present but unopenable for any user but root.
        case Damage::Unreadable: QCOMPARE(::chmod(native.constData(), 0), 0); break;
        }
    }

    // Plays a little in every window: all pages, a few board clicks, the help window,
    // and in Raceway an answer sent.
    void playEverything()
    {
        for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n) {
            Forms::switchTo(n);
            BoardWindow* w = Forms::current();
            QVERIFY(w);
            QCOMPARE(w->frame().puzzleNumber, n);
            // The check after this loop expects page 1 again, so lastPage clicks must carry the
            // window once round all its pages. With lastPage 4 that is 1, 2, 3, 4, 1.
            for (int p = 0; p < w->frame().lastPage; ++p)
                QTest::mouseClick(w->img_arrowright, Qt::LeftButton, {}, w->img_arrowright->rect().center());
            QCOMPARE(CurrentPage, 1);
            // At most the first six pictures are clicked, with the arrows skipped so the page
            // stays put during these board clicks.
            const auto cells = w->face()->findChildren<ClickPicture*>();
            for (int i = 0; i < std::min<qsizetype>(6, cells.size()); ++i)
                if (cells[i] != w->img_arrowright && cells[i] != w->img_arrowleft)
                    QTest::mouseClick(cells[i], Qt::LeftButton, {}, cells[i]->rect().center());
            QCOMPARE(w->boardMismatch(), QString());
            // Only puzzle 1 sends an answer: lastPage − 1 clicks from page 1 reach the last page,
            // where the answer box must be showing.
            if (n == 1) {
                for (int p = 1; p < w->frame().lastPage; ++p)
                    QTest::mouseClick(w->img_arrowright, Qt::LeftButton, {}, w->img_arrowright->rect().center());
                auto* box = w->face()->findChild<QLineEdit*>();
                QVERIFY(box && box->isVisible());
                QTest::keyClicks(box, QStringLiteral("13"));
                w->face()->findChild<QPushButton*>()->click();  // the result dialog comes and goes
                testing::settle();
            }
            // Opens the modal help window, which the answering timer works through and closes.
            w->mnu_about->trigger();  // the help window, both views, then OK
        }
    }

private slots:
    // Installs the fake wait clock once, for every row; ownership moves to the platform.
    void initTestCase()
    {
        registerPuzzleWindows();
        auto clock = std::make_unique<platform::FakeWaitClock>();
        platform::installWaitClock(std::move(clock));
    }

    // Runs after each row: the windows are unloaded and the watchers cancelled before the folder
    // copy is released.
    void cleanup()
    {
        testing::unloadAll();
        testing::cancelModalWatchers();
        m_folder.reset();
    }

    // Builds 6 targets × 11 damages, less Huge Dimensions for the texts and data.ini, which
    // declare no size: 64 rows, named like "click truncated".
    void damagedFile_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<Damage>("damage");
        const struct {
            const char* name;
            QStringList files;
        } targets[] = {
            {"pictures", allPictures()},
            {"icon", {QStringLiteral("SOUND/puzmisc.ico")}},
            {"click", {QStringLiteral("SOUND/CLICK.WAV")}},
            {"applause", {QStringLiteral("SOUND/APPLAUS.WAV")}},
            {"texts", {QStringLiteral("rules.txt"), QStringLiteral("dravik.txt")}},
            {"data.ini", {QStringLiteral("data.ini")}},
        };
        const struct {
            const char* name;
            Damage damage;
        } damages[] = {
            {"missing", Damage::Missing},     {"empty", Damage::Empty},
            {"truncated", Damage::Truncated}, {"garbage", Damage::Garbage},
            {"other type", Damage::OtherType}, {"very large", Damage::VeryLarge},
            {"huge dimensions", Damage::HugeDimensions}, {"folder", Damage::Folder},
            {"FIFO", Damage::Fifo},           {"symlink loop", Damage::SymlinkLoop},
            {"unreadable", Damage::Unreadable},
        };
        for (const auto& t : targets)
            for (const auto& d : damages) {
                const bool declaresSize = QString::fromLatin1(t.name) == QLatin1String("pictures")
                    || QString::fromLatin1(t.name) == QLatin1String("icon")
                    || QString::fromLatin1(t.name) == QLatin1String("click")
                    || QString::fromLatin1(t.name) == QLatin1String("applause");
                if (d.damage == Damage::HugeDimensions && !declaresSize)
                    continue;
                QTest::addRow("%s %s", t.name, d.name) << t.files << d.damage;
            }
    }

    void damagedFile()
    {
        QFETCH(QStringList, files);
        QFETCH(Damage, damage);
        // Root can open a mode-0 file, so the damage would not take effect.
        if (damage == Damage::Unreadable && ::geteuid() == 0)
            QSKIP("root reads every file");
        // A fresh copy each row, so one row's damage never reaches the next.
        m_folder = std::make_unique<testing::ProgramFolderCopy>();
        for (const QString& file : files)
            spoil(file, damage);
        if (QTest::currentTestFailed())
            return;

        // Every modal window that comes up is answered: the result dialog with OK, the
        // help window through both views, a message box (recorded) with OK.
        m_messages.clear();
        // A 1 ms timer keeps firing inside each modal window's own event loop, so every dialog
        // gets answered and playEverything() can return.
        QTimer answer;
        answer.setInterval(1);
        connect(&answer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* result = qobject_cast<ResultDialog*>(modal)) {
                result->btn_OK->click();
            } else if (auto* help = qobject_cast<HelpWindow*>(modal)) {
                help->btn_help(0)->click();
                help->btn_help(5)->click();
                help->btn_help(4)->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // The text is saved before the box is accepted, so the row can check afterwards
                // which messages came up.
                m_messages << box->text();
                box->accept();
            }
        });
        answer.start();
        playEverything();
        answer.stop();

        // The one message the game gives about its files: data.ini missing.
        const bool dataMissing = files == QStringList{QStringLiteral("data.ini")} && damage == Damage::Missing;
        if (dataMissing)
            QVERIFY(m_messages.contains(QStringLiteral("data file missing")));
        else
            QCOMPARE(m_messages, QStringList());
    }

    void readOnlyProgramFolder()
    {
        m_folder = std::make_unique<testing::ProgramFolderCopy>();
        // Mode 0555 makes the folder unwritable, so play must get by without creating or changing
        // files there. Mode 0755 is set back at the end so the copy can be removed.
        QCOMPARE(::chmod(QFile::encodeName(m_folder->path()).constData(), 0555), 0);
        QTimer answer;
        answer.setInterval(1);
        // Message boxes are plain dialogs here and are accepted without being recorded.
        connect(&answer, &QTimer::timeout, this, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* result = qobject_cast<ResultDialog*>(modal))
                result->btn_OK->click();
            else if (auto* help = qobject_cast<HelpWindow*>(modal))
                help->btn_help(4)->click();
            else if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->accept();
        });
        answer.start();
        playEverything();
        answer.stop();
        ::chmod(QFile::encodeName(m_folder->path()).constData(), 0755);
    }
};

// Creates the QApplication and runs the private slots in order, each damagedFile row between its
// cleanup calls.
QTEST_MAIN(BadFilesTest)
#include "bad_files_test.moc"
