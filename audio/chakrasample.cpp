#include "audio/chakrasample.h"

#include "audio/wavfile.h"

#include <SoundTouch.h>

#include <exception>
#include <vector>

namespace {

// Values read from the sample and received from the pitch shifter at a time.
constexpr int chakraBlockValues = 6720;

} // namespace

ChakraSample::ChakraSample() = default;

ChakraSample::~ChakraSample() = default;

void ChakraSample::open(const QString &fileName)
{
    close();
    reader.reset(new WavInFile(fileName));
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
    const int i = pos - start;
    if (i < 0 || i >= length || values.isEmpty())
        return 0.0f;
    return values.at(i % values.size());
}

int ChakraSample::samplesForSeconds(float seconds) const
{
    return int(m_sampleRate * seconds * m_channels);
}
