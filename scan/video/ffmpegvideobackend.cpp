// The video module: writes and reads the video files with the video
// libraries, which only this module links.

#include "scan/videobackend.h"

#include "app/imagehelpers.h"
#include "app/texthelpers.h"

#include <QFileInfo>
#include <QImage>
#include <QList>

#include <climits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/rational.h>
#include <libswscale/swscale.h>
}

namespace {

const int videoBitRate = 800000;
const qint64 videoUnitsPerSecond = 10000000; // 100-nanosecond units

// Rounds up to the next multiple of 4 by integer division: 638 gives 641 / 4 * 4 = 640, while 640
// gives 643 / 4 * 4 = 640 and stays as it is.
int videoRoundUp4(int value)
{
    return (value + 3) / 4 * 4;
}

// One decoded frame: its time in 100-nanosecond units (-1 unknown) and picture.
struct VideoDecodedFrame
{
    qint64 time = -1;
    QImage picture;
};

// Reads the frames of a video one after another.
class VideoFrameReader
{
public:
    // Also cleans up after an open() that failed halfway: the free functions accept null, and only
    // the format context needs the check. The stream is not freed here because it belongs to the
    // format context.
    ~VideoFrameReader()
    {
        sws_freeContext(m_scale);
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_codec);
        if (m_format)
            avformat_close_input(&m_format);
    }

    bool open(const QString &path)
    {
        // On failure this call frees the context and leaves m_format null, so the destructor has
        // nothing to close.
        if (avformat_open_input(&m_format, QFile::encodeName(path).constData(), nullptr, nullptr)
            < 0)
            return false;
        if (avformat_find_stream_info(m_format, nullptr) < 0)
            return false;
        const AVCodec *decoder = nullptr;
        m_streamIndex = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (m_streamIndex < 0 || !decoder)
            return false;
        m_stream = m_format->streams[m_streamIndex];
        m_codec = avcodec_alloc_context3(decoder);
        if (!m_codec || avcodec_parameters_to_context(m_codec, m_stream->codecpar) < 0
            || avcodec_open2(m_codec, decoder, nullptr) < 0)
            return false;
        m_frame = av_frame_alloc();
        m_packet = av_packet_alloc();
        return m_frame && m_packet;
    }

    AVFormatContext *format() const { return m_format; }
    AVStream *stream() const { return m_stream; }
    AVCodecContext *codec() const { return m_codec; }

    // The next frame; false at the end of the stream or on an error (error set).
    bool next(VideoDecodedFrame &out, bool &error)
    {
        error = false;
        // The decoder is emptied before it is fed: one packet can give no frame, one or several,
        // so a new packet is read only when the decoder answers EAGAIN.
        for (;;) {
            const int received = avcodec_receive_frame(m_codec, m_frame);
            if (received == 0)
                return convert(out, error);
            if (received == AVERROR_EOF)
                return false;
            if (received != AVERROR(EAGAIN)) {
                error = true;
                return false;
            }
            // The decoder has already been told that no more input comes, so a request for more
            // means the end, not an error.
            if (m_flushed)
                return false;
            const int read = av_read_frame(m_format, m_packet);
            if (read < 0) {
                // The null packet makes the decoder hand out the frames it still holds back; the
                // loop then goes on receiving until AVERROR_EOF.
                m_flushed = true;
                avcodec_send_packet(m_codec, nullptr);
                continue;
            }
            // Packets of other streams, such as sound, are read but dropped.
            if (m_packet->stream_index == m_streamIndex
                && avcodec_send_packet(m_codec, m_packet) < 0) {
                av_packet_unref(m_packet);
                error = true;
                return false;
            }
            av_packet_unref(m_packet);
        }
    }

private:
    bool convert(VideoDecodedFrame &out, bool &error)
    {
        const int w = m_frame->width;
        const int h = m_frame->height;
        // The size stays the same and only the pixel format changes. The cached context is reused
        // from frame to frame and replaced when the size or format of the frames changes.
        m_scale = sws_getCachedContext(m_scale, w, h, AVPixelFormat(m_frame->format), w, h,
                                       AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
        QImage picture(w, h, QImage::Format_RGB32);
        if (!m_scale || picture.isNull()) {
            error = true;
            av_frame_unref(m_frame);
            return false;
        }
        // RGB32 is a single packed plane, so only the first pointer and stride are used. The
        // stride comes from the picture itself, as its rows may be padded.
        uint8_t *dst[4] = {picture.bits(), nullptr, nullptr, nullptr};
        int dstStride[4] = {int(picture.bytesPerLine()), 0, 0, 0};
        sws_scale(m_scale, m_frame->data, m_frame->linesize, 0, h, dst, dstStride);
        const int64_t ts = m_frame->best_effort_timestamp;
        // Converts from the stream's time base: with a base of 1/1000 s, a time stamp of 40
        // becomes 400000 units, which is 40 ms.
        out.time = ts == AV_NOPTS_VALUE ? -1
                                        : av_rescale_q(ts, m_stream->time_base,
                                                       AVRational{1, int(videoUnitsPerSecond)});
        out.picture = picture;
        av_frame_unref(m_frame);
        return true;
    }

    AVFormatContext *m_format = nullptr;
    AVStream *m_stream = nullptr;
    AVCodecContext *m_codec = nullptr;
    AVFrame *m_frame = nullptr;
    AVPacket *m_packet = nullptr;
    SwsContext *m_scale = nullptr;
    int m_streamIndex = -1;
    bool m_flushed = false;
};

// Writes the grey frames into a Windows Media Video file.
class FfmpegVideoWriter : public VideoWriterBackend
{
public:
    ~FfmpegVideoWriter() override
    {
        stop();
        release();
    }

