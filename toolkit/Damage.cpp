#include "toolkit/Damage.h"

namespace kestrin {

void Damage::Add(const PixelRect& area) {
    if (area.Empty()) return;
    PixelRect adding = area;
    // Merge while a merge costs nothing; each merge may reach further rectangles, so look again.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            const PixelRect both = rects_[i].Union(adding);
            if (both.Area() > rects_[i].Area() + adding.Area()) continue;
            adding = both;
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
            merged = true;
            break;
        }
    }
    // What overlaps the rest without merging is cut away from the new rectangle.
    std::vector<PixelRect> pieces{adding};
    for (const PixelRect& existing : rects_) {
        std::vector<PixelRect> outside;
        for (const PixelRect& piece : pieces) piece.Subtract(existing, [&](const PixelRect& r) { outside.push_back(r); });
        pieces = std::move(outside);
    }
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
}

void Damage::ClipTo(const PixelRect& bounds) {
    std::vector<PixelRect> kept;
    for (const PixelRect& r : rects_)
        if (const PixelRect inside = r.Intersect(bounds); !inside.Empty()) kept.push_back(inside);
    rects_ = std::move(kept);
}

}  // namespace kestrin
