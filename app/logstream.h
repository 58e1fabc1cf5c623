#pragma once

#include <QDebug>
#include <QString>

// A short-lived log line: values are streamed in with QDebug's formatting
// (items separated by one space, QString values quoted unless noquote() was
// called first), and the collected text goes to DebugLogger::write when the
// value is destroyed:
//     LogStream() << "Reply" << code;
//     LogStream().noquote() << "Request" << text;
class LogStream
{
public:
    LogStream();
    ~LogStream();

    LogStream(const LogStream &) = delete;
    LogStream &operator=(const LogStream &) = delete;

    template<typename T>
    LogStream &operator<<(const T &value)
    {
        m_debug << value;
        return *this;
    }

    LogStream &noquote()
    {
        m_debug.noquote();
        return *this;
    }
    LogStream &quote()
    {
        m_debug.quote();
        return *this;
    }
    LogStream &nospace()
    {
        m_debug.nospace();
        return *this;
    }
    LogStream &space()
    {
        m_debug.space();
        return *this;
    }

    // The underlying debug stream, for operators that take a QDebug.
    QDebug &debug() { return m_debug; }

private:
    QString m_text;
    QDebug m_debug;
};
