// The whole measurement of one frame, as the capture pipeline runs it for
// every frame on the GUI thread, on frames of the device emulator, camera-like
// frames and wide ring frames at 370 x 285 and 640 x 480 (the emulator's
// frames have its own size, 370 x 285). Besides the time of the whole
// measurement, each run reports the median time of every stage (counters
// "<stage>_us") and the median of the whole ("median_us").
//
// With --frames=N the benchmark measures nothing by the clock: it measures
// every frame kind N times (after one frame of warming up) in a function of
// its own, measureFrames_<kind>, and ends. That is the form for counting
// instructions, which the load of a shared machine does not change:
//   valgrind --tool=callgrind --toggle-collect='*measureFrames_*'
//            bench_glowanalysis --frames=20
// then callgrind_annotate --inclusive=yes gives each kind's count over N frames.
//
// The benchmarks stored* measure the same frames as stored pictures, as the
// one-finger page and the local service measure them (no erase, no clean-up,
// the energies by a calibration).
//
// The baseline: the benchmarks plain* measure the same frames by the plain
// per-pixel rules of the tests (tests/glow/glowplainpipeline.h), which give
// the same results; the ratio of a kind's median_us to its plain median_us is
// the speed of the pipeline against the pipeline as it is written down.

#include "tests/glow/glowplainpipeline.h"
#include "tests/glow/glowtestframes.h"

#include "device/transports/lumexemulator.h"
#include "glow/export/imageanalysisrun.h"
#include "glow/glowcalibration.h"

#include <benchmark/benchmark.h>

#include <QByteArrayList>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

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

