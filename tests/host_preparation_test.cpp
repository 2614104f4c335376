// Run mode's screen preparation: the capture, the checker dim, the tiles cut from the capture with their
// bevel, and what the screen shows when it is over.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "HostWorld.h"
#include "host/ScreenPreparation.h"

namespace kestrin {
namespace {

using testing::DesktopColour;
using testing::HostWorld;

// The world after the whole preparation, with the engine's scale set as Load sets it.
struct PreparedWorld : HostWorld {
    PreparedWorld(int width, int height, std::int32_t twipsPerPixel = 15)
        : HostWorld(width, height, twipsPerPixel, twipsPerPixel) {
        SetEngineScale();
        PrepareScreen(form, engine, platform);
    }
    Colour FormAt(int x, int y) { return form.hDC().picture->image().At(x, y); }
    Colour TileAt(int tile, int x, int y) { return form.pPlate(static_cast<std::int16_t>(tile)).picture().image().At(x, y); }
};

struct ScreenSize {
    int width;
    int height;
    std::int32_t twipsPerPixel;
};

class DimmedEverywhere : public ::testing::TestWithParam<ScreenSize> {};

// Every pixel, the partial cells at the right and bottom edges included: black where x + y is even,
// the desktop's own colour elsewhere. Form1's picture and the screen both show it.
TEST_P(DimmedEverywhere, CheckerCoversTheWholeScreen) {
    const ScreenSize size = GetParam();
    PreparedWorld world(size.width, size.height, size.twipsPerPixel);
    const Image& form = world.form.hDC().picture->image();
    const Image& screen = world.platform.screen;
    ASSERT_EQ(screen.width, size.width);
    ASSERT_EQ(screen.height, size.height);
    int wrong = 0;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const Colour expected = (x + y) % 2 == 0 ? kBlack : DesktopColour(x, y);
            wrong += form.At(x, y) != expected;
            wrong += screen.At(x, y) != expected;
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, DimmedEverywhere,
                         ::testing::Values(ScreenSize{800, 600, 15}, ScreenSize{1024, 768, 15},
                                           ScreenSize{1366, 768, 15}, ScreenSize{1000, 700, 12},
                                           ScreenSize{50, 40, 15}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    "at" + std::to_string(static_cast<int>(info.param.twipsPerPixel));
                         });

TEST(DimBackground, NamedPixelsAndTheLastPartialCell) {
    PreparedWorld world(800, 600);
    for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {64, 0}, {65, 1}, {768, 576}, {799, 599}})
        EXPECT_EQ(world.FormAt(x, y), kBlack) << x << "," << y;
    for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {64, 1}, {769, 576}, {798, 599}})
        EXPECT_EQ(world.FormAt(x, y), DesktopColour(x, y)) << x << "," << y;
}

TEST(DimBackground, BlackStaysBlackAndWhiteKeepsEveryBit) {
    HostWorld world(128, 128);
    world.SetEngineScale();
    world.platform.desktop.At(3, 4) = kBlack;  // odd: kept
    world.platform.desktop.At(3, 5) = kBlack;  // even: black anyway
    world.platform.desktop.At(6, 5) = kWhite;  // odd: kept white
    PrepareScreen(world.form, world.engine, world.platform);
    const Image& form = world.form.hDC().picture->image();
    EXPECT_EQ(form.At(3, 4), kBlack);
    EXPECT_EQ(form.At(3, 5), kBlack);
    EXPECT_EQ(form.At(6, 5), kWhite);
}

