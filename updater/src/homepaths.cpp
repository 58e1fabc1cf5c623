/*
 * Turns relative names into absolute paths below the installation folder. resolve cuts a name into
 * parts and walks them from the canonical folder, asking the file system about each one, so that
 * links and parent references are judged by where they lead. The containment tests compare
 * prefixes and rely on the trailing separator that canonicalFolder supplies. isValidEntryName
 * looks at the text alone and touches no file.
 */
#include "homepaths.h"

#include <Poco/Exception.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace {

// Empty parts vanish: "a//b\c/" gives a, b and c. The parts "." and ".." are kept for the caller
// to judge.
std::vector<std::string> splitParts(const std::string &name)
{
    std::vector<std::string> parts;
    std::string part;
    for (const char c : name) {
        if (c == '/' || c == '\\') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

bool isAbsoluteName(const std::string &name)
{
    return (!name.empty() && (name[0] == '/' || name[0] == '\\'))
           || (name.size() >= 2 && name[1] == ':');
}

// The path must exist, so a link that leads nowhere throws here.
std::string realPath(const std::string &path)
{
    char buffer[PATH_MAX];
    if (!::realpath(path.c_str(), buffer))
        throw Poco::FileNotFoundException(path, std::strerror(errno));
    return buffer;
}

// home has a trailing separator; path has none
bool strictlyInside(const std::string &home, const std::string &path)
{
    // The separator at the end of home keeps "/opt/app2" from counting as inside "/opt/app/".
    return path.size() > home.size() && path.compare(0, home.size(), home) == 0;
}

bool insideOrHome(const std::string &home, const std::string &path)
{
    return path + '/' == home || strictlyInside(home, path);
}

} // namespace

namespace HomePaths {

bool hasControlCharacter(const std::string &text)
{
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Without the unsigned cast, UTF-8 bytes from 0x80 up could be negative and count as
        // control characters.
        if (u < 0x20 || u == 0x7f)
            return true;
    }
    return false;
}

std::string canonicalFolder(const std::string &folder)
{
    std::string path = realPath(folder);
    if (path.back() != '/')
        path += '/';
    return path;
}

std::string resolve(const std::string &home, const std::string &name, bool followLast,
                    bool createParents, std::vector<std::string> *created)
{
    if (hasControlCharacter(name))
        throw Poco::PathSyntaxException("Control character in path", name);
    if (isAbsoluteName(name))
        throw Poco::PathSyntaxException("Path outside of home directory", name);
    const std::string root = canonicalFolder(home);
    const std::vector<std::string> parts = splitParts(name);
    std::string current = root.substr(0, root.size() - 1);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string &part = parts[i];
        const bool last = i + 1 == parts.size();
        if (part == ".")
            continue;
        if (part == "..") {
            // Links on the way are already resolved, so cutting the last part gives the real
            // parent. With home "/opt/app/", "sub/../.." goes to /opt/app/sub, then /opt/app, then
            // /opt, which throws.
            current = current.substr(0, current.rfind('/'));
            if (!insideOrHome(root, current))
                throw Poco::PathSyntaxException("Path outside of home directory", name);
            continue;
        }
        const std::string candidate = current + '/' + part;
        struct stat info;
        // A part that cannot be examined is appended as it stands, so a name not there yet still
        // resolves.
        if (::lstat(candidate.c_str(), &info) != 0) {
            if (createParents && !last) {
                if (::mkdir(candidate.c_str(), 0755) == 0) {
                    if (created)
                        created->push_back(candidate);
                } else if (errno != EEXIST) {
                    throw Poco::CreateFileException(candidate, std::strerror(errno));
                }
                // Looks again after mkdir, since EEXIST may stem from something made in between; a
                // link or a file there is refused.
                if (::lstat(candidate.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
                    throw Poco::CreateFileException(candidate);
            }
            current = candidate;
            continue;
        }
        if (S_ISLNK(info.st_mode) && (!last || followLast)) {
            const std::string target = realPath(candidate);
            if (!insideOrHome(root, target))
                throw Poco::PathSyntaxException("Path outside of home directory", name);
            current = target;
            continue;
        }
        current = candidate;
    }
    // Refuses names that end at the folder itself, such as "", "." or "sub/..".
    if (!strictlyInside(root, current))
        throw Poco::PathSyntaxException("Path outside of home directory", name);
    return current;
}

bool isValidEntryName(const std::string &name)
{
    if (name.empty() || isAbsoluteName(name) || hasControlCharacter(name))
        return false;
    // Stricter than the loop below: "a/..b" is refused here as well.
    if (name == ".." || name.compare(0, 3, "../") == 0 || name.compare(0, 3, "..\\") == 0
        || name.find("/..") != std::string::npos || name.find("\\..") != std::string::npos)
        return false;
    for (const std::string &part : splitParts(name)) {
        if (part == "..")
            return false;
    }
    return true;
}

} // namespace HomePaths
