#include "audio/chakrasample.h"

#include "audio/wavfile.h"

#include <SoundTouch.h>

#include <climits>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

namespace {

// Values read from the sample and received from the pitch shifter at a time.
constexpr int chakraBlockValues = 6720;

// What the pitch shifter takes: its anti-alias filter handles fewer than 16
// channels (with 16 it aborts the program), its stretcher at most 192 kHz.
constexpr int maxChakraChannels = 15;
constexpr int maxChakraSampleRate = 192000;

} // namespace

ChakraSample::ChakraSample() = default;

ChakraSample::~ChakraSample() = default;

void ChakraSample::open(const QString &fileName)
{
    close();
    m_sampleRate = 0;
    m_channels = 0;
    std::unique_ptr<WavInFile> opened(new WavInFile(fileName));
    if (opened->channels() < 1 || opened->channels() > maxChakraChannels || opened->sampleRate() < 1
        || opened->sampleRate() > maxChakraSampleRate)
        throw std::runtime_error("Input file uses an unsupported sample rate or channel count.");
    reader = std::move(opened);
    m_sampleRate = reader->sampleRate();
    m_channels = reader->channels();
}

void ChakraSample::close()
{
    reader.reset();
}

void ChakraSample::load(const QString &fileName, double semitones, float gain)
{
    m_error.clear();
    try {
        open(fileName);
        process(semitones, gain);
    } catch (const std::exception &error) {
        values.clear();
        m_error = QString::fromLocal8Bit(error.what());
    } catch (...) {
        values.clear();
        m_error = QStringLiteral("Unknown error while loading ") + fileName;
    }
}

void ChakraSample::process(double semitones, float gain)
{
    values.clear();
    if (!reader || m_channels < 1 || m_sampleRate < 1)
        return;

    soundtouch::SoundTouch shifter;
    shifter.setSampleRate(uint(m_sampleRate));
    shifter.setChannels(uint(m_channels));
    shifter.setPitchSemiTones(semitones);
    shifter.setSetting(SETTING_USE_AA_FILTER, 1);

    const int framesPerReceive = chakraBlockValues / m_channels;
    std::vector<float> block(chakraBlockValues);
    const auto receiveAll = [&] {
        for (;;) {
            const uint frames = shifter.receiveSamples(block.data(), uint(framesPerReceive));
            if (frames == 0)
                break;
            values.append(block.data(), int(frames) * m_channels);
        }
    };
    while (!reader->atEnd()) {
        const int got = reader->read(block.data(), chakraBlockValues);
        if (got <= 0)
            break;
        shifter.putSamples(block.data(), uint(got / m_channels));
        receiveAll();
    }
    shifter.flush();
    receiveAll();

    for (float &value : values)
        value *= gain;
}

float ChakraSample::valueAt(int pos, int start, int length) const
{
    const qint64 i = qint64(pos) - start;
    if (i < 0 || i >= length || values.isEmpty())
        return 0.0f;
    return values.at(int(i % values.size()));
}

int ChakraSample::samplesForSeconds(float seconds) const
{
    // The product in float as ever, cut towards zero into the range of int.
    const float product = float(m_sampleRate) * seconds * float(m_channels);
    if (std::isnan(product))
        return 0;
    if (product >= 2147483648.0f)
        return INT_MAX;
    if (product <= -2147483648.0f)
        return INT_MIN;
    return int(product);
}
