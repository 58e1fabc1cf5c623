// The whole measurement of one frame, as the capture pipeline runs it for
// every frame on the GUI thread. Besides the time of the whole measurement,
// each run reports the median time of every stage (counters "<stage>_us")
// and the median of the whole ("median_us").

#include "tests/glow/glowtestframes.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int StageCount = static_cast<int>(GlowTest::Stage::Count);

double medianOf(std::vector<double> &values)
{
    if (values.empty())
        return 0.0;
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    return values[middle];
}

void measure(benchmark::State &state, const GlowTest::Frame &original)
{
    const int width = original.width;
    const int height = original.height;
    GlowTest::Frame frame = original;
    GlowResult result;
    GlowTest::PipelineSettings settings;
    settings.eraseRadius = std::max(width, height);
    std::vector<double> stageTimes[StageCount];
    std::vector<double> totals;
    // Each round takes a fresh copy of the frame, as the pipeline does.
    for (auto _ : state) {
        std::copy(original.pixels.begin(), original.pixels.end(), frame.pixels.begin());
        const Clock::time_point start = Clock::now();
        Clock::time_point last = start;
        GlowTest::measureFrameStages(
                frame.data(), width, height, 3, result, settings, [&](GlowTest::Stage stage) {
                    const Clock::time_point now = Clock::now();
                    stageTimes[static_cast<int>(stage)].push_back(
                            std::chrono::duration<double, std::micro>(now - last).count());
                    last = now;
                });
        totals.push_back(std::chrono::duration<double, std::micro>(last - start).count());
        benchmark::DoNotOptimize(result.energy);
        benchmark::ClobberMemory();
    }
    state.counters["area"] = result.area;
    state.counters["contour"] = result.contourSize;
    state.counters["median_us"] = medianOf(totals);
    for (int i = 0; i < StageCount; ++i)
        state.counters[std::string(GlowTest::stageName(static_cast<GlowTest::Stage>(i))) + "_us"]
                = medianOf(stageTimes[i]);
}

void measureOneFrame(benchmark::State &state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    measure(state, GlowTest::cameraLikeFrame(width, height));
}

void measureRingFrame(benchmark::State &state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    measure(state, GlowTest::wideRingFrame(width, height));
}

} // namespace

BENCHMARK(measureOneFrame)->Args({370, 285})->Args({640, 480})->Unit(benchmark::kMicrosecond);
BENCHMARK(measureRingFrame)->Args({370, 285})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
