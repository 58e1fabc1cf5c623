#pragma once

#include <cstdint>
#include <string>

// A byte count as "1,023 B", "1.50 KB", "100 MB", "2.25 GB".
std::string sizeText(std::uint32_t count);
