#pragma once
// A frame as the toolkit hands it to the platform: the parts of the main window that changed, each painted
// from one picture or filled with one colour. The pieces never overlap, so every pixel is painted once.

#include <span>

#include "platform/Image.h"

namespace kestrin {

struct FramePiece {
    PixelRect area;                  // in the main window's pixels
    const Image* picture = nullptr;  // none: the area is filled with `colour`
    int pictureX = 0;                // the picture's pixel under the area's top-left corner
    int pictureY = 0;
    Colour colour = kBlack;
};

// Paints the pieces into a picture of the whole window; what lies outside it is left out.
void PaintPieces(Image& frame, std::span<const FramePiece> pieces);

}  // namespace kestrin
