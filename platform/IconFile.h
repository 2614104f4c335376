#pragma once
// Windows icon files: finding an image inside one.

#include <cstdint>
#include <optional>
#include <span>

namespace kestrin {

struct IconImage {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    std::span<const std::uint8_t> bytes;  // the image's header, palette, colour bits and mask
};

// The first image of an .ico file; nothing when the file is not an icon or its directory points outside it.
std::optional<IconImage> FirstIconImage(std::span<const std::uint8_t> file);

}  // namespace kestrin
