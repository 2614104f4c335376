#pragma once
// The screen as the toolkit reports it: size in twips and twips per pixel, all single precision, from the
// scale the platform made.

#include "platform/Platform.h"

namespace kestrin {

class Screen {
public:
    explicit Screen(Platform& platform) : platform_(platform), scale_(platform.Scale()) {}

    DisplayScale Scale() const { return scale_; }
    int WidthPixels() const { return platform_.ScreenWidthPixels(); }
    int HeightPixels() const { return platform_.ScreenHeightPixels(); }
    float Width() const { return static_cast<float>(scale_.TwipsX(WidthPixels())); }
    float Height() const { return static_cast<float>(scale_.TwipsY(HeightPixels())); }
    float TwipsPerPixelX() const { return static_cast<float>(scale_.TwipsPerPixelX()); }
    float TwipsPerPixelY() const { return static_cast<float>(scale_.TwipsPerPixelY()); }

private:
    Platform& platform_;
    DisplayScale scale_;
};

}  // namespace kestrin
