#pragma once

#include <string>

// Four-part version: major, minor, build, revision.
struct Version
{
    int major = 0;
    int minor = 0;
    int build = 0;
    int revision = 0;

    // True when the text starts with four numbers "%d.%d.%d.%d".
    bool parse(const std::string &text);
    std::string text() const;
    int compare(const Version &other) const;
};
