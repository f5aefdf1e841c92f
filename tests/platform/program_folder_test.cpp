/*
 * Checks that programFolder gives the application's own folder until setProgramFolder sets
 * another, and that programPath joins a relative path to that folder with a single slash, keeping
 * case, for a folder with a trailing slash and for the root too. cleanup hands setProgramFolder an
 * empty string after each test.
 */
#include <QTest>

#include "app/program_folder.h"

class ProgramFolderTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { setProgramFolder(QString()); }

    void defaultsToProgramFileFolder()
    {
        QCOMPARE(programFolder(), QCoreApplication::applicationDirPath());
    }

    void paths_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected");
        QTest::newRow("settings") << "/opt/game" << "data.ini" << "/opt/game/data.ini";
        QTest::newRow("case kept") << "/opt/game" << "SOUND/CLICK.WAV" << "/opt/game/SOUND/CLICK.WAV";
        QTest::newRow("numbered page") << "/opt/game" << "3/X/10.gif" << "/opt/game/3/X/10.gif";
        // A trailing slash does not double: "/opt/game/" and "rules.txt" give
        // "/opt/game/rules.txt".
        QTest::newRow("folder with slash") << "/opt/game/" << "rules.txt" << "/opt/game/rules.txt";
        QTest::newRow("root") << "/" << "dravik.txt" << "/dravik.txt";
    }

    void paths()
    {
        QFETCH(QString, folder);
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        setProgramFolder(folder);
        QCOMPARE(programFolder(), folder);
        QCOMPARE(programPath(relative), expected);
    }
};

QTEST_GUILESS_MAIN(ProgramFolderTest)
#include "program_folder_test.moc"
