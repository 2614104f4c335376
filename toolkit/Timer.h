#pragma once
// A timer control: while enabled it raises its event once per interval, after the interval has passed.

namespace kestrin {

class Timer {
public:
    explicit Timer(int intervalMilliseconds) : interval_(intervalMilliseconds) {}

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) {
        enabled_ = enabled;
        started_ = false;
    }
    int Interval() const { return interval_; }

    // True when a tick is due at `nowMilliseconds`; the next interval then starts.
    bool TickDue(double nowMilliseconds);
    // Milliseconds until the next tick is due (0 when due now, a large number while disabled).
    int MillisecondsToNextTick(double nowMilliseconds);

private:
    int interval_;
    bool enabled_ = false;
    bool started_ = false;
    double intervalStart_ = 0;
};

}  // namespace kestrin
