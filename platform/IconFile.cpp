/*
 * Checks an icon file's header, then describes the image named by its first directory entry. The
 * returned bytes are a view into the caller's buffer, which must outlive them.
 */
#include "platform/IconFile.h"

namespace kestrin {

namespace {

// Lowest byte first: 00 01 gives 256. The caller makes sure that at + count stays inside the
// bytes.
std::uint32_t Little(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
    return value;
}

}  // namespace

std::optional<IconImage> FirstIconImage(std::span<const std::uint8_t> file) {
    constexpr std::size_t kHeader = 6, kEntry = 16;
    if (file.size() < kHeader + kEntry) return std::nullopt;
    if (Little(file, 0, 2) != 0 || Little(file, 2, 2) != 1 || Little(file, 4, 2) == 0) return std::nullopt;
    const std::size_t entry = kHeader;
    const std::uint32_t size = Little(file, entry + 8, 4);
    const std::uint32_t offset = Little(file, entry + 12, 4);
    // Compared by subtraction, since offset + size could wrap around in 32 bits.
    if (offset > file.size() || size > file.size() - offset) return std::nullopt;
    IconImage image;
    // A stored 0 means 256 pixels.
    image.width = file[entry] == 0 ? 256 : file[entry];
    image.height = file[entry + 1] == 0 ? 256 : file[entry + 1];
    image.bitCount = static_cast<int>(Little(file, entry + 6, 2));
    image.bytes = file.subspan(offset, size);
    return image;
}

}  // namespace kestrin
