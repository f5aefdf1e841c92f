// Where data.ini lives: beside the program in the portable folder; for an installed game
// in the player's own data folder, begun from the shipped copy, never beside the program.
#include "app/data_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes the bytes to a file. If the file cannot be opened, QVERIFY marks the test failed and
// returns from this helper only, so the caller still runs its next steps.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Returns the file's whole content, or the marker "<missing>" when it cannot be opened. This lets
// one comparison against the table's columns check both whether a file is there and what it holds.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class DataFileTest : public QObject {
    Q_OBJECT
private slots:
    void location_data();
    void location();
};

// Each row gives the folders as they stand before the call and what must hold after it. In
// "installed, count kept" the player's copy holding Tries=5 already exists, so it must come
// through unchanged instead of being replaced by the shipped Tries=0.
void DataFileTest::location_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("programWritable");  // root may write an installed folder too
    QTest::addColumn<QByteArray>("shipped");     // "<missing>": none
    QTest::addColumn<QByteArray>("own");         // the player's copy before; "<missing>": none
    QTest::addColumn<bool>("hasUserFolder");
    QTest::addColumn<QString>("chosen");         // "program", "user" or "" (nowhere)
    QTest::addColumn<QByteArray>("ownAfter");
    const QByteArray fresh("[NumberOfTries]\nTries=0\n");
    const QByteArray played("[NumberOfTries]\nTries=5\n");
    const QByteArray none("<missing>");
    QTest::newRow("portable folder") << false << true << fresh << none << true << "program" << none;
    QTest::newRow("portable folder, read-only") << false << false << fresh << none << true << "program" << none;
    QTest::newRow("installed, first start") << true << false << fresh << none << true << "user" << fresh;
    QTest::newRow("installed, played as root") << true << true << fresh << none << true << "user" << fresh;
    QTest::newRow("installed, count kept") << true << false << fresh << played << true << "user" << played;
    QTest::newRow("installed, nothing shipped") << true << false << none << none << true << "user" << none;
    // With no user folder passed, an installed game has no place for its file, so the location is
    // empty even though the program folder is writable.
    QTest::newRow("installed, no home folder") << true << true << fresh << none << false << "" << none;
}

void DataFileTest::location()
{
    QFETCH(bool, installed);
    QFETCH(bool, programWritable);
    QFETCH(QByteArray, shipped);
    QFETCH(QByteArray, own);
    QFETCH(bool, hasUserFolder);
    QFETCH(QString, chosen);
    QFETCH(QByteArray, ownAfter);
    // Two fresh temporary folders stand in for the program folder and the home folder, and both
    // are removed when the test returns.
    QTemporaryDir program, home;
    const QString user = home.filePath(QStringLiteral("share/dravik-puzzles"));
    if (shipped != "<missing>")
        write(program.filePath(QStringLiteral("data.ini")), shipped);
    if (own != "<missing>") {
        QVERIFY(QDir().mkpath(user));
        write(user + QStringLiteral("/data.ini"), own);
    }
    // Leaves the owner only read and search rights, so any file chooseLocation tried to create in
    // the program folder could not be made.
    if (!programWritable)
        QVERIFY(QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::ExeOwner));
    // Hidden entries are included, so a temporary or lock file left in the program folder would
    // show up in the comparison at the end.
    const QStringList before = QDir(program.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // An empty QString is how the call is told there is no user folder.
    const QString location = DataFile::chooseLocation(program.path(), installed, hasUserFolder ? user : QString());
    // Write rights come back before any comparison, so the temporary folder can still be removed
    // if a QCOMPARE below returns early.
    QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString expected = chosen == "program" ? program.filePath(QStringLiteral("data.ini"))
        : chosen == "user"                       ? user + QStringLiteral("/data.ini")
                                                 : QString();
    QCOMPARE(location, expected);
    QCOMPARE(read(user + QStringLiteral("/data.ini")), ownAfter);
    // The user folder must hold data.ini and nothing else, with no leftover from seeding it. When
    // nothing was seeded it must not hold even an empty file.
    QCOMPARE(QDir(user).entryList(QDir::Files | QDir::Hidden).size(), ownAfter == "<missing>" ? 0 : 1);
    // The program folder is left as it was.
    QCOMPARE(QDir(program.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    // The shipped copy is neither altered nor moved: read again it equals what was written, or
    // "<missing>" when none was shipped.
    QCOMPARE(read(program.filePath(QStringLiteral("data.ini"))), shipped);
}

QTEST_GUILESS_MAIN(DataFileTest)
#include "data_file_test.moc"