// A frame of the device emulator, the twelfth of its run (the glow has
// spread by then).
GlowTest::Frame emulatorFrame()
{
    static const GlowTest::Frame frame = [] {
        seedGlowRandom(4242);
        LumexEmulator emulator;
        QByteArrayList images;
        for (int k = 1; k <= 12; ++k) {
            images.clear();
            bool flag = false;
            emulator.scan(images, &flag, 0, false);
        }
        GlowTest::Frame f(370, 285);
        const QByteArray &image = images.value(0);
        std::memcpy(f.data(), image.constData(),
                    std::min<std::size_t>(f.pixels.size(), image.size()));
        return f;
    }();
    return frame;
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

// The same frame by the plain rules.
void measurePlain(benchmark::State &state, const GlowTest::Frame &original)
{
    GlowTest::Frame frame = original;
    GlowResult result;
    GlowTest::PipelineSettings settings;
    settings.eraseRadius = std::max(original.width, original.height);
    std::vector<double> totals;
    for (auto _ : state) {
        std::copy(original.pixels.begin(), original.pixels.end(), frame.pixels.begin());
        const Clock::time_point start = Clock::now();
        GlowTest::measureFramePlain(frame, 3, result, settings);
        totals.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        benchmark::DoNotOptimize(result.energy);
        benchmark::ClobberMemory();
    }
    state.counters["area"] = result.area;
    state.counters["median_us"] = medianOf(totals);
}

void plainEmulatorFrame(benchmark::State &state)
{
    measurePlain(state, emulatorFrame());
}

void plainOneFrame(benchmark::State &state)
{
    measurePlain(state, GlowTest::cameraLikeFrame(static_cast<int>(state.range(0)),
                                                  static_cast<int>(state.range(1))));
}

void plainRingFrame(benchmark::State &state)
{
    measurePlain(state, GlowTest::wideRingFrame(static_cast<int>(state.range(0)),
                                                static_cast<int>(state.range(1))));
}

// The same frame as a stored picture (analyzeImagePixels, the one-finger
// page's and the local service's measurement), with a calibration.
void measureStored(benchmark::State &state, const GlowTest::Frame &original)
{
    GlowTest::Frame frame = original;
    GlowResult result;
    GlowCalibration calibration;
    calibration.setMultiplier(1.0);
    std::vector<double> totals;
    for (auto _ : state) {
        std::copy(original.pixels.begin(), original.pixels.end(), frame.pixels.begin());
        result.reset(3);
        const Clock::time_point start = Clock::now();
        analyzeImagePixels(frame.data(), frame.width, frame.height, 3, &calibration, nullptr,
                           result);
        totals.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        benchmark::DoNotOptimize(result.energy);
        benchmark::ClobberMemory();
    }
    state.counters["area"] = result.area;
    state.counters["median_us"] = medianOf(totals);
}

void storedEmulatorFrame(benchmark::State &state)
{
    measureStored(state, emulatorFrame());
}

void storedOneFrame(benchmark::State &state)
{
    measureStored(state, GlowTest::cameraLikeFrame(static_cast<int>(state.range(0)),
                                                   static_cast<int>(state.range(1))));
}

void storedRingFrame(benchmark::State &state)
{
    measureStored(state, GlowTest::wideRingFrame(static_cast<int>(state.range(0)),
                                                 static_cast<int>(state.range(1))));
}

void measureEmulatorFrame(benchmark::State &state)
{
    measure(state, emulatorFrame());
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

// --frames=N: each kind measured N times in a function of its own.
void measureFramesOf(const GlowTest::Frame &original, int count)
{
    GlowTest::Frame frame = original;
    GlowResult result;
    GlowTest::PipelineSettings settings;
    settings.eraseRadius = std::max(original.width, original.height);
    for (int k = 0; k < count; ++k) {
        std::copy(original.pixels.begin(), original.pixels.end(), frame.pixels.begin());
        GlowTest::measureFrame(frame.data(), frame.width, frame.height, 3, result, settings);
        benchmark::DoNotOptimize(result.energy);
    }
}

// A function of its own in the profile: never inlined nor merged with its
// neighbours (Clang has no noipa; noinline is its nearest).
#if defined(__clang__)
#define VELMORA_OWN_FUNCTION __attribute__((noinline))
#else
#define VELMORA_OWN_FUNCTION __attribute__((noipa))
#endif
#define VELMORA_FRAME_KIND(name)                                                                   \
    VELMORA_OWN_FUNCTION void measureFrames_##name(const GlowTest::Frame &f, int count)            \
    {                                                                                              \
        measureFramesOf(f, count);                                                                 \
    }
VELMORA_FRAME_KIND(emulator370)
VELMORA_FRAME_KIND(camera370)
VELMORA_FRAME_KIND(camera640)
VELMORA_FRAME_KIND(ring370)
VELMORA_FRAME_KIND(ring640)
#undef VELMORA_FRAME_KIND
#undef VELMORA_OWN_FUNCTION

int countFrames(int count)
{
    const GlowTest::Frame emulator = emulatorFrame();
    const GlowTest::Frame camera370 = GlowTest::cameraLikeFrame(370, 285);
    const GlowTest::Frame camera640 = GlowTest::cameraLikeFrame(640, 480);
    const GlowTest::Frame ring370 = GlowTest::wideRingFrame(370, 285);
    const GlowTest::Frame ring640 = GlowTest::wideRingFrame(640, 480);
    // One frame of each kind first: the per-thread tables and buffers grow
    // to the frame sizes outside the counted functions.
    for (const GlowTest::Frame *f : {&emulator, &camera370, &camera640, &ring370, &ring640})
        measureFramesOf(*f, 1);
    measureFrames_emulator370(emulator, count);
    measureFrames_camera370(camera370, count);
    measureFrames_camera640(camera640, count);
    measureFrames_ring370(ring370, count);
    measureFrames_ring640(ring640, count);
    std::printf("measured %d frames of each kind\n", count);
    return 0;
}

} // namespace

BENCHMARK(measureEmulatorFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(measureOneFrame)->Args({370, 285})->Args({640, 480})->Unit(benchmark::kMicrosecond);
BENCHMARK(measureRingFrame)->Args({370, 285})->Args({640, 480})->Unit(benchmark::kMicrosecond);
BENCHMARK(storedEmulatorFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(storedOneFrame)->Args({370, 285})->Args({640, 480})->Unit(benchmark::kMicrosecond);
BENCHMARK(storedRingFrame)->Args({370, 285})->Args({640, 480})->Unit(benchmark::kMicrosecond);
BENCHMARK(plainEmulatorFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(plainOneFrame)->Args({370, 285})->Args({640, 480})->Unit(benchmark::kMicrosecond);
BENCHMARK(plainRingFrame)->Args({370, 285})->Args({640, 480})->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--frames=", 9) == 0)
            return countFrames(std::max(1, std::atoi(argv[i] + 9)));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
