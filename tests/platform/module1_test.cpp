/*
 * Tests the waiting, sound and file-reading helpers: PlaySound against a recording sound output,
 * Pause and WaitSeconds against a fake wait clock and, in one test, the real clock, and
 * ReadTextFile against files in a fresh temporary folder. The fakes are handed over through
 * platform::installWaitClock and platform::installSound, and cleanup passes nullptr to both after
 * each test. An EventCounter with one posted event shows whether a wait processed events, and the
 * fake clock's monotonic and time-of-day readings show how long it waited.
 */
#include <QTest>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "app/module1.h"
#include "app/platform/sound_output.h"
#include "app/platform/wait_clock.h"

#include <filesystem>
#include <fstream>

using platform::FakeWaitClock;
using platform::RecordingSound;
namespace fs = std::filesystem;

// Lets std::string serve as a QTest data column, as readTextFile_data needs.
Q_DECLARE_METATYPE(std::string)

namespace {

// Counts events delivered to it, to tell whether a wait handled events.
class EventCounter : public QObject {
public:
    int received = 0;
    // Takes only QEvent::User; every other event goes to QObject as usual.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            ++received;
            return true;
        }
        return QObject::event(e);
    }
    // Qt takes ownership of the posted event, which is delivered only when an event loop or
    // sendPostedEvents processes it.
    void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
};

std::string allByteValues()
{
    std::string s;
    // All 256 byte values in order, from NUL to 0xFF.
    for (int i = 0; i < 256; ++i)
        s += char(i);
    return s;
}

} // namespace

class Module1Test : public QObject {
    Q_OBJECT

private:
    // Points at the clock owned through installWaitClock after useFakeClock; cleared in cleanup.
    FakeWaitClock* fake = nullptr;
    std::unique_ptr<QTemporaryDir> tmp;

    FakeWaitClock& useFakeClock(double timeOfDay = 0.0)
    {
        auto owned = std::make_unique<FakeWaitClock>();
        fake = owned.get();
        // The monotonic reading starts at 1000, so the tests take the time waited as monotonicNow
        // - 1000.
        fake->monotonicNow = 1000.0;
        fake->timeOfDayNow = timeOfDay;
        platform::installWaitClock(std::move(owned));
        return *fake;
    }

private slots:
    void init()
    {
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
    }

    void cleanup()
    {
        platform::installWaitClock(nullptr);
        platform::installSound(nullptr);
        fake = nullptr;
    }

    void playSound()
    {
        auto owned = std::make_unique<RecordingSound>();
        RecordingSound* rec = owned.get();
        platform::installSound(std::move(owned));

        // An empty sound makes no call.
        PlaySound("");
        QVERIFY(rec->calls.empty());

        // The length is given so the string keeps its NUL and the bytes after it; PlaySound must
        // pass all seven on as one Image call.
        const std::string click("RIFF\0\x01\xff", 7);
        PlaySound(click);
        const std::vector<RecordingSound::Call> expected{{RecordingSound::Kind::Image, click}};
        QCOMPARE(rec->calls, expected);
    }

    // Lengths for which Pause must return at once.
    void pauseOfNothingHandlesNoEvent_data()
    {
        QTest::addColumn<float>("seconds");
        QTest::newRow("zero") << 0.0f;
        QTest::newRow("negative") << -1.0f;
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN();
    }

    void pauseOfNothingHandlesNoEvent()
    {
        QFETCH(float, seconds);
        auto& clock = useFakeClock();
        EventCounter counter;
        counter.post();
        // Pause must neither process the event already posted nor ask the clock to wait.
        Pause(seconds);
        QCOMPARE(counter.received, 0);
        QVERIFY(clock.waits.empty());
        // The leftover event is delivered here, while counter still exists.
        QCoreApplication::sendPostedEvents(&counter);
    }

    void pauseHandlesEventsForItsLength()
    {
        auto& clock = useFakeClock();
        EventCounter counter;
        counter.post();
        Pause(0.15f);
        QCOMPARE(counter.received, 1);
        // The fake advances by what it is asked, so the time waited is the float 0.15f as a
        // double, not 0.15.
        QCOMPARE(clock.monotonicNow - 1000.0, double(0.15f));
    }

    // The clock may hand back less time than asked for; the wait goes on.
    void pauseWaitsOutShortSleeps()
    {
        class ShortSleeps : public FakeWaitClock {
        public:
            bool runEventsFor(double seconds) override
            {
                // Each wait runs at most 0.01 s, so Pause needs at least ten of them to reach 0.1
                // s.
                return FakeWaitClock::runEventsFor(std::min(seconds, 0.01));
            }
        };
        auto owned = std::make_unique<ShortSleeps>();
        auto* clock = owned.get();
        platform::installWaitClock(std::move(owned));
        Pause(0.1f);
        QVERIFY(clock->monotonicNow >= double(0.1f));
        // The wait may end at most about one short sleep past its length; 0.011 leaves room for
        // rounding.
        QVERIFY(clock->monotonicNow < 0.1 + 0.011);
        QVERIFY(clock->waits.size() >= 10);
    }

