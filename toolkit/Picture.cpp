#include "toolkit/Picture.h"

#include <algorithm>
#include <cstdlib>

namespace kestrin {

void Picture::EnsureSize(int width, int height, Colour fill) {
    if (width <= image_.width && height <= image_.height) return;
    Image grown(std::max(width, image_.width), std::max(height, image_.height), fill);
    for (int y = 0; y < image_.height; ++y)
        std::copy_n(&image_.pixels[static_cast<std::size_t>(y) * image_.width], image_.width,
                    &grown.pixels[static_cast<std::size_t>(y) * grown.width]);
    Modify() = std::move(grown);
}

void Picture::Fill(Colour colour) {
    auto& pixels = Modify().pixels;
    std::fill(pixels.begin(), pixels.end(), colour);
}

namespace {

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

Colour Apply(std::uint32_t rop, Colour source, Colour dest) {
    switch (rop) {
        case SRCCOPY: return source;
        case SRCERASE: return source & ~dest & kColourBits;
        case SRCINVERT: return (source ^ dest) & kColourBits;
        default: return dest;
    }
}

}  // namespace

void BitBlt(DeviceContext dest, int x, int y, int width, int height, DeviceContext source, int srcX, int srcY,
            std::uint32_t rop) {
    if (rop != SRCCOPY && rop != SRCERASE && rop != SRCINVERT) return;
    const Image& from = source.picture->image();
    const Span columns = ClipSpan(x, srcX, width, dest.picture->image().width, from.width);
    const Span rows = ClipSpan(y, srcY, height, dest.picture->image().height, from.height);
    if (columns.length == 0 || rows.length == 0) return;

    // Source and destination may be the same picture; read the source rows first.
    std::vector<Colour> sourceRows(static_cast<std::size_t>(columns.length) * rows.length);
    for (int r = 0; r < rows.length; ++r)
        std::copy_n(&from.pixels[static_cast<std::size_t>(srcY + rows.offset + r) * from.width + srcX + columns.offset],
                    columns.length,
                    &sourceRows[static_cast<std::size_t>(r) * columns.length]);

    Image& to = dest.picture->Modify();
    for (int r = 0; r < rows.length; ++r) {
        const Colour* in = &sourceRows[static_cast<std::size_t>(r) * columns.length];
        Colour* out = &to.At(x + columns.offset, y + rows.offset + r);
        for (int c = 0; c < columns.length; ++c) out[c] = Apply(rop, in[c], out[c]);
    }
}

void DrawLine(Image& image, int x1, int y1, int x2, int y2, Colour colour) {
    // Bresenham from the start point, stopping before the end point.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        if (image.Contains(x, y)) image.At(x, y) = colour;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void DrawBoxOutline(Image& image, int x1, int y1, int x2, int y2, Colour colour) {
    const auto plot = [&](int x, int y) {
        if (image.Contains(x, y)) image.At(x, y) = colour;
    };
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
        plot(x, y1);
        plot(x, y2);
    }
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
        plot(x1, y);
        plot(x2, y);
    }
}

}  // namespace kestrin
