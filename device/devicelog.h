#pragma once

#include "app/debuglogger.h"

#include <QString>

namespace DeviceLog {

// Writes one line of the device conversation to the program's log.
inline void log(const QString &text)
{
    DebugLogger::instance()->write(text);
}

} // namespace DeviceLog
