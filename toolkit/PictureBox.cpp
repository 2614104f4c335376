#include "toolkit/PictureBox.h"

#include <algorithm>

#include "toolkit/Rounding.h"

namespace kestrin {

void Stacking::PutOnTop(PictureBox* box) {
    boxes_.erase(std::remove(boxes_.begin(), boxes_.end(), box), boxes_.end());
    boxes_.push_back(box);
}

void Stacking::SendToBack(PictureBox* box) {
    boxes_.erase(std::remove(boxes_.begin(), boxes_.end(), box), boxes_.end());
    boxes_.insert(boxes_.begin(), box);
}

PictureBox::PictureBox(Stacking& stacking, int twipsPerPixelX, int twipsPerPixelY,
                       const PictureBoxSettings& settings)
    : stacking_(stacking),
      twipsPerPixelX_(twipsPerPixelX),
      twipsPerPixelY_(twipsPerPixelY),
      settings_(settings),
      picture_(settings.pictureWidth, settings.pictureHeight, settings.backColour) {
    stacking_.PutOnTop(this);
}

PictureBox::PictureBox(Stacking& stacking, int twipsPerPixelX, int twipsPerPixelY,
                       const PictureBoxSettings& settings, Image picture)
    : PictureBox(stacking, twipsPerPixelX, twipsPerPixelY, settings) {
    settings_.pictureWidth = picture.width;
    settings_.pictureHeight = picture.height;
    picture_ = Picture(std::move(picture));
    width_ = static_cast<float>((settings_.pictureWidth + 2 * settings_.framePixels) * twipsPerPixelX_);
    height_ = static_cast<float>((settings_.pictureHeight + 2 * settings_.framePixels) * twipsPerPixelY_);
}

void PictureBox::SetWidth(float width) {
    width_ = width;
    GrowPictureToWindow();
}

void PictureBox::SetHeight(float height) {
    height_ = height;
    GrowPictureToWindow();
}

void PictureBox::Move(float left, float top) {
    left_ = left;
    top_ = top;
}

void PictureBox::Move(float left, float top, float width, float height) {
    Move(left, top);
    width_ = width;
    height_ = height;
    GrowPictureToWindow();
}

void PictureBox::SendBehindSiblings() { stacking_.SendToBack(this); }

void PictureBox::Cls() { picture_.Fill(settings_.backColour); }

void PictureBox::Line(float x1, float y1, float x2, float y2, Colour colour) {
    DrawLine(picture_.Modify(), TwipsToPixels(x1, twipsPerPixelX_), TwipsToPixels(y1, twipsPerPixelY_),
             TwipsToPixels(x2, twipsPerPixelX_), TwipsToPixels(y2, twipsPerPixelY_), colour);
}

void PictureBox::LineBox(float x1, float y1, float x2, float y2, Colour colour) {
    DrawBoxOutline(picture_.Modify(), TwipsToPixels(x1, twipsPerPixelX_), TwipsToPixels(y1, twipsPerPixelY_),
                   TwipsToPixels(x2, twipsPerPixelX_), TwipsToPixels(y2, twipsPerPixelY_), colour);
}

PixelRect PictureBox::PixelBounds() const {
    return WindowPixelBounds(left_, top_, width_, height_, twipsPerPixelX_, twipsPerPixelY_);
}

// The picture always covers the window's drawing area, so a box sized larger keeps what it held and gains
// background around it.
void PictureBox::GrowPictureToWindow() {
    const PixelRect bounds = PixelBounds();
    picture_.EnsureSize(bounds.right - bounds.left - 2 * settings_.framePixels,
                        bounds.bottom - bounds.top - 2 * settings_.framePixels, settings_.backColour);
}

}  // namespace kestrin
