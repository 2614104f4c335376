// The tile slide: the glide in shrinking steps with a redraw each, its threshold and snap, and the jump.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "BoardSetup.h"

namespace kestrin {
namespace {

using testing::JumpMoves;
using testing::StartSolved;
using testing::World;

// The empty cell at (3, 3), so that a tile stands on each of its four sides.
struct InnerEmptyCell {
    // From the bottom right corner the two jumps take the empty cell up and then left to (3, 3).
    // Animation is switched on after them and the redraw count cleared last, so tests can compare
    // the count directly with the redraws of their own slide.
    explicit InnerEmptyCell(int width = 800, int height = 600) : world(width, height) {
        world.CreateTiles();
        StartSolved(engine);
        JumpMoves(engine, {DirUp, DirLeft});
        engine.AnimateSlides = kTrue;
        world.platform.redrawCount = 0;
    }

    // A direction names the side of the empty cell from which the tile comes. The tile is looked
    // up on the board, not by window position; SlideTile leaves the board alone, so the reference
    // still names the moved tile afterwards.
    PictureBox& MovingTile(std::int32_t direction) {
        const BoardCellPosition from = engine.Neighbour(direction);
        return world.form.pPlate(static_cast<std::int16_t>(engine.Cell(from.column, from.row)));
    }
    static bool Vertical(std::int32_t direction) { return direction == DirUp || direction == DirDown; }
    // Column 3 and row 3 begin two cells from the edge: at 800 by 600 the target is 6000 twips
    // from the left or 4500 from the top.
    float Target(std::int32_t direction) const {
        return static_cast<float>(Vertical(direction) ? 2 * engine.CellHeight() : 2 * engine.CellWidth());
    }
    // Returns a reference to one of the two arguments, so the result can be assigned to as well as
    // read. Both must be variables that outlive its use.
    static float& Coordinate(std::int32_t direction, float& left, float& top) { return Vertical(direction) ? top : left; }

