/*
 * Zero-fills the name first, so a null text leaves it empty.
 */
#include "glow/export/organprojection.h"

#include <cstring>

void OrganProjection::setName(const char *text)
{
    std::memset(name, 0, sizeof name);
    if (text)
        std::memcpy(name, text, strnlen(text, NameSize - 1));
}
