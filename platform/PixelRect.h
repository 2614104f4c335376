#pragma once
// A rectangle in pixels, right and bottom exclusive, with the verbs the toolkit and the platforms share.

#include <algorithm>
#include <cstdint>

namespace kestrin {

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static PixelRect OfSize(int left, int top, int width, int height) {
        return {left, top, left + width, top + height};
    }

    int Width() const { return right - left; }
    PixelSize Size() const { return {Width(), Height()}; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    std::int64_t Area() const { return Empty() ? 0 : std::int64_t{Width()} * Height(); }

    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    // Every pixel of `inner` lies in this rectangle; an empty one lies anywhere.
    bool Contains(const PixelRect& inner) const {
        return inner.Empty() ||
               (inner.left >= left && inner.top >= top && inner.right <= right && inner.bottom <= bottom);
    }

    // The pixels both hold; empty rectangles all compare equal to PixelRect{}.
    PixelRect Intersect(const PixelRect& other) const {
        const PixelRect r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom)};
        return r.Empty() ? PixelRect{} : r;
    }
    bool Overlaps(const PixelRect& other) const { return !Intersect(other).Empty(); }

    // The smallest rectangle that holds both.
    PixelRect Union(const PixelRect& other) const {
        if (Empty()) return other;
        if (other.Empty()) return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    PixelRect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // Smaller by `by` pixels on every side.
    PixelRect Inset(int by) const { return {left + by, top + by, right - by, bottom - by}; }

    // The pixels of this rectangle outside `hole`, as up to four disjoint bands: above, below, left, right.
    template <typename Out>
    void Subtract(const PixelRect& hole, Out out) const {
        const PixelRect cut = Intersect(hole);
        if (cut.Empty()) {
            if (!Empty()) out(*this);
            return;
        }
        if (cut.top > top) out(PixelRect{left, top, right, cut.top});
        if (cut.bottom < bottom) out(PixelRect{left, cut.bottom, right, bottom});
        if (cut.left > left) out(PixelRect{left, cut.top, cut.left, cut.bottom});
        if (cut.right < right) out(PixelRect{cut.right, cut.top, right, cut.bottom});
    }

    friend bool operator==(const PixelRect& a, const PixelRect& b) {
        return (a.Empty() && b.Empty()) ||
               (a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom);
    }
};

}  // namespace kestrin
