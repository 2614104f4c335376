// The finale choice, the fall and the cascade.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

#include "tests/TestWorld.h"

namespace kestrin::testing {
namespace {

struct Position {
    float left, top, width, height;
};

std::array<Position, 16> Positions(World& world) {
    std::array<Position, 16> positions{};
    for (std::int16_t tile = 0; tile <= 15; ++tile) {
        const PictureBox& plate = world.form.pPlate(tile);
        positions[tile] = {plate.Left(), plate.Top(), plate.Width(), plate.Height()};
    }
    return positions;
}

enum class Finale { Fall, Cascade, Scatter };

// Each finale leaves its own mark: the cascade draws its order, the scatter flies tile 0 sideways.
Finale FinaleThatRan(World& world) {
    if (world.platform.randomDraws > 1) return Finale::Cascade;
    return world.form.pPlate(0).Left() != 0 ? Finale::Scatter : Finale::Fall;
}

struct ChoiceCase {
    const char* name;
    double random;
    Finale expected;
};

class FinaleChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(FinaleChoiceTest, RoundsThreeTimesOneRandomValueHalvesToEven) {
    World world;
    world.CompletePicture();
    world.platform.scriptedRandom = {GetParam().random};
    world.engine.PlayFinale();
    EXPECT_EQ(FinaleThatRan(world), GetParam().expected);
    EXPECT_TRUE(world.form.pPlate(HoleTile).Visible());
    if (GetParam().expected != Finale::Cascade) {
        EXPECT_EQ(world.platform.randomDraws, 1);
    }
}

// Each finale's range of random values, by its ends: a pair of adjacent values straddles every change of
// choice. In double precision the triples of kLastLowScatter and kLastCascade are exactly 0.5 and 2.5,
// ties that go to the even side.
constexpr double kLastLowScatter = 0x1.5555555555556p-3;
constexpr double kLastCascade = 0x1.aaaaaaaaaaaabp-1;
double Next(double value) { return std::nextafter(value, 1.0); }
double Previous(double value) { return std::nextafter(value, 0.0); }

INSTANTIATE_TEST_SUITE_P(
    RangeEnds, FinaleChoiceTest,
    ::testing::Values(ChoiceCase{"Zero", 0.0, Finale::Scatter},
                      ChoiceCase{"LastLowScatter", kLastLowScatter, Finale::Scatter},
                      ChoiceCase{"FirstFall", Next(kLastLowScatter), Finale::Fall},
                      ChoiceCase{"LastFall", Previous(0.5), Finale::Fall},
                      ChoiceCase{"FirstCascade", 0.5, Finale::Cascade},
                      ChoiceCase{"LastCascade", kLastCascade, Finale::Cascade},
                      ChoiceCase{"FirstHighScatter", Next(kLastCascade), Finale::Scatter},
                      ChoiceCase{"LargestValue", Previous(1.0), Finale::Scatter}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FinaleFall, AllTilesFallTogetherEverFasterUntilTileZeroLeavesTheScreen) {
    World world;
    world.CompletePicture();
    const std::array<Position, 16> home = Positions(world);
    std::array<Position, 16> previous = home;
    bool holeVisibleAtFirstRedraw = false;
    world.platform.onPresent = [&](int redraw, const Image&) {
        if (redraw == 1) holeVisibleAtFirstRedraw = world.form.pPlate(HoleTile).Visible();
        const std::array<Position, 16> now = Positions(world);
        const int moved = (redraw - 1) % 16;
        for (int tile = 0; tile <= 15; ++tile) {
            const float expectedMove = tile == moved ? 2.0f * (redraw - 1) : 0.0f;
            ASSERT_EQ(now[tile].top - previous[tile].top, expectedMove) << "redraw " << redraw << " tile " << tile;
            ASSERT_EQ(now[tile].left, home[tile].left);
        }
        previous = now;
    };
    world.engine.FinaleFall();

    EXPECT_TRUE(holeVisibleAtFirstRedraw);
    EXPECT_EQ(world.platform.redrawCount, 400);  // 25 frames of 16 tiles
    EXPECT_EQ(world.platform.randomDraws, 0);
    EXPECT_EQ(world.form.pPlate(0).Top(), 9600);
    EXPECT_EQ(world.form.pPlate(15).Top(), 17100);
    for (std::int16_t tile = 0; tile <= 15; ++tile) {
        const PictureBox& plate = world.form.pPlate(tile);
        EXPECT_GE(plate.Top(), 9000) << tile;
        EXPECT_TRUE(plate.Visible()) << tile;
        EXPECT_EQ(plate.Width(), 3000) << tile;
        EXPECT_EQ(plate.Height(), 2250) << tile;
    }
}

// Random values that draw the given positions, one swap per pair, padded to 51 swaps with swaps of
// position 1 with itself.
std::deque<double> SwapScript(const std::vector<std::pair<int, int>>& swaps) {
    std::deque<double> script;
    for (const auto& [a, b] : swaps) {
        script.push_back(a / 16.0);
        script.push_back(b / 16.0);
    }
    while (script.size() < 2 * 51) script.push_back(1 / 16.0);
    return script;
}

// Frame k moves the tiles at positions 0 to min(15, k div 4), one redraw each.
int CascadeRedraws(int frames) {
    int redraws = 0;
    for (int frame = 1; frame <= frames; ++frame) redraws += std::min(15, frame / 4) + 1;
    return redraws;
}

struct CascadeCase {
    const char* name;
    int lastTile;  // the tile at position 15, the last to start
    int frames;
};

class CascadeEndTest : public ::testing::TestWithParam<CascadeCase> {};

TEST_P(CascadeEndTest, EndsWhenTheLastTileToStartLeavesTheScreen) {
    const CascadeCase& c = GetParam();
    World world;
    world.CompletePicture();
    world.platform.scriptedRandom = SwapScript({{15, c.lastTile}});
    world.engine.FinaleCascade();

    EXPECT_EQ(world.platform.randomDraws, 102);
    EXPECT_EQ(world.platform.redrawCount, CascadeRedraws(c.frames));
    // It starts in frame 60 and moves in every frame from then on, by 0, 20, 40, ...
    const int moves = c.frames - 59;
    const float top = world.form.pPlate(static_cast<std::int16_t>(c.lastTile)).Top();
    EXPECT_EQ(top, 2250 * (c.lastTile / 4) + 10 * moves * (moves - 1));
    EXPECT_GE(top, 9000);
    EXPECT_LT(2250 * (c.lastTile / 4) + 10 * (moves - 1) * (moves - 2), 9000);
}

INSTANTIATE_TEST_SUITE_P(RowOfTheLastTile, CascadeEndTest,
                         ::testing::Values(CascadeCase{"Row0", 1, 90}, CascadeCase{"Row1", 7, 86},
                                           CascadeCase{"Row2", 8, 81}, CascadeCase{"Row3", 15, 75}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FinaleCascade, StopsWithAnEarlierTileStillOnScreen) {
    World world;
    world.CompletePicture();
    // Tile 14 to position 0 and tile 0 to 14; then tile 12 to position 15. 0.96875 rounds to 16 and is
    // drawn again; 0.96874 gives 15.
    std::deque<double> script = {0.96875, 14 / 16.0, 0.0, 0.96874, 12 / 16.0};
    while (script.size() < 2 * 51 + 1) script.push_back(1 / 16.0);
    world.platform.scriptedRandom = script;

    std::vector<float> firstMoverTops;
    std::vector<float> positionOneTops;
    world.platform.onPresent = [&](int redraw, const Image&) {
        if (redraw == 1) {
            EXPECT_TRUE(world.form.pPlate(HoleTile).Visible());
        }
        if (redraw <= 5) {
            firstMoverTops.push_back(world.form.pPlate(14).Top());
            positionOneTops.push_back(world.form.pPlate(1).Top());
        }
    };
    world.engine.FinaleCascade();

    EXPECT_EQ(world.platform.randomDraws, 103);
    // Frames 1 to 3 move position 0 alone by 0, 20, 40; frame 4 moves it by 60, then position 1 by 0.
    EXPECT_EQ(firstMoverTops, (std::vector<float>{6750, 6770, 6810, 6870, 6870}));
    EXPECT_EQ(positionOneTops, (std::vector<float>{0, 0, 0, 0, 0}));
    EXPECT_EQ(world.platform.redrawCount, 735);
    EXPECT_EQ(CascadeRedraws(75), 735);
    EXPECT_EQ(world.form.pPlate(0).Top(), 3800);  // still on screen
    EXPECT_EQ(world.form.pPlate(12).Top(), 9150);
    for (std::int16_t tile = 0; tile <= 15; ++tile) {
        const PictureBox& plate = world.form.pPlate(tile);
        EXPECT_TRUE(plate.Visible()) << tile;
        EXPECT_EQ(plate.Left(), 3000 * (tile % 4)) << tile;
        EXPECT_EQ(plate.Width(), 3000) << tile;
    }
}

TEST(FinaleCascade, StartsAfreshAtEveryCall) {
    World world;
    world.CompletePicture();
    world.platform.scriptedRandom = SwapScript({});
    world.engine.FinaleCascade();
    const int firstRedraws = world.platform.redrawCount;

    for (std::int16_t tile = 0; tile <= 15; ++tile) world.form.pPlate(tile).SetTop(2250.0f * (tile / 4));
    world.platform.scriptedRandom = SwapScript({});
    world.engine.FinaleCascade();
    EXPECT_EQ(world.platform.redrawCount - firstRedraws, firstRedraws);
    EXPECT_EQ(firstRedraws, CascadeRedraws(75));  // the identity order: tile 15 last, in row 3
}

}  // namespace
}  // namespace kestrin::testing
