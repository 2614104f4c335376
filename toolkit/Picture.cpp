/*
 * Grows and fills a persistent picture, counting each change through Modify.
 */
#include "toolkit/Picture.h"

#include <algorithm>

namespace kestrin {

void Picture::EnsureSize(int width, int height, Colour fill) {
    if (width <= image_.width && height <= image_.height) return;
    // Each dimension takes the larger value, so growing one never cuts the other.
    Image grown(std::max(width, image_.width), std::max(height, image_.height), fill);
    for (int y = 0; y < image_.height; ++y) std::copy_n(image_.Row(y), image_.width, grown.Row(y));
    Modify() = std::move(grown);
}

void Picture::Fill(Colour colour) {
    auto& pixels = Modify().pixels;
    std::fill(pixels.begin(), pixels.end(), colour);
}

}  // namespace kestrin
