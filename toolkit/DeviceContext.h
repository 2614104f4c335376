#pragma once
// Device contexts and the raster copies between them.

#include <cstdint>

#include "platform/Platform.h"
#include "toolkit/Picture.h"

namespace kestrin {

// What a raster copy reads from or writes to: a persistent picture, or a device of the platform's (the
// desktop's), which is only read and shows the whole screen.
struct DeviceContext {
    Picture* picture = nullptr;
    Platform* platform = nullptr;
    Handle device = 0;

    static DeviceContext OfDevice(Platform& platform, Handle device) { return {nullptr, &platform, device}; }
    PixelRect Bounds() const;
};

constexpr std::uint32_t SRCCOPY = 0x00CC0020;    // source
constexpr std::uint32_t SRCERASE = 0x00440328;   // source AND NOT destination
constexpr std::uint32_t SRCINVERT = 0x00660046;  // source XOR destination

// Copies a width × height block in pixels into a picture. Only pixels that lie inside the destination's
// picture and whose source pixel lies inside the source's picture change; nothing outside either is read
// or written. Any other raster operation changes nothing.
void BitBlt(DeviceContext dest, int x, int y, int width, int height, DeviceContext source, int srcX, int srcY,
            std::uint32_t rop);

}  // namespace kestrin
