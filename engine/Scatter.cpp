// The scatter finale: the outer columns cross each other, the middle columns fall and drift apart.

#include <array>
#include <cstdint>

#include "engine/Module1.h"
#include "engine/Twips.h"

namespace kestrin {

namespace {

// Vertical step of the outer columns per frame, by grid row.
constexpr std::array<float, 4> OuterColumnStep = {60.0f, 80.0f, 100.0f, 120.0f};
constexpr std::int32_t DriftPerTileNumber = 5;
constexpr std::int32_t SpeedChange = 30;

}  // namespace

void Module1::FinaleScatter() {
    std::array<std::int32_t, 16> ScatterSpeed{};
    PictureBox& hole = Form1.pPlate(HoleTile);
    hole.Show();

    // Ends once tile 15's right edge is at or left of the screen's left edge.
    while (-hole.Width() < hole.Left()) {
        for (std::int16_t i = 0; i <= 15; ++i) {
            PictureBox& tile = Form1.pPlate(i);
            std::int32_t& speed = ScatterSpeed[i];
            const std::int32_t column = i % 4;
            // -1 for the left half of the picture, +1 for the right half.
            const double side = column < 2 ? -1.0 : 1.0;
            if (column == 0 || column == 3) {
                // Speeds of the outer columns run negative, so the two columns cross.
                tile.SetLeft(Shifted(tile.Left(), side * speed));
                tile.SetTop(Shifted(tile.Top(), side * OuterColumnStep[i / 4]));
                speed -= SpeedChange;
            } else {
                tile.SetTop(Shifted(tile.Top(), speed));
                tile.SetLeft(Shifted(tile.Left(), side * (DriftPerTileNumber * i)));
                speed += SpeedChange;
            }
            Form1.Refresh();
        }
    }
}

}  // namespace kestrin
