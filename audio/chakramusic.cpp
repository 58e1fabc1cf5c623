#include "audio/chakramusic.h"

#include "app/bidihelpers.h"
#include "app/filehelpers.h"
#include "audio/chakramusicwritermp3.h"
#include "audio/chakramusicwriterwav.h"
#include "audio/chakrasample.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFuture>
#include <QMessageBox>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int musicBlockValues = 1024;

// A phase cut down to whole loops of its sample; a sample without values
// keeps the whole phase, silent.
qint64 wholeLoops(qint64 phase, int sampleSize)
{
    return sampleSize > 0 ? phase - phase % sampleSize : phase;
}

// A phase length in values, cut towards zero; two of them and a start still
// add up within 64 bits.
qint64 phaseValues(double values)
{
    if (std::isnan(values))
        return 0;
    return qint64(std::clamp(values, -4.0e18, 4.0e18));
}

// The 16-bit values of count sums: times 32768, cut towards zero and
// clamped.
void musicValues(const float *sums, int count, short *values)
{
    const float *const end = sums + count;
    for (; sums != end; ++sums, ++values) {
        const double scaled = double(*sums) * 32768.0;
        if (scaled >= 32767.0)
            *values = 32767;
        else if (scaled <= -32768.0)
            *values = -32768;
        else
            *values = short(scaled);
    }
}

// One loop of a sample in the track: its values before the gain, from
// start for length values.
struct MixedLoop
{
    const float *values;
    int size;
    float gain;
    qint64 start;
    qint64 end;
};

MixedLoop mixedLoop(const ChakraSample &sample, int start, int length)
{
    MixedLoop loop{sample.data(), sample.size(), sample.gain(), start, start};
    if (loop.size > 0 && length > 0)
        loop.end = qint64(start) + length;
    return loop;
}

// Where in [from, from + count) the loop plays, relative to from: [*first,
// *last); empty when first == last.
void playingIn(const MixedLoop &loop, int from, int count, int *first, int *last)
{
    const qint64 begin = std::clamp<qint64>(loop.start - from, 0, count);
    const qint64 end = std::clamp<qint64>(loop.end - from, 0, count);
    *first = int(begin);
    *last = int(std::max(begin, end));
}

// Adds the loop's values over [first, last) of the block at from to sums, as
// the term at the place of the altered loop (plain false) or of the plain one.
// The other term is 0 there and the sum never -0 (it starts at +0, and only
// -0 plus -0 gives -0), so that adding it would change nothing:
// float((double(s) + a) + 0) is float(double(s) + a).
void addLoop(const MixedLoop &loop, int from, int first, int last, float *sums)
{
    if (first >= last)
        return;
    const float *const values = loop.values;
    const float *const valuesEnd = values + loop.size;
    const float gain = loop.gain;
    const float *value = values + (qint64(from) + first - loop.start) % loop.size;
    float *sum = sums + first;
    float *const sumsEnd = sums + last;
    while (sum != sumsEnd) {
        // A run up to the end of the block or of the sample's values.
        const float *const runEnd = sum + std::min(sumsEnd - sum, valuesEnd - value);
        for (; sum != runEnd; ++sum, ++value)
            *sum = float(double(*sum) + double(*value * gain));
        if (value == valuesEnd)
            value = values;
    }
}

// The sums of the block of count values at from over the loops, two per
// voice: the altered loop and the plain one.
void mixBlock(const std::vector<MixedLoop> &loops, int from, int count, float *sums)
{
    // All bits zero: 0.0f.
    std::memset(sums, 0, size_t(count) * sizeof(float));
    const MixedLoop *loop = loops.data();
    const MixedLoop *const end = loop + loops.size();
    for (; loop != end; loop += 2) {
        int a0 = 0;
        int a1 = 0;
        int b0 = 0;
        int b1 = 0;
        playingIn(loop[0], from, count, &a0, &a1);
        playingIn(loop[1], from, count, &b0, &b1);
        if (a0 < a1 && b0 < b1 && a0 < b1 && b0 < a1) {
            // Both loops at once somewhere in the block (never in a track:
            // the plain loop starts where the altered one ends).
            for (int j = 0; j < count; ++j) {
                const qint64 pos = qint64(from) + j;
                const float a = pos >= loop[0].start && pos < loop[0].end
                                        ? loop[0].values[(pos - loop[0].start) % loop[0].size]
                                                  * loop[0].gain
                                        : 0.0f;
                const float b = pos >= loop[1].start && pos < loop[1].end
                                        ? loop[1].values[(pos - loop[1].start) % loop[1].size]
                                                  * loop[1].gain
                                        : 0.0f;
                sums[j] = float((double(sums[j]) + a) + b);
            }
            continue;
        }
        addLoop(loop[0], from, a0, a1, sums);
        addLoop(loop[1], from, b0, b1, sums);
    }
}

} // namespace

