#include "engine/Module1.h"
#include "platform/Rounding.h"

namespace kestrin {

namespace {
constexpr double kSecondsPerDay = 86400.0;
}

void Module1::WaitSeconds(float seconds) {
    const float startReading = platform_.SecondsSinceMidnight();
    const std::int32_t startValue = RoundHalfEven(startReading);
    for (;;) {
        const float reading = platform_.SecondsSinceMidnight();
        // A reading below the first one means the clock has passed midnight.
        const double sinceStartDay = reading < startReading ? reading + kSecondsPerDay : reading;
        const float elapsed = static_cast<float>(sinceStartDay - startValue);
        if (elapsed >= seconds) return;
    }
}

}  // namespace kestrin
