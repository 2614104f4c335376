#pragma once
// The clock as the engine reads it: seconds since midnight.

namespace kestrin {

// A local time of day as seconds since midnight, milliseconds included, in single precision.
float SecondsSinceMidnight(int hour, int minute, int second, int milliseconds);

}  // namespace kestrin
