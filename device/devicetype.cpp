/*
 * Translates device type codes to names and back through one table, so a new type needs its enum
 * value, its name at the same position and a higher Count.
 */
#include "device/devicetype.h"

#include <cstring>

namespace {

// Indexed by DeviceType::Type.
const char *const deviceTypeNames[DeviceType::Count]
        = {"UNKNOWN", "VELMORA", "VELMORA2", "VELMORA3", "EMULATOR", "OSTRELA", "BREVO", "VINTARO"};

} // namespace

std::string DeviceType::name(Type type)
{
    const int index = static_cast<int>(type);
    if (index < 0 || index >= Count)
        return std::string();
    return std::string(deviceTypeNames[index]);
}

void DeviceType::fromName(const std::string &text)
{
    for (int i = 0; i < Count; ++i) {
        if (text.size() == std::strlen(deviceTypeNames[i]) && text == deviceTypeNames[i]) {
            m_type = static_cast<Type>(i);
            return;
        }
    }
    m_type = UNKNOWN;
}

void DeviceType::fromName(const char *text)
{
    // Null becomes an empty text, which matches no name and gives UNKNOWN.
    fromName(text ? std::string(text) : std::string());
}
