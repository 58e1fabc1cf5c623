#pragma once

#include "widgets/baseoutfile.h"

#include <QLocale>

class QFile;
class QTextStream;

// Semicolon-separated text in the system's 8-bit code page. Every text value
// is quoted, its inner quotes doubled and its semicolons removed, so a value
// never holds the separator.
class CSVFile : public BaseOutFile
{
    Q_OBJECT

public:
    explicit CSVFile(QObject *parent = nullptr);
    ~CSVFile() override;

    // Creates or empties the file; false when it cannot be opened for writing.
    bool open(const QString &fileName) override;
    BaseOutFile &writeInt(int value) override;
    BaseOutFile &writeDouble(double value) override;
    BaseOutFile &writeChar(QChar c) override;
    BaseOutFile &writeString(const QString &text) override;
    BaseOutFile &writeVariant(const QVariant &value) override;
    BaseOutFile &skipColumns(quint16 count) override;
    BaseOutFile &skipRows(quint16 count) override;

private:
    void write(const QString &text);
    void close();

    QFile *m_file = nullptr;
    QTextStream *m_stream = nullptr;
    QLocale m_locale;
};
