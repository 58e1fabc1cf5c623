#include "windows/detail/reportpagejoiner.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <limits>

namespace {

// What a page may hold and still count as a remainder: a quarter of the
// text area (a closing note and the report's closing line take about half
// of that).
const qreal pageJoinerShortPart = 0.25;

bool pageJoinerEmpty(const QTextBlock &block)
{
    // Pictures are object characters, which are no white space.
    return block.text().trimmed().isEmpty();
}

// The top of a block's first line and the bottom of its last line; false for
// a block without lines.
bool pageJoinerLines(QAbstractTextDocumentLayout *layout, const QTextBlock &block, qreal *top,
                     qreal *bottom)
{
    const QTextLayout *lines = block.layout();
    if (!lines || lines->lineCount() == 0)
        return false;
    // The block's place; its lines carry the moves to later pages.
    const qreal origin = layout->blockBoundingRect(block).top();
    const QTextLine first = lines->lineAt(0);
    const QTextLine last = lines->lineAt(lines->lineCount() - 1);
    *top = origin + first.y();
    *bottom = origin + last.y() + last.height();
    return true;
}

} // namespace

ReportPageJoiner::ReportPageJoiner(QTextDocument *document)
    : m_document(document)
    , m_layout(document->documentLayout())
{}

int ReportPageJoiner::pageOfTop(qreal y) const
{
    return int((y + 1.0) / m_pageHeight);
}

int ReportPageJoiner::pageOfBottom(qreal y) const
{
    return int((y - 1.0) / m_pageHeight);
}

qreal ReportPageJoiner::bodyTop(int page) const
{
    return page * m_pageHeight + m_topMargin;
}

bool ReportPageJoiner::isShort(qreal height) const
{
    return height <= m_bodyHeight * pageJoinerShortPart;
}

ReportPageJoiner::Item ReportPageJoiner::readFrame(QTextFrame *frame) const
{
    Item item;
    item.frame = frame;
    item.top = std::numeric_limits<qreal>::max();
    item.bottom = 0.0;
    const auto extend = [this](const QTextBlock &block, qreal *top, qreal *bottom) {
        qreal blockTop = 0.0;
        qreal blockBottom = 0.0;
        if (!pageJoinerLines(m_layout, block, &blockTop, &blockBottom))
            return;
        *top = std::min(*top, blockTop);
        *bottom = std::max(*bottom, blockBottom);
    };
    for (QTextBlock block = m_document->findBlock(frame->firstPosition());
         block.isValid() && block.position() <= frame->lastPosition(); block = block.next())
        extend(block, &item.top, &item.bottom);
    if (item.bottom < item.top)
        item.top = item.bottom = m_layout->frameBoundingRect(frame).top();

    // The lines of a row's cells, not the row, move on where the page ends.
    const auto *table = qobject_cast<QTextTable *>(frame);
    if (table && table->rows() >= 2) {
        const auto rowLines = [&](int row, qreal *top, qreal *bottom) {
            *top = std::numeric_limits<qreal>::max();
            *bottom = 0.0;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                for (QTextBlock block = cell.firstCursorPosition().block();
                     block.isValid() && block.position() <= cell.lastPosition();
                     block = block.next())
                    extend(block, top, bottom);
            }
        };
        qreal lastTop = 0.0;
        qreal lastBottom = 0.0;
        qreal beforeTop = 0.0;
        qreal beforeBottom = 0.0;
        rowLines(table->rows() - 1, &lastTop, &lastBottom);
        rowLines(table->rows() - 2, &beforeTop, &beforeBottom);
        item.lastRowAlone = lastBottom >= lastTop && beforeBottom >= beforeTop
                            && pageOfTop(lastTop) > pageOfBottom(beforeBottom);
    }
    return item;
}

