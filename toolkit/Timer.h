#pragma once
// A timer control of a form: while enabled it raises its event once per interval, after the interval has
// passed, when the form delivers pending events.

#include <functional>

#include "platform/Platform.h"

namespace kestrin {

class Form;

class Timer {
public:
    Timer(Form& form, int intervalMilliseconds, std::function<void()> event);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool Enabled() const { return enabled_; }
    // Enabling starts the first interval.
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }

    // Raises the event when a tick is due now; the next interval then starts.
    void TickIfDue();
    // Milliseconds until the next tick is due (0 when due now, a large number while disabled).
    int MillisecondsToNextTick() const;

private:
    Form& form_;
    Platform& platform_;
    int interval_;
    std::function<void()> event_;
    bool enabled_ = false;
    double intervalStart_ = 0;
};

}  // namespace kestrin
