#pragma once

#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace platform {

// The clocks and the event handling that the waits are built on.
class WaitClock {
public:
    virtual ~WaitClock();
    // Seconds on a steady clock (arbitrary origin, never jumps).
    virtual double monotonic() = 0;
    // Seconds since local midnight, with fractions.
    virtual double timeOfDay() = 0;
    // Handles window events for at most `seconds`, sleeping while there are
    // none. False when the application is quitting: the caller should stop
    // waiting, since no event will be handled any more.
    virtual bool runEventsFor(double seconds) = 0;
    // Calls `done` from the event loop once `seconds` have passed, unless `context` is
    // destroyed first. Returns at once: nothing runs inside the caller.
    virtual void startWait(double seconds, QObject* context, std::function<void()> done) = 0;
};

// The installed clock; by default the real one. For the user-interface thread.
WaitClock& waitClock();

// Replaces the clock (tests); nullptr restores the real one. Not while a wait
// is running.
void installWaitClock(std::unique_ptr<WaitClock> clock);

// Test double: time moves only when a wait asks for it.
class FakeWaitClock : public WaitClock {
public:
    double monotonic() override { return monotonicNow; }
    double timeOfDay() override { return timeOfDayNow; }
    // Handles pending events once, then moves both clocks on by `seconds`;
    // the time of day wraps at midnight. Returns !quitting.
    bool runEventsFor(double seconds) override;
    // Ends the wait at the next turn of the event loop, moving both clocks on by `seconds`.
    void startWait(double seconds, QObject* context, std::function<void()> done) override;

    double monotonicNow = 0.0;
    double timeOfDayNow = 0.0;
    bool quitting = false;
    std::vector<double> waits; // the `seconds` of every runEventsFor and startWait call
};

} // namespace platform
