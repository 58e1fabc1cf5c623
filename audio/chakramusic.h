#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class ChakraMusicWriter;

// One chakra's part of the music: its values, when it enters the track and
// the sample it plays.
struct ChakraVoice
{
    double value = 1.0;     // drives the loudness of the altered sample
    double asymmetry = 0.0; // drives its pitch
    float startSeconds = 0.0f;
    int startOffset = 0; // written by generate: the start as a value position
    QString fileName;
};

using ChakraVoices = std::array<ChakraVoice, 7>;

// The chakra music: seven samples, each first pitched and weighted by its
// chakra's values and then as it is, played as loops one chakra after the
// other and mixed into one 44100 Hz 16-bit stereo track, written as WAV or
// MP3. A rendering runs to its end inside the call, on the caller's thread;
// the samples load on the thread pool meanwhile. A handler of progress may
// call cancel(): the rendering then stops at its next block.
class ChakraMusic : public QObject
{
    Q_OBJECT

public:
    explicit ChakraMusic(QObject *parent = nullptr);

    // Renders into the file; false when anything failed, after the user has
    // been told in a "Save music" warning and the log has the reason, and
    // when the rendering was cancelled (nothing is said then). The track goes
    // into a temporary file beside the target, which becomes the target only
    // when complete: a failed or cancelled rendering leaves no file of the
    // name, and an old one as it was.
    bool save(ChakraVoices &voices, double pitchScale, double gainScale, float phase1Seconds,
              float phase2Seconds, const QString &fileName, bool mp3);
    // The same into a buffer: the WAV form clears it first, the MP3 form
    // appends to it.
    bool saveToBuffer(ChakraVoices &voices, double pitchScale, double gainScale,
                      float phase1Seconds, float phase2Seconds, QByteArray *buffer, bool mp3);
    // Makes the track and hands it to the writer; fills each voice's start
    // offset; progress ends with 100. Throws std::runtime_error when a sample
    // or the writer fails.
    void generate(ChakraMusicWriter *writer, ChakraVoices &voices, double pitchScale,
                  double gainScale, float phase1Seconds, float phase2Seconds);

    // Stops the running rendering at its next block (a save then writes no
    // file); for a handler of progress or of a button clicked meanwhile.
    void cancel();
    // Whether the last rendering was cancelled.
    bool wasCancelled() const { return m_cancelled; }

signals:
    void progress(int percent);

private:
    // Renders through the writer; false with the reason in failure (empty
    // when cancelled).
    bool render(ChakraVoices &voices, double pitchScale, double gainScale, float phase1Seconds,
                float phase2Seconds, const std::function<ChakraMusicWriter *()> &makeWriter,
                QString *failure);
    // What the user is told of a failed rendering into the file (a buffer
    // when empty).
    QString failureText(const QString &fileName) const;
    void reportFailure(const QString &text);
    // generate without the closing 100, which save and saveToBuffer report
    // only once the track is whole where it belongs.
    void mix(ChakraMusicWriter *writer, ChakraVoices &voices, double pitchScale, double gainScale,
             float phase1Seconds, float phase2Seconds);

    bool m_cancelRequested = false;
    bool m_cancelled = false;
    // Why the last rendering failed, when not for the writer: the sample
    // that could not be read, a track too long.
    QString m_failedSample;
    bool m_tooLong = false;
};
