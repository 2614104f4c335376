// The finale choice and the two falling finales.

#include <array>
#include <cstdint>
#include <utility>

#include "engine/Module1.h"
#include "engine/Twips.h"
#include "platform/Rounding.h"

namespace kestrin {

namespace {

constexpr std::int32_t CascadeSwaps = 51;
constexpr std::int32_t FallStepGrowth = 2;
constexpr std::int32_t CascadeSpeedGrowth = 20;
// Frames that pass before one more tile of the cascade starts falling.
constexpr std::int32_t FramesPerStart = 3;

// Reads the screen's height, then the tile's top.
bool TopAboveScreenBottom(Form1Window& form, std::int16_t tile) {
    const float screenHeight = form.screen.Height();
    return form.pPlate(tile).Top() < screenHeight;
}

void Fall(PictureBox& tile, std::int32_t distance) { tile.SetTop(Shifted(tile.Top(), distance)); }

// A position 0 to 15; a product that rounds to 16 is drawn again.
std::int32_t DrawCascadePosition(Platform& platform) {
    std::int32_t position = 0;
    do {
        position = RoundHalfEven(platform.NextRandom() * 16);
    } while (position < 0 || position > 15);
    return position;
}

}  // namespace

void Module1::PlayFinale() {
    const std::int32_t choice = RoundHalfEven(platform_.NextRandom() * 3);
    if (choice == 1)
        FinaleFall();
    else if (choice == 2)
        FinaleCascade();
    else
        FinaleScatter();
}

void Module1::FinaleFall() {
    Form1.pPlate(HoleTile).Show();
    std::int32_t FallStep = 0;
    // Tile 0 starts highest and falls slowest, so it is the last to leave the screen.
    while (TopAboveScreenBottom(Form1, 0)) {
        for (std::int16_t tile = 0; tile <= 15; ++tile) {
            Fall(Form1.pPlate(tile), FallStep);
            FallStep += FallStepGrowth;
            Form1.Refresh();
        }
    }
}

void Module1::FinaleCascade() {
    Form1.pPlate(HoleTile).Show();

    std::array<std::int32_t, 16> CascadeOrder{};
    std::array<std::int32_t, 16> CascadeSpeed{};
    for (std::int32_t position = 0; position <= 15; ++position) CascadeOrder[position] = position;
    std::int32_t FrameCounter = 0;
    std::int32_t LastActive = 0;

    for (std::int32_t swap = 0; swap < CascadeSwaps; ++swap) {
        const std::int32_t a = DrawCascadePosition(platform_);
        const std::int32_t b = DrawCascadePosition(platform_);
        std::swap(CascadeOrder[a], CascadeOrder[b]);
    }

    // Only the last tile to start is watched; tiles that started higher may still be on screen.
    while (TopAboveScreenBottom(Form1, static_cast<std::int16_t>(CascadeOrder[15]))) {
        if (++FrameCounter > FramesPerStart) {
            if (++LastActive > 15) LastActive = 15;
            FrameCounter = 0;
        }
        for (std::int32_t position = 0; position <= LastActive; ++position) {
            const std::int32_t tile = CascadeOrder[position];
            Fall(Form1.pPlate(static_cast<std::int16_t>(tile)), CascadeSpeed[tile]);
            CascadeSpeed[tile] += CascadeSpeedGrowth;
            Form1.Refresh();
        }
    }
}

}  // namespace kestrin
