#pragma once

// Small helpers of the document tests: fixture files written into a
// temporary folder of the test.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace VdfTestFiles {

inline QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(bytes);
    file.close();
    return path;
}

inline QByteArray read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// A whole experiment file: the root tag with an "expinfo" section and the
// given body (further sections) inside.
inline QByteArray experiment(const QByteArray &body, const QByteArray &expInfo
                                                     = "<created value=\"2021-03-03T09:05:00Z\"/>")
{
    return "<velmora>\n<expinfo>\n" + expInfo + "\n</expinfo>\n" + body + "\n</velmora>\n";
}

} // namespace VdfTestFiles