    World world;
    // Must stay below world: members are initialised in order of declaration, and this reference
    // binds to a part of it.
    Module1& engine = world.engine;
};

struct GlideCase {
    int width, height;
    std::int32_t direction;
    int steps;        // one redraw each
    int firstStep;    // twips
    int snap;         // twips covered by the final assignment
};
// GoogleTest prints the parameter with this when a case fails.
std::ostream& operator<<(std::ostream& out, const GlideCase& c) {
    return out << c.width << " x " << c.height << ", direction " << c.direction;
}

class Glide : public ::testing::TestWithParam<GlideCase> {};

TEST_P(Glide, EasesIntoTheEmptyCellWithOneRedrawPerStep) {
    const GlideCase& c = GetParam();
    InnerEmptyCell setup(c.width, c.height);
    PictureBox& tile = setup.MovingTile(c.direction);
    const float startLeft = tile.Left(), startTop = tile.Top();
    const float target = setup.Target(c.direction);
    // Kept to show that the slide moves just the window; the board and the empty cell are updated
    // by a separate call.
    const auto board = setup.engine.Board;
    const bool vertical = InnerEmptyCell::Vertical(c.direction);
    std::vector<float> positions;
    setup.world.platform.onPresent = [&](int, const Image&) { positions.push_back(vertical ? tile.Top() : tile.Left()); };

    setup.engine.SlideTile(c.direction);

    EXPECT_EQ(setup.world.platform.redrawCount, c.steps);
    ASSERT_EQ(positions.size(), static_cast<std::size_t>(c.steps));
    const float start = vertical ? startTop : startLeft;
    // The first recorded position is already one step away from the start, so each step is taken
    // before its redraw.
    EXPECT_EQ(std::abs(positions.front() - start), static_cast<float>(c.firstStep));
    // Multiplying by this sign turns both approaches into a positive remaining distance, so one
    // pair of checks serves all four directions.
    const float side = start < target ? 1.0f : -1.0f;  // the tile comes from this side of the target
    float previous = std::abs(target - start);
    for (float position : positions) {
        const float remaining = (target - position) * side;
        EXPECT_GT(remaining, 0) << "never on or past the target while gliding";
        EXPECT_LT(remaining, previous) << "the distance falls at every step";
        previous = remaining;
    }
    // At the last redraw the tile is still short of its target by the snap distance. The final
    // assignment closes that gap without a redraw, which is why the count equals the number of
    // steps.
    EXPECT_EQ(std::abs(target - positions.back()), static_cast<float>(c.snap));
    EXPECT_EQ(vertical ? tile.Top() : tile.Left(), target);
    EXPECT_EQ(vertical ? tile.Left() : tile.Top(), vertical ? startLeft : startTop);
    EXPECT_EQ(setup.engine.Board, board);
    EXPECT_EQ(setup.engine.EmptyCol, 3);
    EXPECT_EQ(setup.engine.EmptyRow, 3);
}

// The first step is a thirtieth of the cell: 3000 / 30 = 100 twips across and 2250 / 30 = 75 down
// at 800 by 600. Opposite directions cover the same distance and so share their numbers. Each snap
// is below 75 twips, the five pixels at which gliding stops.
INSTANTIATE_TEST_SUITE_P(
    ScreenSizes, Glide,
    ::testing::Values(GlideCase{800, 600, DirRight, 116, 100, 74}, GlideCase{800, 600, DirLeft, 116, 100, 74},
                      GlideCase{800, 600, DirUp, 108, 75, 73}, GlideCase{800, 600, DirDown, 108, 75, 73},
                      GlideCase{640, 480, DirRight, 110, 80, 73}, GlideCase{640, 480, DirLeft, 110, 80, 73},
                      GlideCase{640, 480, DirUp, 101, 60, 73}, GlideCase{640, 480, DirDown, 101, 60, 73},
                      GlideCase{1024, 768, DirRight, 124, 128, 73}, GlideCase{1024, 768, DirLeft, 124, 128, 73},
                      GlideCase{1024, 768, DirUp, 115, 96, 73}, GlideCase{1024, 768, DirDown, 115, 96, 73}));

struct ThresholdCase {
    std::int32_t direction;
    int distance;               // twips between the tile and its target
    std::vector<int> stepped;   // distances after each redraw
};
std::ostream& operator<<(std::ostream& out, const ThresholdCase& c) {
    return out << "direction " << c.direction << ", " << c.distance << " twips";
}

class GlideThreshold : public ::testing::TestWithParam<ThresholdCase> {};

// 74 twips are 4 whole pixels at 15 twips per pixel: no step; 75 are 5: one step of 2 twips.
TEST_P(GlideThreshold, StepsOnlyWhileFivePixelsRemain) {
    const ThresholdCase& c = GetParam();
    InnerEmptyCell setup;
    PictureBox& tile = setup.MovingTile(c.direction);
    const float target = setup.Target(c.direction);
    // The side the tile comes from: above or left of the target for up and left, else below or right.
    const float side = c.direction == DirUp || c.direction == DirLeft ? -1.0f : 1.0f;
    float left = tile.Left(), top = tile.Top();
    // Puts the tile at the chosen distance and leaves the other coordinate as it was. For DirLeft
    // and 75 twips, left becomes 6000 - 75 = 5925; one step of 2 leads to 5927, so 73 is recorded.
    InnerEmptyCell::Coordinate(c.direction, left, top) = target + side * static_cast<float>(c.distance);
    tile.Move(left, top);
    std::vector<int> stepped;
    setup.world.platform.onPresent = [&](int, const Image&) {
        float l = tile.Left(), t = tile.Top();
        stepped.push_back(static_cast<int>(std::abs(InnerEmptyCell::Coordinate(c.direction, l, t) - target)));
    };

    setup.engine.SlideTile(c.direction);

    EXPECT_EQ(stepped, c.stepped);
    float l = tile.Left(), t = tile.Top();
    // Holds for the cases without a step too: from 74 twips the tile goes straight to the target.
    EXPECT_EQ(InnerEmptyCell::Coordinate(c.direction, l, t), target);
}

INSTANTIATE_TEST_SUITE_P(
    Distances, GlideThreshold,
    ::testing::Values(ThresholdCase{DirLeft, 74, {}}, ThresholdCase{DirLeft, 75, {73}}, ThresholdCase{DirRight, 74, {}},
                      ThresholdCase{DirRight, 75, {73}}, ThresholdCase{DirUp, 74, {}}, ThresholdCase{DirUp, 75, {73}},
                      ThresholdCase{DirDown, 74, {}}, ThresholdCase{DirDown, 75, {73}}));

TEST(Jump, PutsTheTileOnTheTargetWithoutARedraw) {
    for (std::int32_t direction = DirUp; direction <= DirLeft; ++direction) {
        // A new board for each direction, because a slide moves the window without the board and
        // would leave the two out of step for the next round.
        InnerEmptyCell setup;
        setup.engine.AnimateSlides = kFalse;
        PictureBox& tile = setup.MovingTile(direction);
        const float startLeft = tile.Left(), startTop = tile.Top();

        setup.engine.SlideTile(direction);

        const bool vertical = InnerEmptyCell::Vertical(direction);
        EXPECT_EQ(vertical ? tile.Top() : tile.Left(), setup.Target(direction)) << "direction " << direction;
        EXPECT_EQ(vertical ? tile.Left() : tile.Top(), vertical ? startLeft : startTop) << "direction " << direction;
        EXPECT_EQ(setup.world.platform.redrawCount, 0) << "direction " << direction;
    }
}

TEST(SlideTile, ACodeThatNamesNoDirectionMovesNothing) {
    // Both ways of moving are tried, since the glide and the jump must each ignore such a code.
    for (std::int16_t animate : {kTrue, kFalse})
        for (std::int32_t code : {0, 5, -1}) {
            InnerEmptyCell setup;
            setup.engine.AnimateSlides = animate;
            std::vector<std::pair<float, float>> before;
            // Records all sixteen windows, hidden tile 15 included, so that moving any tile by
            // mistake is noticed, not just a neighbour of the empty cell.
            for (std::int16_t t = 0; t < 16; ++t) before.emplace_back(setup.world.form.pPlate(t).Left(), setup.world.form.pPlate(t).Top());

            setup.engine.SlideTile(code);

            for (std::int16_t t = 0; t < 16; ++t) {
                EXPECT_EQ(setup.world.form.pPlate(t).Left(), before[t].first) << "code " << code << " tile " << t;
                EXPECT_EQ(setup.world.form.pPlate(t).Top(), before[t].second) << "code " << code << " tile " << t;
            }
            EXPECT_EQ(setup.world.platform.redrawCount, 0) << "code " << code;
        }
}

}  // namespace
}  // namespace kestrin
