#include "widgets/tablepagebreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The top and the bottom of each row of the table, in document coordinates,
// and the bottom of the table's last row.
struct TableRows
{
    QVector<qreal> tops;
    QVector<qreal> bottoms;
    qreal bottom = 0.0;
};

TableRows tableRowsLaidOut(QTextDocument *document, QTextTable *table)
{
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    TableRows rows;
    rows.tops.fill(std::numeric_limits<qreal>::max(), table->rows());
    rows.bottoms.fill(std::numeric_limits<qreal>::lowest(), table->rows());
    rows.bottom = std::numeric_limits<qreal>::lowest();
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.row() != r || cell.column() != c)
                continue;
            const int last = cell.lastPosition();
            for (QTextBlock block = cell.firstCursorPosition().block();
                 block.isValid() && block.position() <= last; block = block.next()) {
                const QRectF box = layout->blockBoundingRect(block);
                rows.tops[r] = std::min(rows.tops.at(r), box.top());
                rows.bottoms[r] = std::max(rows.bottoms.at(r), box.bottom());
                rows.bottom = std::max(rows.bottom, box.bottom());
            }
        }
    }
    return rows;
}

// Whether the row is a group's heading: one cell across every column.
bool tableHeadingRow(QTextTable *table, int row)
{
    return table->columns() > 1 && table->cellAt(row, 0).columnSpan() == table->columns();
}

void tableBreakBefore(QTextTable *table)
{
    QTextTableFormat format = table->format();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    table->setFormat(format);
}

// Moves the rows from `row` on into a new table of the same format after the
// table, which begins a new page. One edit of the document: it is laid out
// once for the whole move, not once for each cell it fills.
void tableSplitBefore(QTextTable *table, int row)
{
    const int rows = table->rows();
    const int columns = table->columns();
    QTextCursor after(table->lastCursorPosition());
    after.movePosition(QTextCursor::NextBlock);
    after.beginEditBlock();
    QTextTable *rest = after.insertTable(rows - row, columns, table->format());
    // The spans first: merging cells joins what they hold.
    for (int r = row; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.row() == r && cell.column() == c
                && (cell.rowSpan() > 1 || cell.columnSpan() > 1))
                rest->mergeCells(r - row, c, std::min(cell.rowSpan(), rows - r), cell.columnSpan());
        }
    for (int r = row; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.row() != r || cell.column() != c)
                continue;
            QTextCursor content = cell.firstCursorPosition();
            content.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            QTextTableCell target = rest->cellAt(r - row, c);
            target.setFormat(cell.format());
            QTextCursor into = target.firstCursorPosition();
            into.setBlockFormat(cell.firstCursorPosition().blockFormat());
            into.insertFragment(QTextDocumentFragment(content));
        }
    table->removeRows(row, rows - row);
    tableBreakBefore(rest);
    after.endEditBlock();
}

// Starts a new page with the row: the table breaks before it when it is the
// table's first row, else is split there. False when the row already starts
// a page that way.
bool tableStartPageAt(QTextTable *table, int row)
{
    if (row > 0) {
        tableSplitBefore(table, row);
        return true;
    }
    if (table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        return false;
    tableBreakBefore(table);
    return true;
}

// One mend of the first row or group that a page break parts badly; false
// when there is none.
bool mendFirstPartedGroup(QTextDocument *document, qreal pageHeight)
{
    const QTextFrameFormat root = document->rootFrame()->frameFormat();
    const qreal bodyHeight = pageHeight - root.topMargin() - root.bottomMargin();
    const auto pageOf = [pageHeight](qreal y) { return int(std::floor(y / pageHeight)); };
    for (QTextFrame *frame : document->rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table || table->rows() < 1)
            continue;
        const TableRows laid = tableRowsLaidOut(document, table);
        const int rows = table->rows();
        // The group of a row: from its heading (or the table's first row) to
        // the next heading.
        const auto groupOf = [&](int row) {
            int heading = row;
            while (heading > 0 && !tableHeadingRow(table, heading))
                --heading;
            int end = row + 1;
            while (end < rows && !tableHeadingRow(table, end))
                ++end;
            return std::make_pair(heading, end);
        };
        const auto groupFits = [&](int heading, int end) {
            const qreal groupBottom = end < rows ? laid.tops.at(end) : laid.bottom;
            return groupBottom - laid.tops.at(heading) <= bodyHeight;
        };
        // A row whose lines a page break parts (a sector's name on one page
        // and some of its products on the next) goes whole to the next page,
        // with its group's heading when the group fits on one page.
        for (int row = 0; row < rows; ++row) {
            const qreal top = laid.tops.at(row);
            const qreal bottom = laid.bottoms.at(row);
            if (!(bottom > top) || pageOf(top) == pageOf(bottom - 1.0) || bottom - top > bodyHeight)
                continue;
            const auto group = groupOf(row);
            if (tableHeadingRow(table, group.first) && group.first < row
                && groupFits(group.first, group.second) && tableStartPageAt(table, group.first))
                return true;
            if (tableStartPageAt(table, row))
                return true;
        }
        if (rows < 2)
            continue;
        for (int heading = 0; heading < rows; ++heading) {
            if (!tableHeadingRow(table, heading))
                continue;
            int end = heading + 1;
            while (end < rows && !tableHeadingRow(table, end))
                ++end;
            const int last = end - 1;
            if (last == heading)
                continue;
            const int firstPage = pageOf(laid.tops.at(heading));
            const int lastPage = pageOf(laid.tops.at(last));
            if (firstPage == lastPage)
                continue;
            const int onFirst
                    = int(std::count_if(laid.tops.cbegin() + heading, laid.tops.cbegin() + end,
                                        [&](qreal top) { return pageOf(top) == firstPage; }));
            const int onLast
                    = int(std::count_if(laid.tops.cbegin() + heading, laid.tops.cbegin() + end,
                                        [&](qreal top) { return pageOf(top) == lastPage; }));
            // The heading keeps two rows at least beside it, and the last
            // row one before it.
            if (onFirst >= std::min(3, end - heading) && onLast > 1)
                continue;
            // A group taller than a page's body breaks wherever it starts.
            if (!groupFits(heading, end))
                continue;
            if (tableStartPageAt(table, heading))
                return true;
        }
    }
    return false;
}

} // namespace

bool keepTableGroupsTogether(QTextDocument *document)
{
    if (!document)
        return false;
    const qreal pageHeight = document->pageSize().height();
    if (!(pageHeight > 0) || !std::isfinite(pageHeight))
        return false;
    bool changed = false;
    // Each mend moves one group to a later page: a document has no more
    // mends than groups.
    for (int mends = 0; mends < 1000; ++mends) {
        // Laid out anew for what the last mend moved.
        document->pageCount();
        if (!mendFirstPartedGroup(document, pageHeight))
            break;
        changed = true;
    }
    return changed;
}
