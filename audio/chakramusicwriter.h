#pragma once

// Where the chakra music goes: 16-bit interleaved stereo values, at most 1024
// a call. The destructor finishes and closes the output. Failures throw
// std::runtime_error.
class ChakraMusicWriter
{
public:
    virtual ~ChakraMusicWriter() = default;
    virtual void write(const short *samples, int count) = 0;
};
