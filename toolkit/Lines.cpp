/*
 * Draws one-pixel lines and box outlines straight into an image, testing each pixel against its
 * bounds, so shapes may lie partly or wholly outside.
 */
#include "toolkit/Lines.h"

#include <algorithm>
#include <cstdlib>

namespace kestrin {

void DrawLine(Image& image, int x1, int y1, int x2, int y2, Colour colour) {
    // Bresenham from the start point, stopping before the end point.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // The error tracks both axes: (0,0) to (3,1) starts at 3 - 1 = 2 and plots (0,0), (1,0),
    // (2,1). Equal end points plot nothing.
    int error = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        if (image.Contains(x, y)) image.At(x, y) = colour;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void DrawBoxOutline(Image& image, int x1, int y1, int x2, int y2, Colour colour) {
    const auto plot = [&](int x, int y) {
        if (image.Contains(x, y)) image.At(x, y) = colour;
    };
    // Corners may come in either order.
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
        plot(x, y1);
        plot(x, y2);
    }
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
        plot(x1, y);
        plot(x2, y);
    }
}

}  // namespace kestrin
