// What a redraw costs: an incremental redraw after one glide step against a redraw of the whole frame,
// measured in one run so that the figure to read is their ratio.

#include <benchmark/benchmark.h>

#include "../tests/TestWorld.h"

namespace kestrin {
namespace {

using testing::World;

void PrepareSixteenTiles(World& world) {
    world.form.Show();
    world.CreateTiles();
    for (std::int16_t t = 0; t < 16; ++t) world.form.pPlate(t).Show();
    world.form.Refresh();
}

void BM_RedrawAfterGlideStep(benchmark::State& state) {
    World world(1920, 1080);
    PrepareSixteenTiles(world);
    PictureBox& tile = world.form.pPlate(14);
    float step = 15;  // one pixel
    for (auto _ : state) {
        tile.SetLeft(tile.Left() + step);
        step = -step;
        world.form.Refresh();
    }
}
BENCHMARK(BM_RedrawAfterGlideStep);

void BM_RedrawWholeFrame(benchmark::State& state) {
    World world(1920, 1080);
    PrepareSixteenTiles(world);
    for (auto _ : state) {
        world.form.hDC().picture->Modify();  // a changed form picture repaints everything
        world.form.Refresh();
    }
}
BENCHMARK(BM_RedrawWholeFrame);

}  // namespace
}  // namespace kestrin

BENCHMARK_MAIN();
