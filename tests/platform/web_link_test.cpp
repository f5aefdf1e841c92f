/*
 * Tests the replaceable opener behind platform::openWebAddress. An installed function receives the
 * address exactly as given, and the boolean it returns becomes the call's result. Installing
 * nullptr brings back the desktop opener, which refuses at once on the offscreen platform.
 */
#include <QTest>

#include "app/platform/web_link.h"

class WebLinkTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function, so a lambda that captures a finished test's locals is never
    // left installed for the next one.
    void cleanup() { platform::installUrlOpener(nullptr); }

    void installedOpenerGetsAddressAndDecides_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }

    void installedOpenerGetsAddressAndDecides()
    {
        QFETCH(bool, accepted);
        QStringList opened;
        platform::installUrlOpener([&](const QString& url) {
            opened << url;
            return accepted;
        });
        // The address keeps its raw space: the opener must see the very string passed in, not an
        // encoded form.
        QCOMPARE(platform::openWebAddress("http://www.example.com/a b?c=1"), accepted);
        QCOMPARE(opened, QStringList{"http://www.example.com/a b?c=1"});
    }

    // The desktop's opener is used again after nullptr; on the offscreen
    // platform it refuses at once.
    void nullRestoresDesktopOpener()
    {
        int calls = 0;
        platform::installUrlOpener([&](const QString&) { ++calls; return true; });
        platform::installUrlOpener(nullptr);
        // Matches any warning text, because the desktop opener's refusal may log one.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
        QVERIFY(!platform::openWebAddress("http://www.example.invalid/"));
        QCOMPARE(calls, 0);
    }
};

QTEST_MAIN(WebLinkTest)
#include "web_link_test.moc"