    bool start(const QString &path, int fpsNumerator, int fpsDenominator, int width,
               int height) override;
    bool addFrame(const unsigned char *grey) override;
    bool stop() override;

private:
    bool writePackets(bool flush);
    void release();

    int m_width = 0;
    int m_height = 0;
    // True only from a written header until stop(); it guards the trailer, which must not be
    // written without a header.
    bool m_recording = false;
    // Number of the next frame and also its time stamp, since the codec's time base is the length
    // of one frame.
    qint64 m_frameIndex = 0;
    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_codec = nullptr;
    AVStream *m_stream = nullptr;
    AVFrame *m_frame = nullptr;
    AVPacket *m_packet = nullptr;
};

// Frees everything without writing a trailer, so a recording must go through stop() first. It may
// be called at any stage of start() and more than once, because each pointer is null afterwards.
// The output file is closed separately, as freeing the format context does not close it.
void FfmpegVideoWriter::release()
{
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codec);
    if (m_format) {
        if (m_format->pb)
            avio_closep(&m_format->pb);
        avformat_free_context(m_format);
        m_format = nullptr;
    }
    m_stream = nullptr;
}

bool FfmpegVideoWriter::start(const QString &path, int fpsNumerator, int fpsDenominator, int width,
                              int height)
{
    stop();
    release();
    m_width = width;
    m_height = height;
    m_frameIndex = 0;
    if (fpsNumerator <= 0 || fpsDenominator <= 0 || width <= 0 || height <= 0)
        return false;
    const QByteArray file = QFile::encodeName(path);
    // The container is named outright, so the ending of the path has no say in the format.
    if (avformat_alloc_output_context2(&m_format, nullptr, "asf", file.constData()) < 0
        || !m_format)
        return false;
    const AVCodec *encoder = avcodec_find_encoder(AV_CODEC_ID_WMV2);
    if (!encoder) {
        release();
        return false;
    }
    m_stream = avformat_new_stream(m_format, nullptr);
    m_codec = avcodec_alloc_context3(encoder);
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_stream || !m_codec || !m_frame || !m_packet) {
        release();
        return false;
    }
    // The encoded size is the padded one, while m_width and m_height keep the size of the incoming
    // frames. Multiples of 4 also let the half-size colour planes come out even.
    m_codec->width = videoRoundUp4(width);
    m_codec->height = videoRoundUp4(height);
    m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // The time base is the inverse of the frame rate: at 25/1 one unit is 1/25 s, so frame 50
    // stands at 2 s.
    m_codec->time_base = AVRational{fpsDenominator, fpsNumerator};
    m_codec->framerate = AVRational{fpsNumerator, fpsDenominator};
    m_codec->bit_rate = videoBitRate;
    m_codec->gop_size = 12;
    m_codec->sample_aspect_ratio = AVRational{1, 1};
    // Such containers keep the codec's headers in their own header; the encoder must know this
    // before it is opened.
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The parameters are copied after the opening, because the encoder fills in its extra data
    // only then.
    if (avcodec_open2(m_codec, encoder, nullptr) < 0
        || avcodec_parameters_from_context(m_stream->codecpar, m_codec) < 0) {
        release();
        return false;
    }
    // This is only a request: writing the header may choose another time base, which is why
    // writePackets() converts the time stamps.
    m_stream->time_base = m_codec->time_base;
    m_stream->avg_frame_rate = m_codec->framerate;
    m_frame->format = m_codec->pix_fmt;
    m_frame->width = m_codec->width;
    m_frame->height = m_codec->height;
    // The header needs both the open file and the finished stream parameters, so it comes last.
    if (av_frame_get_buffer(m_frame, 0) < 0
        || avio_open(&m_format->pb, file.constData(), AVIO_FLAG_WRITE) < 0
        || avformat_write_header(m_format, nullptr) < 0) {
        release();
        return false;
    }
    m_recording = true;
    return true;
}

