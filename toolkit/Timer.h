#pragma once
// A timer control: while enabled it raises its event once per interval, after the interval has passed.

#include "platform/Platform.h"

namespace kestrin {

class Timer {
public:
    Timer(Platform& platform, int intervalMilliseconds) : platform_(platform), interval_(intervalMilliseconds) {}

    bool Enabled() const { return enabled_; }
    // Enabling starts the first interval.
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }

    // True when a tick is due now; the next interval then starts.
    bool TickDue();
    // Milliseconds until the next tick is due (0 when due now, a large number while disabled).
    int MillisecondsToNextTick() const;

private:
    Platform& platform_;
    int interval_;
    bool enabled_ = false;
    double intervalStart_ = 0;
};

}  // namespace kestrin