ChakraMusic::ChakraMusic(QObject *parent)
    : QObject(parent)
{}

bool ChakraMusic::save(ChakraVoices &voices, double pitchScale, double gainScale,
                       float phase1Seconds, float phase2Seconds, const QString &fileName, bool mp3)
{
    QString failure;
    bool made = false;
    QString reason;
    m_failedSample.clear();
    m_tooLong = false;
    const bool written = produceFileSafely(
            fileName,
            [&](const QString &path) {
                const QByteArray name = QFile::encodeName(path);
                made = render(
                        voices, pitchScale, gainScale, phase1Seconds, phase2Seconds,
                        [&]() -> ChakraMusicWriter * {
                            if (mp3)
                                return new ChakraMusicWriterMP3(name.constData());
                            return new ChakraMusicWriterWav(name.constData());
                        },
                        &failure);
                return made;
            },
            &reason);
    if (written) {
        emit progress(100);
        return true;
    }
    if (m_cancelled)
        return false;
    // The log has the reason in full; the user is told what it means.
    qDebug().noquote() << QStringLiteral("The music could not be written to %1: %2")
                                  .arg(fileName, failure.isEmpty() ? reason : failure);
    reportFailure(failureText(fileName));
    return false;
}

bool ChakraMusic::saveToBuffer(ChakraVoices &voices, double pitchScale, double gainScale,
                               float phase1Seconds, float phase2Seconds, QByteArray *buffer,
                               bool mp3)
{
    QString failure;
    if (render(
                voices, pitchScale, gainScale, phase1Seconds, phase2Seconds,
                [&]() -> ChakraMusicWriter * {
                    if (mp3)
                        return new ChakraMusicWriterMP3(buffer);
                    return new ChakraMusicWriterWav(buffer);
                },
                &failure)) {
        emit progress(100);
        return true;
    }
    if (!m_cancelled) {
        qDebug().noquote() << QStringLiteral("The music could not be made: %1").arg(failure);
        reportFailure(failureText(QString()));
    }
    return false;
}

void ChakraMusic::cancel()
{
    m_cancelRequested = true;
}

bool ChakraMusic::render(ChakraVoices &voices, double pitchScale, double gainScale,
                         float phase1Seconds, float phase2Seconds,
                         const std::function<ChakraMusicWriter *()> &makeWriter, QString *failure)
{
    m_cancelRequested = false;
    m_cancelled = false;
    m_failedSample.clear();
    m_tooLong = false;
    try {
        std::unique_ptr<ChakraMusicWriter> writer(makeWriter());
        mix(writer.get(), voices, pitchScale, gainScale, phase1Seconds, phase2Seconds);
        if (m_cancelled)
            return false;
        writer->finish();
        return true;
    } catch (const std::exception &error) {
        *failure = QString::fromLocal8Bit(error.what());
    } catch (...) {
        *failure = QStringLiteral("Unknown error while making the music.");
    }
    return false;
}

QString ChakraMusic::failureText(const QString &fileName) const
{
    if (!m_failedSample.isEmpty())
        return tr("The music could not be made because the sound sample %1 could not be read.")
                .arg(pathInText(m_failedSample));
    if (m_tooLong)
        return tr("The music could not be made because the track is too long.");
    if (!fileName.isEmpty())
        return tr("The music could not be written to %1.").arg(pathInText(fileName));
    return tr("The music could not be made.");
}

void ChakraMusic::reportFailure(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, tr("Save music"), text, QMessageBox::Ok);
    box.exec();
}

void ChakraMusic::generate(ChakraMusicWriter *writer, ChakraVoices &voices, double pitchScale,
                           double gainScale, float phase1Seconds, float phase2Seconds)
{
    m_cancelled = false;
    mix(writer, voices, pitchScale, gainScale, phase1Seconds, phase2Seconds);
    if (!m_cancelled)
        emit progress(100);
}

