#include "scan/videoencoder.h"

#include "app/librarymodule.h"
#include "scan/videobackend.h"

VideoBackend *videoBackend()
{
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
    m_writer.reset();
    m_nextSampleTime = 0;
    m_frameDuration
            = fpsNumerator > 0 ? qint64(qint32(fpsDenominator * 10000000) / fpsNumerator) : 0;
    if (fpsNumerator <= 0 || fpsDenominator <= 0 || width <= 0 || height <= 0)
        return false;
    VideoBackend *backend = videoBackend();
    if (!backend)
        return false;
    m_writer.reset(backend->createWriter());
    if (!m_writer->start(path, fpsNumerator, fpsDenominator, width, height)) {
        m_writer.reset();
        return false;
    }
    m_recording = true;
    return true;
}

bool VideoEncoder::addFrame(const unsigned char *grey)
{
    if (!m_recording || !grey)
        return false;
    if (!m_writer->addFrame(grey))
        return false;
    m_nextSampleTime += m_frameDuration;
    return true;
}

bool VideoEncoder::stop()
{
    if (!m_recording)
        return true;
    m_recording = false;
    const bool ok = m_writer->stop();
    m_writer.reset();
    return ok;
}

bool VideoFrameExtractor::extract(const QString &videoPath, const QString &outputFolder)
{
    VideoBackend *backend = videoBackend();
    if (!backend)
        return false;
    VideoFrameInfo info;
    const bool ok = backend->extract(videoPath, outputFolder, &info);
    m_width = info.width;
    m_height = info.height;
    m_duration = info.duration;
    m_fpsNumerator = info.fpsNumerator;
    m_fpsDenominator = info.fpsDenominator;
    return ok;
}
