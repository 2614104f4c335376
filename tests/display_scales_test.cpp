// Every display scale: at whole twips per pixel from 15 (96 pixels an inch) down to 5 (288), and with
// different scales across and down, the show covers exactly the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostWorld.h"
#include "host/ScreenPreparation.h"

namespace kestrin {
namespace {

using testing::DesktopColour;
using testing::HostWorld;

struct ScaleCase {
    int width, height;  // pixels
    std::int32_t twipsPerPixelX, twipsPerPixelY;
};

std::vector<ScaleCase> Cases() {
    std::vector<ScaleCase> cases;
    for (const auto [width, height] : {std::pair{1366, 768}, {1920, 1080}, {3840, 2160}, {1080, 1920}})
        for (const std::int32_t twips : {15, 12, 10, 9, 8, 7, 6, 5}) cases.push_back({width, height, twips, twips});
    cases.push_back({1920, 1080, 15, 12});
    return cases;
}

class EveryDisplayScale : public ::testing::TestWithParam<ScaleCase> {
protected:
    EveryDisplayScale() : world(GetParam().width, GetParam().height, GetParam().twipsPerPixelX, GetParam().twipsPerPixelY) {
        world.SetEngineScale();
        PrepareScreen(world.form, world.engine, world.platform);
    }
    HostWorld world;
};

TEST_P(EveryDisplayScale, Form1IsExactlyTheScreen) {
    const ScaleCase c = GetParam();
    EXPECT_EQ(world.platform.mainWindow, (PixelRect{0, 0, c.width, c.height}));
    EXPECT_EQ(world.form.Width(), static_cast<float>(c.width * c.twipsPerPixelX));
    EXPECT_EQ(world.form.Height(), static_cast<float>(c.height * c.twipsPerPixelY));
}

// Every pixel on screen: black where x + y is even, the desktop's own colour elsewhere.
TEST_P(EveryDisplayScale, TheDimmingCoversEveryPixel) {
    const Image& screen = world.platform.screen;
    ASSERT_EQ(screen.Bounds(), (PixelRect{0, 0, GetParam().width, GetParam().height}));
    int wrong = 0;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) wrong += screen.At(x, y) != ((x + y) % 2 == 0 ? kBlack : DesktopColour(x, y));
    EXPECT_EQ(wrong, 0);
}

// In twips the cells abut and end within a pixel of the screen's edge; on screen no tile leaves the
// screen, none overlaps another, and between neighbours and at the far edges at most a pixel stays bare.
TEST_P(EveryDisplayScale, TheSixteenCellsTileTheScreen) {
    const ScaleCase c = GetParam();
    const std::int32_t cellWidth = world.engine.CellWidth(), cellHeight = world.engine.CellHeight();
    const std::int32_t screenWidth = c.width * c.twipsPerPixelX, screenHeight = c.height * c.twipsPerPixelY;
    EXPECT_LT(screenWidth - 4 * cellWidth, c.twipsPerPixelX);
    EXPECT_LT(screenHeight - 4 * cellHeight, c.twipsPerPixelY);
    const PixelRect screen{0, 0, c.width, c.height};
    for (std::int16_t t = 0; t < 16; ++t) {
        const PictureBox& tile = world.form.pPlate(t);
        EXPECT_EQ(tile.Left(), static_cast<float>(t % 4 * cellWidth)) << t;
        EXPECT_EQ(tile.Top(), static_cast<float>(t / 4 * cellHeight)) << t;
        EXPECT_EQ(tile.Width(), static_cast<float>(cellWidth)) << t;
        const PixelRect bounds = tile.PixelBounds();
        EXPECT_TRUE(screen.Contains(bounds)) << t;
        for (std::int16_t other = 0; other < t; ++other)
            EXPECT_FALSE(bounds.Overlaps(world.form.pPlate(other).PixelBounds())) << t << " and " << other;
        const PixelRect right = t % 4 < 3 ? world.form.pPlate(t + 1).PixelBounds() : PixelRect{c.width, 0, c.width, 0};
        const PixelRect below = t < 12 ? world.form.pPlate(t + 4).PixelBounds() : PixelRect{0, c.height, 0, c.height};
        EXPECT_LE(right.left - bounds.right, 1) << t;
        EXPECT_LE(below.top - bounds.bottom, 1) << t;
    }
}

// The ghost placed in the top-left cell drifts 151 pixels to the left, past the screen's left edge where
// the cell is narrow; at every step the box shows, outside the figure, exactly the window's picture under
// it, so no seam shows where it stands.
TEST_P(EveryDisplayScale, AGhostDriftingPastTheLeftEdgeLinesUpWithItsBackground) {
    Module1& engine = world.engine;
    engine.EmptyCol = 2;
    engine.EmptyRow = 1;
    engine.InitBoard();
    const Image& form = world.form.hDC().picture->image();
    const Image& mask = world.form.pChrMsk(0).picture().image();
    int steps = 0, wrong = 0;
    world.platform.onPresent = [&](int, const Image& screen) {
        const PixelRect box = world.form.pChrBase.PixelBounds();
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = std::max(box.left, 0); x < box.right; ++x) {
                const int bx = x - box.left, by = y - box.top;
                if (mask.Contains(bx, by) && mask.At(bx, by) == kBlack) continue;  // the figure itself
                wrong += screen.At(x, y) != form.At(x, y);
            }
        ++steps;
    };
    std::int32_t showGhost = -1, ghostIndex = 0;
    engine.PlaceGhost(DirLeft, showGhost, ghostIndex);
    const int start = world.form.pChrBase.PixelBounds().left;
    engine.GhostExit(showGhost, ghostIndex);
    EXPECT_EQ(steps, 151);
    EXPECT_EQ(world.form.pChrBase.PixelBounds().left, start - 151);
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryDisplayScale, ::testing::ValuesIn(Cases()), [](const auto& info) {
    const ScaleCase& c = info.param;
    return std::to_string(c.width) + "x" + std::to_string(c.height) + "At" + std::to_string(c.twipsPerPixelX) +
           (c.twipsPerPixelX == c.twipsPerPixelY ? "" : "By" + std::to_string(c.twipsPerPixelY));
});

}  // namespace
}  // namespace kestrin
