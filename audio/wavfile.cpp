/*
 * Reads and writes PCM WAV data through a C stream or through Qt, with one header struct per
 * object describing the bytes. The reader's constructors open the source and parse chunks up to
 * the first sample; the typed reads go on from there and count their bytes against the data
 * length. The writer puts down a provisional header, appends samples, and writes the header again
 * on close with the final lengths. Both classes pick their source or target by whether fptr is
 * set. Fields and samples are copied as they lie in memory, which matches the file on a
 * little-endian machine.
 */
#include "audio/wavfile.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The byte offset of the format fields (format tag to bits per sample) in the
// header, and their size.
constexpr int wavFormatFieldsOffset = 20;
// Six fields of 2 + 2 + 4 + 4 + 2 + 2 bytes. They follow the 12 bytes of the RIFF block and 8
// bytes of chunk id and length.
constexpr int wavFormatFieldsSize = 16;

std::runtime_error wavOpenError(const std::string &fileName, const char *direction)
{
    return std::runtime_error("Error : Unable to open file \"" + fileName + "\" for " + direction
                              + ".");
}

std::runtime_error wavBitsError(int bits)
{
    return std::runtime_error(
            "\nOnly 8/16 bit sample WAV files supported. Can't open WAV file with "
            + std::to_string(bits) + " bit sample format. ");
}

std::runtime_error wavWriteError()
{
    return std::runtime_error("Error while writing to a wav file.");
}

// A chunk id read as a zero-terminated text: every character up to the first
// zero byte between the space and "z".
bool isChunkId(const char id[4])
{
    for (int i = 0; i < 4 && id[i] != 0; ++i) {
        // Unsigned, so that bytes from 0x80 up compare above 0x7A whether or not char is signed.
        const unsigned char c = static_cast<unsigned char>(id[i]);
        if (c < 0x20 || c > 0x7A)
            return false;
    }
    return true;
}

// Compares exactly four bytes, because the tags carry no terminating zero; text must hold at least
// four characters.
bool isTag(const char tag[4], const char *text)
{
    return std::memcmp(tag, text, 4) == 0;
}

} // namespace

WavInFile::WavInFile(const char *fileName)
{
    fptr = std::fopen(fileName, "rb");
    if (!fptr)
        throw wavOpenError(fileName, "reading");
    // No destructor runs for an object whose constructor throws, so the stream has to be closed
    // here.
    try {
        readWavHeaders();
    } catch (...) {
        std::fclose(fptr);
        throw;
    }
}

// Takes the stream over: it is closed here when the header is bad and by the destructor otherwise.
// Parsing begins at the stream's current position, while seekToStart goes to offset 0.
WavInFile::WavInFile(FILE *file)
{
    if (!file)
        throw std::runtime_error("Error : Unable to access input stream for reading");
    fptr = file;
    try {
        readWavHeaders();
    } catch (...) {
        std::fclose(fptr);
        throw;
    }
}

WavInFile::WavInFile(const QString &fileName)
{
    infile.setFileName(fileName);
    if (!infile.open(QIODevice::ReadOnly))
        throw wavOpenError(fileName.toLocal8Bit().toStdString(), "reading");
    // fptr stays null, which sends the later reads to infileStream. A throw from the parse needs
    // no cleanup, since the QFile member closes itself.
    infileStream.setDevice(&infile);
    readWavHeaders();
}

WavInFile::~WavInFile()
{
    if (fptr)
        std::fclose(fptr);
}

// Returns the number of bytes obtained. A failed read gives 0, so callers see an error and the end
// of the data alike as a short count.
int WavInFile::readRaw(char *buffer, int count)
{
    if (count <= 0)
        return 0;
    if (fptr)
        return int(std::fread(buffer, 1, size_t(count), fptr));
    const int got = infileStream.readRawData(buffer, count);
    return got < 0 ? 0 : got;
}

bool WavInFile::sourceAtEnd() const
{
    // feof turns true only after a read has tried to pass the end; QFile reports the end as soon
    // as the last byte is taken.
    return fptr ? std::feof(fptr) != 0 : infile.atEnd();
}

bool WavInFile::rewindSource()
{
    if (fptr)
        return std::fseek(fptr, 0, SEEK_SET) == 0;
    // QDataStream keeps an error status until it is reset, and seeking the file does not clear it.
    // On the C stream fseek drops the end-of-file flag by itself.
    infileStream.resetStatus();
    return infile.seek(0);
}

bool WavInFile::readRiffBlock()
{
    char bytes[12];
    if (readRaw(bytes, 12) < 12)
        return false;
    std::memcpy(&m_header, bytes, 12);
    return isTag(m_header.riff, "RIFF") && isTag(m_header.wave, "WAVE");
}

