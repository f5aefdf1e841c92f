// The player's language: which one the desktop's settings choose, and a German game that
// reads its own files and falls back to the English ones it lacks.
#include "app/board_window.h"
#include "app/click_picture.h"
#include "app/frame_only_window.h"
#include "app/verdict.h"
#include "puzzles/puzzle_table.h"
#include "app/help_window.h"
#include "app/language.h"
#include "app/language_art.h"
#include "app/frame_layout.h"
#include "assets/dravik_art.h"
#include "puzzles/bishops/bishops_layout.h"
#include "puzzles/counters/counters_layout.h"
#include "app/program_folder.h"
#include "tests/support/game_fixture.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QFileInfo>
#include <QLineEdit>
#include <QBuffer>
#include <QImageWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QtMath>

#include <optional>

namespace {

// A window whose verdicts the test hands in.
class VerdictWindow : public FrameOnlyWindow {
public:
    using FrameOnlyWindow::FrameOnlyWindow;
    using BoardWindow::showResult;
};

using Places = QList<QRect>;

// Where `german` differs from `english`, both prepared for `ratio`: the first differing
// pixel outside `places` (logical pixels), if any, and which of `places` hold one.
struct Differences {
    // Stays empty when every differing pixel lies in some place; otherwise holds the first such
    // pixel met in the scan, row by row from the top, left to right, in logical pixels.
    std::optional<QPoint> outside;
    // One flag per entry of places, in the same order; a flag turns true once any differing pixel
    // falls inside that rectangle.
    QList<bool> changed;
};

// Walks every device pixel of english and reads german at the same coordinates, so both must be
// the same size; the callers compare sizes first. For example, at ratio 2 device pixel (35, 113)
// maps to logical (17, 56), the top-left corner of the number place.
Differences differences(const QImage& english, const QImage& german, qreal ratio, const Places& places)
{
    // Converting both to RGB32 makes pixel() compare one encoding, whatever format each image was
    // loaded in.
    const QImage a = english.convertToFormat(QImage::Format_RGB32);
    const QImage b = german.convertToFormat(QImage::Format_RGB32);
    // outside starts empty and changed starts all false, one entry per place.
    Differences found{{}, QList<bool>(places.size(), false)};
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            // Flooring divides device pixels back to logical ones: at ratio 2 both x = 34 and x =
            // 35 map to 17.
            const QPoint logical(qFloor(x / ratio), qFloor(y / ratio));
            bool inside = false;
            // Overlapping places are each marked; the loop does not stop at the first place that
            // contains the pixel.
            for (qsizetype i = 0; i < places.size(); ++i)
                if (places[i].contains(logical))
                    inside = found.changed[i] = true;
            // Only the first outside pixel is kept, so a failure reports one location however many
            // pixels changed.
            if (!inside && !found.outside)
                found.outside = logical;
        }
    return found;
}

// Separators are dropped, so the lists compared below hold only entry texts, with their &
// mnemonics and any tab-separated shortcut hint as the menu gives them.
QStringList menuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// Encodes an image to PNG bytes in memory so a test row can carry a patch file's contents; the
// write's result is not checked.
QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::ProgramFolderCopy> m_folder;
    // QPointer turns null once the window object is destroyed, so a pointer left from an earlier
    // test cannot dangle.
    QPointer<BoardWindow> m_window;

