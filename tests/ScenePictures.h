#pragma once
// A recognisable scene for checking frames: a gradient desktop on Form1 and a flat colour with a dark
// outline on every tile, and what the screen must show of it.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <vector>

#include "tests/TestWorld.h"
#include "toolkit/Lines.h"

namespace kestrin::testing {

// Sixteen vivid colours; none has the desktop's blue of 0x80, so a tile never matches the desktop.
inline Colour TileColour(int tile) {
    static constexpr std::array<Colour, 16> colours = {
        0xE6194B, 0x3CB44B, 0xFFE119, 0x4363D8, 0xF58231, 0x911EB4, 0x46F0F0, 0xF032E6,
        0xBCF60C, 0xFABEBE, 0x008000, 0xE6BEFF, 0x9A6324, 0xFFFAC8, 0x800000, 0x000075};
    return colours.at(static_cast<std::size_t>(tile));
}

inline Colour DesktopColour(int x, int y, int width, int height) {
    const auto red = static_cast<Colour>(x * 255 / width), green = static_cast<Colour>(y * 255 / height);
    return red << 16 | green << 8 | 0x80;
}

inline void PaintScene(World& world) {
    const int width = world.platform.ScreenWidthPixels(), height = world.platform.ScreenHeightPixels();
    world.form.Move(0, 0, world.form.screen.Width(), world.form.screen.Height());
    world.form.Show();
    Image& desktop = world.form.hDC().picture->Modify();
    for (int y = 0; y < desktop.height; ++y)
        for (int x = 0; x < desktop.width; ++x) desktop.At(x, y) = DesktopColour(x, y, width, height);

    const int cellPixelsX = world.engine.CellWidth() / world.engine.TwipsPerPixelX;
    const int cellPixelsY = world.engine.CellHeight() / world.engine.TwipsPerPixelY;
    for (std::int16_t tile = 0; tile <= 15; ++tile) {
        Picture& picture = *world.form.pPlate(tile).hDC().picture;
        picture.EnsureSize(cellPixelsX, cellPixelsY, TileColour(tile));
        picture.Fill(TileColour(tile));
        DrawBoxOutline(picture.Modify(), 0, 0, cellPixelsX - 1, cellPixelsY - 1, 0x202020);
        DrawBoxOutline(picture.Modify(), 1, 1, cellPixelsX - 2, cellPixelsY - 2, 0x202020);
    }
}

// Colour of the screen's pixel at the centre of grid cell (column, row).
inline Colour CellCentre(const World& world, const Image& screen, int column, int row) {
    const int cellPixelsX = world.engine.CellWidth() / world.engine.TwipsPerPixelX;
    const int cellPixelsY = world.engine.CellHeight() / world.engine.TwipsPerPixelY;
    return screen.At(column * cellPixelsX + cellPixelsX / 2, row * cellPixelsY + cellPixelsY / 2);
}

// The screen shows the tiles as their windows stand: where a visible tile lies, its picture from the
// window's corner, unscaled; elsewhere Form1's picture. Where tiles overlap, as they may in a finale, any
// one of them may show.
inline ::testing::AssertionResult ScreenShowsTheTiles(World& world, const Image& screen) {
    struct Shown {
        PixelRect bounds;
        const PictureBox* plate;
    };
    std::vector<Shown> tiles;
    for (std::int16_t tile = 0; tile <= 15; ++tile)
        if (world.form.pPlate(tile).Visible()) tiles.push_back({world.form.pPlate(tile).PixelBounds(), &world.form.pPlate(tile)});
    const Image& desktop = world.form.hDC().picture->image();
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            bool covered = false, shown = false;
            for (const Shown& tile : tiles) {
                const PixelRect& b = tile.bounds;
                if (x < b.left || x >= b.right || y < b.top || y >= b.bottom) continue;
                covered = true;
                const Image& picture = tile.plate->picture().image();
                const int px = x - b.left, py = y - b.top;
                const Colour expected = picture.Contains(px, py) ? picture.At(px, py) : tile.plate->settings().backColour;
                shown = shown || screen.At(x, y) == expected;
            }
            if (!covered) shown = screen.At(x, y) == desktop.At(x, y);
            if (!shown) {
                std::ostringstream colour;
                colour << std::hex << screen.At(x, y);
                return ::testing::AssertionFailure() << "screen (" << x << ", " << y << ") shows " << colour.str()
                                                     << (covered ? ", no tile's picture" : ", not the desktop");
            }
        }
    return ::testing::AssertionSuccess();
}

}  // namespace kestrin::testing
