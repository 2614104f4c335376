// The reveal along the spiral, the growth of a shuffled board and the rule for the hidden tile 15.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "tests/ScenePictures.h"
#include "tests/TestWorld.h"

namespace kestrin::testing {
namespace {

// Follows tiles through the reveal and the growth, frame by frame. A callback on the platform's
// present hook runs at each redraw and records or checks the state at that moment, because the
// final state alone cannot show the order of steps. Window properties are compared with the pixels
// on the screen, so a tile must be both marked visible and really drawn. The growth tests run the
// reveal first, since it leaves the tiles in the state from which the growth starts. The last
// geometry test joins reveal, slide and growth on a width that does not divide evenly.
constexpr std::array<int, 16> Spiral = {0, 1, 2, 3, 7, 11, 15, 14, 13, 12, 8, 4, 5, 6, 10, 9};

// Reads the visibility flag of each window, tile 15 included. A tile counts here even if it lies
// off the screen or under another one, which is why the pixels are examined separately.
std::set<int> VisibleTiles(World& world) {
    std::set<int> visible;
    for (std::int16_t tile = 0; tile <= 15; ++tile)
        if (world.form.pPlate(tile).Visible()) visible.insert(tile);
    return visible;
}

// Tiles whose colour shows at the centre of their home cell.
std::set<int> TilesShownAtHome(const World& world, const Image& screen) {
    // A tile that is covered, misplaced or hidden fails the colour comparison and drops out of the
    // set.
    std::set<int> shown;
    for (int tile = 0; tile <= 15; ++tile)
        if (CellCentre(world, screen, tile % 4, tile / 4) == TileColour(tile)) shown.insert(tile);
    return shown;
}

// Stops after InitBoard, before anything is revealed, so each test decides itself whether to start
// from the reveal or from the state it leaves behind.
struct RevealTest : ::testing::Test {
    World world;
    void SetUp() override {
        world.CreateTiles();
        PaintScene(world);
        world.engine.InitBoard();
    }
};

TEST_F(RevealTest, ShowsTheSpiralOneTileAtATimeThenHidesTileFifteen) {
    std::vector<std::set<int>> visible, onScreen;
    ::testing::AssertionResult framesShowTheTiles = ::testing::AssertionSuccess();
    world.platform.onPresent = [&](int redraw, const Image& screen) {
        visible.push_back(VisibleTiles(world));
        onScreen.push_back(TilesShownAtHome(world, screen));
        // Once a frame fails, the result is no longer overwritten, so the message names the first
        // bad redraw and not the last one.
        if (framesShowTheTiles) framesShowTheTiles = ScreenShowsTheTiles(world, screen) << ", redraw " << redraw;
    };
    world.engine.RevealTiles();
    EXPECT_TRUE(framesShowTheTiles);

    // No starting value is subtracted here, unlike in the later tests, so a redraw caused during
    // SetUp would be noticed too.
    ASSERT_EQ(world.platform.redrawCount, 16);
    for (std::size_t k = 1; k <= 16; ++k) {
        // Frame k must hold exactly the first k entries of the spiral: after the fifth redraw
        // these are tiles 0, 1, 2, 3 and 7. Sets have no order, but comparing all sixteen prefixes
        // fixes the order in which tiles appear.
        const std::set<int> firstK(Spiral.begin(), Spiral.begin() + k);
        EXPECT_EQ(visible[k - 1], firstK) << "redraw " << k;
        EXPECT_EQ(onScreen[k - 1], firstK) << "redraw " << k;
    }
    // Hidden after the last redraw, with none following.
    EXPECT_FALSE(world.form.pPlate(HoleTile).Visible());
    EXPECT_EQ(world.platform.redrawCount, 16);

    const float cw = static_cast<float>(world.engine.CellWidth()), ch = static_cast<float>(world.engine.CellHeight());
    for (std::int16_t tile = 0; tile <= 15; ++tile) {
        const PictureBox& plate = world.form.pPlate(tile);
        // With cells of 3000 by 2250 twips, tile 6 is in column 2 and row 1 and so stands at
        // (6000, 2250).
        EXPECT_EQ(plate.Left(), cw * (tile % 4)) << tile;
        EXPECT_EQ(plate.Top(), ch * (tile / 4)) << tile;
        EXPECT_EQ(plate.Width(), cw) << tile;
        EXPECT_EQ(plate.Height(), ch) << tile;
        EXPECT_EQ(plate.Visible(), tile != HoleTile) << tile;
    }
}

TEST_F(RevealTest, GathersTilesFromWhereAFinaleLeftThemWhileAllAreHidden) {
    for (std::int16_t tile = 0; tile <= 15; ++tile) {
        // Scatters the windows along a diagonal that leaves the screen at both ends: tile 0 goes
        // to (12180, -3180), tile 15 to (525, 11820), while the screen is 12000 by 9000 twips.
        world.form.pPlate(tile).Move(12180.0f - 777.0f * tile, -3180.0f + 1000.0f * tile);
        world.form.pPlate(tile).Show();
    }
    world.form.pPlate(1).Move(2125, 6750);  // left on screen, over another tile's cell
    world.form.Refresh();
    // Taken after the Refresh, so that whatever it redraws is not counted as part of the reveal.
    const int before = world.platform.redrawCount;

    std::vector<Image> screens;
    world.platform.onPresent = [&](int, const Image& screen) { screens.push_back(screen); };
    world.engine.RevealTiles();

    ASSERT_EQ(world.platform.redrawCount - before, 16);
    // One tile in the very first frame proves that the others were hidden before the reveal began
    // to draw, not one after another as their turns came.
    EXPECT_EQ(TilesShownAtHome(world, screens[0]), std::set<int>{0});
    // Where tile 1 was left, the first frame shows the desktop.
    const int x = 2125 / 15 + 10, y = 6750 / 15 + 10;
    // The sample point is pixel (151, 460), ten pixels inside tile 1's old corner at (141, 450).
    // It lies in tile 12's home cell, which is still bare in this frame.
    EXPECT_EQ(screens[0].At(x, y), DesktopColour(x, y, 800, 600));
    EXPECT_EQ(world.form.pPlate(1).Left(), world.engine.CellWidth());
    EXPECT_EQ(world.form.pPlate(1).Top(), 0);
}

struct GrowthPass {
    int width;
    int height;
};

// A cell of 3000 × 2250 twips divided by 7 down to 1, truncating.
constexpr std::array<GrowthPass, 7> GrowthAt800x600 = {
    {{428, 321}, {500, 375}, {600, 450}, {750, 562}, {1000, 750}, {1500, 1125}, {3000, 2250}}};

TEST_F(RevealTest, GrowthGivesEveryTileItsPassSizeInTileOrderWithOneRedrawEach) {
    world.engine.RevealTiles();
    const int before = world.platform.redrawCount;
    int growthRedraws = 0;
    world.platform.onPresent = [&](int, const Image&) {
        // Each pass resizes the sixteen tiles in turn with one redraw apiece. At count 20, pass is
        // 1 and current is 4: tiles 0 to 4 measure 500 by 375, while tiles 5 to 15 still have 428
        // by 321 from pass 0.
        const int pass = growthRedraws / 16, current = growthRedraws % 16;
        // Counted before the checks, because a failing ASSERT returns from this callback at once
        // while the growth goes on.
        ++growthRedraws;
        for (std::int16_t tile = 0; tile <= 15; ++tile) {
            const PictureBox& plate = world.form.pPlate(tile);
            // Before its first resize a tile has zero size, tile 15 the full cell it was left with.
            const int tilePass = tile <= current ? pass : pass - 1;
            const GrowthPass before = tile == HoleTile ? GrowthAt800x600.back() : GrowthPass{0, 0};
            const GrowthPass size = tilePass < 0 ? before : GrowthAt800x600[tilePass];
            ASSERT_EQ(plate.Width(), size.width) << "redraw " << growthRedraws << " tile " << tile;
            ASSERT_EQ(plate.Height(), size.height) << "redraw " << growthRedraws << " tile " << tile;
            ASSERT_EQ(plate.Left(), 3000 * (tile % 4)) << tile;
            ASSERT_EQ(plate.Top(), 2250 * (tile / 4)) << tile;
            ASSERT_EQ(plate.Visible(), tile != HoleTile) << tile;
        }
    };
    world.engine.ShowShuffledBoard();
    // Seven passes of sixteen redraws; hidden tile 15 takes its turn like the others.
    EXPECT_EQ(world.platform.redrawCount - before, 112);
    EXPECT_EQ(growthRedraws, 112);
}

// A board in which tile 0 and the empty cell have changed places, or the solved one.
struct HoleCase {
    // Becomes the suffix of the test name, where GoogleTest accepts no blanks or punctuation.
    const char* name;
    std::int32_t emptyColumn;
    std::int32_t emptyRow;
};

// WithParamInterface adds the parameter without a second Test base, which TestWithParam would
// bring in beside the one from RevealTest.
class GrowthHoleTest : public RevealTest, public ::testing::WithParamInterface<HoleCase> {};

TEST_P(GrowthHoleTest, TileFifteenStaysHiddenAndUnmovedAndTheEmptyCellStaysBare) {
    world.engine.RevealTiles();
    const HoleCase& hole = GetParam();
    const std::int32_t movedTile = world.engine.Cell(hole.emptyColumn, hole.emptyRow);
    // On the solved board cell (1, 1) holds tile 0 and cell (4, 4) holds tile 15. The swap goes
    // straight to the board, so the empty column and row must be set by hand to match; for
    // BottomRight it exchanges a cell with itself.
    std::swap(world.engine.Cell(hole.emptyColumn, hole.emptyRow), world.engine.Cell(4, 4));
    world.engine.EmptyCol = hole.emptyColumn;
    world.engine.EmptyRow = hole.emptyRow;

    std::vector<Image> screens;
    world.platform.onPresent = [&](int, const Image& screen) { screens.push_back(screen); };
    world.engine.GrowTiles();
    ASSERT_EQ(screens.size(), 112u);

    // First growth frame: tile 0 alone, a seventh of a cell at its board cell's corner.
    const int tile0Column = movedTile == 0 ? 3 : 0, tile0Row = movedTile == 0 ? 3 : 0;
    const int cornerX = tile0Column * 200 + 10, cornerY = tile0Row * 150 + 10;
    EXPECT_EQ(screens[0].At(cornerX, cornerY), TileColour(0));
    // The first size is 428 twips, 28 whole pixels, so a point 40 pixels from the cell's edge is
    // already outside tile 0.
    EXPECT_EQ(screens[0].At(cornerX + 30, cornerY), DesktopColour(cornerX + 30, cornerY, 800, 600));
    for (int cell = 0; cell <= 15; ++cell) {
        const int x = cell % 4 * 200 + 10, y = cell / 4 * 150 + 10;
        if (x != cornerX || y != cornerY) {
            EXPECT_EQ(screens[0].At(x, y), DesktopColour(x, y, 800, 600)) << cell;
        }
    }

    const PictureBox& hidden = world.form.pPlate(HoleTile);
    EXPECT_FALSE(hidden.Visible());
    // The window keeps its home at the bottom right even when the empty cell is at the top left
    // and tile 0 has taken that place.
    EXPECT_EQ(hidden.Left(), 9000);
    EXPECT_EQ(hidden.Top(), 6750);
    EXPECT_EQ(hidden.Width(), 3000);
    EXPECT_EQ(hidden.Height(), 2250);
    const int emptyX = (hole.emptyColumn - 1) * 200 + 100, emptyY = (hole.emptyRow - 1) * 150 + 75;
    EXPECT_EQ(screens.back().At(emptyX, emptyY), DesktopColour(emptyX, emptyY, 800, 600));

    for (std::int32_t row = 1; row <= 4; ++row)
        for (std::int32_t column = 1; column <= 4; ++column) {
            const std::int32_t tile = world.engine.Cell(column, row);
            if (tile == HoleTile) continue;
            const PictureBox& plate = world.form.pPlate(static_cast<std::int16_t>(tile));
            EXPECT_TRUE(plate.Visible()) << tile;
            EXPECT_EQ(plate.Left(), 3000 * (column - 1)) << tile;
            EXPECT_EQ(plate.Top(), 2250 * (row - 1)) << tile;
            EXPECT_EQ(plate.Width(), 3000) << tile;
            EXPECT_EQ(plate.Height(), 2250) << tile;
            EXPECT_EQ(CellCentre(world, screens.back(), column - 1, row - 1), TileColour(tile)) << tile;
        }
}

INSTANTIATE_TEST_SUITE_P(EmptyCell, GrowthHoleTest,
                         ::testing::Values(HoleCase{"BottomRight", 4, 4}, HoleCase{"TopLeft", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RevealGeometry, RevealSlideAndGrowthPlaceATileOnTheSameTwipAt1366PixelsWide) {
    World world(1366, 768);
    world.CreateTiles();
    world.engine.InitBoard();
    ASSERT_EQ(world.engine.CellWidth(), 5122);  // 20490 twips do not divide by 4

    world.engine.RevealTiles();
    // Positions are multiples of the truncated cell width, 2 × 5122 = 10244. Halving the screen
    // width instead would give 10245, one twip off.
    for (std::int16_t tile : {2, 6, 10, 14}) EXPECT_EQ(world.form.pPlate(tile).Left(), 10244) << tile;
    EXPECT_EQ(world.form.pPlate(3).Left(), 15366);

    // Two slides to the right put tile 13 into the third column.
    world.engine.EmptyCol = 4;
    world.engine.EmptyRow = 4;
    world.engine.AnimateSlides = kTrue;
    for (int move = 0; move < 2; ++move) {
        // SlideTile finds its tile from the empty cell and moves the window; ApplyMove then
        // updates the board. In the other order the slide would pick the wrong tile. The first
        // round moves tile 14 into column 4, the second tile 13 into column 3.
        world.engine.SlideTile(DirLeft);
        world.engine.ApplyMove(DirLeft);
    }
    EXPECT_EQ(world.engine.Cell(3, 4), 13);
    EXPECT_EQ(world.form.pPlate(13).Left(), 10244);

    world.engine.GrowTiles();
    EXPECT_EQ(world.form.pPlate(13).Left(), 10244);
    EXPECT_EQ(world.form.pPlate(14).Left(), 15366);
    EXPECT_EQ(world.form.pPlate(2).Left(), 10244);
}

// Halfway through the growth of a shuffled board, tiles 0 to 7 have their fourth size and the others their
// third: each shows the top-left part of its picture, unscaled, and the desktop shows around it.
TEST_F(RevealTest, MidGrowthEveryTileShowsTheTopLeftOfItsPicture) {
    world.engine.RevealTiles();
    world.engine.EmptyCol = 4;
    world.engine.EmptyRow = 4;
    world.engine.ShuffleBoard(kFalse, 200);
    // Three full passes and eight tiles of the fourth make 56 redraws. The base is read after the
    // shuffle, so redraws made by the shuffle do not shift the chosen frame.
    const int midGrowth = world.platform.redrawCount + 3 * 16 + 8;
    ::testing::AssertionResult shown = ::testing::AssertionFailure() << "no redraw mid-growth";
    world.platform.onPresent = [&](int redraw, const Image& screen) {
        if (redraw != midGrowth) return;
        EXPECT_EQ(world.form.pPlate(7).Width(), GrowthAt800x600[3].width);
        EXPECT_EQ(world.form.pPlate(8).Width(), GrowthAt800x600[2].width);
        shown = ScreenShowsTheTiles(world, screen);
    };
    world.engine.ShowShuffledBoard();
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace kestrin::testing
