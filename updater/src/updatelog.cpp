/*
 * Appends time-stamped lines to one log file shared by the whole process. The public writers take
 * the mutex and then call writeLocked, which expects it to be held; calling line from open or
 * close would lock the non-recursive mutex twice. Text is dropped while no file is open.
 */
#include "updatelog.h"

#include <ctime>
#include <sys/stat.h>

UpdateLog &UpdateLog::instance()
{
    static UpdateLog log;
    return log;
}

UpdateLog::~UpdateLog()
{
    close();
}

void UpdateLog::open(const std::string &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stream.is_open())
        m_stream.close();
    m_stream.clear();
    m_path = path;
    struct stat info;
    // A missing file fails stat and takes the truncating mode, which creates it.
    const bool append = ::stat(path.c_str(), &info) == 0
                        && static_cast<std::uintmax_t>(info.st_size) <= maximumAppendSize;
    m_stream.open(path, append ? std::ios::out | std::ios::app : std::ios::out | std::ios::trunc);
    writeLocked("---------- Start program ----------");
}

void UpdateLog::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_stream.is_open())
        return;
    writeLocked("---------- End program ----------");
    m_stream.close();
}

void UpdateLog::line(const std::string &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    writeLocked(text);
}

void UpdateLog::writeLocked(const std::string &text)
{
    // After a write error, later lines are dropped silently.
    if (!m_stream.is_open() || !m_stream.good())
        return;
    const std::time_t now = std::time(nullptr);
    std::tm local;
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    m_stream << stamp << ":\t" << text << '\n' << std::flush;
}