void ChakraMusic::mix(ChakraMusicWriter *writer, ChakraVoices &voices, double pitchScale,
                      double gainScale, float phase1Seconds, float phase2Seconds)
{
    emit progress(0);
    constexpr int n = int(std::tuple_size<ChakraVoices>::value);

    // Each chakra's sample twice: altered by its values, and as it is.
    std::vector<std::unique_ptr<ChakraSample>> altered;
    std::vector<std::unique_ptr<ChakraSample>> plain;
    std::vector<QFuture<void>> tasks;
    struct Load
    {
        ChakraSample *altered;
        ChakraSample *plain;
        double semitones;
        float gain;
    };
    // The loads of each file, in the order of the voices: one task reads the
    // file once for all of them.
    std::vector<std::pair<QString, std::vector<Load>>> loadsByFile;
    for (int i = 0; i < n; ++i) {
        altered.emplace_back(new ChakraSample);
        plain.emplace_back(new ChakraSample);
        const QString &fileName = voices[size_t(i)].fileName;
        const Load load{altered.back().get(), plain.back().get(),
                        pitchScale * voices[size_t(i)].asymmetry,
                        float(1.0 + (voices[size_t(i)].value - 1.0) * gainScale)};
        auto file
                = std::find_if(loadsByFile.begin(), loadsByFile.end(),
                               [&fileName](const auto &loads) { return loads.first == fileName; });
        if (file == loadsByFile.end())
            loadsByFile.emplace_back(fileName, std::vector<Load>{load});
        else
            file->second.push_back(load);
    }
    for (const auto &file : loadsByFile) {
        tasks.push_back(QtConcurrent::run([fileName = file.first, loads = file.second] {
            const ChakraSample *read = nullptr;
            for (const Load &load : loads) {
                if (!read) {
                    load.altered->load(fileName, load.semitones, load.gain);
                    read = load.altered;
                } else {
                    load.altered->loadFrom(*read, load.semitones, load.gain);
                }
                load.plain->loadFrom(*read, 0.0, 1.0f);
            }
        }));
    }
    for (QFuture<void> &task : tasks)
        task.waitForFinished();
    for (int i = 0; i < n; ++i) {
        for (const ChakraSample *sample : {altered[size_t(i)].get(), plain[size_t(i)].get()}) {
            if (!sample->errorText().isEmpty()) {
                m_failedSample = voices[size_t(i)].fileName;
                throw std::runtime_error(sample->errorText().toLocal8Bit().toStdString());
            }
        }
    }

    qint64 latest = 0;
    for (int i = 0; i < n; ++i) {
        voices[size_t(i)].startOffset
                = altered[size_t(i)]->samplesForSeconds(voices[size_t(i)].startSeconds);
        latest = std::max<qint64>(latest, voices[size_t(i)].startOffset);
    }
    // The phases in values of 44100 Hz stereo, less the latest start.
    const qint64 p = phaseValues(2.0 * 44100.0 * double(phase1Seconds) - double(latest));
    const qint64 q = phaseValues(2.0 * 44100.0 * double(phase2Seconds) - double(latest));
    std::vector<qint64> alteredLength(static_cast<size_t>(n));
    std::vector<qint64> plainLength(static_cast<size_t>(n));
    qint64 total = 0;
    for (int i = 0; i < n; ++i) {
        alteredLength[size_t(i)] = wholeLoops(p, altered[size_t(i)]->size());
        plainLength[size_t(i)] = wholeLoops(q, plain[size_t(i)]->size());
        total = std::max(total, qint64(voices[size_t(i)].startOffset) + alteredLength[size_t(i)]
                                        + plainLength[size_t(i)]);
    }
    if (total > INT_MAX) {
        m_tooLong = true;
        throw std::runtime_error("The music track is too long.");
    }
    const int length = int(total);

    std::vector<MixedLoop> loops;
    for (int i = 0; i < n; ++i) {
        const int la = int(std::clamp<qint64>(alteredLength[size_t(i)], -length, length));
        const int lb = int(std::clamp<qint64>(plainLength[size_t(i)], -length, length));
        const int start = voices[size_t(i)].startOffset;
        const int plainStart = int(std::clamp<qint64>(qint64(start) + la, INT_MIN, INT_MAX));
        loops.push_back(mixedLoop(*altered[size_t(i)], start, la));
        loops.push_back(mixedLoop(*plain[size_t(i)], plainStart, lb));
    }

    // Block by block: each value is the sum over the voices in their order,
    // the altered loop and then the plain one, as
    //     s = float((double(s) + altered) + plain),
    // with 0 for a loop that is not playing.
    float sums[musicBlockValues];
    short block[musicBlockValues];
    int lastPercent = 0;
    for (int blockStart = 0; blockStart < length; blockStart += musicBlockValues) {
        if (blockStart > 0) {
            const int percent = int(qint64(100) * blockStart / length);
            if (percent != lastPercent) {
                lastPercent = percent;
                emit progress(percent);
            }
            if (m_cancelRequested) {
                m_cancelled = true;
                return;
            }
            writer->write(block, musicBlockValues);
        }
        const int count = std::min(musicBlockValues, length - blockStart);
        mixBlock(loops, blockStart, count, sums);
        musicValues(sums, count, block);
        if (blockStart + count == length)
            writer->write(block, count);
    }
}
