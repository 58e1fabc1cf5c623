#pragma once

#include <QSet>
#include <QTextBlock>
#include <QVector>

class QAbstractTextDocumentLayout;
class QTextDocument;
class QTextFrame;

// Mends the page breaks of a laid-out report, so that no page holds only the
// end of a section: a page whose content is a short remainder (the end of a
// paragraph, a closing note, the report's closing line, a table's last row)
// takes the start of the next section where one follows, or else the last
// paragraph or table of the page before comes along with it; a table whose
// last row would stand alone on the next page starts there whole. Changes
// are no edits of the user's: they are kept out of the undo history.
class ReportPageJoiner
{
public:
    explicit ReportPageJoiner(QTextDocument *document);

    // Lays the document out again after each change. False when nothing was
    // changed.
    bool join();

private:
    // A paragraph or a table of the document's top level, as laid out.
    struct Item
    {
        QTextBlock block;
        QTextFrame *frame = nullptr;
        // Where a forced page break before the item lives: the item itself,
        // or an empty paragraph before it.
        QTextBlock breakBlock;
        QTextFrame *breakFrame = nullptr;
        bool forced = false;
        // Document coordinates of the first line's top and the last line's
        // bottom.
        qreal top = 0.0;
        qreal bottom = 0.0;
        // A table's last row starts on a later page than the row before ends.
        bool lastRowAlone = false;
    };

    void readItems();
    Item readFrame(QTextFrame *frame) const;
    int pageOfTop(qreal y) const;
    int pageOfBottom(qreal y) const;
    qreal bodyTop(int page) const;
    bool isShort(qreal height) const;

    bool keepTablesWhole();
    bool mendLonePage();
    bool joinNextSection(int next, int page);
    bool carryOver(int page);
    // The first item of the unit that ends with the item (consecutive tables
    // are one unit).
    int unitStart(int index) const;

    void setForcedBreak(const Item &item, bool forced);

    QTextDocument *m_document;
    QAbstractTextDocumentLayout *m_layout;
    qreal m_pageHeight = 0.0;
    qreal m_bodyHeight = 0.0;
    qreal m_topMargin = 0.0;
    QVector<Item> m_items;
    // The breaks this joiner added, which it never removes again.
    QSet<int> m_addedBreaks;
};
