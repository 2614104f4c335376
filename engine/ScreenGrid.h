#pragma once
// The screen in whole twips and the 4 × 4 grid of cells that follows from it.

#include <cstdint>

#include "platform/PixelRect.h"
#include "toolkit/Screen.h"

namespace kestrin {

struct ScreenGrid {
    std::int32_t ScreenWidth = 0;
    std::int32_t ScreenHeight = 0;
    std::int32_t CellWidth = 0;   // ScreenWidth div 4
    std::int32_t CellHeight = 0;  // ScreenHeight div 4

    // The screen's width, then its height, rounded to whole twips.
    static ScreenGrid Of(const Screen& screen);

    // One cell in pixels, the size of a tile's picture.
    PixelSize CellPixels(std::int32_t twipsPerPixelX, std::int32_t twipsPerPixelY) const {
        return {CellWidth / twipsPerPixelX, CellHeight / twipsPerPixelY};
    }
};

}  // namespace kestrin
