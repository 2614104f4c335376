#pragma once
// A plain 24-bit picture in memory: one 0x00RRGGBB word per pixel, rows top to bottom.

#include <cstdint>
#include <vector>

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
    Image(int w, int h, Colour fill = kBlack)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Colour& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A rectangle in pixels, right and bottom exclusive.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Empty() const { return right <= left || bottom <= top; }
};

}  // namespace kestrin