TEST(ScreenPreparation, CapturesTheDesktopBeforeShowingTheWindow) {
    PreparedWorld world(800, 600);
    // The desktop's device is read (in parts) between taking and releasing it, all before the window shows.
    std::vector<std::string> calls = world.platform.calls;
    const auto reads = std::remove_if(calls.begin(), calls.end(),
                                      [](const std::string& call) { return call.starts_with("ReadDevicePicture(131104,"); });
    EXPECT_LT(reads - calls.begin(), world.platform.calls.end() - world.platform.calls.begin());
    calls.erase(reads, calls.end());
    const std::vector<std::string> expected{"GetDesktopWindow()", "GetDC(65552)", "ReleaseDC(65552, 131104)",
                                            "ShowMainWindow(0, 0, 800, 600)"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(world.platform.calls[2].substr(0, 18), "ReadDevicePicture(");
    const Image& capture = world.form.pWk.picture().image();  // undimmed, the whole screen
    EXPECT_EQ(capture.pixels, world.platform.desktop.pixels);
    EXPECT_FLOAT_EQ(world.form.Width(), 12000);
    EXPECT_FLOAT_EQ(world.form.Height(), 9000);
    EXPECT_FLOAT_EQ(world.form.pWk.Width(), 12000);
    EXPECT_FLOAT_EQ(world.form.pWk.Height(), 9000);
    EXPECT_TRUE(world.form.Visible());
}

TEST(ScreenPreparation, LeavesSixteenHiddenTilesInTheirCellsAndPausesFirst) {
    PreparedWorld world(800, 600);
    ASSERT_EQ(world.form.pPlate.Count(), 16u);
    for (std::int16_t t = 0; t < 16; ++t) {
        const PictureBox& tile = world.form.pPlate(t);
        EXPECT_FALSE(tile.Visible()) << t;
        EXPECT_FLOAT_EQ(tile.Left(), t % 4 * 3000.0f) << t;
        EXPECT_FLOAT_EQ(tile.Top(), t / 4 * 2250.0f) << t;
        EXPECT_FLOAT_EQ(tile.Width(), 3000) << t;
        EXPECT_FLOAT_EQ(tile.Height(), 2250) << t;
    }
    EXPECT_EQ(world.platform.redrawCount, 1);
    EXPECT_EQ(world.form.EventDeliveries(), 1);
    // The pause: from the start reading, rounded to the second, until 1.5 seconds later.
    EXPECT_GE(world.platform.SecondsSinceMidnight(), world.platform.clockStart + 1.5f);
}

struct CutCase {
    ScreenSize size;
    std::array<int, 4> columns;  // pixel columns where the pieces start
    std::array<int, 4> rows;
    int tileWidth;
    int tileHeight;
};

class TilePieces : public ::testing::TestWithParam<CutCase> {};

// Inside its bevel every tile shows the undimmed desktop from its own cell's corner: at 1366 pixels the
// last column starts at 15366 div 15 = 1024, not at 3 × 341.
TEST_P(TilePieces, ComeFromTheirCellsOfTheCapture) {
    const CutCase cut = GetParam();
    PreparedWorld world(cut.size.width, cut.size.height, cut.size.twipsPerPixel);
    for (int t = 0; t < 16; ++t) {
        const int left = cut.columns[t % 4], top = cut.rows[t / 4];
        int wrong = 0;
        for (int y = 2; y < cut.tileHeight - 1; ++y)
            for (int x = 2; x < cut.tileWidth - 1; ++x) wrong += world.TileAt(t, x, y) != DesktopColour(left + x, top + y);
        EXPECT_EQ(wrong, 0) << "tile " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TilePieces,
                         ::testing::Values(CutCase{{800, 600, 15}, {0, 200, 400, 600}, {0, 150, 300, 450}, 200, 150},
                                           CutCase{{1366, 768, 15}, {0, 341, 682, 1024}, {0, 192, 384, 576}, 341, 192}));

// Each tile: white two pixels wide at the top and left, black one pixel wide at the right and bottom, the
// desktop everywhere else.
TEST(TileBevel, EveryPixelOfA200By150Tile) {
    PreparedWorld world(800, 600);
    constexpr int w = 200, h = 150;
    const auto expected = [&](int t, int x, int y) -> Colour {
        if (y == 0 || x == 0) return kWhite;
        if (x == w - 1 || y == h - 1) return kBlack;
        if ((y == 1 && x <= w - 2) || (x == 1 && y <= h - 2)) return kWhite;
        return DesktopColour(t % 4 * w + x, t / 4 * h + y);
    };
    for (int t = 0; t < 16; ++t) {
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) wrong += world.TileAt(t, x, y) != expected(t, x, y);
        EXPECT_EQ(wrong, 0) << "tile " << t;
    }
    const int t = 5;
    for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {0, 149}, {1, 1}, {198, 1}, {1, 148}})
        EXPECT_EQ(world.TileAt(t, x, y), kWhite) << x << "," << y;
    for (auto [x, y] : {std::pair{199, 1}, {199, 149}, {1, 149}, {198, 149}})
        EXPECT_EQ(world.TileAt(t, x, y), kBlack) << x << "," << y;
    EXPECT_EQ(world.TileAt(t, 2, 2), DesktopColour(202, 152));
    EXPECT_EQ(world.TileAt(t, 198, 148), DesktopColour(398, 298));
}

}  // namespace
}  // namespace kestrin