// Moves the finished packets from the encoder to the file. Without flush it ends when the encoder
// wants another frame; with flush it runs until the encoder is empty, after which the encoder
// takes no more frames.
bool FfmpegVideoWriter::writePackets(bool flush)
{
    if (flush && avcodec_send_frame(m_codec, nullptr) < 0)
        return false;
    for (;;) {
        const int result = avcodec_receive_packet(m_codec, m_packet);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0)
            return false;
        // From frame counts to the container's units: at 25 frames a second, packet 50 becomes
        // 2000 in a stream that counts milliseconds.
        av_packet_rescale_ts(m_packet, m_codec->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        const int written = av_interleaved_write_frame(m_format, m_packet);
        av_packet_unref(m_packet);
        if (written < 0)
            return false;
    }
}

bool FfmpegVideoWriter::addFrame(const unsigned char *grey)
{
    if (!m_recording || !grey)
        return false;
    // The encoder may still hold a reference to the last frame's buffer; in that case the frame
    // gets a new one, so that the pixels in use are not overwritten.
    if (av_frame_make_writable(m_frame) < 0)
        return false;
    // Grey to limited-range luma; no colour; the padding stays black.
    for (int y = 0; y < m_frame->height; ++y) {
        uint8_t *row = m_frame->data[0] + y * m_frame->linesize[0];
        for (int x = 0; x < m_frame->width; ++x) {
            // The source rows are m_width bytes apart, without the padding, and must not be read
            // beyond the incoming size.
            const int g = (y < m_height && x < m_width) ? grey[y * m_width + x] : 0;
            // Maps 0..255 to 16..235; adding 127 rounds to the nearest value. Grey 0 gives 16, 128
            // gives 16 + 110 = 126 and 255 gives 16 + 219 = 235.
            row[x] = uint8_t(16 + (g * 219 + 127) / 255);
        }
    }
    // The two colour planes have half the width and height; 128 is their neutral value.
    for (int plane = 1; plane <= 2; ++plane) {
        for (int y = 0; y < m_frame->height / 2; ++y)
            memset(m_frame->data[plane] + y * m_frame->linesize[plane], 128, m_frame->width / 2);
    }
    m_frame->pts = m_frameIndex;
    // The packets are fetched after each frame, so the encoder has room for the next one. The
    // index moves on only when both steps succeeded.
    if (avcodec_send_frame(m_codec, m_frame) < 0 || !writePackets(false))
        return false;
    ++m_frameIndex;
    return true;
}

bool FfmpegVideoWriter::stop()
{
    if (!m_recording)
        return true;
    m_recording = false;
    bool ok = writePackets(true);
    // The call stands before "&& ok" so that the trailer is written even when the flush failed;
    // the same order below keeps the close from being skipped.
    ok = av_write_trailer(m_format) == 0 && ok;
    // The last buffered bytes go out with the close, which is where a full
    // disk may show itself first.
    if (m_format->pb) {
        avio_flush(m_format->pb);
        ok = m_format->pb->error == 0 && ok;
        // Closing sets pb to null, so release() does not close the file a second time.
        ok = avio_closep(&m_format->pb) == 0 && ok;
    }
    release();
    return ok;
}

