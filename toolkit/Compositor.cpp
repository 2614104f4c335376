#include "toolkit/Compositor.h"

#include <unordered_map>

#include "toolkit/PictureBox.h"

namespace kestrin {

namespace {

constexpr Colour kSunkenFrameColour = 0x808080;

void Fill(std::vector<FramePiece>& pieces, const PixelRect& area, Colour colour) {
    pieces.push_back({area, nullptr, 0, 0, colour});
}

// `area` painted from a picture whose top-left pixel stands at `origin`; beyond the picture, `beyond`.
void PaintFrom(std::vector<FramePiece>& pieces, const PixelRect& area, const Image& picture, int originX,
               int originY, Colour beyond) {
    const PixelRect covered = area.Intersect(picture.Bounds().Offset(originX, originY));
    if (!covered.Empty())
        pieces.push_back({covered, &picture, covered.left - originX, covered.top - originY, kBlack});
    area.Subtract(covered, [&](const PixelRect& rest) { Fill(pieces, rest, beyond); });
}

// The part `area` of a child window: its frame, then its picture inside.
void PaintChild(std::vector<FramePiece>& pieces, const PixelRect& area, const Compositor::Layer& layer) {
    const PictureBoxSettings& settings = layer.box->settings();
    const PixelRect inner = layer.bounds.Inset(settings.framePixels);
    area.Subtract(inner, [&](const PixelRect& frame) { Fill(pieces, frame, kSunkenFrameColour); });
    const PixelRect inside = area.Intersect(inner);
    if (!inside.Empty())
        PaintFrom(pieces, inside, layer.box->picture().image(), inner.left, inner.top, settings.backColour);
}

}  // namespace

std::vector<FramePiece> Compositor::NextFrame(const Picture& form, const PixelRect& window,
                                              std::vector<Layer> children) {
    Damage damage = Changes(form, window, children);
    damage.ClipTo(window);
    lost_.Clear();
    std::vector<FramePiece> pieces;
    for (const PixelRect& area : damage.Rects()) Plan(area, form, children, pieces);
    painted_ = true;
    window_ = window;
    formGeneration_ = form.Generation();
    onScreen_ = std::move(children);
    return pieces;
}

// Every child that appeared, vanished, moved, resized, changed its picture or its place in the stacking,
// and what the screen lost.
Damage Compositor::Changes(const Picture& form, const PixelRect& window, const std::vector<Layer>& now) const {
    Damage damage = lost_;
    if (!painted_ || !(window_ == window) || form.Generation() != formGeneration_) {
        damage.Add(window);
        return damage;
    }
    std::unordered_map<const PictureBox*, const Layer*> before, after;
    for (const Layer& layer : onScreen_) before[layer.box] = &layer;
    for (const Layer& layer : now) after[layer.box] = &layer;

    std::vector<const Layer*> keptBefore, keptAfter;
    for (const Layer& layer : onScreen_) {
        if (after.count(layer.box)) keptBefore.push_back(&layer);
        else damage.Add(layer.bounds);
    }
    for (const Layer& layer : now) {
        const auto old = before.find(layer.box);
        if (old == before.end()) {
            damage.Add(layer.bounds);
            continue;
        }
        keptAfter.push_back(&layer);
        if (!(old->second->bounds == layer.bounds)) {
            damage.Add(old->second->bounds);
            damage.Add(layer.bounds);
        } else if (old->second->generation != layer.generation) {
            damage.Add(layer.bounds);
        }
    }
    // Windows whose order among the others changed: where they overlap, another one now shows.
    for (std::size_t i = 0; i < keptAfter.size(); ++i)
        if (keptBefore[i]->box != keptAfter[i]->box) {
            damage.Add(keptBefore[i]->bounds);
            damage.Add(keptAfter[i]->bounds);
        }
    return damage;
}

// Front to back: each child paints what of the area it covers, and what no child covers comes from the
// form's own picture (black beyond it).
void Compositor::Plan(const PixelRect& area, const Picture& form, const std::vector<Layer>& now,
                      std::vector<FramePiece>& pieces) const {
    std::vector<PixelRect> uncovered{area}, next;
    for (auto layer = now.rbegin(); layer != now.rend() && !uncovered.empty(); ++layer) {
        next.clear();
        for (const PixelRect& part : uncovered) {
            const PixelRect covered = part.Intersect(layer->bounds);
            if (covered.Empty()) {
                next.push_back(part);
                continue;
            }
            PaintChild(pieces, covered, *layer);
            part.Subtract(covered, [&](const PixelRect& rest) { next.push_back(rest); });
        }
        uncovered.swap(next);
    }
    for (const PixelRect& part : uncovered) PaintFrom(pieces, part, form.image(), 0, 0, kBlack);
}

bool Compositor::ChildOnScreenAt(int x, int y) const {
    for (const Layer& layer : onScreen_)
        if (layer.bounds.Contains(x, y)) return true;
    return false;
}

}  // namespace kestrin
