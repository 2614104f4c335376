/*
 * Sums whole seconds as integers and narrows to float last: 1:02:03 and 500 milliseconds give
 * 3723.5.
 */
#include "platform/TimeOfDay.h"

namespace kestrin {

float SecondsSinceMidnight(int hour, int minute, int second, int milliseconds) {
    const int wholeSeconds = (hour * 60 + minute) * 60 + second;
    return static_cast<float>(wholeSeconds + milliseconds / 1000.0);
}

}  // namespace kestrin
