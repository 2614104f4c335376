#pragma once
// A form's redraw: remembers what the frame on screen shows, finds where the next frame differs from it,
// and plans those parts as pieces that paint each pixel once, from the front-most window over it.

#include <cstdint>
#include <vector>

#include "platform/FramePiece.h"
#include "toolkit/Damage.h"
#include "toolkit/Picture.h"

namespace kestrin {

class PictureBox;

class Compositor {
public:
    // A visible child window as a frame shows it.
    struct Layer {
        const PictureBox* box = nullptr;
        PixelRect bounds;  // relative to the form's client area
        std::uint64_t generation = 0;
    };

    // The next frame paints the whole window, as after the window is shown.
    void RepaintAll() { painted_ = false; }
    // The screen lost this part of the window.
    void Lose(const PixelRect& area) { lost_.Add(area); }

    // The pieces that turn the frame on screen into the one of `form` under `children` (visible ones,
    // back to front) in `window`, the client area in pixels; from then on that frame is the one on screen.
    std::vector<FramePiece> NextFrame(const Picture& form, const PixelRect& window, std::vector<Layer> children);

    // The child windows of the frame on screen, back to front.
    const std::vector<Layer>& OnScreen() const { return onScreen_; }
    // Whether a point of the window showed a child window in the frame on screen.
    bool ChildOnScreenAt(int x, int y) const;

private:
    Damage Changes(const Picture& form, const PixelRect& window, const std::vector<Layer>& now) const;
    void Plan(const PixelRect& area, const Picture& form, const std::vector<Layer>& now,
              std::vector<FramePiece>& pieces) const;

    bool painted_ = false;
    PixelRect window_;
    std::uint64_t formGeneration_ = 0;
    std::vector<Layer> onScreen_;
    Damage lost_;
};

}  // namespace kestrin
