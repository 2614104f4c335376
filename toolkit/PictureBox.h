#pragma once
// A child window of a form: a picture box with a persistent picture, placed in twips.

#include <cstdint>

#include "platform/DisplayScale.h"
#include "toolkit/DeviceContext.h"
#include "toolkit/Picture.h"

namespace kestrin {

class Form;
class Stacking;

struct PictureBoxSettings {
    int framePixels = 0;         // sunken frame, pixels a side
    Colour backColour = kWhite;  // what Cls fills with, and what shows beyond the picture
    Colour foreColour = kBlack;
    int pictureWidth = 0;        // the persistent picture's size in pixels
    int pictureHeight = 0;
};

class PictureBox {
public:
    // A new box stands on top of its siblings, hidden.
    PictureBox(Form& form, const PictureBoxSettings& settings);
    // A box that takes its picture's size: outer size is the picture plus the frame.
    PictureBox(Form& form, const PictureBoxSettings& settings, Image picture);
    ~PictureBox();
    PictureBox(const PictureBox&) = delete;
    PictureBox& operator=(const PictureBox&) = delete;

    // Position and outer size in twips, read back exactly as set.
    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetLeft(float left) { left_ = left; }
    void SetTop(float top) { top_ = top; }
    void SetWidth(float width);
    void SetHeight(float height);
    void Move(float left, float top);
    void Move(float left, float top, float width, float height);

    bool Visible() const { return visible_; }
    void Show() { visible_ = true; }
    void Hide() { visible_ = false; }

    // Puts the box behind every other child window of its form.
    void SendBehindSiblings();

    DeviceContext hDC() { return DeviceContext{&picture_}; }
    const Picture& picture() const { return picture_; }
    const PictureBoxSettings& settings() const { return settings_; }

    // Fills the whole picture with the background colour.
    void Cls();
    // Lines in twips from the drawing area's top-left corner; a point falls on pixel (x div twips per
    // pixel, y div twips per pixel).
    void Line(float x1, float y1, float x2, float y2, Colour colour);
    void LineBox(float x1, float y1, float x2, float y2, Colour colour);

    // The window's place on screen in pixels, relative to the form's client area, frame included.
    PixelRect PixelBounds() const { return scale_.WindowBounds(left_, top_, width_, height_); }

private:
    void GrowPictureToWindow();

    Stacking& stacking_;
    DisplayScale scale_;
    PictureBoxSettings settings_;
    Picture picture_;
    float left_ = 0;
    float top_ = 0;
    float width_ = 0;
    float height_ = 0;
    bool visible_ = false;
};

}  // namespace kestrin
