/*
 * Converts between 24-bit bitmap file bytes and an Image whose row 0 is the top. Decoding checks
 * the headers and that the pixel data fits in the given size before it reads a pixel, and returns
 * nothing on the first check that fails. Encoding writes one fixed layout: 54 bytes of headers,
 * then padded rows from the bottom up. Both directions take the row length from RowStride, and
 * WriteBitmapFile stores the encoded bytes.
 */
#include "platform/BitmapFile.h"

#include <fstream>

namespace kestrin {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint16_t kBitsPerPixel = 24;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::int32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// Assembles the value byte by byte, lowest first, so neither the machine's byte order nor the
// alignment of p matters.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::int32_t ReadS32(const std::uint8_t* p) { return static_cast<std::int32_t>(ReadU32(p)); }

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Rows are padded to whole 32-bit words.
std::uint64_t RowStride(std::uint64_t width) { return (width * 3 + 3) / 4 * 4; }

}  // namespace

std::optional<Image> DecodeBitmap(const std::uint8_t* bytes, std::size_t size) {
    // Both fixed headers must be present before any field is read; the reads below carry no bounds
    // checks of their own.
    if (bytes == nullptr || size < kFileHeaderSize + kInfoHeaderSize) return std::nullopt;
    if (bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
    const std::uint64_t pixelOffset = ReadU32(bytes + 10);
    const std::uint8_t* info = bytes + kFileHeaderSize;
    // Later header versions only append fields; the older 12-byte form is not ours.
    const std::uint64_t infoSize = ReadU32(info);
    if (infoSize < kInfoHeaderSize || kFileHeaderSize + infoSize > size) return std::nullopt;
    const std::int32_t width = ReadS32(info + 4);
    const std::int32_t height = ReadS32(info + 8);
    if (ReadU16(info + 12) != 1 || ReadU16(info + 14) != kBitsPerPixel) return std::nullopt;
    if (ReadU32(info + 16) != kUncompressed) return std::nullopt;
    // A negative height means the rows are stored top to bottom.
    if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
    const bool topDown = height < 0;
    // The negation cannot overflow, because INT32_MIN has been turned away above.
    const std::int32_t rows = topDown ? -height : height;

    // A width of 5 needs 15 bytes of pixels, which the padding makes 16.
    const std::uint64_t stride = RowStride(static_cast<std::uint64_t>(width));
    // The offset is checked against size first, so the subtraction in the next check cannot wrap.
    // The product there fits in 64 bits even for the largest width and height.
    if (pixelOffset < kFileHeaderSize + infoSize || pixelOffset > size) return std::nullopt;
    if (stride * static_cast<std::uint64_t>(rows) > size - pixelOffset) return std::nullopt;

    Image image(width, rows);
    for (std::int32_t row = 0; row < rows; ++row) {
        const std::uint8_t* p = bytes + pixelOffset + stride * static_cast<std::uint64_t>(row);
        // With three bottom-up rows, stored row 0 goes to y = 2 and stored row 2 to y = 0.
        const int y = topDown ? row : rows - 1 - row;
        for (int x = 0; x < width; ++x, p += 3)
            image.At(x, y) = static_cast<Colour>(p[2]) << 16 | static_cast<Colour>(p[1]) << 8 | p[0];
    }
    return image;
}

std::vector<std::uint8_t> EncodeBitmap(const Image& image) {
    const std::uint64_t stride = RowStride(static_cast<std::uint64_t>(image.width));
    const auto pixelBytes = static_cast<std::uint32_t>(stride * static_cast<std::uint64_t>(image.height));
    const auto headers = static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize);

    std::vector<std::uint8_t> out;
    out.reserve(headers + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    PutU32(out, headers + pixelBytes);
    PutU32(out, 0);  // reserved
    // Offset of the pixel data: it follows the headers directly, at byte 54.
    PutU32(out, headers);
    PutU32(out, kInfoHeaderSize);
    PutU32(out, static_cast<std::uint32_t>(image.width));
    PutU32(out, static_cast<std::uint32_t>(image.height));  // positive: bottom-up
    PutU16(out, 1);
    PutU16(out, kBitsPerPixel);
    PutU32(out, kUncompressed);
    PutU32(out, pixelBytes);
    PutU32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
    PutU32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
    PutU32(out, 0);  // colours used
    PutU32(out, 0);  // important colours

    // Between 0 and 3 bytes: a width of 5 gives 16 - 15 = 1, a width of 4 gives none.
    const std::size_t padding = static_cast<std::size_t>(stride) - static_cast<std::size_t>(image.width) * 3;
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            // The low byte of a Colour is blue and goes first, the order in which DecodeBitmap
            // reads it back.
            const Colour c = image.At(x, y);
            out.push_back(static_cast<std::uint8_t>(c));
            out.push_back(static_cast<std::uint8_t>(c >> 8));
            out.push_back(static_cast<std::uint8_t>(c >> 16));
        }
        out.insert(out.end(), padding, 0);
    }
    return out;
}

bool WriteBitmapFile(const std::string& path, const Image& image) {
    const std::vector<std::uint8_t> bytes = EncodeBitmap(image);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a write that fails only then also shows in the
    // result.
    file.close();
    return !file.fail();
}

}  // namespace kestrin
