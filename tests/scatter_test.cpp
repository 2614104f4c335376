// The scatter finale.

#include <gtest/gtest.h>

#include <array>

#include "tests/ScenePictures.h"
#include "tests/TestWorld.h"

namespace kestrin::testing {
namespace {

// Plays the scatter finale and compares tile positions with closed formulas for the distance
// covered. One frame moves all sixteen tiles with a redraw after each, so redraw 16 k ends frame
// k, and tests use such redraws to sample whole frames. Tile 15 decides the length: before each
// frame its left edge is compared with minus its width. Further tests cover how many frames
// various screens need, what remains visible on a tall screen, what happens when tile 15 starts at
// or near the limit, and the pixels of a frame in full flight.
struct Corner {
    float left, top;
    bool operator==(const Corner&) const = default;
};

std::array<Corner, 16> Corners(World& world) {
    std::array<Corner, 16> corners{};
    for (std::int16_t tile = 0; tile <= 15; ++tile)
        corners[tile] = {world.form.pPlate(tile).Left(), world.form.pPlate(tile).Top()};
    return corners;
}

// Works in twips with strict comparisons: a tile that merely touches an edge from outside shares
// no area with the screen and counts as off it.
bool OnScreen(World& world, std::int16_t tile) {
    const PictureBox& plate = world.form.pPlate(tile);
    return plate.Left() + plate.Width() > 0 && plate.Left() < world.form.screen.Width() &&
           plate.Top() + plate.Height() > 0 && plate.Top() < world.form.screen.Height();
}

struct ScreenCase {
    const char* name;
    int widthPixels;
    int heightPixels;
    std::int32_t twipsPerPixel;
    int frames;
};

class ScatterFramesTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScatterFramesTest, PlaysFramesUntilTileFifteenHasPassedTheLeftEdge) {
    const ScreenCase& c = GetParam();
    World world(c.widthPixels, c.heightPixels, c.twipsPerPixel);
    world.CompletePicture();
    world.engine.FinaleScatter();

