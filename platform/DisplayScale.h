#pragma once
// The display's scale: whole twips per pixel across and down. Made once from what the display reports;
// every conversion between twips and pixels in the program is one of its verbs.

#include <cstdint>

#include "platform/PixelRect.h"

namespace kestrin {

constexpr int kTwipsPerInch = 1440;
constexpr int kTwipsPerPoint = 20;

class DisplayScale {
public:
    // 1440 / dots per inch, rounded to the nearest (halves to even), never below 1; a display that reports
    // no resolution counts as the standard 96.
    static DisplayScale FromDpi(int dotsPerInchX, int dotsPerInchY);

    constexpr DisplayScale(std::int32_t twipsPerPixelX, std::int32_t twipsPerPixelY)
        : twipsPerPixelX_(twipsPerPixelX), twipsPerPixelY_(twipsPerPixelY) {}

    constexpr std::int32_t TwipsPerPixelX() const { return twipsPerPixelX_; }
    constexpr std::int32_t TwipsPerPixelY() const { return twipsPerPixelY_; }

    // Twips of a number of pixels.
    constexpr std::int32_t TwipsX(std::int32_t pixels) const { return pixels * twipsPerPixelX_; }
    constexpr std::int32_t TwipsY(std::int32_t pixels) const { return pixels * twipsPerPixelY_; }

    // A position or size in twips as whole pixels: rounded to a whole twip, then divided.
    std::int32_t PixelsX(double twips) const;
    std::int32_t PixelsY(double twips) const;

    // A window placed in twips, in pixels: its corner on the pixel that holds it (also left of and above the
    // origin), its size converted on its own, so the window keeps its size in pixels wherever it moves.
    PixelRect WindowBounds(float left, float top, float width, float height) const;

    // A font's character height in pixels.
    std::int32_t FontPixels(float points) const;

    friend constexpr bool operator==(const DisplayScale&, const DisplayScale&) = default;

private:
    std::int32_t twipsPerPixelX_;
    std::int32_t twipsPerPixelY_;
};

}  // namespace kestrin
