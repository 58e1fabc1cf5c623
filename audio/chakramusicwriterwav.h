/*
 * Declares the writer that puts the track into a WAV file or buffer through a WavOutFile it holds
 * from construction on.
 */
#pragma once

#include "audio/chakramusicwriter.h"

#include <cstdio>
#include <memory>

class QByteArray;
class WavOutFile;

// The chakra music as a WAV file (44100 Hz, 16 bits, stereo).
class ChakraMusicWriterWav : public ChakraMusicWriter
{
public:
    explicit ChakraMusicWriterWav(const char *fileName);
    explicit ChakraMusicWriterWav(FILE *file);
    explicit ChakraMusicWriterWav(QByteArray *buffer);
    ~ChakraMusicWriterWav() override;

    void write(const short *samples, int count) override;
    void finish() override;

private:
    // Sole owner, which also makes the writer impossible to copy.
    std::unique_ptr<WavOutFile> wav;
};