    // Each row gives the starting time of day, n, the expected time of day at the end and the
    // expected length. The start is rounded to whole seconds, halves to even, and n added: 10.6
    // rounds to 11, so the wait ends at 12 after 1.4 s, while 10.5 rounds to 10 and ends at 11
    // after 0.5 s.
    void waitSeconds_data()
    {
        QTest::addColumn<double>("timeOfDay");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("endTimeOfDay");
        QTest::addColumn<double>("length");

        QTest::newRow("10.6 rounds up") << 10.6 << 1 << 12.0 << 1.4;
        QTest::newRow("10.4 rounds down") << 10.4 << 1 << 11.0 << 0.6;
        QTest::newRow("10.5 rounds to even 10") << 10.5 << 1 << 11.0 << 0.5;
        QTest::newRow("11.5 rounds to even 12") << 11.5 << 1 << 13.0 << 1.5;
        QTest::newRow("whole second") << 20.0 << 3 << 23.0 << 3.0;
        // The end wraps at midnight: 86399.7 rounds to 86400, plus 2 gives 86402, read as 2.0 of
        // the next day, 2.3 s later.
        QTest::newRow("across midnight") << 86399.7 << 2 << 2.0 << 2.3;
        QTest::newRow("up to midnight") << 86399.2 << 1 << 0.0 << 0.8;
        // n = 0 still waits when the start rounds up: 10.6 becomes 11, 0.4 s ahead.
        QTest::newRow("zero, rounded up") << 10.6 << 0 << 11.0 << 0.4;
    }

    void waitSeconds()
    {
        QFETCH(double, timeOfDay);
        QFETCH(int, n);
        QFETCH(double, endTimeOfDay);
        QFETCH(double, length);
        auto& clock = useFakeClock(timeOfDay);
        EventCounter counter;
        counter.post();
        WaitSeconds(n);
        QVERIFY2(qAbs(clock.timeOfDayNow - endTimeOfDay) < 1e-6, qPrintable(QString::number(clock.timeOfDayNow)));
        QVERIFY(qAbs(clock.monotonicNow - 1000.0 - length) < 1e-6);
        // The event posted before the wait must be processed during it exactly once.
        QCOMPARE(counter.received, 1);
    }

    void waitSecondsAlreadyOverHandlesNoEvent_data()
    {
        QTest::addColumn<double>("timeOfDay");
        QTest::addColumn<int>("n");
        // Here the end is not after the start: 10.4 rounds to 10, and 10.6 rounds to 11 less 1, so
        // WaitSeconds returns at once.
        QTest::newRow("zero, rounded down") << 10.4 << 0;
        QTest::newRow("negative") << 10.6 << -1;
    }

    void waitSecondsAlreadyOverHandlesNoEvent()
    {
        QFETCH(double, timeOfDay);
        QFETCH(int, n);
        auto& clock = useFakeClock(timeOfDay);
        EventCounter counter;
        counter.post();
        WaitSeconds(n);
        QCOMPARE(counter.received, 0);
        QVERIFY(clock.waits.empty());
        QCoreApplication::sendPostedEvents(&counter);
    }

    void waitsStopWhenClockSaysQuitting()
    {
        auto& clock = useFakeClock(100.0);
        clock.quitting = true;
        // Every call reports quitting, so each wait gives up after one.
        Pause(3.0f);
        WaitSeconds(3);
        QCOMPARE(clock.waits.size(), std::size_t(2));
    }

    // With the real clock: a wait in progress ends soon after the application
    // starts to quit, instead of running on (and spinning) to its end.
    void waitsEndWhenApplicationQuits_data()
    {
        QTest::addColumn<bool>("pause");
        QTest::addColumn<QString>("how");
        // Six rows: each of Pause and WaitSeconds with each way of quitting.
        for (bool pause : {true, false})
            for (const char* how : {"exit", "quit", "last window closed"})
                QTest::addRow("%s, %s", pause ? "Pause" : "WaitSeconds", how) << pause << QString(how);
    }

