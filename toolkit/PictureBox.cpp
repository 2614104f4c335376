/*
 * A child window that registers itself in its form's stacking on construction and leaves it on
 * destruction. Positions and sizes stay in twips and are converted to pixels when drawing or
 * measuring. Size changes pass through GrowPictureToWindow, while drawing goes to the persistent
 * picture and shows only once the form redraws.
 */
#include "toolkit/PictureBox.h"

#include "toolkit/Form.h"
#include "toolkit/Lines.h"

namespace kestrin {

PictureBox::PictureBox(Form& form, const PictureBoxSettings& settings)
    : stacking_(form.Children()),
      scale_(form.screen.Scale()),
      settings_(settings),
      picture_(settings.pictureWidth, settings.pictureHeight, settings.backColour) {
    stacking_.PutOnTop(this);
}

PictureBox::PictureBox(Form& form, const PictureBoxSettings& settings, Image picture)
    : PictureBox(form, settings) {
    // The size is read before the move below hands the image over.
    settings_.pictureWidth = picture.width;
    settings_.pictureHeight = picture.height;
    picture_ = Picture(std::move(picture));
    // The frame counts on both sides: 160 pixels with a frame of 2 make 164, converted to twips.
    width_ = static_cast<float>(scale_.TwipsX(settings_.pictureWidth + 2 * settings_.framePixels));
    height_ = static_cast<float>(scale_.TwipsY(settings_.pictureHeight + 2 * settings_.framePixels));
}

PictureBox::~PictureBox() { stacking_.Remove(this); }

void PictureBox::SetWidth(float width) {
    width_ = width;
    GrowPictureToWindow();
}

void PictureBox::SetHeight(float height) {
    height_ = height;
    GrowPictureToWindow();
}

// Moving alone leaves the picture and its generation untouched.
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
    DrawLine(picture_.Modify(), scale_.PixelsX(x1), scale_.PixelsY(y1), scale_.PixelsX(x2), scale_.PixelsY(y2), colour);
}

void PictureBox::LineBox(float x1, float y1, float x2, float y2, Colour colour) {
    DrawBoxOutline(picture_.Modify(), scale_.PixelsX(x1), scale_.PixelsY(y1), scale_.PixelsX(x2), scale_.PixelsY(y2),
                   colour);
}

// The picture always covers the window's drawing area, so a box sized larger keeps what it held and gains
// background around it.
void PictureBox::GrowPictureToWindow() {
    // The frame lies outside the drawing area, so it comes off first. A smaller window leaves the
    // picture at its old size.
    const PixelRect inner = PixelBounds().Inset(settings_.framePixels);
    picture_.EnsureSize(inner.Width(), inner.Height(), settings_.backColour);
}

}  // namespace kestrin
