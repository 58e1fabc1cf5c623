#pragma once

#include "audio/chakramusicwriter.h"

#include <cstdio>

class QByteArray;
struct lame_global_struct;

// The chakra music as an MP3 file (44100 Hz, joint stereo, 256 kbit/s).
class ChakraMusicWriterMP3 : public ChakraMusicWriter
{
public:
    // Opens the file; one that cannot be created fails at once.
    explicit ChakraMusicWriterMP3(const char *fileName);
    explicit ChakraMusicWriterMP3(FILE *file);
    explicit ChakraMusicWriterMP3(QByteArray *buffer);
    // Finishes as finish() does when that was not called, reporting nothing.
    ~ChakraMusicWriterMP3() override;

    ChakraMusicWriterMP3(const ChakraMusicWriterMP3 &) = delete;
    ChakraMusicWriterMP3 &operator=(const ChakraMusicWriterMP3 &) = delete;

    void write(const short *samples, int count) override;
    // Flushes the encoder, writes what it returns and closes an own file (a
    // stream given from outside is flushed).
    void finish() override;

private:
    void setUpEncoder();
    void put(int bytes);

    bool ownsFile = false;
    FILE *file = nullptr;
    QByteArray *buffer = nullptr;
    unsigned char mp3Buffer[8196] = {};
    lame_global_struct *encoder = nullptr;
    bool finished = false;
};
