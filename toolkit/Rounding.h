#pragma once
// Conversions from floating values to integers round to the nearest, halves to even; integer division
// truncates towards zero.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Image.h"

namespace kestrin {

inline std::int32_t RoundHalfEven(double value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

// A position or size in twips as a whole number of pixels: rounded to a whole twip, then divided.
inline std::int32_t TwipsToPixels(double twips, std::int32_t twipsPerPixel) {
    return RoundHalfEven(twips) / twipsPerPixel;
}

// The pixel that holds a point in twips, left of and above the origin too: a window one pixel further
// left by whole pixels of twips lands exactly one pixel further left, also past the screen's edge.
inline std::int32_t TwipsToPixelHolding(double twips, std::int32_t twipsPerPixel) {
    return static_cast<std::int32_t>(std::floor(static_cast<double>(RoundHalfEven(twips)) / twipsPerPixel));
}

// Where a window placed in twips stands in pixels: its corner and its size each converted, so that a
// window keeps its size in pixels wherever it moves.
inline PixelRect WindowPixelBounds(float left, float top, float width, float height, std::int32_t twipsPerPixelX,
                                   std::int32_t twipsPerPixelY) {
    const int x = TwipsToPixelHolding(left, twipsPerPixelX);
    const int y = TwipsToPixelHolding(top, twipsPerPixelY);
    return {x, y, x + std::max(0, TwipsToPixels(width, twipsPerPixelX)),
            y + std::max(0, TwipsToPixels(height, twipsPerPixelY))};
}

}  // namespace kestrin
