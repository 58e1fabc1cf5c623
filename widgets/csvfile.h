#pragma once

#include "widgets/baseoutfile.h"

#include <QLocale>

class QFileDevice;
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

    // Starts the file; false when it cannot be written there. The text goes
    // into a new file beside the target, which replaces any old file of the
    // name when finished.
    bool open(const QString &fileName) override;
    BaseOutFile &writeInt(int value) override;
    BaseOutFile &writeDouble(double value) override;
    BaseOutFile &writeChar(QChar c) override;
    BaseOutFile &writeString(const QString &text) override;
    BaseOutFile &writeVariant(const QVariant &value) override;
    BaseOutFile &skipColumns(quint16 count) override;
    BaseOutFile &skipRows(quint16 count) override;
    bool finish() override;

private:
    void write(const QString &text);
    void discard();

    QFileDevice *m_file = nullptr;
    QTextStream *m_stream = nullptr;
    QLocale m_locale;
    bool m_finished = false;
    bool m_written = false;
};
