/*
 * A timer that registers with its form and raises its event only when TickIfDue is called after
 * the interval has passed.
 */
#include "toolkit/Timer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "toolkit/Form.h"

namespace kestrin {

Timer::Timer(Form& form, int intervalMilliseconds, std::function<void()> event)
    : form_(form), platform_(form.platform()), interval_(intervalMilliseconds), event_(std::move(event)) {
    form_.AddTimer(this);
}

Timer::~Timer() { form_.RemoveTimer(this); }

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Enabling a running timer also restarts its interval.
    intervalStart_ = platform_.MonotonicMilliseconds();
}

void Timer::TickIfDue() {
    if (!enabled_ || MillisecondsToNextTick() > 0) return;
    // Restarting before the event lets the handler disable the timer or deliver events without
    // repeating this tick.
    intervalStart_ = platform_.MonotonicMilliseconds();
    event_();
}

int Timer::MillisecondsToNextTick() const {
    if (!enabled_) return INT_MAX;
    const double remaining = intervalStart_ + interval_ - platform_.MonotonicMilliseconds();
    // Rounding up keeps 0.2 ms remaining from counting as due.
    return std::max(0, static_cast<int>(std::ceil(remaining)));
}

}  // namespace kestrin
