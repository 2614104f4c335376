#pragma once
// Uncompressed 24-bit Windows bitmap files, read and written.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Image.h"

namespace kestrin {

// Decodes a 24-bit uncompressed bitmap (bottom-up or top-down); nothing for any other content.
std::optional<Image> DecodeBitmap(const std::uint8_t* bytes, std::size_t size);
std::vector<std::uint8_t> EncodeBitmap(const Image& image);
bool WriteBitmapFile(const std::string& path, const Image& image);

}  // namespace kestrin
