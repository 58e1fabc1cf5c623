/*
 * Lays out and paints a row of page numbers and turns mouse positions back into pages. setPages
 * only stores the numbers and marks the layout as outdated; the next paintEvent measures with its
 * painter and fills the entry list. Painting, hovering and clicking all read that list, so before
 * the first paint no page can be hit. A click is only reported and leaves the current page as it
 * is.
 */
#include "widgets/pagednavigationwidget.h"

#include "app/windowhelpers.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

PageLinkItem::PageLinkItem(int page, QPainter *painter, int padding)
    : page(page)
{
    // Page -1 stands for the ellipsis, written as the single character U+2026. The x position
    // stays 0 until layoutPages sets it.
    text = page == -1 ? QString(QChar(0x2026)) : QString::number(page);
    width = painter->fontMetrics().horizontalAdvance(text) + 2 * padding;
}

PageLinkItem::PageLinkItem(int page, const QString &text, int width)
    : page(page)
    , width(width)
    , text(text)
{}

PagedNavigationWidget::PagedNavigationWidget(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

void PagedNavigationWidget::setPages(int count, int current)
{
    // A larger count is ignored as a whole: the earlier pages and current page stay.
    if (count > 1000000)
        return;
    m_pageCount = count;
    // The outer qMax wins, so the current page is at least 1 even when there are no pages.
    m_currentPage = qMax(qMin(count, current), 1);
    m_hoveredPage = -2;
    // No contents width is -1, so the next paint is sure to lay out again.
    m_layoutWidth = -1;
    update();
}

QSize PagedNavigationWidget::sizeHint() const
{
    // The width of -1 states no preference; only the height follows from the font.
    return QSize(-1,
                 fontPixelSize(font(), const_cast<PagedNavigationWidget *>(this)) + 2 * m_padding);
}

void PagedNavigationWidget::layoutPages(QPainter *painter)
{
    m_entries.clear();
    if (m_pageCount < 1)
        return;

    // The items are: page 1, the left ellipsis when set, the pages lo..hi, the
    // right ellipsis when set, and the last page. Trimming only ever takes
    // pages from the inner ends of lo..hi, so the window is kept as a range
    // instead of removing items from the middle of a long list.
    // Each page's number is measured once, for the whole bar's width and for
    // its entry: a bar may have a million pages.
    const QFontMetrics metrics = painter->fontMetrics();
    // Both lists start at index 0 for page 1, hence the page - 1 in the lambdas below.
    QVector<QString> numbers(m_pageCount);
    QVector<int> widths(m_pageCount);
    QString *number = numbers.data();
    int *measured = widths.data();
    qint64 total = 0;
    for (int page = 1; page <= m_pageCount; ++page, ++number, ++measured) {
        *number = QString::number(page);
        *measured = metrics.horizontalAdvance(*number) + 2 * m_padding;
        // The sum is 64 bits wide because up to a million widths are added.
        total += *measured;
    }
    const auto pageWidth = [&widths](int page) { return widths.at(page - 1); };
    const auto pageItem = [&numbers, &widths](int page) {
        return PageLinkItem(page, numbers.at(page - 1), widths.at(page - 1));
    };
    const int ellipsisWidth = PageLinkItem(-1, painter, m_padding).width;
    const bool hasLast = m_pageCount >= 2;
    // With one or two pages hi is below lo, so the range is empty and itemCount counts it as 0.
    int lo = 2;
    int hi = m_pageCount - 1;
    // The index of the current page among the items as they stand, not its page number; it has to
    // follow when items before it disappear.
    int c = m_currentPage - 1;
    bool leftEllipsis = false;
    bool rightEllipsis = false;
    auto itemCount = [&]() {
        return 1 + (leftEllipsis ? 1 : 0) + qMax(0, hi - lo + 1) + (rightEllipsis ? 1 : 0)
               + (hasLast ? 1 : 0);
    };
    const int available = width();
    // Each step takes one page from the side with more pages left next to the current one, and
    // from the right on a tie. With 10 pages and page 5 current, pages 9, 8, 2 and 7 go in that
    // order, which leaves 1, ellipsis, 3 to 6, ellipsis, 10.
    for (int step = 0; step < 100001; ++step) {
        if (total <= available)
            break;
        // Pages that can still go on each side; the first page, the last page and the ellipses are
        // not counted.
        const int left = c - 1 - (leftEllipsis ? 1 : 0);
        const int right = (itemCount() - c - 2) - (rightEllipsis ? 1 : 0);
        if (left > right) {
            if (left < 1)
                break;
            total -= pageWidth(lo);
            ++lo;
            if (!leftEllipsis) {
                // The first page taken on the left is replaced by the ellipsis, so the item count
                // before the current page stays the same and c must not change. Later ones leave
                // no substitute and move c down by one.
                total += ellipsisWidth;
                leftEllipsis = true;
            } else {
                c -= 1;
            }
        } else {
            if (right < 1)
                break;
            total -= pageWidth(hi);
            --hi;
            if (!rightEllipsis) {
                total += ellipsisWidth;
                rightEllipsis = true;
            }
        }
    }

    m_entries.reserve(itemCount());
    m_entries.append(pageItem(1));
    if (leftEllipsis)
        m_entries.append(PageLinkItem(-1, painter, m_padding));
    for (int page = lo; page <= hi; ++page)
        m_entries.append(pageItem(page));
    if (rightEllipsis)
        m_entries.append(PageLinkItem(-1, painter, m_padding));
    if (hasLast)
        m_entries.append(pageItem(m_pageCount));

    // Centres the row. If even the shortest row is too wide, x starts below 0 and both ends are
    // cut off. The positions count from the contents' left edge, which paintEvent and pageAt add.
    int x = int((available - total) / 2);
    for (PageLinkItem &item : m_entries) {
        item.x = x;
        x += item.width;
    }
}

void PagedNavigationWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font = this->font();
    font.setStyleStrategy(QFont::PreferAntialias);
    const QRect contents = contentsRect();
    // Laying out measures every page, so it is done only after a change of width, pages or font
    // and not for each hover repaint.
    if (contents.width() != m_layoutWidth) {
        m_layoutWidth = contents.width();
        layoutPages(&painter);
    }
    for (const PageLinkItem &item : qAsConst(m_entries)) {
        const QRect r(contents.left() + item.x, contents.top(), item.width, contents.height());
        // An ellipsis is never highlighted: its page is -1, while the hovered page is -2 or a real
        // number.
        if (item.page == m_hoveredPage) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(palette().color(QPalette::Highlight));
            painter.drawRoundedRect(r, m_padding - 1, m_padding - 1, Qt::AbsoluteSize);
            painter.setPen(palette().color(QPalette::HighlightedText));
        } else {
            painter.setPen(palette().color(QPalette::WindowText));
        }
        painter.setBrush(Qt::NoBrush);
        font.setWeight(item.page == m_currentPage ? QFont::Bold : QFont::Normal);
        painter.setFont(font);
        painter.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, item.text);
    }
}

int PagedNavigationWidget::pageAt(int x) const
{
    const int left = contentsRect().left();
    for (const PageLinkItem &item : m_entries) {
        // The right end is exclusive, so a position on the border of two entries belongs to the
        // right one alone.
        if (x >= left + item.x && x < left + item.x + item.width && item.page >= 0)
            return item.page;
    }
    return -2;
}

void PagedNavigationWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int page = pageAt(qRound(event->localPos().x()));
    // Moving within one entry causes no repaint.
    if (page != m_hoveredPage) {
        m_hoveredPage = page;
        update();
    }
    event->accept();
}

void PagedNavigationWidget::leaveEvent(QEvent *event)
{
    m_hoveredPage = -2;
    update();
    event->accept();
}

void PagedNavigationWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int page = pageAt(qRound(event->localPos().x()));
    if (page >= 0)
        emit pageSelected(page);
}

bool PagedNavigationWidget::event(QEvent *event)
{
    // The measured widths belong to the old font. When a layout is already due, the event goes on
    // to the base class, as the next paint measures anyway.
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange)
        && m_layoutWidth != -1) {
        m_layoutWidth = -1;
        update();
        event->accept();
        return true;
    }
    return QWidget::event(event);
}
