// What a redraw costs, as a ratio to copying one whole frame with memcpy in the same run: a glide step,
// the first redraws of the scatter and of the reveal after a finale, and a recomposition of the whole
// frame, at 1920 × 1080 and 3840 × 2160. Each figure is the median of several repetitions.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "../tests/TestWorld.h"

namespace kestrin {
namespace {

using testing::World;

// The solved picture on screen: every tile at home and shown but the hole, tile 15.
struct Scene {
    Scene(int width, int height) : world(width, height) {
        world.form.Show();
        world.CompletePicture();
        world.form.Refresh();
    }
    PictureBox& Tile(std::int16_t tile) { return world.form.pPlate(tile); }
    World world;
};

int Width(const benchmark::State& state) { return static_cast<int>(state.range(0)); }
int Height(const benchmark::State& state) { return static_cast<int>(state.range(1)); }

void BM_Memcpy(benchmark::State& state) {
    const std::size_t bytes = std::size_t(Width(state)) * Height(state) * sizeof(Colour);
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

// One tile one pixel to the side and back: the smallest step of a glide.
void BM_GlideStep(benchmark::State& state) {
    Scene scene(Width(state), Height(state));
    PictureBox& tile = scene.Tile(14);
    float step = 15;
    for (auto _ : state) {
        tile.SetLeft(tile.Left() + step);
        step = -step;
        scene.world.form.Refresh();
    }
}

// The scatter's first frame: the hole's tile shows in the bottom-right cell and tile 0 rises four pixels in
// the top-left one.
void BM_ScatterFirstRedraw(benchmark::State& state) {
    Scene scene(Width(state), Height(state));
    PictureBox &hole = scene.Tile(15), &first = scene.Tile(0);
    for (auto _ : state) {
        hole.Show();
        first.SetTop(first.Top() - 60);
        scene.world.form.Refresh();
        state.PauseTiming();
        hole.Hide();
        first.SetTop(first.Top() + 60);
        scene.world.form.Refresh();
        state.ResumeTiming();
    }
}

// The reveal's first frame after a fall: every tile has left the screen below; they come home hidden and
// tile 0 shows.
void BM_RevealFirstRedraw(benchmark::State& state) {
    Scene scene(Width(state), Height(state));
    const float below = scene.world.form.screen.Height();
    for (auto _ : state) {
        state.PauseTiming();
        for (std::int16_t t = 0; t <= 15; ++t) {
            scene.Tile(t).Show();
            scene.Tile(t).SetTop(scene.Tile(t).Top() + below);
        }
        scene.world.form.Refresh();
        state.ResumeTiming();
        for (std::int16_t t = 0; t <= 15; ++t) {
            scene.Tile(t).Hide();
            scene.Tile(t).SetTop(scene.Tile(t).Top() - below);
        }
        scene.Tile(0).Show();
        scene.world.form.Refresh();
    }
}

// A changed form picture repaints everything.
void BM_WholeFrameRecomposite(benchmark::State& state) {
    Scene scene(Width(state), Height(state));
    for (auto _ : state) {
        scene.world.form.hDC().picture->Modify();
        scene.world.form.Refresh();
    }
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({1920, 1080})->Args({3840, 2160})->Repetitions(9)->MinTime(0.05)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_Memcpy)->Apply(Sizes);
BENCHMARK(BM_GlideStep)->Apply(Sizes);
BENCHMARK(BM_ScatterFirstRedraw)->Apply(Sizes);
BENCHMARK(BM_RevealFirstRedraw)->Apply(Sizes);
BENCHMARK(BM_WholeFrameRecomposite)->Apply(Sizes);

// Keeps the median of every benchmark while the console shows them all.
class MedianCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.aggregate_name == "median") medians[run.run_name.function_name][run.run_name.args] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::map<std::string, double>> medians;  // by name, then by size
};

struct Goal {
    const char* figure;
    const char* benchmark;
    double atMost;  // ratio to memcpy; 0 for none
    bool largeScreenOnly;
};

void PrintRatios(const MedianCollector& collected) {
    const Goal goals[] = {{"glide step", "BM_GlideStep", 0.08, true},
                          {"the scatter's first redraw", "BM_ScatterFirstRedraw", 0.15, false},
                          {"the reveal's first redraw", "BM_RevealFirstRedraw", 0.15, false},
                          {"whole-frame recomposite", "BM_WholeFrameRecomposite", 1.5, false}};
    const auto& memcpy = collected.medians.at("BM_Memcpy");
    std::printf("\n%-30s %-12s %10s %12s %8s\n", "redraw, as a ratio to memcpy", "screen", "ratio", "median", "goal");
    for (const Goal& goal : goals) {
        for (const auto& [size, time] : collected.medians.at(goal.benchmark)) {
            const double ratio = time / memcpy.at(size);
            const bool judged = !goal.largeScreenOnly || size == "3840/2160";
            std::printf("%-30s %-12s %9.3fx %10.0f ns %8s\n", goal.figure, size.c_str(), ratio, time,
                        !judged ? "" : ratio <= goal.atMost ? "met" : "MISSED");
        }
    }
}

}  // namespace
}  // namespace kestrin

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    kestrin::MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    kestrin::PrintRatios(collector);
    benchmark::Shutdown();
    return 0;
}