    void waitsEndWhenApplicationQuits()
    {
        QFETCH(bool, pause);
        QFETCH(QString, how);
        QWindow window;
        // Only this row shows the window, so that closing it, the last one, is what quits.
        if (how == "last window closed") {
            window.resize(100, 100);
            window.show();
        }
        qint64 waitedMs = -1;
        // The wait runs from a zero-delay timer inside exec(); the nested timer fires 100 ms into
        // it, through the events the wait itself processes, and asks the application to quit.
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(100, [&] {
                if (how == "exit")
                    QCoreApplication::exit(0);
                else if (how == "quit")
                    QCoreApplication::quit();
                else
                    window.close();
            });
            QElapsedTimer timer;
            timer.start();
            if (pause)
                Pause(5.0f);
            else
                WaitSeconds(5);
            waitedMs = timer.elapsed();
        });
        QElapsedTimer total;
        total.start();
        QCoreApplication::exec();
        // waitedMs is still -1 unless the wait returned within exec.
        QVERIFY(waitedMs >= 0);
        // Generous: this checks that the wait ends, not how fast.
        QVERIFY2(waitedMs < 3000, qPrintable(QString::number(waitedMs)));
        // exec itself must also return soon after the quit.
        QVERIFY(total.elapsed() < 3000);
    }

    void readTextFile_data()
    {
        QTest::addColumn<std::string>("content");
        QTest::addColumn<std::string>("expected");

        // 100 letters, cycling through A to Z.
        std::string hundred;
        for (int i = 0; i < 100; ++i)
            hundred += char('A' + i % 26);
        std::string block(1024, 'x');
        std::string blockAndOne(1025, 'y');
        // block has a NUL inside and blockAndOne a NUL as its very last byte, so these sizes also
        // check that NUL bytes near the edges are kept.
        block[500] = blockAndOne[1024] = '\0';

        QTest::newRow("100 bytes") << hundred << hundred;
        QTest::newRow("every byte value") << allByteValues() << allByteValues();
        QTest::newRow("NUL bytes kept") << std::string("\0ab\0", 4) << std::string("\0ab\0", 4);
        QTest::newRow("exactly 1024 bytes") << block << block;
        QTest::newRow("1025 bytes") << blockAndOne << blockAndOne;
        // Only spaces at the ends are trimmed; inner spaces, tabs, CR and LF stay.
        QTest::newRow("spaces trimmed") << std::string("   a  b ") << std::string("a  b");
        QTest::newRow("only spaces") << std::string(2000, ' ') << std::string();
        QTest::newRow("other blanks kept") << std::string("\t x \r\n") << std::string("\t x \r\n");
        QTest::newRow("empty") << std::string() << std::string();
    }

    void readTextFile()
    {
        QFETCH(std::string, content);
        QFETCH(std::string, expected);
        const fs::path path = tmp->filePath("file.bin").toStdString();
        std::ofstream(path, std::ios::binary) << content;
        // The string starts non-empty, so the comparison shows it was replaced, not appended to.
        std::string text = "left over";
        QVERIFY(ReadTextFile(path.string(), text));
        QCOMPARE(text, expected);
        QCOMPARE(fs::file_size(path), content.size()); // read, not changed
    }

    void readTextFileCreatesMissingFile()
    {
        // A missing file in an existing folder is created empty and reads as empty text.
        const fs::path path = tmp->filePath("CLICK.WAV").toStdString();
        std::string text = "left over";
        QVERIFY(ReadTextFile(path.string(), text));
        QCOMPARE(text, std::string());
        QVERIFY(fs::is_regular_file(path));
        QCOMPARE(fs::file_size(path), std::uintmax_t(0));
    }

    void readTextFileFails_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("missing folder") << "nofolder";
        QTest::newRow("folder") << "folder";
        QTest::newRow("too large") << "large";
    }

    void readTextFileFails()
    {
        QFETCH(QString, fault);
        const fs::path dir = tmp->path().toStdString();
        fs::path path = dir / "x.txt";
        // Three ways to fail: the folder does not exist, the path is a folder, or the file is 33
        // MiB.
        if (fault == "nofolder")
            path = dir / "SOUND" / "CLICK.WAV";
        else if (fault == "folder")
            fs::create_directory(path);
        else if (fault == "large") {
            std::ofstream(path, std::ios::binary) << "data";
            // resize_file extends the file to 33 MiB, 34603008 bytes, without writing them.
            fs::resize_file(path, 33u * 1024 * 1024); // sparse
        }
        std::string text = "left over";
        QVERIFY(!ReadTextFile(path.string(), text));
        // On failure the text is emptied too.
        QCOMPARE(text, std::string());
        // A failed read does not create the missing folder.
        if (fault == "nofolder")
            QVERIFY(!fs::exists(dir / "SOUND"));
    }
};

QTEST_MAIN(Module1Test)
#include "module1_test.moc"