private slots:
    void initTestCase()
    {
        // Made once for the whole run; every later test writes and removes files through this
        // copy.
        m_folder = std::make_unique<testing::ProgramFolderCopy>();
        testing::recordSound();
        testing::registerFrameOnlyWindows();
    }

    void cleanup()
    {
        // Runs after every test, so each one begins with no modal watcher pending and no window
        // loaded.
        testing::cancelModalWatchers();
        testing::unloadAll();
    }

    void desktopSettingsAreReadInOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("wanted");
        // With no variable set the list is empty, and chooseLanguage then falls to English.
        QTest::newRow("nothing set") << "" << "" << "" << "" << QStringList{};
        QTest::newRow("LANG alone") << "" << "" << "" << "de_DE.UTF-8" << QStringList{"de_DE", "de"};
        QTest::newRow("LC_MESSAGES over LANG") << "" << "" << "fr_FR.UTF-8" << "de_DE.UTF-8" << QStringList{"fr_FR", "fr"};
        QTest::newRow("LC_ALL over both") << "" << "es_ES.UTF-8" << "fr_FR.UTF-8" << "de_DE.UTF-8" << QStringList{"es_ES", "es"};
        // LANGUAGE is a colon list read first; each entry such as de_AT yields itself and then its
        // bare language de, after which LANG adds en_GB and en.
        QTest::newRow("LANGUAGE first, then the locale")
            << "de_AT:fr" << "" << "" << "en_GB.UTF-8" << QStringList{"de_AT", "de", "fr", "en_GB", "en"};
        // The codeset after the dot and the modifier after @ are both dropped, leaving territory
        // and language.
        QTest::newRow("modifier and codeset dropped") << "" << "" << "" << "de_DE.ISO-8859-15@euro" << QStringList{"de_DE", "de"};
        // A C locale in LC_ALL empties the list even though LANGUAGE names German.
        QTest::newRow("C locale: LANGUAGE ignored") << "de" << "C.UTF-8" << "" << "de_DE.UTF-8" << QStringList{};
        QTest::newRow("POSIX names no language") << "" << "" << "" << "POSIX" << QStringList{};
        // Empty entries are skipped; de comes first from LANGUAGE, then LANG adds de_CH, and de is
        // not listed twice.
        QTest::newRow("empty LANGUAGE entries skipped") << ":de::" << "" << "" << "de_CH.UTF-8" << QStringList{"de", "de_CH"};
    }
    void desktopSettingsAreReadInOrder()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QStringList, wanted);
        // Each name is looked up in env instead of the process environment; an empty value counts
        // as unset, as the first row shows.
        const QMap<QByteArray, QString> env{{"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
        QCOMPARE(wantedLanguages([&](const char* name) { return env.value(name).toLocal8Bit(); }), wanted);
    }

    void firstAvailableLanguageWins_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("none wanted") << QStringList{} << "en";
        QTest::newRow("German") << QStringList{"de_DE", "de"} << "de";
        // nl is passed over because the predicate below reports only de as translated.
        QTest::newRow("untranslated, then German") << QStringList{"nl", "de"} << "de";
        // English wins here although the predicate rejects it, so en counts as available without
        // any translation.
        QTest::newRow("English before German") << QStringList{"en_GB", "en", "de"} << "en";
        QTest::newRow("nothing translated") << QStringList{"nl_NL", "nl"} << "en";
    }
    void firstAvailableLanguageWins()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        // Only de passes the predicate; when nothing wanted passes, the result is en.
        QCOMPARE(chooseLanguage(wanted, [](const QString& l) { return l == QLatin1String("de"); }), chosen);
    }

    // From here on the game speaks German.
    void germanIsInstalledFromTheProgramFolder()
    {
        QCOMPARE(languageFolder(), QString());
        // LC_ALL and LC_MESSAGES are cleared because either would outrank LANG, as the rows above
        // show; LANGUAGE=de then leads the list.
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANGUAGE", "de");
        qputenv("LANG", "de_DE.UTF-8");
        // installLanguage returns the chosen code, and languageFolder reports the same code
        // afterwards.
        QCOMPARE(installLanguage(*QCoreApplication::instance()), QStringLiteral("de"));
        QCOMPARE(languageFolder(), QStringLiteral("de"));
    }

    // Every picture that carries words shows the German ones at both sizes, in their
    // places, and nothing else of it changes.
    void windowPicturesShowTheGermanWords_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<Places>("places");
        // Places are logical pixels; the difficulty place is measured back from the right edge of
        // the face.
        const QRect number(17, 56, 251, 24);
        const QRect difficulty(frame::kFace.width - 300, 440, 210, 30);
        for (int n = 1; n <= puzzle_table::kPuzzleCount; ++n) {
            Places places{number, difficulty};
            // Only the puzzle in the bishops folder gets a third place, 68 by 28, centred over its
            // move-count box and starting 34 above its top: left = box left + half its width - 34.
            if (QLatin1String(puzzle_table::puzzle(n).folder) == QLatin1String("bishops")) // the bishops' plate over the move count
                places << QRect(bishops::kMoveCount.left + bishops::kMoveCount.width / 2 - 34, bishops::kMoveCount.top - 34, 68, 28);
            QTest::newRow(qPrintable(QStringLiteral("background_%1").arg(n))) << QStringLiteral("background_%1").arg(n) << places;
        }
        QTest::newRow("splash") << QStringLiteral("splash")
                                << Places{QRect(0, 118, frame::kSplash.width, 22), QRect(0, 172, frame::kSplash.width, 20)};
        for (const char* heading : {"welldone", "notbad"})
            QTest::newRow(heading) << QString::fromLatin1(heading) << Places{QRect(0, 20, frame::kResultDialog.width, 60)};
        QTest::newRow("moves") << QStringLiteral("moves")
                               << Places{QRect(0, 0, counters::kMovesCaption.width, counters::kMovesCaption.height)};
    }
    void windowPicturesShowTheGermanWords()
    {
        QFETCH(QString, picture);
        QFETCH(Places, places);
        // The places are logical, so at each ratio they must still cover every changed device
        // pixel once divided back.
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage english = dravik::art::image(picture, ratio);
            const QImage german = languageImage(picture, ratio, languageFolder());
            QCOMPARE(german.size(), english.size());
            // The German image must carry the requested ratio, or it would draw at the wrong size
            // even with matching pixels.
            QCOMPARE(german.devicePixelRatio(), ratio);
            const Differences found = differences(english, german, ratio, places);
            QVERIFY2(!found.outside, qPrintable(QStringLiteral("at ratio %1 a pixel at %2,%3 changed").arg(ratio).arg(found.outside->x()).arg(found.outside->y())));
            // Every place must hold at least one changed pixel; a place left untouched by the
            // German picture fails here.
            QCOMPARE(found.changed, QList<bool>(places.size(), true));
        }
    }

    // A language without its words, or with patches that are damaged or misplaced, shows
    // the English picture; a patch without its sharp copy is enlarged on a dense screen.
    void windowPicturesFallBackToEnglish_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("changed"); // device pixels; empty: the English picture
        QImage red(20, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        QTest::newRow("no words") << QString() << QByteArray() << 1.0 << QRect();
        // A patch placed at 500,200 does not fit on the splash, so the whole patch is ignored.
        QTest::newRow("outside the picture") << QStringLiteral("splash+500+200.png") << png(red) << 1.0 << QRect();
        QTest::newRow("not a picture") << QStringLiteral("splash+10+10.png") << QByteArray("not a picture") << 1.0 << QRect();
        // The name must give both x and y after the picture's name; with only one the patch is
        // ignored.
        QTest::newRow("no place in its name") << QStringLiteral("splash+10.png") << png(red) << 1.0 << QRect();
        // splash+10+30 puts the 20 by 10 red patch with its top-left at (10, 30), so x 10 to 29
        // and y 30 to 39 turn red.
        QTest::newRow("in place") << QStringLiteral("splash+10+30.png") << png(red) << 1.0 << QRect(10, 30, 20, 10);
        // At ratio 2 with no sharp copy the patch is enlarged twofold: it starts at (20, 60) and
        // covers 40 by 20 device pixels.
        QTest::newRow("sharp copy missing") << QStringLiteral("splash+10+30.png") << png(red) << 2.0 << QRect(20, 60, 40, 20);
    }
    void windowPicturesFallBackToEnglish()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(qreal, ratio);
        QFETCH(QRect, changed);
        // xx is a language folder used only by this test; its art subfolder holds the patch.
        const QString relative = QStringLiteral("xx/art/") + file;
        if (!file.isEmpty())
            m_folder->write(relative, bytes);
        const QImage english = dravik::art::image(u"splash", ratio).convertToFormat(QImage::Format_RGB32);
        const QImage shown = languageImage(u"splash", ratio, QStringLiteral("xx")).convertToFormat(QImage::Format_RGB32);
        // Both images are loaded before the removal, which leaves the folder empty of patches for
        // the next row.
        if (!file.isEmpty())
            m_folder->remove(relative);
        QCOMPARE(shown.size(), english.size());
        QImage expected = english;
        // QRect's right() and bottom() are inclusive, so these loops paint exactly width by height
        // pixels; a default QRect has right and bottom at -1 and paints none.
        for (int y = changed.top(); y <= changed.bottom(); ++y)
            for (int x = changed.left(); x <= changed.right(); ++x)
                expected.setPixel(x, y, qRgb(255, 0, 0));
        // The whole picture must match, so a patch drawn anywhere else would fail as well.
        QVERIFY(shown == expected);
    }

    void germanWindowShowsItsGermanBackground()
    {
        m_window = testing::switchToShown(5);
        QVERIFY(m_window);
        // The same number place as in the picture tests.
        const QRect words(17, 56, 251, 24);
        const QImage face = m_window->face()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Loaded at the grabbed image's own ratio, so the copied rectangles line up on a dense
        // screen too.
        const QImage german = languageImage(u"background_5", face.devicePixelRatio(), languageFolder()).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(face.copy(words), german.copy(words));
        // The band must also differ from the English one, so an untranslated background cannot
        // pass the comparison above.
        QVERIFY(face.copy(words) != dravik::art::image(u"background_5", face.devicePixelRatio()).convertToFormat(QImage::Format_RGB32).copy(words));
    }

    void germanWindowHasGermanMenus()
    {
        m_window = testing::switchToShown(2);
        QVERIFY(m_window);
        QCOMPARE(m_window->mnu_file->title(), QStringLiteral("&Datei"));
        // Only four puzzle names appear between New Game and Exit while the open window is puzzle
        // 2.
        QCOMPARE(menuTexts(m_window->mnu_file), (QStringList{"&Neues Spiel", "&Raceway", "&Zizev Azevaz", "&Dediv Ozorav", "&Vuduzu'd Evozad", "&Beenden"}));
        QCOMPARE(m_window->mnu_help->title(), QStringLiteral("&Hilfe"));
        QCOMPARE(m_window->mnu_about->text(), QStringLiteral("&Über"));
        // The instructions picture's accessible name carries the page number and page count,
        // translated too.
        QCOMPARE(m_window->img_instruct->accessibleName(), QStringLiteral("Anleitung, Seite 1 von 5"));
    }

    void pagesComeFromTheLanguageFolderThenEnglish()
    {
        m_window = testing::switchToShown(1);
        QVERIFY(m_window);
        // On failure the whole description is printed.
        QVERIFY2(m_window->img_instruct->accessibleDescription().startsWith(QStringLiteral("Renntag\n")),
                 qPrintable(m_window->img_instruct->accessibleDescription()));
        // A page the language lacks is the English one, never an empty panel.
        m_folder->remove(QStringLiteral("de/1/2.gif"));
        m_folder->remove(QStringLiteral("de/1/2@2x.gif"));
        // The right arrow's handler, called directly, turns to page 2, which now comes from the
        // English folder.
        m_window->img_arrowright_DragDrop();
        QVERIFY2(m_window->img_instruct->accessibleDescription().startsWith(QStringLiteral("Pit Stops\n")),
                 qPrintable(m_window->img_instruct->accessibleDescription()));
        m_window->img_arrowright_DragDrop();
        // Page 3 is still German: the fallback is decided page by page.
        QVERIFY(m_window->img_instruct->accessibleDescription().startsWith(QStringLiteral("Nach dem Rennen\n")));
    }

    // The rules' verdicts are English; the window says them in German, a number kept.
    void verdictsAreTranslatedAtTheWindow_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("shown");
        // The English text is taken from movesVerdict itself, so the row follows that function's
        // wording.
        QTest::newRow("fewest moves") << QString::fromStdString(dravik::movesVerdict(28, 28).message)
                                      << QStringLiteral("Sie haben das Rätsel mit den wenigsten möglichen Zügen gelöst!");
        QTest::newRow("a number in it") << QStringLiteral("...but you required 12 attempts to solve the puzzle.")
                                        << QStringLiteral("... aber Sie haben 12 Versuche gebraucht, um das Rätsel zu lösen.");
        // A message with no German entry is shown as it is, number included.
        QTest::newRow("untranslated, with a number") << QStringLiteral("Solved in 7 tries.") << QStringLiteral("Solved in 7 tries.");
    }
    void verdictsAreTranslatedAtTheWindow()
    {
        QFETCH(QString, english);
        QFETCH(QString, shown);
        // This window is built outside switchToShown, so the test loads, shows and later unloads
        // it itself.
        auto* window = new VerdictWindow(*puzzle_table::puzzle(1).frame);
        window->Form_Load();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        testing::ResultSeen seen;
        QTimer* closer = testing::closeResultWhenShown(seen);
        window->showResult(dravik::Verdict{false, english.toStdString()});
        testing::settle();
        // Deleted after settle, so the closer cannot act on a later dialog.
        delete closer;
        QVERIFY(seen.shown);
        QCOMPARE(seen.message, shown);
        window->unload();
    }

    // Qt's own menus on a right click: the answer box's and the help text's.
    void editMenusAreGerman()
    {
        QLineEdit answer(QStringLiteral("13"));
        answer.selectAll();
        // The line edit's standard menu comes from Qt itself, so these are Qt's German texts; the
        // unique_ptr deletes the menu.
        QCOMPARE(menuTexts(std::unique_ptr<QMenu>(answer.createStandardContextMenu()).get()), (QStringList{"&Rückgängig\tStrg+Z", "Wieder&herstellen\tStrg+Y", "&Ausschneiden\tStrg+X",
                                     "&Kopieren\tStrg+C", "Einf&ügen\tStrg+V", "Löschen", "Alles auswählen\tStrg+A"}));
        QPlainTextEdit help(QStringLiteral("Regeln"));
        help.setReadOnly(true);
        help.selectAll();
        // Read-only with text selected, the help text's menu holds only Copy and Select All.
        QCOMPARE(menuTexts(std::unique_ptr<QMenu>(help.createStandardContextMenu()).get()), (QStringList{"&Kopieren\tStrg+C", "Alles auswählen\tStrg+A"}));
    }

    void helpTextsComeFromTheLanguageFolderThenEnglish()
    {
        // While de/rules.txt exists, languagePath resolves to the German copy.
        QCOMPARE(languagePath(QStringLiteral("rules.txt")), m_folder->path(QStringLiteral("de/rules.txt")));
        {
            // Scoped so this help window is gone before the German file is removed.
            HelpWindow help(nullptr, HelpWindow::View::Rules);
            help.btn_help(0)->click(); // More Dravik Games: the rules text
            QVERIFY(help.txt_help->toPlainText().startsWith(QStringLiteral("MEHR DRAVIK-SPIELE")));
            QVERIFY(help.txt_help->toPlainText().contains(QStringLiteral("Bretträtseln")));
        }
        m_folder->remove(QStringLiteral("de/rules.txt"));
        // With the German file gone, the path falls back to the file at the top of the program
        // folder.
        QCOMPARE(languagePath(QStringLiteral("rules.txt")), m_folder->path(QStringLiteral("rules.txt")));
        HelpWindow help(nullptr, HelpWindow::View::Rules);
        help.btn_help(0)->click(); // More Dravik Games: the rules text
        QVERIFY(help.txt_help->toPlainText().startsWith(QStringLiteral("MORE DRAVIK GAMES")));
        // The English file stays where it is and is never replaced by a German one.
        QVERIFY(!QFileInfo::exists(m_folder->path(QStringLiteral("de/rules.txt"))));
    }
};

// QTEST_MAIN supplies main and the QApplication that the widgets in these tests need.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
