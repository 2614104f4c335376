#include "toolkit/Timer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace kestrin {

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    intervalStart_ = platform_.MonotonicMilliseconds();
}

bool Timer::TickDue() {
    if (!enabled_ || MillisecondsToNextTick() > 0) return false;
    intervalStart_ = platform_.MonotonicMilliseconds();
    return true;
}

int Timer::MillisecondsToNextTick() const {
    if (!enabled_) return INT_MAX;
    const double remaining = intervalStart_ + interval_ - platform_.MonotonicMilliseconds();
    return std::max(0, static_cast<int>(std::ceil(remaining)));
}

}  // namespace kestrin
