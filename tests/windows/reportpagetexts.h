#pragma once

#include <QAbstractTextDocumentLayout>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <limits>

// What a paginated report document puts on each page, for the tests of the
// windows that print one.
namespace ReportPageTexts {

// The text of every laid-out page of the document, in page order.
inline QStringList pageTexts(QTextDocument *document)
{
    QStringList pages;
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    layout->documentSize();
    const double pageHeight = document->pageSize().height();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *lines = block.layout();
        // The block's place; its lines carry the moves to later pages.
        const double top = layout->blockBoundingRect(block).top();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const int page = int((top + line.y() + 1.0) / pageHeight);
            while (pages.size() <= page)
                pages << QString();
            pages[page] += block.text().mid(line.textStart(), line.textLength()) + QLatin1Char(' ');
        }
    }
    for (QString &text : pages)
        text = text.simplified();
    return pages;
}

// The pages that hold nothing but (a part of) the paragraph that closes the
// modules, in any language: the longer text that the document repeats most.
inline QStringList lonePages(QTextDocument *document, const QStringList &pages)
{
    QMap<QString, int> counts;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text().simplified();
        if (text.size() > 60)
            ++counts[text];
    }
    QString closing;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(closing))
            closing = it.key();
    QStringList lone;
    for (int i = 0; i < pages.size(); ++i)
        if (!pages.at(i).isEmpty() && closing.contains(pages.at(i)))
            lone << QStringLiteral("page %1: %2").arg(i + 1).arg(pages.at(i));
    return lone;
}

// Whether a page break is forced before the block: its own, or its table's.
inline bool startsPage(const QTextBlock &block)
{
    if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        return true;
    const QTextTable *table = QTextCursor(block).currentTable();
    return table && table->firstPosition() == block.position()
           && (table->frameFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
}

// The pages that hold nothing but a few text rows (at most `rows`: the end
// of a paragraph, a closing note, a table's last row, the closing line) that
// the page before did not hold, before the next section or the end.
inline QStringList remainderPages(QTextDocument *document, int rows = 6)
{
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    layout->documentSize();
    const double pageHeight = document->pageSize().height();
    // Per page: the text rows (lines at one height) and whether a forced
    // break starts it.
    QMap<int, QSet<int>> pageRows;
    QMap<int, QString> pageText;
    QSet<int> started;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *lines = block.layout();
        if (!lines || block.text().trimmed().isEmpty())
            continue;
        const double top = layout->blockBoundingRect(block).top();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const int page = int((top + line.y() + 1.0) / pageHeight);
            if (i == 0 && startsPage(block) && !pageRows.contains(page))
                started.insert(page);
            pageRows[page].insert(qRound(top + line.y()));
            pageText[page]
                    += block.text().mid(line.textStart(), line.textLength()) + QLatin1Char(' ');
        }
    }
    QStringList lone;
    for (auto it = pageRows.cbegin(); it != pageRows.cend(); ++it)
        if (it.key() > 0 && !started.contains(it.key()) && it.value().size() <= rows)
            lone << QStringLiteral("page %1 (%2 rows): %3")
                            .arg(it.key() + 1)
                            .arg(it.value().size())
                            .arg(pageText.value(it.key()).simplified());
    return lone;
}

// The tables whose last row stands on a later page than the row before it,
// by their first cell's text.
inline QStringList loneLastRows(QTextDocument *document)
{
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    layout->documentSize();
    const double pageHeight = document->pageSize().height();
    // The page of a row's first line and of its last.
    const auto rowPages = [&](const QTextTable *table, int row) {
        double top = std::numeric_limits<double>::max();
        double bottom = 0.0;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(row, c);
            for (QTextBlock block = cell.firstCursorPosition().block();
                 block.isValid() && block.position() <= cell.lastPosition(); block = block.next()) {
                const QTextLayout *lines = block.layout();
                if (!lines || lines->lineCount() == 0)
                    continue;
                const double origin = layout->blockBoundingRect(block).top();
                const QTextLine last = lines->lineAt(lines->lineCount() - 1);
                top = std::min(top, origin + lines->lineAt(0).y());
                bottom = std::max(bottom, origin + last.y() + last.height());
            }
        }
        return qMakePair(int((top + 1.0) / pageHeight), int((bottom - 1.0) / pageHeight));
    };
    QStringList alone;
    QSet<QTextTable *> seen;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextTable *table = QTextCursor(block).currentTable();
        if (!table || seen.contains(table))
            continue;
        seen.insert(table);
        const int rows = table->rows();
        if (rows >= 2 && rowPages(table, rows - 1).first > rowPages(table, rows - 2).second)
            alone << QStringLiteral("%1 (%2 rows), last row on page %3")
                             .arg(table->cellAt(0, 0).firstCursorPosition().block().text())
                             .arg(rows)
                             .arg(rowPages(table, rows - 1).first + 1);
    }
    return alone;
}

} // namespace ReportPageTexts
