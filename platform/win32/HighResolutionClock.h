/*
 * Turns counter ticks into fractional milliseconds, meant for comparing one reading with another.
 */
#pragma once
// Milliseconds from the performance counter.

#include "platform/win32/WindowsApi.h"

namespace kestrin {

inline double HighResolutionMilliseconds() {
    // Worked out on the first call only: 10,000,000 ticks a second give 10,000 a millisecond.
    static const double ticksPerMillisecond = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticksPerMillisecond;
}

}  // namespace kestrin
