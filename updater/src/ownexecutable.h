#pragma once

#include <string>

// The running executable's absolute path with links resolved
// (/proc/self/exe); empty when it cannot be read.
std::string readOwnExecutablePath();