// Turns a recorded video back into JPEG pictures, one per frame position.
bool extractFrames(const QString &videoPath, const QString &outputFolder, VideoFrameInfo *info)
{
    VideoFrameReader reader;
    if (!reader.open(videoPath))
        return false;
    AVStream *stream = reader.stream();
    // The info is filled in step by step, so the caller also gets what was found before a later
    // failure.
    info->width = unsigned(reader.codec()->width);
    info->height = unsigned(reader.codec()->height);
    // The first two frames are read ahead: the container may not carry the
    // frame rate (ASF does not), while the spacing of the frames does.
    QList<VideoDecodedFrame> ahead;
    for (int i = 0; i < 2; ++i) {
        VideoDecodedFrame frame;
        bool error = false;
        if (!reader.next(frame, error)) {
            if (error)
                return false;
            // A video with fewer than two frames is no error here; the rate must then come from
            // the stream.
            break;
        }
        ahead << frame;
    }
    AVRational rate = stream->avg_frame_rate;
    if ((rate.num <= 0 || rate.den <= 0) && ahead.size() == 2 && ahead.at(0).time >= 0
        && ahead.at(1).time > ahead.at(0).time) {
        // Frames 400000 units apart give 10000000 / 400000, reduced to 25/1.
        const qint64 spacing = ahead.at(1).time - ahead.at(0).time;
        av_reduce(&rate.num, &rate.den, videoUnitsPerSecond, spacing, INT_MAX);
    }
    if (rate.num <= 0 || rate.den <= 0)
        rate = stream->r_frame_rate;
    info->fpsNumerator = rate.num > 0 ? unsigned(rate.num) : 0;
    info->fpsDenominator = rate.den > 0 ? unsigned(rate.den) : 0;
    const AVFormatContext *format = reader.format();
    // An unknown duration is a negative value in the library and becomes 0, which ends the
    // extraction below.
    info->duration = format->duration > 0 ? format->duration * 10 : 0; // microseconds to 100 ns
    if (!format->pb || !(format->pb->seekable & AVIO_SEEKABLE_NORMAL))
        return false;
    if (info->fpsNumerator == 0 || info->fpsDenominator == 0 || info->duration <= 0)
        return false;

    // The length of one frame, rounded to the nearest unit: 30000/1001 gives 10010015000 / 30000 =
    // 333667.
    const qint64 step = (videoUnitsPerSecond * info->fpsDenominator + info->fpsNumerator / 2)
                        / info->fpsNumerator;
    // A step of 0 would keep the position at 0 and the loop below would not end.
    if (step <= 0)
        return false;
    // Both ends count: 10000000 units in steps of 400000 are 26 positions, so the numbers in the
    // names have two digits.
    const qint64 count = info->duration / step + 1;
    const int digits = digitCount(count);
    // Only the part before the first dot: "a.b.wmv" gives "a".
    const QString baseName = QFileInfo(videoPath).fileName().section(QLatin1Char('.'), 0, 0);

    VideoDecodedFrame current;
    bool haveCurrent = false;
    bool ended = false;
    for (qint64 k = 1;; ++k) {
        const qint64 t = (k - 1) * step;
        if (t > info->duration)
            break;
        // The first frame not more than 10 ms before the position; at the
        // end of the stream the last one when it lies close enough.
        while (!ended && (!haveCurrent || (current.time >= 0 && current.time + 100000 < t))) {
            // The 100000 units allow for rounded time stamps: a frame at 330000 still serves the
            // position 333667. A frame that lies after the position is kept, so one frame may be
            // written for several positions.
            VideoDecodedFrame next;
            bool error = false;
            // The frames read ahead for the rate go first, as the reader cannot go back to them.
            if (!ahead.isEmpty()) {
                current = ahead.takeFirst();
                haveCurrent = true;
            } else if (reader.next(next, error)) {
                current = next;
                haveCurrent = true;
            } else {
                if (error)
                    return false;
                ended = true;
            }
        }
        // With the last frame at 9600000, the position 10000000 is skipped, since 9700000 is still
        // before it. The position count can thus be higher than the number of pictures.
        if (!haveCurrent || (ended && current.time >= 0 && current.time + 100000 < t))
            continue; // beyond the last frame: nothing to write
        const QString name = outputFolder + baseName
                             + QStringLiteral("_%1.jpg").arg(k, digits, 10, QLatin1Char('0'));
        if (!savePictureFile(name, current.picture, "JPG", 100))
            return false;
    }
    return true;
}

// Holds no state of its own, so one object can serve all writers and extractions.
class FfmpegVideoBackend : public VideoBackend
{
public:
    VideoWriterBackend *createWriter() override { return new FfmpegVideoWriter; }
    bool extract(const QString &videoPath, const QString &outputFolder,
                 VideoFrameInfo *info) override
    {
        return extractFrames(videoPath, outputFolder, info);
    }
};

} // namespace

// Defined outside the unnamed namespace and with C linkage, so that the loader finds it by its
// plain name.
extern "C" Q_DECL_EXPORT const int velmoraVideoInterface = VideoBackendInterface;

extern "C" Q_DECL_EXPORT VideoBackend *velmoraVideoBackend()
{
    // Created on the first call and owned by the module; callers must not delete it.
    static FfmpegVideoBackend backend;
    return &backend;
}