    EXPECT_EQ(world.platform.redrawCount, 16 * c.frames);
    const std::int32_t cellWidth = world.engine.CellWidth();
    const float holeLeft = world.form.pPlate(HoleTile).Left();
    // k frames move tile 15 left by 15 k (k - 1) twips from its home at 3 cell widths.
    EXPECT_EQ(holeLeft, 3 * cellWidth - 15 * c.frames * (c.frames - 1));
    EXPECT_LE(holeLeft, -cellWidth);
    // One frame fewer would still have left tile 15 inside the limit. Together with the check
    // above, this makes the frame count in the table the smallest that suffices, not just one that
    // is large enough.
    EXPECT_GT(3 * cellWidth - 15 * (c.frames - 1) * (c.frames - 2), -cellWidth);
    for (std::int16_t tile = 0; tile <= 15; ++tile) {
        EXPECT_TRUE(world.form.pPlate(tile).Visible()) << tile;
        EXPECT_EQ(world.form.pPlate(tile).Width(), cellWidth) << tile;
        EXPECT_EQ(world.form.pPlate(tile).Height(), world.engine.CellHeight()) << tile;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScatterFramesTest,
                         ::testing::Values(ScreenCase{"At800x600", 800, 600, 15, 29},
                                           ScreenCase{"At640x480", 640, 480, 15, 26},
                                           ScreenCase{"At800x600With12TwipsPerPixel", 800, 600, 12, 26},
                                           ScreenCase{"Portrait600x800", 600, 800, 15, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FinaleScatter, FliesEveryColumnOffTheScreenAt800x600) {
    World world;
    world.CompletePicture();
    // Gives the ghost box a place of its own, so that any movement of it during the finale would
    // show at the end.
    world.form.pChrBase.Move(1000, 1000, 2460, 1860);
    world.form.pChrBase.Show();
    const std::array<Corner, 16> home = Corners(world);
    std::array<Corner, 16> afterFirstFrame{}, afterSecondFrame{};
    bool holeVisibleAtFirstRedraw = false;
    float tile0TopAtFirstRedraw = 0;
    world.platform.onPresent = [&](int redraw, const Image&) {
        if (redraw == 1) {
            holeVisibleAtFirstRedraw = world.form.pPlate(HoleTile).Visible();
            tile0TopAtFirstRedraw = world.form.pPlate(0).Top();
        }
        if (redraw == 16) afterFirstFrame = Corners(world);
        if (redraw == 32) afterSecondFrame = Corners(world);
    };
    world.engine.FinaleScatter();

    EXPECT_TRUE(holeVisibleAtFirstRedraw);
    // The first redraw already shows tile 0 one step up, so a tile is moved before its redraw.
    EXPECT_EQ(tile0TopAtFirstRedraw, -60);
    EXPECT_EQ(world.platform.redrawCount, 464);

    constexpr std::array<float, 4> step = {60, 80, 100, 120};
    for (int tile = 0; tile <= 15; ++tile) {
        const int column = tile % 4, row = tile / 4;
        // The left two columns use -1 and the right two +1. For the outer columns it selects up or
        // down, and the crossing runs the opposite way to its sign: column 0 rises and heads
        // right, column 3 sinks and heads left.
        const float side = column < 2 ? -1.0f : 1.0f;
        const Corner start = home[tile];
        Corner first = start, second = start, last = start;
        if (column == 0 || column == 3) {
            // Only the step in the first frame; the crossing speed of 30 joins from the second.
            first = {start.left, start.top + side * step[row]};
            second = {start.left - side * 30, start.top + 2 * side * step[row]};
            // The row step stays constant while the crossing accelerates. Tile 15 ends at 6750 +
            // 29 × 120 = 10230 from the top.
            last = {start.left - side * 12180, start.top + 29 * side * step[row]};
        } else {
            // Only the drift in the first frame; the fall of 30 joins from the second.
            const float drift = side * 5.0f * tile;
            // The drift grows with the tile number: tile 1 moves 5 twips left a frame, tile 14
            // moves 70 right.
            first = {start.left + drift, start.top};
            second = {start.left + 2 * drift, start.top + 30};
            last = {start.left + 29 * drift, start.top + 12180};
        }
        EXPECT_EQ(afterFirstFrame[tile], first) << tile;
        EXPECT_EQ(afterSecondFrame[tile], second) << tile;
        EXPECT_EQ(Corners(world)[tile], last) << tile;
        // Tile 0, for example, ends at left 12180, beyond the screen's width of 12000.
        EXPECT_FALSE(OnScreen(world, static_cast<std::int16_t>(tile))) << tile;
    }
    EXPECT_EQ(world.form.pPlate(HoleTile).Left(), -3180);
    EXPECT_EQ(world.form.pPlate(HoleTile).Top(), 10230);
    // The ghost box is left where the last solving move put it.
    EXPECT_TRUE(world.form.pChrBase.Visible());
    EXPECT_EQ(world.form.pChrBase.Left(), 1000);
    EXPECT_EQ(world.form.pChrBase.Top(), 1000);
}

TEST(FinaleScatter, OnAPortraitScreenEndsWithTilesOneAndTwoStillOnScreen) {
    World world(600, 800);
    world.CompletePicture();
    world.engine.FinaleScatter();

    EXPECT_EQ(world.platform.redrawCount, 25 * 16);
    EXPECT_EQ(world.form.pPlate(HoleTile).Left(), -2250);  // exactly -Width: the strict test stops here
    for (std::int16_t tile : {1, 2}) {
        const PictureBox& plate = world.form.pPlate(tile);
        // Cells are 2250 twips wide and 3000 high here. In 25 frames the inner tiles fall 15 × 25
        // × 24 = 9000, so the two from the top row end with their lower edge exactly at the
        // screen's height of 12000.
        EXPECT_EQ(plate.Top(), 9000) << tile;
        EXPECT_GE(plate.Left(), 0) << tile;
        EXPECT_LE(plate.Left() + plate.Width(), world.form.screen.Width()) << tile;
        EXPECT_LE(plate.Top() + plate.Height(), world.form.screen.Height()) << tile;
    }
}

struct StartCase {
    const char* name;
    float holeLeft;
    int redraws;
};

class ScatterStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(ScatterStartTest, TestsTileFifteenStrictlyBeforeEveryFrame) {
    World world;
    world.CompletePicture();
    // Cells are 3000 twips wide, so -3000 fails the strict test and no frame is played. From -2999
    // frame 1 adds nothing and frame 2 moves 30 to -3029, which ends the loop after 2 × 16
    // redraws.
    world.form.pPlate(HoleTile).SetLeft(GetParam().holeLeft);
    const std::array<Corner, 16> before = Corners(world);
    world.engine.FinaleScatter();

    EXPECT_TRUE(world.form.pPlate(HoleTile).Visible());
    EXPECT_EQ(world.platform.redrawCount, GetParam().redraws);
    // Without a frame no tile may move, yet tile 15 is shown all the same.
    if (GetParam().redraws == 0) {
        EXPECT_EQ(Corners(world), before);
    }
}

INSTANTIATE_TEST_SUITE_P(HoleLeft, ScatterStartTest,
                         ::testing::Values(StartCase{"AtMinusWidth", -3000, 0}, StartCase{"BeyondIt", -4500, 0},
                                           // -2999 stays put in the first frame, then moves by 30
                                           StartCase{"OneTwipInside", -2999, 32}),
                         [](const auto& info) { return std::string(info.param.name); });

// Mid-flight the tiles cross each other and the screen's edges; each still shows its picture where its
// window stands, and the desktop shows wherever none lies.
TEST(FinaleScatter, AFrameMidScatterShowsEveryTileWhereItStands) {
    World world;
    world.CompletePicture();
    PaintScene(world);
    ::testing::AssertionResult shown = ::testing::AssertionFailure() << "no tenth frame";
    world.platform.onPresent = [&](int redraw, const Image& screen) {
        // Redraw 160 completes the tenth frame. Tile 0 is then at (1350, -600), cut by the top
        // edge, which makes clipping part of the check.
        if (redraw == 10 * 16) shown = ScreenShowsTheTiles(world, screen);
    };
    world.engine.FinaleScatter();
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace kestrin::testing
