#include "glow/glowsector.h"

#include <cstring>

namespace {

void copyName(char *target, const char *text)
{
    if (!text) {
        target[0] = '\0';
        return;
    }
    std::size_t length = std::strlen(text);
    if (length > GlowSector::NameSize - 1)
        length = GlowSector::NameSize - 1;
    std::memcpy(target, text, length);
    target[length] = '\0';
}

} // namespace

void GlowSector::setName(const char *text)
{
    copyName(name, text);
}

void GlowSector::setNameW(const char *text)
{
    copyName(nameW, text);
}
