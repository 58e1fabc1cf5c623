#pragma once

#include <QString>
#include <QtGlobal>

// The work on video files behind VideoEncoder and VideoFrameExtractor. It
// lives in a module of its own (velmora_video, beside the library), which the
// program loads when it first writes or reads a video: the video libraries
// that the module links are many, and the start goes faster without them.

// Writes the grey frames of one file.
class VideoWriterBackend
{
public:
    virtual ~VideoWriterBackend() = default;
    // As VideoEncoder::start, VideoEncoder::addFrame and VideoEncoder::stop.
    virtual bool start(const QString &path, int fpsNumerator, int fpsDenominator, int width,
                       int height)
            = 0;
    virtual bool addFrame(const unsigned char *grey) = 0;
    virtual bool stop() = 0;
};

// What the reading of a video found, as far as it came.
struct VideoFrameInfo
{
    unsigned width = 0;
    unsigned height = 0;
    qint64 duration = 0; // 100-nanosecond units
    unsigned fpsNumerator = 0;
    unsigned fpsDenominator = 0;
};

class VideoBackend
{
public:
    virtual ~VideoBackend() = default;
    // A new writer, owned by the caller.
    virtual VideoWriterBackend *createWriter() = 0;
    // As VideoFrameExtractor::extract.
    virtual bool extract(const QString &videoPath, const QString &outputFolder,
                         VideoFrameInfo *info)
            = 0;
};

// The module's two names (loadLibraryModule): the constant int
// "velmoraVideoInterface", the version of this interface that the module
// was built with, and the entry point "velmoraVideoBackend", which gives the
// backend of the process. Raise the version with every change of the class
// above.
constexpr int VideoBackendInterface = 3;
using VideoBackendEntry = VideoBackend *(*)();

// The backend, the module loaded on the first call; null (and logged) when
// the module cannot be loaded.
VideoBackend *videoBackend();
