/*
 * Serves the waits one replaceable clock: waitClock() creates the real one on first use unless
 * installWaitClock() filled the same static slot. The real clock turns waits into precise
 * single-shot Qt timers of whole milliseconds; the fake one moves its counters only when a wait
 * asks.
 */
#include "app/platform/wait_clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTime>
#include <QTimer>

#include <chrono>
#include <climits>
#include <cmath>
#include <thread>

namespace platform {

WaitClock::~WaitClock() = default;

namespace {

// Rounded up, so the caller's deadline has passed when a timer of this length fires.
int roundedUpMs(double seconds)
{
    // Negative seconds count as zero; 0.0101 s gives 10.1 ms, rounded up to 11.
    const double ms = std::ceil(std::max(seconds, 0.0) * 1000.0);
    // Capped at INT_MAX / 2 so the cast to int stays in range.
    return ms < INT_MAX / 2 ? static_cast<int>(ms) : INT_MAX / 2;
}

class RealWaitClock final : public WaitClock {
public:
    double monotonic() override
    {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }

    double timeOfDay() override
    {
        return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    }

    bool runEventsFor(double seconds) override
    {
        const int timeout = roundedUpMs(seconds);
        // Without an application there is no event loop: the thread just sleeps, and the wait
        // counts as completed.
        if (!QCoreApplication::instance()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(timeout));
            return true;
        }
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(timeout);
        // Once QCoreApplication::exit() has been called, every event loop
        // ends at once (this one included, before its timer fires) and any
        // new one returns -1 without handling events.
        const int result = loop.exec();
        // Only a timer that fired leaves the loop ended with 0 and the timer inactive; a loop
        // ended early by exit() gives false.
        return result == 0 && !timer.isActive();
    }

    void startWait(double seconds, QObject* context, std::function<void()> done) override
    {
        QTimer::singleShot(std::chrono::milliseconds(roundedUpMs(seconds)), Qt::PreciseTimer, context, std::move(done));
    }
};

std::unique_ptr<WaitClock>& installed()
{
    static std::unique_ptr<WaitClock> clock;
    return clock;
}

} // namespace

bool FakeWaitClock::runEventsFor(double seconds)
{
    waits.push_back(seconds);
    QCoreApplication::processEvents();
    monotonicNow += seconds;
    // Wraps at midnight: 86399.5 plus 1 second gives 0.5.
    timeOfDayNow = std::fmod(timeOfDayNow + seconds, 86400.0);
    return !quitting;
}

void FakeWaitClock::startWait(double seconds, QObject* context, std::function<void()> done)
{
    waits.push_back(seconds);
    // The clocks move only when the callback runs, so a context destroyed first leaves them
    // unchanged.
    QTimer::singleShot(0, context, [this, seconds, done = std::move(done)] {
        monotonicNow += seconds;
        timeOfDayNow = std::fmod(timeOfDayNow + seconds, 86400.0);
        done();
    });
}

WaitClock& waitClock()
{
    auto& clock = installed();
    if (!clock)
        clock = std::make_unique<RealWaitClock>();
    return *clock;
}

void installWaitClock(std::unique_ptr<WaitClock> clock)
{
    installed() = std::move(clock);
}

} // namespace platform