// Reads one chunk and leaves the source just behind it or, for the data chunk, at the first
// sample. False ends the parse in readWavHeaders.
bool WavInFile::readHeaderBlock()
{
    char id[4];
    if (readRaw(id, 4) < 4)
        return false;
    if (!isChunkId(id))
        return false;

    if (isTag(id, "fmt ")) {
        std::memcpy(m_header.fmt, id, 4);
        int32_t length = 0;
        if (readRaw(reinterpret_cast<char *>(&length), 4) < 4)
            return false;
        m_header.formatLength = length;
        if (length < 0)
            return false;
        // The bytes go straight over the fields from format to bitsPerSample. A chunk of only 14
        // bytes leaves bitsPerSample at the 0 set before parsing.
        char *fields = reinterpret_cast<char *>(&m_header) + wavFormatFieldsOffset;
        const int wanted = std::min(length, int32_t(wavFormatFieldsSize));
        if (readRaw(fields, wanted) < wanted)
            return false;
        // An extended format chunk is longer than the fields kept: with a length of 40, 24 bytes
        // remain to be passed over.
        for (int32_t rest = length - wanted; rest > 0;) {
            char skipped[256];
            const int step = int(std::min<int32_t>(rest, sizeof(skipped)));
            if (readRaw(skipped, step) < step)
                return false;
            rest -= step;
        }
        return true;
    }

    if (isTag(id, "data")) {
        std::memcpy(m_header.dataTag, id, 4);
        return readRaw(reinterpret_cast<char *>(&m_header.dataLength), 4) == 4;
    }

    // Any other chunk is skipped over its stated length.
    uint32_t length = 0;
    if (readRaw(reinterpret_cast<char *>(&length), 4) < 4)
        return false;
    // The steps keep each read within the small buffer and within an int, however large the
    // length: 10000 bytes go as 4096, 4096 and 1808.
    for (uint32_t rest = length; rest > 0;) {
        char skipped[4096];
        const int step = int(std::min<uint32_t>(rest, sizeof(skipped)));
        if (readRaw(skipped, step) < step || sourceAtEnd())
            return false;
        rest -= uint32_t(step);
    }
    return true;
}

void WavInFile::readWavHeaders()
{
    // Clearing the data tag matters when seekToStart parses again: the old tag would end the loop
    // below before any chunk was read.
    std::memset(&m_header, 0, sizeof(m_header));
    bool valid = readRiffBlock();
    while (valid && !isTag(m_header.dataTag, "data"))
        valid = readHeaderBlock();
    // The format must come before the data.
    valid = valid && isTag(m_header.fmt, "fmt ") && isTag(m_header.dataTag, "data");
    if (!valid)
        throw std::runtime_error("Input file is corrupt or not a WAV file");
    if (m_header.format != 1)
        throw std::runtime_error("Input file uses unsupported encoding.");
    // The source now stands at the first sample, the point from which the reads measure what is
    // left.
    dataBytesRead = 0;
}

int WavInFile::read(char *buffer, int count)
{
    if (m_header.bitsPerSample != 8)
        throw std::runtime_error(
                "Error: WavInFile::read(char*, int) works only with 8bit samples.");
    // Each read is cut to the bytes left, so dataBytesRead cannot pass dataLength and this
    // subtraction cannot wrap.
    const uint32_t left = m_header.dataLength - dataBytesRead;
    if (count <= 0)
        return 0;
    if (uint32_t(count) > left)
        count = int(left);
    const int got = readRaw(buffer, count);
    dataBytesRead += uint32_t(got);
    return got;
}

int WavInFile::read(short *buffer, int count)
{
    if (count <= 0)
        return 0;
    if (m_header.bitsPerSample == 16) {
        const uint32_t left = m_header.dataLength - dataBytesRead;
        uint32_t bytes = uint32_t(count) * 2;
        // With 5 bytes left and a count of 4, the 8 bytes wanted shrink to 5. Two whole values are
        // returned, and the odd byte still counts as read.
        if (bytes > left)
            bytes = left;
        const int got = readRaw(reinterpret_cast<char *>(buffer), int(bytes));
        dataBytesRead += uint32_t(got);
        return got / 2;
    }
    if (m_header.bitsPerSample == 8) {
        // The bytes land in the back half of the buffer and widen from the
        // front: value i is written over bytes 2i and 2i + 1 of the buffer,
        // which lie before the byte count + i that it is read from.
        unsigned char *bytes = reinterpret_cast<unsigned char *>(buffer) + count;
        const int got = read(reinterpret_cast<char *>(bytes), count);
        // 8-bit samples are unsigned around 128: byte 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        for (int i = 0; i < got; ++i)
            buffer[i] = short((int(bytes[i]) - 128) * 256);
        return got;
    }
    throw wavBitsError(m_header.bitsPerSample);
}

