#pragma once

// Where the chakra music goes: 16-bit interleaved stereo values, at most 1024
// a call. finish() completes and closes the output; the destructor does so
// when finish() was not called, reporting nothing. Failures throw
// std::runtime_error.
class ChakraMusicWriter
{
public:
    virtual ~ChakraMusicWriter() = default;
    virtual void write(const short *samples, int count) = 0;
    virtual void finish() {}
};
