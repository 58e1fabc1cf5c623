#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>

// Uncompressed PCM audio in the RIFF WAVE format, read by WavInFile and
// written by WavOutFile. Every failure throws std::runtime_error with a fixed
// English text. All values are little-endian.

// The 44-byte header at the start of a WAV file, as the writer writes it and
// the reader fills it from the chunks it meets.
struct WavHeader
{
    char riff[4];
    uint32_t riffLength;
    char wave[4];
    char fmt[4];
    int32_t formatLength;
    int16_t format;
    int16_t channels;
    int32_t sampleRate;
    int32_t byteRate;
    int16_t blockAlign;
    int16_t bitsPerSample;
    char dataTag[4];
    uint32_t dataLength;
};
static_assert(sizeof(WavHeader) == 44, "the WAV header is 44 bytes");

class WavInFile
{
public:
    explicit WavInFile(const char *fileName);
    explicit WavInFile(FILE *file);
    // Reads through a Qt file, so that compiled-in resources read like files.
    explicit WavInFile(const QString &fileName);
    ~WavInFile();

    WavInFile(const WavInFile &) = delete;
    WavInFile &operator=(const WavInFile &) = delete;

    // 8-bit files only: up to count raw bytes of sample data.
    int read(char *buffer, int count);
    // Up to count values as 16-bit samples (8-bit data converted).
    int read(short *buffer, int count);
    // As the 16-bit read, each value times 2^-15.
    int read(float *buffer, int count);
    // The floats of that read from count 16-bit values that lie in memory
    // at values. The floats may take the values' own bytes, the values at
    // the start: they are widened from the last.
    static void widen(const void *values, int count, float *floats);

    bool atEnd() const;
    // Reads the header again and starts over at the first sample.
    void seekToStart();

    int sampleRate() const { return m_header.sampleRate; }
    int bitsPerSample() const { return m_header.bitsPerSample; }
    int channels() const { return m_header.channels; }
    int frameBytes() const { return m_header.bitsPerSample * m_header.channels / 8; }
    unsigned int dataSize() const { return m_header.dataLength; }
    unsigned int frameCount() const;
    unsigned int lengthMs() const;

private:
    void readWavHeaders();
    bool readHeaderBlock();
    bool readRiffBlock();
    int readRaw(char *buffer, int count);
    bool sourceAtEnd() const;
    bool rewindSource();

    FILE *fptr = nullptr;
    QFile infile;
    QDataStream infileStream;
    uint32_t dataBytesRead = 0;
    WavHeader m_header;
};

class WavOutFile
{
public:
    WavOutFile(const char *fileName, int sampleRate, int bits, int channels);
    WavOutFile(FILE *file, int sampleRate, int bits, int channels);
    // Clears the buffer and writes into it.
    WavOutFile(QByteArray *buffer, int sampleRate, int bits, int channels);
    // Puts the final lengths into the header and closes the file; throws when
    // that cannot be written. Later calls do nothing.
    void close();
    // Closes as close() does when that was not done, reporting nothing.
    ~WavOutFile();

    WavOutFile(const WavOutFile &) = delete;
    WavOutFile &operator=(const WavOutFile &) = delete;

    // 8-bit output only: count bytes as they are.
    void write(const char *buffer, int count);
    // count 16-bit values, converted to 8 bits for an 8-bit output.
    void write(const short *buffer, int count);
    // Each float times 32768, cut towards zero and clamped to 16 bits.
    void write(const float *buffer, int count);
    // 16-bit output only: the values as they are.
    void writeRaw(const short *values, int count);

private:
    void fillHeader(int sampleRate, int bits, int channels);
    void writeHeader();
    void finishHeader();
    void writeBytes(const void *data, int size);

    FILE *fptr = nullptr;
    QByteArray *outputBuffer = nullptr;
    WavHeader m_header;
    // Counts on past 2^31 bytes as the header's unsigned lengths do.
    uint32_t dataBytesWritten = 0;
    bool closed = false;
};
