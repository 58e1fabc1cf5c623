/*
 * Forwards the track to a WavOutFile set to 44100 Hz, 16 bits and 2 channels, whichever target the
 * constructor is given.
 */
#include "audio/chakramusicwriterwav.h"

#include "audio/wavfile.h"

ChakraMusicWriterWav::ChakraMusicWriterWav(const char *fileName)
    : wav(new WavOutFile(fileName, 44100, 16, 2))
{}

ChakraMusicWriterWav::ChakraMusicWriterWav(FILE *file)
    : wav(new WavOutFile(file, 44100, 16, 2))
{}

ChakraMusicWriterWav::ChakraMusicWriterWav(QByteArray *buffer)
    : wav(new WavOutFile(buffer, 44100, 16, 2))
{}

// Defined here because unique_ptr needs the complete WavOutFile to delete it.
ChakraMusicWriterWav::~ChakraMusicWriterWav() = default;

void ChakraMusicWriterWav::write(const short *samples, int count)
{
    wav->writeRaw(samples, count);
}

void ChakraMusicWriterWav::finish()
{
    wav->close();
}
