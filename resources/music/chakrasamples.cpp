// Writes the seven chakra samples of the chakra music: a soft chord per
// chakra (its tone, the fifth above and the octave) under a slow swell, PCM
// 44100 Hz, 16 bits, stereo. Every part of the sound makes a whole number of
// cycles in the file, so that a sample repeats without a click, and each
// peaks near -24 dBFS, so that seven chakras sounding at once do not clip.
//
//   velmora_chakrasamples <output folder>
//
// writes chakra_sample1.wav .. chakra_sample7.wav there.

#include "audio/wavfile.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

struct ChakraTone
{
    int hertz;   // the tone; whole hertz make whole cycles in whole seconds
    int seconds; // the sample's length
};

// From the root chakra up: C, D, E, F, G, A and B of a scale on 256 Hz.
const ChakraTone chakraTones[7]
        = {{256, 32}, {288, 32}, {320, 24}, {342, 32}, {384, 32}, {427, 24}, {480, 32}};

constexpr int sampleRate = 44100;
constexpr double swellHertz = 0.25; // whole cycles in 24 and 32 seconds
const double peakLevel = std::pow(10.0, -24.0 / 20.0);
const double twoPi = 2.0 * std::acos(-1.0);

std::vector<double> chord(const ChakraTone &tone)
{
    const int frames = sampleRate * tone.seconds;
    std::vector<double> wave(static_cast<size_t>(frames));
    double peak = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / sampleRate;
        const double f = tone.hertz;
        const double sound = 0.62 * std::sin(twoPi * f * t) + 0.28 * std::sin(twoPi * 1.5 * f * t)
                             + 0.10 * std::sin(twoPi * 2.0 * f * t);
        const double swell = 0.8 + 0.2 * std::sin(twoPi * swellHertz * t);
        wave[size_t(i)] = sound * swell;
        peak = std::max(peak, std::fabs(wave[size_t(i)]));
    }
    for (double &value : wave)
        value *= peakLevel / peak;
    return wave;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    try {
        for (int c = 0; c < 7; ++c) {
            const std::vector<double> wave = chord(chakraTones[c]);
            const std::string path
                    = std::string(argv[1]) + "/chakra_sample" + std::to_string(c + 1) + ".wav";
            WavOutFile out(path.c_str(), sampleRate, 16, 2);
            std::vector<short> frames;
            frames.reserve(wave.size() * 2);
            for (double value : wave) {
                const short s = short(std::lround(value * 32767.0));
                frames.push_back(s);
                frames.push_back(s);
            }
            out.writeRaw(frames.data(), int(frames.size()));
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
