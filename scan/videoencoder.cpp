#include "scan/videoencoder.h"

#include "app/logstream.h"
#include "scan/videobackend.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace {

// The folder of the library that holds this code, where the video module is
// built and installed beside it.
QString videoLibraryFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&videoBackend), &info) && info.dli_fname)
        return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
    return QString();
}

} // namespace

VideoBackend *videoBackend()
{
    static VideoBackend *const backend = [] {
        QLibrary module(QDir(videoLibraryFolder()).filePath(QStringLiteral("velmora_video")));
        const auto entry
                = reinterpret_cast<VideoBackendEntry>(module.resolve("velmoraVideoBackend"));
        if (!entry) {
            LogStream().noquote() << QStringLiteral("The video module cannot be loaded: %1")
                                             .arg(module.errorString());
            return static_cast<VideoBackend *>(nullptr);
        }
        // The module stays loaded until the process ends.
        return entry();
    }();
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
