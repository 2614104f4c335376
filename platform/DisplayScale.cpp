/*
 * Derives whole twips per pixel from dots per inch, then divides by them to turn twips into
 * pixels. Sizes truncate towards zero, window corners round down, and font heights divide first
 * and round last.
 */
#include "platform/DisplayScale.h"

#include <algorithm>
#include <cmath>

#include "platform/Rounding.h"

namespace kestrin {

namespace {

constexpr int kStandardDpi = 96;

std::int32_t WholeTwipsPerPixel(int dotsPerInch) {
    const int dpi = dotsPerInch > 0 ? dotsPerInch : kStandardDpi;
    // At 168 dots per inch 8.57 becomes 9. From 2880 up the quotient rounds to 0, and the minimum
    // of 1 keeps later divisions defined.
    return std::max(1, RoundHalfEven(static_cast<double>(kTwipsPerInch) / dpi));
}

std::int32_t Pixels(double twips, std::int32_t twipsPerPixel) { return RoundHalfEven(twips) / twipsPerPixel; }

// The pixel that holds a point: one pixel further left by a pixel's twips lands one pixel further left,
// also past the screen's edge.
std::int32_t PixelHolding(double twips, std::int32_t twipsPerPixel) {
    // At 15 twips per pixel, -1 twip gives pixel -1, where Pixels would give 0.
    return static_cast<std::int32_t>(std::floor(static_cast<double>(RoundHalfEven(twips)) / twipsPerPixel));
}

}  // namespace

DisplayScale DisplayScale::FromDpi(int dotsPerInchX, int dotsPerInchY) {
    return DisplayScale(WholeTwipsPerPixel(dotsPerInchX), WholeTwipsPerPixel(dotsPerInchY));
}

std::int32_t DisplayScale::PixelsX(double twips) const { return Pixels(twips, twipsPerPixelX_); }
std::int32_t DisplayScale::PixelsY(double twips) const { return Pixels(twips, twipsPerPixelY_); }

PixelRect DisplayScale::WindowBounds(float left, float top, float width, float height) const {
    const int x = PixelHolding(left, twipsPerPixelX_);
    const int y = PixelHolding(top, twipsPerPixelY_);
    return PixelRect::OfSize(x, y, std::max(0, PixelsX(width)), std::max(0, PixelsY(height)));
}

std::int32_t DisplayScale::FontPixels(float points) const {
    // At 15 twips per pixel, 8 points are 160 twips, or 10.67, which gives 11.
    return RoundHalfEven(static_cast<double>(points) * kTwipsPerPoint / twipsPerPixelY_);
}

}  // namespace kestrin
