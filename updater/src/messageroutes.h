#pragma once

#include <string>

namespace Poco {
class Exception;
}

// The four ways the updater reports: a log line only; a progress line and the
// log; an error (recorded, shown, logged with "Error: "); a fatal message (a
// message box or standard error, and an error log line).
namespace Routes {
void log(const std::string &text);
void info(const std::string &text);
void error(const std::string &text);
void fatal(const std::string &text);
void phase(const std::string &text);
void setTotal(int n);
void step(int n);
// A library failure's display text: its class name, ": ", its message.
std::string displayText(const Poco::Exception &exception);
} // namespace Routes
