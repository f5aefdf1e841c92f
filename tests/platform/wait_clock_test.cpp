/*
 * Tests platform's wait clock: the FakeWaitClock's arithmetic, how installWaitClock swaps the
 * global clock, the deferred callback of startWait, and the real clock's runEventsFor. cleanup
 * installs nullptr after each test, so every test starts with the default clock. The real-clock
 * tests run actual timers and event loops, so they take real time.
 */
#include <QTest>
#include <QTime>
#include <QTimer>

#include "app/platform/wait_clock.h"

#include <ctime>
#include <memory>

using platform::FakeWaitClock;

class WaitClockTest : public QObject {
    Q_OBJECT

private slots:
    // Installing nullptr restores the default clock; without it, a fake clock from one test would
    // carry over into the next.
    void cleanup() { platform::installWaitClock(nullptr); }

    void fakeClockWrapsAtMidnight()
    {
        FakeWaitClock clock;
        clock.monotonicNow = 500.0;
        // Half a second before midnight: after 1.25 s the time of day wraps to 0.75, while the
        // monotonic value simply adds 1.25.
        clock.timeOfDayNow = 86399.5;
        QVERIFY(clock.runEventsFor(1.25));
        QCOMPARE(clock.monotonic(), 501.25);
        QCOMPARE(clock.timeOfDay(), 0.75);
        // The fake records each requested duration in waits.
        QCOMPARE(clock.waits, std::vector<double>{1.25});
        clock.quitting = true;
        // Once quitting is set, runEventsFor returns false.
        QVERIFY(!clock.runEventsFor(0.5));
    }

    void fakeClockHandlesPendingEvents()
    {
        FakeWaitClock clock;
        bool ran = false;
        // A zero-delay timer fires only if runEventsFor really processes pending events.
        QTimer::singleShot(0, this, [&] { ran = true; });
        clock.runEventsFor(0.1);
        QVERIFY(ran);
    }

    // A started wait returns at once and ends from the event loop, after its time on the
    // real clock and at the next turn on the fake one; never once its context is gone.
    void startedWaitEndsFromTheEventLoop_data()
    {
        QTest::addColumn<bool>("fake");
        QTest::addColumn<bool>("contextGoes");
        QTest::newRow("real clock") << false << false;
        QTest::newRow("fake clock") << true << false;
        QTest::newRow("real clock, context gone") << false << true;
        QTest::newRow("fake clock, context gone") << true << true;
    }
    void startedWaitEndsFromTheEventLoop()
    {
        QFETCH(bool, fake);
        QFETCH(bool, contextGoes);
        if (fake)
            platform::installWaitClock(std::make_unique<FakeWaitClock>());
        auto& clock = platform::waitClock();
        auto context = std::make_unique<QObject>();
        bool ended = false;
        const double start = clock.monotonic();
        double endedAt = 0.0;
        // The callback is tied to context; resetting context before the wait ends must stop it
        // from running.
        clock.startWait(0.05, context.get(), [&] {
            ended = true;
            endedAt = clock.monotonic();
        });
        QVERIFY(!ended);
        if (contextGoes)
            context.reset();
        // One millisecond of event loop is enough for the fake clock; 150 ms comfortably covers
        // the real 50 ms wait.
        QTest::qWait(fake ? 1 : 150);
        QCOMPARE(ended, !contextGoes);
        if (ended)
            QVERIFY(endedAt - start >= 0.05);
    }

    void installedClockIsUsed()
    {
        auto owned = std::make_unique<FakeWaitClock>();
        auto* fake = owned.get();
        platform::installWaitClock(std::move(owned));
        QCOMPARE(&platform::waitClock(), fake);
        platform::installWaitClock(nullptr);
        // After nullptr is installed, waitClock no longer returns the fake.
        QVERIFY(dynamic_cast<FakeWaitClock*>(&platform::waitClock()) == nullptr);
    }

    void realTimeOfDayIsLocalTime()
    {
        auto& clock = platform::waitClock();
        const double before = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        const double tod = clock.timeOfDay();
        const double after = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        QVERIFY(tod >= 0.0 && tod < 86400.0);
        if (after >= before) // not across midnight
            QVERIFY(tod >= before && tod <= after);
    }

    // The real clock handles events while it waits, waits the whole time when
    // nothing ends it early, and sleeps rather than spins.
    void realClockSleepsAndHandlesEvents()
    {
        auto& clock = platform::waitClock();
        int fired = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++fired; });
        // Over 0.4 s a 50 ms ticker fires about eight times; requiring three shows that events ran
        // during the wait.
        ticker.start(50);

        const std::clock_t cpuBefore = std::clock();
        const double start = clock.monotonic();
        QVERIFY(clock.runEventsFor(0.4));
        const double waited = clock.monotonic() - start;
        const double cpu = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;

        QVERIFY2(waited >= 0.4, qPrintable(QString::number(waited)));
        QVERIFY(fired >= 3);
        // A busy wait would use about as much processor time as it waited.
        QVERIFY2(cpu < waited / 2, qPrintable(QString("cpu %1 s for %2 s").arg(cpu).arg(waited)));
    }

    void realClockReportsQuitting()
    {
        auto& clock = platform::waitClock();
        bool keepWaiting = true;
        double waited = 0.0;
        QTimer::singleShot(0, [&] {
            // The exit comes 50 ms into a 30 s wait; runEventsFor must notice it and return false
            // long before 30 s.
            QTimer::singleShot(50, [] { QCoreApplication::exit(0); });
            const double start = clock.monotonic();
            keepWaiting = clock.runEventsFor(30.0);
            waited = clock.monotonic() - start;
        });
        QCoreApplication::exec(); // resets the quitting state when it returns
        QVERIFY(!keepWaiting);
        QVERIFY2(waited < 10.0, qPrintable(QString::number(waited)));
    }
};

QTEST_GUILESS_MAIN(WaitClockTest)
#include "wait_clock_test.moc"
