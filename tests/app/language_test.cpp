// The player's language: which one the desktop's settings choose, and a German game that
// reads its own files and falls back to the English ones it lacks.
#include "app/board_window.h"
#include "app/click_picture.h"
#include "app/frame_only_window.h"
#include "app/verdict.h"
#include "puzzles/puzzle_table.h"
#include "app/help_window.h"
#include "app/language.h"
#include "app/program_folder.h"
#include "tests/support/game_fixture.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// A window whose verdicts the test hands in.
class VerdictWindow : public FrameOnlyWindow {
public:
    using FrameOnlyWindow::FrameOnlyWindow;
    using BoardWindow::showResult;
};

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::ProgramFolderCopy> m_folder;
    QPointer<BoardWindow> m_window;

private slots:
    void initTestCase()
    {
        m_folder = std::make_unique<testing::ProgramFolderCopy>();
        testing::recordSound();
        testing::registerFrameOnlyWindows();
    }

    void cleanup()
    {
        testing::cancelModalWatchers();
        if (m_window)
            m_window->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void desktopSettingsAreReadInOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("wanted");
        QTest::newRow("nothing set") << "" << "" << "" << "" << QStringList{};
        QTest::newRow("LANG alone") << "" << "" << "" << "de_DE.UTF-8" << QStringList{"de_DE", "de"};
        QTest::newRow("LC_MESSAGES over LANG") << "" << "" << "fr_FR.UTF-8" << "de_DE.UTF-8" << QStringList{"fr_FR", "fr"};
        QTest::newRow("LC_ALL over both") << "" << "es_ES.UTF-8" << "fr_FR.UTF-8" << "de_DE.UTF-8" << QStringList{"es_ES", "es"};
        QTest::newRow("LANGUAGE first, then the locale")
            << "de_AT:fr" << "" << "" << "en_GB.UTF-8" << QStringList{"de_AT", "de", "fr", "en_GB", "en"};
        QTest::newRow("modifier and codeset dropped") << "" << "" << "" << "de_DE.ISO-8859-15@euro" << QStringList{"de_DE", "de"};
        QTest::newRow("C locale: LANGUAGE ignored") << "de" << "C.UTF-8" << "" << "de_DE.UTF-8" << QStringList{};
        QTest::newRow("POSIX names no language") << "" << "" << "" << "POSIX" << QStringList{};
        QTest::newRow("empty LANGUAGE entries skipped") << ":de::" << "" << "" << "de_CH.UTF-8" << QStringList{"de", "de_CH"};
    }
    void desktopSettingsAreReadInOrder()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QStringList, wanted);
        const QMap<QByteArray, QString> env{{"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
        QCOMPARE(wantedLanguages([&](const char* name) { return env.value(name).toLocal8Bit(); }), wanted);
    }

    void firstAvailableLanguageWins_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("none wanted") << QStringList{} << "en";
        QTest::newRow("German") << QStringList{"de_DE", "de"} << "de";
        QTest::newRow("untranslated, then German") << QStringList{"nl", "de"} << "de";
        QTest::newRow("English before German") << QStringList{"en_GB", "en", "de"} << "en";
        QTest::newRow("nothing translated") << QStringList{"nl_NL", "nl"} << "en";
    }
    void firstAvailableLanguageWins()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        QCOMPARE(chooseLanguage(wanted, [](const QString& l) { return l == QLatin1String("de"); }), chosen);
    }

    // From here on the game speaks German.
    void germanIsInstalledFromTheProgramFolder()
    {
        QCOMPARE(languageFolder(), QString());
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANGUAGE", "de");
        qputenv("LANG", "de_DE.UTF-8");
        QCOMPARE(installLanguage(*QCoreApplication::instance()), QStringLiteral("de"));
        QCOMPARE(languageFolder(), QStringLiteral("de"));
    }

    void germanWindowHasGermanMenus()
    {
        m_window = testing::switchToShown(2);
        QVERIFY(m_window);
        QStringList file;
        for (const QAction* action : m_window->mnu_file->actions())
            if (!action->isSeparator())
                file << action->text();
        QCOMPARE(m_window->mnu_file->title(), QStringLiteral("&Datei"));
        QCOMPARE(file, (QStringList{"&Neues Spiel", "&Raceway", "&Zizev Azevaz", "&Dediv Ozorav", "&Vuduzu'd Evozad", "&Beenden"}));
        QCOMPARE(m_window->mnu_help->title(), QStringLiteral("&Hilfe"));
        QCOMPARE(m_window->mnu_about->text(), QStringLiteral("&Über"));
        QCOMPARE(m_window->img_instruct->accessibleName(), QStringLiteral("Anleitung, Seite 1 von 5"));
    }

    void pagesComeFromTheLanguageFolderThenEnglish()
    {
        m_window = testing::switchToShown(1);
        QVERIFY(m_window);
        QVERIFY2(m_window->img_instruct->accessibleDescription().startsWith(QStringLiteral("Renntag\n")),
                 qPrintable(m_window->img_instruct->accessibleDescription()));
        // A page the language lacks is the English one, never an empty panel.
        m_folder->remove(QStringLiteral("de/1/2.gif"));
        m_folder->remove(QStringLiteral("de/1/2@2x.gif"));
        m_window->img_arrowright_DragDrop();
        QVERIFY2(m_window->img_instruct->accessibleDescription().startsWith(QStringLiteral("Pit Stops\n")),
                 qPrintable(m_window->img_instruct->accessibleDescription()));
        m_window->img_arrowright_DragDrop();
        QVERIFY(m_window->img_instruct->accessibleDescription().startsWith(QStringLiteral("Nach dem Rennen\n")));
    }

    // The rules' verdicts are English; the window says them in German, a number kept.
    void verdictsAreTranslatedAtTheWindow_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fewest moves") << QString::fromStdString(dravik::movesVerdict(28, 28).message)
                                      << QStringLiteral("Sie haben das Rätsel mit den wenigsten möglichen Zügen gelöst!");
        QTest::newRow("a number in it") << QStringLiteral("...but you required 12 attempts to solve the puzzle.")
                                        << QStringLiteral("... aber Sie haben 12 Versuche gebraucht, um das Rätsel zu lösen.");
        QTest::newRow("untranslated, with a number") << QStringLiteral("Solved in 7 tries.") << QStringLiteral("Solved in 7 tries.");
    }
    void verdictsAreTranslatedAtTheWindow()
    {
        QFETCH(QString, english);
        QFETCH(QString, shown);
        auto* window = new VerdictWindow(*puzzle_table::puzzle(1).frame);
        window->Form_Load();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        testing::ResultSeen seen;
        QTimer* closer = testing::closeResultWhenShown(seen);
        window->showResult(dravik::Verdict{false, english.toStdString()});
        testing::settle();
        delete closer;
        QVERIFY(seen.shown);
        QCOMPARE(seen.message, shown);
        window->unload();
    }

    void helpTextsComeFromTheLanguageFolderThenEnglish()
    {
        QCOMPARE(languagePath(QStringLiteral("rules.txt")), m_folder->path(QStringLiteral("de/rules.txt")));
        {
            HelpWindow help(nullptr, HelpWindow::View::Rules);
            help.btn_help(0)->click(); // More Dravik Games: the rules text
            QVERIFY(help.txt_help->toPlainText().startsWith(QStringLiteral("MEHR DRAVIK-SPIELE")));
            QVERIFY(help.txt_help->toPlainText().contains(QStringLiteral("Bretträtseln")));
        }
        m_folder->remove(QStringLiteral("de/rules.txt"));
        QCOMPARE(languagePath(QStringLiteral("rules.txt")), m_folder->path(QStringLiteral("rules.txt")));
        HelpWindow help(nullptr, HelpWindow::View::Rules);
        help.btn_help(0)->click(); // More Dravik Games: the rules text
        QVERIFY(help.txt_help->toPlainText().startsWith(QStringLiteral("MORE DRAVIK GAMES")));
        // The English file stays where it is and is never replaced by a German one.
        QVERIFY(!QFileInfo::exists(m_folder->path(QStringLiteral("de/rules.txt"))));
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
