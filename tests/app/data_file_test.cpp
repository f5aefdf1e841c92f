// Where data.ini lives: beside the program when the player may write there, otherwise in
// the player's own data folder, begun from the shipped copy.
#include "app/data_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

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

void DataFileTest::location_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QByteArray>("shipped");  // "<missing>": none
    QTest::addColumn<QByteArray>("own");      // the player's copy before; "<missing>": none
    QTest::addColumn<bool>("besideTheProgram");
    QTest::addColumn<QByteArray>("ownAfter");
    const QByteArray fresh("[NumberOfTries]\nTries=0\n");
    const QByteArray played("[NumberOfTries]\nTries=5\n");
    QTest::newRow("portable folder") << true << fresh << QByteArray("<missing>") << true << QByteArray("<missing>");
    QTest::newRow("installed, first start") << false << fresh << QByteArray("<missing>") << false << fresh;
    QTest::newRow("installed, count kept") << false << fresh << played << false << played;
    QTest::newRow("installed, nothing shipped") << false << QByteArray("<missing>") << QByteArray("<missing>") << false
                                                << QByteArray("<missing>");
}

void DataFileTest::location()
{
    QFETCH(bool, writable);
    QFETCH(QByteArray, shipped);
    QFETCH(QByteArray, own);
    QFETCH(bool, besideTheProgram);
    QFETCH(QByteArray, ownAfter);
    QTemporaryDir program, home;
    const QString user = home.filePath(QStringLiteral("share/dravik-puzzles"));
    if (shipped != "<missing>")
        write(program.filePath(QStringLiteral("data.ini")), shipped);
    if (own != "<missing>") {
        QVERIFY(QDir().mkpath(user));
        write(user + QStringLiteral("/data.ini"), own);
    }
    const QString chosen = DataFile::chooseLocation(program.path(), writable, user);
    QCOMPARE(chosen, besideTheProgram ? program.filePath(QStringLiteral("data.ini")) : user + QStringLiteral("/data.ini"));
    QCOMPARE(read(user + QStringLiteral("/data.ini")), ownAfter);
    QCOMPARE(QDir(user).entryList(QDir::Files | QDir::Hidden).size(), ownAfter == "<missing>" ? 0 : 1);
}

QTEST_GUILESS_MAIN(DataFileTest)
#include "data_file_test.moc"
