/*
 * Writes table cells as text through a stream, normally into a QSaveFile that takes the target's
 * name only on commit. open sets up the file and stream, the write and skip methods feed the
 * stream, and finish flushes, checks for errors, commits and releases both. Writes outside that
 * span do nothing, because the stream is null then.
 */
#include "widgets/csvfile.h"

#include "app/debuglogger.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>

CSVFile::CSVFile(QObject *parent)
    : BaseOutFile(parent)
    , m_locale(QLocale::system())
{
    // Gives 1234.50 without a separator between the thousands.
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
}

CSVFile::~CSVFile()
{
    // A table never finished by its user is still completed here.
    if (m_opened)
        finish();
    discard();
}

void CSVFile::discard()
{
    // The stream goes first, since it may still flush into the file. A save file not committed is
    // then cancelled, so opening again drops an unfinished table.
    delete m_stream;
    m_stream = nullptr;
    if (auto *saveFile = qobject_cast<QSaveFile *>(m_file))
        saveFile->cancelWriting();
    delete m_file;
    m_file = nullptr;
}

bool CSVFile::open(const QString &fileName)
{
    m_opened = false;
    m_finished = false;
    m_written = false;
    m_errorString.clear();
    discard();
    // A device (not a regular file) cannot be replaced: it is written directly.
    const QFileInfo target(fileName);
    if (target.exists() && !target.isDir() && !target.isFile())
        m_file = new QFile(fileName);
    else
        m_file = new QSaveFile(fileName);
    if (fileName.isEmpty() || !m_file->open(QIODevice::WriteOnly | QIODevice::Text)) {
        m_errorString = m_file->errorString();
        delete m_file;
        m_file = nullptr;
        return false;
    }
    m_stream = new QTextStream(m_file);
    m_stream->setCodec(QTextCodec::codecForLocale());
    m_opened = true;
    return true;
}

bool CSVFile::finish()
{
    // A repeated call returns the stored outcome, which is false if nothing was opened.
    if (m_finished || !m_opened || !m_stream)
        return m_written;
    m_finished = true;
    // The stream buffers text, so a write error may show only after the flush.
    m_stream->flush();
    bool written = m_stream->status() == QTextStream::Ok && m_file->error() == QFileDevice::NoError;
    if (auto *saveFile = qobject_cast<QSaveFile *>(m_file)) {
        if (written)
            written = saveFile->commit();
        else
            saveFile->cancelWriting();
    } else {
        m_file->close();
        // Closing flushes the file's own buffer and can fail as well.
        written = written && m_file->error() == QFileDevice::NoError;
    }
    if (!written) {
        // Read before the file object is deleted below.
        m_errorString = m_file->errorString();
        DebugLogger::instance()->write(QStringLiteral("CSV file write error: %1 (%2)")
                                               .arg(m_file->fileName(), m_errorString));
    }
    delete m_stream;
    m_stream = nullptr;
    delete m_file;
    m_file = nullptr;
    m_written = written;
    return written;
}

void CSVFile::write(const QString &text)
{
    if (m_stream)
        *m_stream << text;
}

BaseOutFile &CSVFile::writeInt(int value)
{
    write(QString::number(value, 10));
    return *this;
}

BaseOutFile &CSVFile::writeDouble(double value)
{
    write(m_locale.toString(value, 'f', m_decimals));
    return *this;
}

BaseOutFile &CSVFile::writeChar(QChar c)
{
    write(QString(c));
    return *this;
}

// The text a;"b" becomes a;""b"" by doubling, a""b"" without the semicolon, and "a""b""" once
// quoted.
BaseOutFile &CSVFile::writeString(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    quoted.remove(QLatin1Char(';'), Qt::CaseSensitive);
    write(QLatin1Char('"') + quoted + QLatin1Char('"'));
    return *this;
}

BaseOutFile &CSVFile::writeVariant(const QVariant &value)
{
    const int type = value.userType();
    // Floating-point values get the locale's decimal sign and the set number of digits, as in
    // writeDouble, but end up quoted.
    if (type == QMetaType::Double || type == QMetaType::Float)
        return writeString(m_locale.toString(value.toDouble(), 'f', m_decimals));
    return writeString(value.toString());
}

BaseOutFile &CSVFile::skipColumns(quint16 count)
{
    // After a written cell, a count of 2 leaves one cell empty.
    for (quint16 i = 0; i < count; ++i)
        writeChar(QLatin1Char(';'));
    return *this;
}

BaseOutFile &CSVFile::skipRows(quint16 count)
{
    for (quint16 i = 0; i < count; ++i)
        writeChar(QLatin1Char('\n'));
    return *this;
}