void ReportPageJoiner::readItems()
{
    m_items.clear();
    m_layout->documentSize();
    m_pageHeight = m_document->pageSize().height();
    const QTextFrameFormat root = m_document->rootFrame()->frameFormat();
    m_topMargin = root.topMargin();
    m_bodyHeight = m_pageHeight - root.topMargin() - root.bottomMargin();
    if (!(m_pageHeight > 0) || !(m_bodyHeight > 0))
        return;

    // A break on an empty paragraph belongs to what follows it.
    QTextBlock pendingBreak;
    for (QTextFrame::iterator it = m_document->rootFrame()->begin(); !it.atEnd(); ++it) {
        Item item;
        if (QTextFrame *frame = it.currentFrame()) {
            item = readFrame(frame);
            if (frame->frameFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                item.breakFrame = frame;
        } else {
            const QTextBlock block = it.currentBlock();
            const bool forced
                    = block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
            if (pageJoinerEmpty(block)) {
                if (forced)
                    pendingBreak = block;
                continue;
            }
            item.block = block;
            if (!pageJoinerLines(m_layout, block, &item.top, &item.bottom))
                continue;
            if (forced)
                item.breakBlock = block;
        }
        if (!item.breakFrame && !item.breakBlock.isValid() && pendingBreak.isValid())
            item.breakBlock = pendingBreak;
        pendingBreak = QTextBlock();
        item.forced = item.breakFrame || item.breakBlock.isValid();
        m_items.append(item);
    }
}

void ReportPageJoiner::setForcedBreak(const Item &item, bool forced)
{
    const auto policy = [forced](QTextFormat::PageBreakFlags flags) {
        return forced ? flags | QTextFormat::PageBreak_AlwaysBefore
                      : flags & ~QTextFormat::PageBreak_AlwaysBefore;
    };
    // A new break stands before the item itself; an existing one is where
    // it was found.
    QTextFrame *frame = forced && !item.forced ? item.frame : item.breakFrame;
    QTextBlock block = forced && !item.forced ? item.block : item.breakBlock;
    if (frame) {
        QTextFrameFormat format = frame->frameFormat();
        format.setPageBreakPolicy(policy(format.pageBreakPolicy()));
        frame->setFrameFormat(format);
        if (forced && !item.forced)
            m_addedBreaks.insert(frame->firstPosition());
    } else if (block.isValid()) {
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(policy(format.pageBreakPolicy()));
        QTextCursor(block).setBlockFormat(format);
        if (forced && !item.forced)
            m_addedBreaks.insert(block.position());
    }
}

int ReportPageJoiner::unitStart(int index) const
{
    int start = index;
    while (start > 0 && m_items.at(start).frame && m_items.at(start - 1).frame
           && !m_items.at(start).forced)
        --start;
    return start;
}

bool ReportPageJoiner::keepTablesWhole()
{
    for (int i = 0; i < m_items.size(); ++i) {
        const Item &item = m_items.at(i);
        if (!item.lastRowAlone || item.forced)
            continue;
        const int start = unitStart(i);
        const Item &first = m_items.at(start);
        const int page = pageOfTop(first.top);
        // Only a unit that the next page holds whole, and that leaves more
        // than a remainder behind.
        if (first.forced || item.bottom - first.top > m_bodyHeight
            || isShort(first.top - bodyTop(page)))
            continue;
        setForcedBreak(first, true);
        return true;
    }
    return false;
}

bool ReportPageJoiner::joinNextSection(int next, int page)
{
    const Item section = m_items.at(next);
    const int key = section.breakFrame ? section.breakFrame->firstPosition()
                                       : section.breakBlock.position();
    if (m_addedBreaks.contains(key))
        return false;
    setForcedBreak(section, false);
    readItems();
    // The section's heading must not stay alone at the foot of the page.
    const Item &heading = m_items.at(next);
    if (next + 1 < m_items.size() && pageOfBottom(heading.bottom) == page
        && pageOfTop(m_items.at(next + 1).top) > page) {
        setForcedBreak(section, true);
        readItems();
        return false;
    }
    return true;
}

bool ReportPageJoiner::carryOver(int page)
{
    // The last paragraph or table that starts on the page before.
    int last = -1;
    for (int i = 0; i < m_items.size(); ++i)
        if (pageOfTop(m_items.at(i).top) == page - 1)
            last = i;
    if (last < 0)
        return false;
    const int start = unitStart(last);
    const Item &first = m_items.at(start);
    if (first.forced || pageOfTop(first.top) != page - 1)
        return false;
    qreal end = bodyTop(page);
    for (const Item &item : qAsConst(m_items))
        if (pageOfBottom(item.bottom) == page)
            end = std::max(end, item.bottom);
    // What stays behind is more than a remainder, and the unit with the
    // remainder fits on one page.
    const qreal carried = bodyTop(page - 1) + m_bodyHeight - first.top;
    if (isShort(first.top - bodyTop(page - 1)) || carried + (end - bodyTop(page)) > m_bodyHeight)
        return false;
    setForcedBreak(first, true);
    return true;
}

bool ReportPageJoiner::mendLonePage()
{
    for (int page = 1; page < m_document->pageCount(); ++page) {
        // The items that reach the page, and what follows them.
        int firstOnPage = -1;
        int next = -1;
        bool full = false;
        qreal end = bodyTop(page);
        for (int i = 0; i < m_items.size(); ++i) {
            const Item &item = m_items.at(i);
            if (pageOfBottom(item.bottom) < page)
                continue;
            if (pageOfTop(item.top) > page) {
                next = i;
                break;
            }
            if (firstOnPage < 0)
                firstOnPage = i;
            if (pageOfBottom(item.bottom) > page) {
                full = true;
                break;
            }
            end = std::max(end, item.bottom);
        }
        // A page that a section starts, a page that its content fills, and a
        // page whose content goes on on the next one hold no remainder.
        if (firstOnPage < 0 || full || !isShort(end - bodyTop(page)))
            continue;
        const Item &first = m_items.at(firstOnPage);
        if (first.forced && pageOfTop(first.top) == page)
            continue;
        if (next >= 0 && !m_items.at(next).forced)
            continue;
        if (next >= 0 && joinNextSection(next, page))
            return true;
        if (carryOver(page))
            return true;
    }
    return false;
}

bool ReportPageJoiner::join()
{
    const bool undo = m_document->isUndoRedoEnabled();
    // The document just loaded: no history of the user's is lost.
    m_document->setUndoRedoEnabled(false);
    bool changed = false;
    // Each change moves the pages after it; at most one change for every
    // item, looking again from the start after each.
    readItems();
    const int limit = 2 * m_items.size() + 2;
    for (int pass = 0; pass < limit; ++pass) {
        if (!keepTablesWhole() && !mendLonePage())
            break;
        changed = true;
        readItems();
    }
    m_document->setUndoRedoEnabled(undo);
    return changed;
}
