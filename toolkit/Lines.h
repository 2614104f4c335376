#pragma once
// One-pixel solid drawing in pixels, clipped to the picture.

#include "platform/Image.h"

namespace kestrin {

// A line covers its start point and every pixel up to its end point, the end point itself not included.
void DrawLine(Image& image, int x1, int y1, int x2, int y2, Colour colour);
// A box outline covers its four sides with both corner points.
void DrawBoxOutline(Image& image, int x1, int y1, int x2, int y2, Colour colour);

}  // namespace kestrin
