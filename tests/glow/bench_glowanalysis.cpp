// The whole measurement of one frame, as the capture pipeline runs it for
// every frame on the GUI thread.

#include "tests/glow/glowtestframes.h"

#include <benchmark/benchmark.h>

namespace {

void measureOneFrame(benchmark::State &state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const GlowTest::Frame original = GlowTest::cameraLikeFrame(width, height);
    GlowTest::Frame frame = original;
    GlowResult result;
    GlowTest::PipelineSettings settings;
    settings.eraseRadius = std::max(width, height);
    // Each round takes a fresh copy of the frame, as the pipeline does.
    for (auto _ : state) {
        std::copy(original.pixels.begin(), original.pixels.end(), frame.pixels.begin());
        GlowTest::measureFrame(frame.data(), width, height, 3, result, settings);
        benchmark::DoNotOptimize(result.energy);
        benchmark::ClobberMemory();
    }
    state.counters["area"] = result.area;
    state.counters["contour"] = result.contourSize;
}

} // namespace

BENCHMARK(measureOneFrame)->Args({370, 285})->Args({640, 480})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
