// Where a redraw paints: damage kept as rectangles that never overlap, merged only where that costs no
// pixels.

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "toolkit/Damage.h"

namespace kestrin {
namespace {

std::set<std::pair<int, int>> Pixels(const std::vector<PixelRect>& rects) {
    std::set<std::pair<int, int>> pixels;
    for (const PixelRect& r : rects)
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) pixels.insert({x, y});
    return pixels;
}

struct DamageCase {
    const char* name;
    std::vector<PixelRect> added;
    std::size_t rects;  // how many the damage holds afterwards
    std::int64_t area;  // and their pixels
};

class DamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageTest, HoldsEveryAddedPixelOnceInRectanglesThatNeverOverlap) {
    const DamageCase& c = GetParam();
    Damage damage;
    for (const PixelRect& r : c.added) damage.Add(r);
    const std::vector<PixelRect>& rects = damage.Rects();
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(rects[i].Overlaps(rects[j])) << i << " and " << j;
    const auto covered = Pixels(rects);
    for (const auto& pixel : Pixels(c.added)) EXPECT_TRUE(covered.count(pixel)) << pixel.first << "," << pixel.second;
    std::int64_t area = 0;
    for (const PixelRect& r : rects) area += r.Area();
    EXPECT_EQ(rects.size(), c.rects);
    EXPECT_EQ(area, c.area);
}

INSTANTIATE_TEST_SUITE_P(
    Adds, DamageTest,
    ::testing::Values(
        // A tile one step along its glide: the two places merge into the one that holds both.
        DamageCase{"GlideStep", {{0, 0, 100, 50}, {10, 0, 110, 50}}, 1, 110 * 50},
        DamageCase{"FarApart", {{0, 0, 10, 10}, {500, 400, 520, 410}}, 2, 100 + 200},
        DamageCase{"Inside", {{0, 0, 100, 100}, {20, 20, 30, 30}}, 1, 10000},
        // Crossing bars: their union would add the corners, so the second is cut around the first.
        DamageCase{"Crossing", {{0, 40, 100, 60}, {40, 0, 60, 100}}, 3, 2000 + 2000 - 400},
        // A merge that grows far enough to take in a third rectangle.
        DamageCase{"MergeReachesAThird", {{0, 0, 10, 10}, {50, 0, 60, 10}, {10, 0, 50, 10}}, 1, 600},
        DamageCase{"EmptyAddsNothing", {{5, 5, 5, 9}, {0, 0, 0, 0}}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DamageTest, ClipsToTheWindow) {
    Damage damage;
    damage.Add({-20, -20, 10, 10});
    damage.Add({790, 590, 900, 700});
    damage.ClipTo({0, 0, 800, 600});
    EXPECT_EQ(damage.Rects(), (std::vector<PixelRect>{{0, 0, 10, 10}, {790, 590, 800, 600}}));
}

}  // namespace
}  // namespace kestrin
