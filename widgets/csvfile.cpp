#include "widgets/csvfile.h"

#include "app/debuglogger.h"

#include <QFile>
#include <QTextCodec>
#include <QTextStream>

CSVFile::CSVFile(QObject *parent)
    : BaseOutFile(parent)
    , m_locale(QLocale::system())
{
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
}

CSVFile::~CSVFile()
{
    close();
}

void CSVFile::close()
{
    if (m_stream) {
        m_stream->flush();
        const bool failed = m_stream->status() != QTextStream::Ok
                            || (m_file && m_file->error() != QFileDevice::NoError);
        if (failed) {
            DebugLogger::instance()->write(
                    QStringLiteral("CSV file write error: %1 (%2)")
                            .arg(m_file ? m_file->fileName() : QString(),
                                 m_file ? m_file->errorString() : QString()));
        }
        delete m_stream;
        m_stream = nullptr;
    }
    delete m_file;
    m_file = nullptr;
}

bool CSVFile::open(const QString &fileName)
{
    m_opened = false;
    close();
    m_file = new QFile(fileName);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    m_file->resize(0);
    m_stream = new QTextStream(m_file);
    m_stream->setCodec(QTextCodec::codecForLocale());
    m_opened = true;
    return true;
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
    if (type == QMetaType::Double || type == QMetaType::Float)
        return writeString(m_locale.toString(value.toDouble(), 'f', m_decimals));
    return writeString(value.toString());
}

BaseOutFile &CSVFile::skipColumns(quint16 count)
{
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
