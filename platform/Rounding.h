#pragma once
// Conversions from floating values to integers round to the nearest, halves to even; integer division
// truncates towards zero.

#include <cmath>
#include <cstdint>

namespace kestrin {

inline std::int32_t RoundHalfEven(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

}  // namespace kestrin
