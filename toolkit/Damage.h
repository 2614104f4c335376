#pragma once
// Where the next frame differs from the one on screen: a set of rectangles that never overlap. Two
// rectangles merge into the one that holds both only when that one is no larger than the two together,
// so changes far apart stay apart and no pixel is counted twice.

#include <vector>

#include "platform/PixelRect.h"

namespace kestrin {

class Damage {
public:
    void Add(const PixelRect& area);
    // Keeps only what lies inside `bounds`.
    void ClipTo(const PixelRect& bounds);
    void Clear() { rects_.clear(); }

    const std::vector<PixelRect>& Rects() const { return rects_; }
    bool Empty() const { return rects_.empty(); }

private:
    std::vector<PixelRect> rects_;
};

}  // namespace kestrin
