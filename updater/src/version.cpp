/*
 * Reads, prints and orders four-part versions by their numbers.
 */
#include "version.h"

#include <cstdio>

bool Version::parse(const std::string &text)
{
    int a, b, c, d;
    // Text after the fourth number is ignored, and the fields stay unchanged unless all four were
    // read.
    if (std::sscanf(text.c_str(), "%d.%d.%d.%d", &a, &b, &c, &d) != 4)
        return false;
    major = a;
    minor = b;
    build = c;
    revision = d;
    return true;
}

std::string Version::text() const
{
    return std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(build) + '.'
           + std::to_string(revision);
}

int Version::compare(const Version &other) const
{
    const int mine[] = {major, minor, build, revision};
    const int theirs[] = {other.major, other.minor, other.build, other.revision};
    for (int i = 0; i < 4; ++i) {
        if (mine[i] != theirs[i])
            return mine[i] < theirs[i] ? -1 : 1;
    }
    return 0;
}
