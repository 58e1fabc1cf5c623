/*
 * Records grey frames into a video file and turns a video back into pictures, leaving the work on
 * the video data to a backend from a separately loaded module. A recording runs from start()
 * through addFrame() to stop(), which finishes the writer before the file is committed. The writer
 * and the file in progress exist only during a recording; a failure drops both and leaves its
 * reason in m_error. Extraction shares nothing with a recording but the backend.
 */
#include "scan/videoencoder.h"

#include "app/filehelpers.h"
#include "app/librarymodule.h"
#include "scan/videobackend.h"

VideoBackend *videoBackend()
{
    // The module is looked for once; a failed load is remembered too, so later calls return null
    // without another try.
    static VideoBackend *const backend = loadLibraryModule<VideoBackend>(
            QStringLiteral("velmora_video"), "velmoraVideoInterface", "velmoraVideoBackend",
            VideoBackendInterface);
    return backend;
}

VideoEncoder::VideoEncoder(QObject *parent)
    : QObject(parent)
{}

VideoEncoder::~VideoEncoder()
{
    stop();
}

QString VideoEncoder::fileExtension()
{
    return QStringLiteral("wmv");
}

bool VideoEncoder::start(const QString &path, int fpsNumerator, int fpsDenominator, int width,
                         int height)
{
    // A file still being written is finished before the next one begins.
    stop();
    // stop() may have left an error from the previous file; it is cleared here so that
    // errorString() speaks of the new recording.
    m_writer.reset();
    m_file.reset();
    m_error.clear();
    m_nextSampleTime = 0;
    m_frameDuration
            = fpsNumerator > 0 ? qint64(qint32(fpsDenominator * 10000000) / fpsNumerator) : 0;
    if (fpsNumerator <= 0 || fpsDenominator <= 0 || width <= 0 || height <= 0) {
        m_error = QStringLiteral("no frame rate or frame size");
        return false;
    }
    VideoBackend *backend = videoBackend();
    if (!backend) {
        m_error = QStringLiteral("the video module cannot be loaded");
        return false;
    }
    m_file = std::make_unique<FileInProgress>(path);
    if (!m_file->isValid()) {
        m_error = m_file->errorString();
        m_file.reset();
        return false;
    }
    m_writer.reset(backend->createWriter());
    if (!m_writer->start(m_file->fileName(), fpsNumerator, fpsDenominator, width, height)) {
        m_writer.reset();
        m_file.reset();
        m_error = QStringLiteral("the video file could not be started");
        return false;
    }
    m_recording = true;
    return true;
}

bool VideoEncoder::addFrame(const unsigned char *grey)
{
    if (!m_recording || !grey)
        return false;
    if (!m_writer->addFrame(grey)) {
        abandon(QStringLiteral("a frame could not be written"));
        return false;
    }
    m_nextSampleTime += m_frameDuration;
    return true;
}

bool VideoEncoder::stop()
{
    if (!m_recording)
        return true;
    m_recording = false;
    const bool finished = m_writer->stop();
    m_writer.reset();
    QString reason;
    if (!finished) {
        // Dropped without a commit, so the incomplete video does not get the final name.
        m_file.reset();
        m_error = QStringLiteral("the end of the video could not be written");
        return false;
    }
    const bool placed = m_file->commit(&reason);
    m_file.reset();
    if (!placed)
        m_error = reason;
    return placed;
}

void VideoEncoder::abandon(const QString &reason)
{
    m_recording = false;
    // The writer lets go of the file before it is removed.
    m_writer->stop();
    m_writer.reset();
    m_file.reset();
    m_error = reason;
}

bool VideoFrameExtractor::extract(const QString &videoPath, const QString &outputFolder)
{
    VideoBackend *backend = videoBackend();
    if (!backend)
        return false;
    VideoFrameInfo info;
    const bool ok = backend->extract(videoPath, outputFolder, &info);
    // Copied even when the extraction failed, so the values show how far it came; what was not
    // reached is 0.
    m_width = info.width;
    m_height = info.height;
    m_duration = info.duration;
    m_fpsNumerator = info.fpsNumerator;
    m_fpsDenominator = info.fpsDenominator;
    return ok;
}