int WavInFile::read(float *buffer, int count)
{
    if (count <= 0)
        return 0;
    // The 16-bit values are read into the front half of the buffer's bytes.
    const int got = read(reinterpret_cast<short *>(buffer), count);
    widen(buffer, got, buffer);
    return got;
}

void WavInFile::widen(const void *values, int count, float *floats)
{
    // Float i takes bytes 4i .. 4i + 3 of a shared buffer, which held values
    // 2i and 2i + 1, both taken by then.
    const char *bytes = static_cast<const char *>(values);
    // With a count of 3, float 2 fills bytes 8 to 11 and float 1 bytes 4 to 7, where value 2 lay.
    // Going upwards, float 0 would destroy value 1 before it was read.
    for (int i = count - 1; i >= 0; --i) {
        short value;
        std::memcpy(&value, bytes + 2 * i, sizeof value);
        floats[i] = float(value * 3.0517578125e-05);
    }
}

bool WavInFile::atEnd() const
{
    // The second test covers a file that ends before its stated data length.
    return dataBytesRead == m_header.dataLength || sourceAtEnd();
}

void WavInFile::seekToStart()
{
    if (!rewindSource())
        throw std::runtime_error("Input file is corrupt or not a WAV file");
    readWavHeaders();
}

unsigned int WavInFile::frameCount() const
{
    if (m_header.blockAlign == 0)
        return 0;
    // The cast reads a block size stored as a negative number as 32768 or more. A partial last
    // frame does not count: 10 bytes at 4 per frame give 2.
    return m_header.dataLength / uint32_t(uint16_t(m_header.blockAlign));
}

unsigned int WavInFile::lengthMs() const
{
    if (m_header.sampleRate <= 0)
        return 0;
    // frames × 1000 / rate + 0.5, cut off, in 64-bit integers: 2^32 - 1 frames
    // at 1 Hz last longer than 32 bits of milliseconds hold.
    const uint64_t rate = uint64_t(m_header.sampleRate);
    // Adding the rate to the doubled numerator rounds to the nearest: 30 frames at 11025 Hz last
    // 2.7 ms, and (60000 + 11025) / 22050 gives 3.
    const uint64_t ms = (uint64_t(frameCount()) * 2000u + rate) / (2u * rate);
    return static_cast<unsigned int>(std::min<uint64_t>(ms, UINT32_MAX));
}

WavOutFile::WavOutFile(const char *fileName, int sampleRate, int bits, int channels)
{
    fptr = std::fopen(fileName, "wb");
    if (!fptr)
        throw wavOpenError(fileName, "writing");
    fillHeader(sampleRate, bits, channels);
    // This first header holds lengths of 0, which close() replaces. Writing it also puts the write
    // position behind it, ready for the samples.
    try {
        writeHeader();
    } catch (...) {
        std::fclose(fptr);
        throw;
    }
}

// Owns the stream from here on, even when writing the header fails. The header goes to offset 0,
// whatever the stream's position was.
WavOutFile::WavOutFile(FILE *file, int sampleRate, int bits, int channels)
{
    if (!file)
        throw std::runtime_error("Error : Unable to access output file stream.");
    fptr = file;
    fillHeader(sampleRate, bits, channels);
    try {
        writeHeader();
    } catch (...) {
        std::fclose(fptr);
        throw;
    }
}

// The buffer is not owned. It must outlive this object, because the destructor may still write the
// final header into it.
WavOutFile::WavOutFile(QByteArray *buffer, int sampleRate, int bits, int channels)
    : outputBuffer(buffer)
{
    outputBuffer->clear();
    fillHeader(sampleRate, bits, channels);
    writeHeader();
}

void WavOutFile::close()
{
    if (closed)
        return;
    // Set before anything can fail, so that the destructor does not try again after a throw.
    closed = true;
    m_header.dataLength = dataBytesWritten;
    // The RIFF length counts what follows its own field, which is the 44 header bytes less 8, plus
    // the data: 1000 data bytes give 1036.
    m_header.riffLength = dataBytesWritten + 36;
    bool written = true;
    // The failure is held back until the stream has been closed.
    try {
        writeHeader();
    } catch (...) {
        written = false;
    }
    if (fptr) {
        // The stream's buffer reaches the file only now: a full disk shows
        // here. A write of the stream's buffer that failed earlier shows only
        // in its error flag: the header written since may have gone out whole.
        const bool failedBefore = std::ferror(fptr) != 0;
        // fclose stands first in the condition, so it runs whatever failed earlier.
        if (std::fclose(fptr) != 0 || failedBefore)
            written = false;
        fptr = nullptr;
    }
    if (!written)
        throw wavWriteError();
}

