/*
 * Turns a byte count into text in the largest 1024-based unit that fits, with the fraction cut to
 * hundredths, not rounded.
 */
#include "sizetext.h"

#include <cstdio>

namespace {

std::string withThousands(std::uint64_t value)
{
    std::string digits = std::to_string(value);
    // Works from the right, so a comma never shifts the next place: 1234567 becomes 1234,567, then
    // 1,234,567.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

} // namespace

std::string sizeText(std::uint32_t count)
{
    if (count < 1024)
        return withThousands(count) + " B";
    std::uint64_t unit = 1024;
    const char *name = "KB";
    if (count >= 1073741824u) {
        unit = 1073741824u;
        name = "GB";
    } else if (count >= 1048576u) {
        unit = 1048576u;
        name = "MB";
    }
    const std::uint64_t whole = count / unit;
    // The product needs 64 bits; 1048575 gives 102399, hence "1,023.99 KB".
    const unsigned hundredths = static_cast<unsigned>((std::uint64_t(count) * 100 / unit) % 100);
    std::string text = withThousands(whole);
    if (hundredths != 0) {
        char fraction[8];
        std::snprintf(fraction, sizeof fraction, ".%02u", hundredths);
        text += fraction;
    }
    return text + ' ' + name;
}
