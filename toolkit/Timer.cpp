#include "toolkit/Timer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace kestrin {

bool Timer::TickDue(double nowMilliseconds) {
    if (MillisecondsToNextTick(nowMilliseconds) > 0 || !enabled_) return false;
    intervalStart_ = nowMilliseconds;
    return true;
}

int Timer::MillisecondsToNextTick(double nowMilliseconds) {
    if (!enabled_) return INT_MAX;
    if (!started_) {
        started_ = true;
        intervalStart_ = nowMilliseconds;
    }
    const double remaining = intervalStart_ + interval_ - nowMilliseconds;
    return std::max(0, static_cast<int>(std::ceil(remaining)));
}

}  // namespace kestrin
