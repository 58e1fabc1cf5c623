/*
 * Keeps a rectangular grid of variants and turns it into HTML text on demand. Cell writes go
 * through setCell, which grows the grid first, so insertTable and appendRows need no size checks
 * of their own. Growth keeps every row at the current column count, which lets toHtml index cells
 * without checking bounds.
 */
#include "app/htmltable.h"

HtmlTable::HtmlTable(int rows, int columns)
    : m_locale(QLocale::system())
{
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
    ensureSize(rows, columns);
}

void HtmlTable::ensureSize(int rows, int columns)
{
    // A width can be set while there are no rows; rows added later take it.
    if (m_columnCount < columns) {
        m_columnCount = columns;
        for (QVector<QVariant> &row : m_rows)
            row.resize(m_columnCount);
    }
    if (m_rowCount < rows) {
        m_rowCount = rows;
        m_rows.resize(m_rowCount);
        // New rows arrive without cells; unless widened here, the indexing in setCell would run
        // past their end.
        for (QVector<QVariant> &row : m_rows)
            row.resize(m_columnCount);
    }
}

void HtmlTable::setCell(int row, int column, const QVariant &value)
{
    if (row < 0 || column < 0)
        return;
    ensureSize(row + 1, column + 1);
    m_rows[row][column] = value;
}

QVariant HtmlTable::cell(int row, int column) const
{
    if (row < 0 || column < 0 || row >= m_rowCount || column >= m_columnCount)
        return QVariant();
    return m_rows.at(row).at(column);
}

void HtmlTable::addRow()
{
    ensureSize(m_rowCount + 1, m_columnCount);
}

void HtmlTable::clear()
{
    m_rowCount = 0;
    m_columnCount = 0;
    m_rows.clear();
}

void HtmlTable::insertTable(const HtmlTable &other, int rowOffset, int columnOffset)
{
    if (other.m_rowCount == 0 || other.m_columnCount == 0)
        return;
    // Unset cells of the other table are copied too and replace what stood there.
    for (int row = 0; row < other.m_rowCount; ++row) {
        for (int column = 0; column < other.m_columnCount; ++column)
            setCell(rowOffset + row, columnOffset + column, other.m_rows.at(row).at(column));
    }
}

// The row count is read before anything is added: with 3 rows here, the other table's row 0 lands
// in row 3.
void HtmlTable::appendRows(const HtmlTable &other, int columnOffset)
{
    insertTable(other, m_rowCount, columnOffset);
}

QString HtmlTable::toHtml(const QString &tableAttributes, CellCallback callback) const
{
    if (m_rowCount == 0 || m_columnCount == 0)
        return QString();
    QString html = QStringLiteral("<table%1>").arg(tableAttributes);
    for (int row = 0; row < m_rowCount; ++row) {
        html += QLatin1String("<tr>");
        for (int column = 0; column < m_columnCount; ++column) {
            QString attributes;
            QVariant value = m_rows.at(row).at(column);
            // The callback gets a copy, so the stored cell stays unchanged; it runs before the
            // type test, so a double it supplies is formatted too.
            if (callback)
                callback(row, column, &attributes, &value);
            const int type = value.userType();
            if (type == QMetaType::Double || type == QMetaType::Float)
                value = m_locale.toString(value.toDouble(), 'f', m_decimals);
            // Both texts go in through one arg call, so a "%1" inside an attribute or cell text is
            // not replaced.
            html += QStringLiteral("<td%1>%2</td>").arg(attributes, value.toString());
        }
        html += QLatin1String("</tr>");
    }
    html += QLatin1String("</table>");
    return html;
}
