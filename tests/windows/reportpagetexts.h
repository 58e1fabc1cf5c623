#pragma once

#include <QAbstractTextDocumentLayout>
#include <QMap>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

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

} // namespace ReportPageTexts