WavOutFile::~WavOutFile()
{
    try {
        close();
    } catch (...) {
        // A destructor reports nothing; the data written so far stays.
    }
}

void WavOutFile::fillHeader(int sampleRate, int bits, int channels)
{
    std::memset(&m_header, 0, sizeof(m_header));
    std::memcpy(m_header.riff, "RIFF", 4);
    std::memcpy(m_header.wave, "WAVE", 4);
    std::memcpy(m_header.fmt, "fmt ", 4);
    m_header.formatLength = 16;
    m_header.format = 1;
    m_header.channels = int16_t(channels);
    m_header.sampleRate = sampleRate;
    m_header.bitsPerSample = int16_t(bits);
    // Bytes per frame: 16 bits on 2 channels give 4, which at 44100 Hz makes a byte rate of
    // 176400.
    m_header.blockAlign = int16_t(bits * channels / 8);
    m_header.byteRate = int32_t(int64_t(m_header.blockAlign) * sampleRate);
    std::memcpy(m_header.dataTag, "data", 4);
}

void WavOutFile::writeHeader()
{
    if (fptr) {
        // A seek writes out the stream's buffer first: it fails when that does.
        if (std::fseek(fptr, 0, SEEK_SET) != 0)
            throw wavWriteError();
        const size_t written = std::fwrite(&m_header, sizeof(m_header), 1, fptr);
        // Going back to the end lets samples append after the header, on the first call as well as
        // on later ones.
        if (written != 1 || std::fseek(fptr, 0, SEEK_END) != 0)
            throw wavWriteError();
        return;
    }
    const QByteArray bytes(reinterpret_cast<const char *>(&m_header), int(sizeof(m_header)));
    // The buffer is empty on the constructor's call, so the header is appended. On close the first
    // 44 bytes are replaced and the samples behind them stay.
    if (outputBuffer->size() >= int(sizeof(m_header)))
        outputBuffer->replace(0, int(sizeof(m_header)), bytes);
    else
        outputBuffer->append(bytes);
}

void WavOutFile::writeBytes(const void *data, int size)
{
    if (fptr) {
        if (std::fwrite(data, 1, size_t(size), fptr) != size_t(size))
            throw wavWriteError();
    } else {
        outputBuffer->append(static_cast<const char *>(data), size);
    }
    // Reached only after a complete write, so a block that failed is left out of the header's
    // lengths.
    dataBytesWritten += uint32_t(size);
}

void WavOutFile::write(const char *buffer, int count)
{
    if (m_header.bitsPerSample != 8)
        throw std::runtime_error(
                "Error: WavOutFile::write(const char*, int) accepts only 8bit samples.");
    if (count < 1)
        return;
    writeBytes(buffer, count);
}

void WavOutFile::write(const short *buffer, int count)
{
    if (count < 1)
        return;
    if (m_header.bitsPerSample == 8) {
        std::vector<char> bytes(static_cast<size_t>(count));
        // The shift keeps the high byte, and adding 128 makes it unsigned: -32768 gives 0, 0 gives
        // 128 and 32767 gives 255.
        for (int i = 0; i < count; ++i)
            bytes[size_t(i)] = char((buffer[i] >> 8) + 128);
        write(bytes.data(), count);
        return;
    }
    if (m_header.bitsPerSample != 16)
        throw wavBitsError(m_header.bitsPerSample);
    const std::vector<short> values(buffer, buffer + count);
    writeBytes(values.data(), count * 2);
}

void WavOutFile::write(const float *buffer, int count)
{
    if (count < 1)
        return;
    std::vector<short> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double scaled = double(buffer[i]) * 32768.0;
        // The limits are tested on the double, because converting one that does not fit into long
        // is undefined. An input of 1.0 scales to 32768 and becomes 32767; -1.0 becomes -32768
        // exactly.
        long value = scaled >= 32767.0 ? 32767 : scaled <= -32768.0 ? -32768 : long(scaled);
        values[size_t(i)] = short(value);
    }
    write(values.data(), count);
}

void WavOutFile::writeRaw(const short *values, int count)
{
    if (m_header.bitsPerSample != 16)
        throw wavBitsError(m_header.bitsPerSample);
    if (count < 1)
        return;
    // Passes the caller's memory on directly, without the copy that the 16-bit write makes.
    writeBytes(values, count * 2);
}
