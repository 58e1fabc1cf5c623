/*
 * Gathers a log line in m_text, declared before m_debug so that it outlives the stream.
 */
#include "app/logstream.h"

#include "app/debuglogger.h"

LogStream::LogStream()
    : m_debug(&m_text)
{
}

LogStream::~LogStream()
{
    DebugLogger::instance()->write(m_text);
}
