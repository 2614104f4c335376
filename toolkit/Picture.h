#pragma once
// Persistent pictures, device contexts and the raster copies between them.

#include <cstdint>

#include "platform/Image.h"

namespace kestrin {

// A window's off-screen picture. Every write goes through Modify(), which counts the change so that a
// redraw can tell which pictures changed since it last painted them.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Colour fill) : image_(width, height, fill) {}
    explicit Picture(Image image) : image_(std::move(image)) {}

    const Image& image() const { return image_; }
    Image& Modify() {
        ++generation_;
        return image_;
    }
    std::uint64_t Generation() const { return generation_; }

    // Grows the picture to at least width × height, keeping what it holds; new pixels get `fill`.
    void EnsureSize(int width, int height, Colour fill);
    void Fill(Colour colour);

private:
    Image image_;
    std::uint64_t generation_ = 0;
};

// What a raster copy reads from or writes to: a persistent picture.
struct DeviceContext {
    Picture* picture = nullptr;
};

constexpr std::uint32_t SRCCOPY = 0x00CC0020;    // source
constexpr std::uint32_t SRCERASE = 0x00440328;   // source AND NOT destination
constexpr std::uint32_t SRCINVERT = 0x00660046;  // source XOR destination

// Copies a width × height block in pixels. Only pixels that lie inside the destination's picture and
// whose source pixel lies inside the source's picture change; nothing outside either is read or written.
// Any other raster operation changes nothing.
void BitBlt(DeviceContext dest, int x, int y, int width, int height, DeviceContext source, int srcX, int srcY,
            std::uint32_t rop);

// One-pixel solid drawing in pixels, clipped to the picture. A line covers its start point and every
// pixel up to its end point, the end point itself not included; a box outline covers its four sides with
// both corner points.
void DrawLine(Image& image, int x1, int y1, int x2, int y2, Colour colour);
void DrawBoxOutline(Image& image, int x1, int y1, int x2, int y2, Colour colour);

}  // namespace kestrin
