#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>
#include <QVector>

// A growing grid of cells rendered as one HTML table. Cell texts are written
// as they are (callers escape what must not be read as markup); floating-point
// cells are written in the system locale with a fixed number of decimals.
class HtmlTable
{
public:
    // May set the cell's attribute text (written right after "<td") and
    // replace its value just before it is written.
    typedef void (*CellCallback)(int row, int column, QString *attributes, QVariant *value);

    HtmlTable(int rows = 0, int columns = 0);

    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columnCount; }
    int decimals() const { return m_decimals; }
    void setDecimals(int decimals) { m_decimals = decimals; }

    // Grows the grid to at least this size; never shrinks it.
    void ensureSize(int rows, int columns);
    // Negative positions lie outside the table and are ignored.
    void setCell(int row, int column, const QVariant &value);
    QVariant cell(int row, int column) const;
    void addRow();
    void clear();

    void insertTable(const HtmlTable &other, int rowOffset, int columnOffset);
    void appendRows(const HtmlTable &other, int columnOffset);

    // The table as "<table...>...</table>"; the empty text when it has no
    // rows or no columns. tableAttributes go right after the word table, so
    // they start with a space.
    QString toHtml(const QString &tableAttributes = QString(),
                   CellCallback callback = nullptr) const;

private:
    int m_rowCount = 0;
    int m_columnCount = 0;
    int m_decimals = 2;
    QVector<QVector<QVariant>> m_rows;
    QLocale m_locale;
};
