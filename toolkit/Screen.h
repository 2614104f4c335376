#pragma once
// The screen as the toolkit reports it: size in twips and twips per pixel, all single precision.

#include "platform/Platform.h"

namespace kestrin {

class Screen {
public:
    explicit Screen(Platform& platform) : platform_(platform) {}

    float Width() const { return static_cast<float>(platform_.ScreenWidthPixels() * platform_.TwipsPerPixelX()); }
    float Height() const { return static_cast<float>(platform_.ScreenHeightPixels() * platform_.TwipsPerPixelY()); }
    float TwipsPerPixelX() const { return platform_.TwipsPerPixelX(); }
    float TwipsPerPixelY() const { return platform_.TwipsPerPixelY(); }

private:
    Platform& platform_;
};

}  // namespace kestrin
