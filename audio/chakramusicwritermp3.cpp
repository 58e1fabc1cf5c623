/*
 * Encodes interleaved 16-bit stereo values with LAME and sends the MP3 bytes to a stream or a byte
 * array. The constructor used picks the target and then starts the encoder; write() and finish()
 * let LAME fill mp3Buffer, and put() moves those bytes on before the next call overwrites them.
 * finish() releases the encoder, so no write() may follow it.
 */
#include "audio/chakramusicwritermp3.h"

#include <QByteArray>

#include <lame/lame.h>

#include <stdexcept>
#include <string>

namespace {

std::runtime_error mp3WriteError()
{
    return std::runtime_error("Error while writing to an mp3 file.");
}

} // namespace

ChakraMusicWriterMP3::ChakraMusicWriterMP3(const char *fileName)
    : ownsFile(true)
{
    file = std::fopen(fileName, "wb");
    if (!file)
        throw std::runtime_error(std::string("Error : Unable to open file \"") + fileName
                                 + "\" for writing.");
    setUpEncoder();
}

ChakraMusicWriterMP3::ChakraMusicWriterMP3(FILE *file)
    : file(file)
{
    setUpEncoder();
}

ChakraMusicWriterMP3::ChakraMusicWriterMP3(QByteArray *buffer)
    : buffer(buffer)
{
    setUpEncoder();
}

ChakraMusicWriterMP3::~ChakraMusicWriterMP3()
{
    try {
        finish();
    } catch (...) {
        // A destructor reports nothing.
    }
}

void ChakraMusicWriterMP3::finish()
{
    if (finished)
        return;
    // Set before the work, so that after a finish() that threw the destructor does not flush and
    // close again.
    finished = true;
    bool written = true;
    if (encoder) {
        const int bytes = lame_encode_flush(encoder, mp3Buffer, int(sizeof(mp3Buffer)));
        // A failure here is held back until the encoder and the file are released, then thrown.
        try {
            if (bytes > 0)
                put(bytes);
        } catch (...) {
            written = false;
        }
        lame_close(encoder);
        encoder = nullptr;
    }
    if (file) {
        // The stream's buffer reaches the file only now: a full disk shows
        // here, or in the error flag of a write of the buffer that failed.
        const bool failedBefore = std::ferror(file) != 0;
        if ((ownsFile ? std::fclose(file) != 0 : std::fflush(file) != 0) || failedBefore)
            written = false;
        file = nullptr;
    }
    if (!written)
        throw mp3WriteError();
}

void ChakraMusicWriterMP3::setUpEncoder()
{
    encoder = lame_init();
    if (!encoder) {
        // The destructor does not run for a constructor that throws, so an own file is closed
        // here.
        if (ownsFile && file)
            std::fclose(file);
        throw std::runtime_error("Error : Unable to start the mp3 encoder.");
    }
    lame_set_out_samplerate(encoder, 44100);
    lame_set_num_channels(encoder, 2);
    lame_set_mode(encoder, JOINT_STEREO);
    lame_set_brate(encoder, 256);
    lame_set_quality(encoder, 5);
    if (lame_init_params(encoder) < 0) {
        lame_close(encoder);
        encoder = nullptr;
        if (ownsFile && file)
            std::fclose(file);
        throw std::runtime_error("Error : Unable to start the mp3 encoder.");
    }
}

void ChakraMusicWriterMP3::put(int bytes)
{
    if (file) {
        if (std::fwrite(mp3Buffer, 1, size_t(bytes), file) != size_t(bytes))
            throw mp3WriteError();
    } else if (buffer) {
        buffer->append(reinterpret_cast<const char *>(mp3Buffer), bytes);
    }
}

void ChakraMusicWriterMP3::write(const short *samples, int count)
{
    // Less than one stereo frame is ignored; of an odd count the last value is dropped: 5 / 2
    // gives 2 frames.
    if (count < 2)
        return;
    // At most 1024 values are 512 frames, for which LAME wants 1.25 * 512 + 7200 = 7840 bytes of
    // room; mp3Buffer has 8196.
    const int bytes = lame_encode_buffer_interleaved(encoder, const_cast<short *>(samples),
                                                     count / 2, mp3Buffer, int(sizeof(mp3Buffer)));
    if (bytes < 0)
        throw std::runtime_error("Error while encoding the mp3 file (" + std::to_string(bytes)
                                 + ").");
    if (bytes > 0)
        put(bytes);
}
