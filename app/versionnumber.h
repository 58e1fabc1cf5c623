#pragma once

#include <QString>

// A four-part program version (major, minor, patch, build); the first field
// is the most significant.
struct VersionNumber
{
    int major = 0;
    int minor = 0;
    int patch = 0;
    int build = 0;

    // Fills the fields from a text such as "6.1.2.80". White space at both
    // ends is ignored. The first part must be a number. When the text ends
    // early, the fields it does not name become 0 and the result is true; a
    // part that is not a number gives false (the fields before it are already
    // set). Parts after the fourth are ignored.
    bool parse(const QString &text);
};
