/*
 * Keeps a picture in one vector whose rows are found by multiplying by the width, so width, height
 * and pixels must change together.
 */
#pragma once
// A plain 24-bit picture in memory: one 0x00RRGGBB word per pixel, rows top to bottom.

#include <cstdint>
#include <vector>

#include "platform/PixelRect.h"

namespace kestrin {

using Colour = std::uint32_t;  // 0x00RRGGBB

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kColourBits = 0xFFFFFF;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    Image() = default;
    // Neither side may be negative, as the cast would turn it into a huge count.
    Image(int w, int h, Colour fill = kBlack)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

    PixelRect Bounds() const { return {0, 0, width, height}; }
    bool Contains(int x, int y) const { return Bounds().Contains(x, y); }
    // The row must lie within the picture; the pointer holds only until pixels is resized or
    // replaced.
    Colour* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const Colour* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    Colour& At(int x, int y) { return Row(y)[x]; }
    Colour At(int x, int y) const { return Row(y)[x]; }
};

}  // namespace kestrin
