#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// A table written cell by cell, whatever the file format. A write puts a
// value into the current cell without moving on; skipColumns(1) moves to the
// next cell of the row, skipRows(1) to the first cell of the next row. The
// file is finished when the writer is destroyed. Write only after a
// successful open().
class BaseOutFile : public QObject
{
    Q_OBJECT

public:
    explicit BaseOutFile(QObject *parent = nullptr);

    bool isOpened() const { return m_opened; }
    // Digits after the decimal point of floating-point values in text output.
    int decimals() const { return m_decimals; }
    void setDecimals(int decimals) { m_decimals = decimals; }

    virtual bool open(const QString &fileName) = 0;
    virtual BaseOutFile &writeInt(int value) = 0;
    virtual BaseOutFile &writeDouble(double value) = 0;
    virtual BaseOutFile &writeChar(QChar c) = 0;
    virtual BaseOutFile &writeString(const QString &text) = 0;
    virtual BaseOutFile &writeVariant(const QVariant &value) = 0;
    virtual BaseOutFile &skipColumns(quint16 count) = 0;
    virtual BaseOutFile &skipRows(quint16 count) = 0;
    // Completes the file on disk: true when every cell is in it. A failed
    // file leaves nothing behind under its name (an older file of the name
    // stays as it was). False too when the writer was never opened; later
    // calls give the first outcome.
    virtual bool finish() = 0;
    // Why the file could not be opened or finished.
    QString errorString() const { return m_errorString; }

protected:
    bool m_opened = false;
    int m_decimals = 2;
    QString m_errorString;
};
