#include "audio/chakrasample.h"

#include "audio/wavfile.h"

#include <QCryptographicHash>

#include <SoundTouch.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

// Values read from the sample and received from the pitch shifter at a time.
constexpr int chakraBlockValues = 6720;

// What the pitch shifter takes: its anti-alias filter handles fewer than 16
// channels (with 16 it aborts the program), its stretcher at most 192 kHz.
constexpr int maxChakraChannels = 15;
constexpr int maxChakraSampleRate = 192000;

// The shifted values kept for the next renderings, the least recently used
// given up first: a little more than one rendering of the shipped samples.
constexpr size_t keptShiftedBytes = size_t(160) << 20;

using ShiftedValues = std::shared_ptr<const std::vector<float>>;

// The pitch shifts made so far, each a pure function of what it was given:
// the values read and how they came in blocks, the rate, the channels and the
// semitones. A shift asked for twice at once is made once; the other caller
// waits for it.
class ChakraShiftCache
{
public:
    static ChakraShiftCache &instance()
    {
        static ChakraShiftCache cache;
        return cache;
    }

    template <typename Make>
    ShiftedValues shifted(const QByteArray &key, Make make)
    {
        std::shared_ptr<Entry> entry;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            std::shared_ptr<Entry> &slot = m_entries[key];
            if (!slot)
                slot = std::make_shared<Entry>();
            entry = slot;
            entry->lastUse = ++m_uses;
        }
        std::call_once(entry->made, [&entry, &make] { entry->values = make(); });
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_entries.find(key);
        if (!entry->counted && found != m_entries.end() && found->second == entry) {
            entry->counted = true;
            m_bytes += entry->values->size() * sizeof(float);
            giveUpOldest(entry.get());
        }
        return entry->values;
    }

private:
    struct Entry
    {
        std::once_flag made;
        ShiftedValues values;
        quint64 lastUse = 0;
        bool counted = false;
    };

    // Drops the least recently used shifts, never keep, until the rest fit.
    void giveUpOldest(const Entry *keep)
    {
        while (m_bytes > keptShiftedBytes) {
            auto oldest = m_entries.end();
            for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
                if (it->second.get() != keep && it->second->counted
                    && (oldest == m_entries.end() || it->second->lastUse < oldest->second->lastUse))
                    oldest = it;
            }
            if (oldest == m_entries.end())
                return;
            m_bytes -= oldest->second->values->size() * sizeof(float);
            m_entries.erase(oldest);
        }
    }

    std::mutex m_mutex;
    std::map<QByteArray, std::shared_ptr<Entry>> m_entries;
    size_t m_bytes = 0;
    quint64 m_uses = 0;
};

template <typename T>
void addBytesOf(QByteArray *key, const T &value)
{
    key->append(reinterpret_cast<const char *>(&value), int(sizeof value));
}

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

namespace {

// Runs the loading work: the text of what it threw, empty when it threw
// nothing.
template <typename Work>
QString loadError(Work &&work, const QString &fileName)
{
    try {
        work();
        return QString();
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("Unknown error while loading ") + fileName;
    }
}

} // namespace

void ChakraSample::load(const QString &fileName, double semitones, float gain)
{
    m_fileName = fileName;
    m_error = loadError(
            [&] {
                open(fileName);
                process(semitones, gain);
            },
            fileName);
    if (!m_error.isEmpty())
        m_values.reset();
}

void ChakraSample::loadFrom(const ChakraSample &other, double semitones, float gain)
{
    close();
    m_fileName = other.m_fileName;
    m_error = other.m_error;
    m_sampleRate = other.m_sampleRate;
    m_channels = other.m_channels;
    m_values.reset();
    m_gain = gain;
    m_input = other.m_input;
    if (!m_error.isEmpty())
        return;
    m_error = loadError([&] { shift(semitones); }, m_fileName);
    if (!m_error.isEmpty())
        m_values.reset();
}

void ChakraSample::process(double semitones, float gain)
{
    m_values.reset();
    m_input.reset();
    m_gain = gain;
    if (!reader || m_channels < 1 || m_sampleRate < 1)
        return;
    readInput();
    shift(semitones);
}

// Everything a shift is made of but its semitones: the values as they came
// in blocks, kept as read, in 16 bits, and widened only for a shift still to
// be made.
struct ChakraSample::Input
{
    std::vector<short> values;
    std::vector<int> blockSizes;
    // Of the values, the blocks, the rate and the channels.
    QByteArray key;
};

void ChakraSample::readInput()
{
    auto input = std::make_shared<Input>();
    {
        // The data's length as its header gives it; a header that says more
        // than is there asks for no more than a few minutes at first.
        const size_t valueBytes = size_t(std::max(reader->bitsPerSample() / 8, 1));
        input->values.reserve(std::min<size_t>(reader->dataSize() / valueBytes, size_t(1) << 25));
    }
    QCryptographicHash digest(QCryptographicHash::Md5);
    std::vector<short> block(chakraBlockValues);
    while (!reader->atEnd()) {
        const int got = reader->read(block.data(), chakraBlockValues);
        if (got <= 0)
            break;
        input->values.insert(input->values.end(), block.data(), block.data() + got);
        input->blockSizes.push_back(got);
        digest.addData(reinterpret_cast<const char *>(&got), int(sizeof got));
        digest.addData(reinterpret_cast<const char *>(block.data()),
                       int(size_t(got) * sizeof(short)));
    }
    input->key = digest.result();
    addBytesOf(&input->key, m_sampleRate);
    addBytesOf(&input->key, m_channels);
    m_input = std::move(input);
}

void ChakraSample::shift(double semitones)
{
    if (!m_input || m_channels < 1 || m_sampleRate < 1)
        return;
    const Input &input = *m_input;
    QByteArray key = input.key;
    addBytesOf(&key, semitones);

    const int channels = m_channels;
    const int sampleRate = m_sampleRate;
    m_values = ChakraShiftCache::instance().shifted(key, [&]() -> ShiftedValues {
        soundtouch::SoundTouch shifter;
        shifter.setSampleRate(uint(sampleRate));
        shifter.setChannels(uint(channels));
        shifter.setPitchSemiTones(semitones);
        shifter.setSetting(SETTING_USE_AA_FILTER, 1);

        // A shift gives as many values as it was given.
        auto shifted = std::make_shared<std::vector<float>>();
        shifted->reserve(input.values.size());
        const int framesPerReceive = chakraBlockValues / channels;
        std::vector<float> block(chakraBlockValues);
        const auto receiveAll = [&] {
            for (;;) {
                const uint frames = shifter.receiveSamples(block.data(), uint(framesPerReceive));
                if (frames == 0)
                    break;
                shifted->insert(shifted->end(), block.data(),
                                block.data() + size_t(frames) * size_t(channels));
            }
        };
        const std::unique_ptr<float[]> values(new float[input.values.size()]);
        WavInFile::widen(input.values.data(), int(input.values.size()), values.get());
        size_t at = 0;
        for (const int got : input.blockSizes) {
            shifter.putSamples(values.get() + at, uint(got / channels));
            at += size_t(got);
            receiveAll();
        }
        shifter.flush();
        receiveAll();
        if (shifted->capacity() != shifted->size())
            shifted->shrink_to_fit();
        return shifted;
    });
}

float ChakraSample::valueAt(int pos, int start, int length) const
{
    const qint64 i = qint64(pos) - start;
    const int n = size();
    if (i < 0 || i >= length || n == 0)
        return 0.0f;
    const float value = m_values->data()[i % n] * m_gain;
    return value;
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
