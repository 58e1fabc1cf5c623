#pragma once

#include <fstream>
#include <mutex>
#include <string>

// The updater's log file "app.log" (process-wide). Each line: local time
// "%Y-%m-%d %H:%M:%S", ":\t", the text.
class UpdateLog
{
public:
    static UpdateLog &instance();

    // Opens the file: appended to while it is at most 1 MiB, truncated when
    // larger, created when missing; writes the start line.
    void open(const std::string &path);
    // Writes the end line (when the stream is good) and closes the file.
    void close();

    const std::string &path() const { return m_path; }
    void line(const std::string &text);
    void errorLine(const std::string &text) { line("Error: " + text); }

    static constexpr std::uintmax_t maximumAppendSize = 1048576;

private:
    UpdateLog() = default;
    ~UpdateLog();
    void writeLocked(const std::string &text);

    std::mutex m_mutex;
    std::string m_path;
    std::ofstream m_stream;
};
