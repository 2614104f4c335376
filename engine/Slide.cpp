#include <cmath>

#include "engine/Module1.h"
#include "engine/Twips.h"
#include "platform/Rounding.h"

namespace kestrin {

void Module1::SlideTile(std::int32_t direction) {
    const std::int32_t topTarget = CellHeight() * (EmptyRow - 1);
    const std::int32_t leftTarget = CellWidth() * (EmptyCol - 1);
    if (direction < DirUp || direction > DirLeft) return;

    const BoardCellPosition from = Neighbour(direction);
    PictureBox& tile = Form1.pPlate(static_cast<std::int16_t>(Cell(from.column, from.row)));
    const bool vertical = direction == DirUp || direction == DirDown;
    const std::int32_t target = vertical ? topTarget : leftTarget;
    const std::int32_t twipsPerPixel = vertical ? TwipsPerPixelY : TwipsPerPixelX;
    const std::int32_t sense = direction == DirUp || direction == DirLeft ? 1 : -1;
    const auto read = [&] { return vertical ? tile.Top() : tile.Left(); };
    const auto write = [&](float value) { vertical ? tile.SetTop(value) : tile.SetLeft(value); };

    if (AnimateSlides != kFalse) {
        for (;;) {
            // Measured from the position read back, so each step halves what is really left.
            const float coordinate = read();
            const double distance = std::abs(static_cast<double>(coordinate) - target);
            const std::int32_t remainingPixels = RoundHalfEven(distance) / twipsPerPixel;
            if (remainingPixels <= 4) break;
            // Half the pixels, applied as twips: an easing glide.
            const std::int32_t step = remainingPixels / 2;
            write(Shifted(coordinate, sense * step));
            Form1.Refresh();
        }
    }
    // The redraw that shows the tile in place is ApplyMove's.
    write(static_cast<float>(target));
}

}  // namespace kestrin
