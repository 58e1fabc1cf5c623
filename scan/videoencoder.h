#pragma once

#include <QObject>
#include <QString>

#include <memory>

class FileInProgress;
class VideoWriterBackend;

// Writes the grey frames of an environment series into a Windows Media
// Video file, one frame per capture interval. Frames of any size are
// accepted; the encoded picture is the frame padded to multiples of 4.
// The video is recorded under a hidden name beside the file and takes the
// file's name only when it was finished whole; a recording that fails is
// removed, so that no file of the name looks whole without being so.
class VideoEncoder : public QObject
{
    Q_OBJECT

public:
    explicit VideoEncoder(QObject *parent = nullptr);
    // Finishes a file that is still being written.
    ~VideoEncoder() override;

    // Starts a new file at fpsNumerator / fpsDenominator frames a second for
    // frames of width x height; a file still being written is finished
    // first. True when the file is ready for frames; otherwise nothing of
    // the file is left.
    bool start(const QString &path, int fpsNumerator, int fpsDenominator, int width, int height);
    // One frame of width x height 8-bit grey values, rows one after another,
    // each exactly width bytes. False when not recording or writing failed;
    // a failed write ends the recording and removes what it had written.
    bool addFrame(const unsigned char *grey);
    // Finishes the file and gives it its name; true when nothing was being
    // written or the whole file is in place. A file whose end or close
    // failed is removed.
    bool stop();
    // Why the last recording was not kept (empty while none failed).
    QString errorString() const { return m_error; }
    bool isRecording() const { return m_recording; }

    // The duration of one frame in 100-nanosecond units (0 before a start).
    qint64 frameDuration() const { return m_frameDuration; }
    // The time stamp of the next frame, in 100-nanosecond units.
    qint64 nextSampleTime() const { return m_nextSampleTime; }

    static QString fileExtension();

private:
    void abandon(const QString &reason);

    bool m_recording = false;
    QString m_error;
    qint64 m_nextSampleTime = 0;
    qint64 m_frameDuration = 0;
    // The video module's writer of the file being written.
    std::unique_ptr<VideoWriterBackend> m_writer;
    // The hidden file being recorded.
    std::unique_ptr<FileInProgress> m_file;
};

// Turns a recorded video back into JPEG pictures, one per frame position.
class VideoFrameExtractor
{
public:
    VideoFrameExtractor() = default;
    ~VideoFrameExtractor() = default;
    VideoFrameExtractor(const VideoFrameExtractor &) = delete;
    VideoFrameExtractor &operator=(const VideoFrameExtractor &) = delete;

    // Writes outputFolder + <base name> + "_<k>.jpg" (k from 1, zero-padded to
    // the digits of the position count) for every frame position of the
    // video; outputFolder ends with a separator. True on success.
    bool extract(const QString &videoPath, const QString &outputFolder);

    unsigned width() const { return m_width; }
    unsigned height() const { return m_height; }
    qint64 duration() const { return m_duration; } // 100-nanosecond units

private:
    unsigned m_width = 0;
    unsigned m_height = 0;
    qint64 m_duration = 0;
    unsigned m_fpsNumerator = 0;
    unsigned m_fpsDenominator = 0;
};
