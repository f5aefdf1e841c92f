#include "app/platform/wait_clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTime>
#include <QTimer>

#include <chrono>
#include <climits>
#include <cmath>
#include <thread>

namespace platform {

WaitClock::~WaitClock() = default;

namespace {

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
        // Round up so the caller's deadline has passed when the timer fires.
        const double ms = std::ceil(std::max(seconds, 0.0) * 1000.0);
        const int timeout = ms < INT_MAX / 2 ? static_cast<int>(ms) : INT_MAX / 2;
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
        return result == 0 && !timer.isActive();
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
    timeOfDayNow = std::fmod(timeOfDayNow + seconds, 86400.0);
    return !quitting;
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
