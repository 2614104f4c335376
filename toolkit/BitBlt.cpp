#include <algorithm>
#include <vector>

#include "toolkit/DeviceContext.h"

namespace kestrin {

namespace {

// A device is read in bands of rows, so a copy of the whole screen needs no second screen in memory.
constexpr int kDeviceBandRows = 64;

// The part [start, start + length) of a row or column that lies in [0, limit) at both ends of the copy.
struct Span {
    int offset;  // first index into the extent
    int length;
};

Span ClipSpan(int destStart, int srcStart, int length, int destLimit, int srcLimit) {
    const int first = std::max({0, -destStart, -srcStart});
    const int last = std::min({length, destLimit - destStart, srcLimit - srcStart});
    return {first, std::max(0, last - first)};
}

void ApplyRow(std::uint32_t rop, const Colour* in, Colour* out, int count) {
    switch (rop) {
        case SRCCOPY: std::copy_n(in, count, out); break;
        case SRCERASE:
            for (int c = 0; c < count; ++c) out[c] = in[c] & ~out[c] & kColourBits;
            break;
        case SRCINVERT:
            for (int c = 0; c < count; ++c) out[c] = (in[c] ^ out[c]) & kColourBits;
            break;
    }
}

}  // namespace

PixelRect DeviceContext::Bounds() const {
    if (picture != nullptr) return picture->image().Bounds();
    return {0, 0, platform->ScreenWidthPixels(), platform->ScreenHeightPixels()};
}

void BitBlt(DeviceContext dest, int x, int y, int width, int height, DeviceContext source, int srcX, int srcY,
            std::uint32_t rop) {
    if (rop != SRCCOPY && rop != SRCERASE && rop != SRCINVERT) return;
    const PixelRect from = source.Bounds(), to = dest.Bounds();
    const Span columns = ClipSpan(x, srcX, width, to.Width(), from.Width());
    const Span rows = ClipSpan(y, srcY, height, to.Height(), from.Height());
    if (columns.length == 0 || rows.length == 0) return;
    const int sourceLeft = srcX + columns.offset, sourceTop = srcY + rows.offset;
    const int destLeft = x + columns.offset, destTop = y + rows.offset;
    Image& out = dest.picture->Modify();

    if (source.picture == nullptr) {
        for (int band = 0; band < rows.length; band += kDeviceBandRows) {
            const int bandRows = std::min(kDeviceBandRows, rows.length - band);
            const Image read = source.platform->ReadDevicePicture(
                source.device, PixelRect::OfSize(sourceLeft, sourceTop + band, columns.length, bandRows));
            if (!(read.Bounds().Size() == PixelSize{columns.length, bandRows})) return;  // a device that failed
            for (int r = 0; r < bandRows; ++r) ApplyRow(rop, read.Row(r), out.Row(destTop + band + r) + destLeft, columns.length);
        }
        return;
    }
    const Image& in = source.picture->image();
    if (source.picture != dest.picture) {
        for (int r = 0; r < rows.length; ++r)
            ApplyRow(rop, in.Row(sourceTop + r) + sourceLeft, out.Row(destTop + r) + destLeft, columns.length);
        return;
    }
    // Within one picture the areas may overlap: read every source row before writing.
    std::vector<Colour> copy(static_cast<std::size_t>(columns.length) * rows.length);
    for (int r = 0; r < rows.length; ++r)
        std::copy_n(in.Row(sourceTop + r) + sourceLeft, columns.length, copy.data() + std::size_t(r) * columns.length);
    for (int r = 0; r < rows.length; ++r)
        ApplyRow(rop, copy.data() + std::size_t(r) * columns.length, out.Row(destTop + r) + destLeft, columns.length);
}

}  // namespace kestrin
