#pragma once

#include "widgets/baseoutfile.h"

#include <QMap>
#include <QPair>

// An .xlsx workbook with one worksheet. Cells are collected in memory and the
// workbook is written by finish() (or when the writer is destroyed
// unfinished); the columns up to the current one are then sized to their
// widest text. A text that reads as a
// number is stored as a numeric cell.
class ExcelFile : public BaseOutFile
{
    Q_OBJECT

public:
    explicit ExcelFile(QObject *parent = nullptr);
    ~ExcelFile() override;

    // Keeps the name; creates no file. False when the file could not be
    // written there (a missing folder, a folder in its place, no permission).
    // An old file of the name stays until the workbook replaces it whole.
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
    void writeCell(const QVariant &value);
    // Writes the workbook into the file of that name.
    bool save(const QString &path, QString *error) const;

    QString m_fileName;
    int m_row = 1;
    int m_column = 1;
    // (row, column), both 1-based, to the value written there.
    QMap<QPair<int, int>, QVariant> m_cells;
    bool m_finished = false;
    bool m_written = false;
};
