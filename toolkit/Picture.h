#pragma once
// A window's persistent picture: what the window shows, kept off screen.

#include <cstdint>

#include "platform/Image.h"

namespace kestrin {

// Every write goes through Modify(), which counts the change so that a redraw can tell which pictures
// changed since it last painted them.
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

}  // namespace kestrin
