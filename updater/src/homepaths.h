#pragma once

#include <string>
#include <vector>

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
// folders on the way are created (and listed in created, when given). Throws
// Poco::PathSyntaxException for an absolute name, one that leaves the folder
// or one with a control character.
std::string resolve(const std::string &home, const std::string &name, bool followLast,
                    bool createParents = false, std::vector<std::string> *created = nullptr);

// True for a zip entry name that is relative, free of parent references and
// free of control characters.
bool isValidEntryName(const std::string &name);

// True when the text holds a zero byte or another control character (below
// 0x20, or 0x7f): a zero byte ends the name for every system call, so "a\0b"
// would name "a".
bool hasControlCharacter(const std::string &text);

} // namespace HomePaths
