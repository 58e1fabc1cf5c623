#pragma once

#include <string>

// Paths inside the installation folder. A relative name ("/" and "\" both
// separate) is resolved part by part on the file system: links are followed
// only where they stay inside the folder, and the result must lie strictly
// inside the canonical installation folder.
namespace HomePaths {

// The canonical form of an existing folder, with a trailing separator.
std::string canonicalFolder(const std::string &folder);

// Resolves the name below the canonical home folder. The last part is followed
// when it is a link and followLast is set; otherwise it is kept as it is (the
// caller replaces or removes the link itself). With createParents, missing
// folders on the way are created. Throws Poco::PathSyntaxException for an
// absolute name or one that leaves the folder.
std::string resolve(const std::string &home, const std::string &name, bool followLast,
                    bool createParents = false);

// True for a zip entry name that is relative and free of parent references.
bool isValidEntryName(const std::string &name);

} // namespace HomePaths
