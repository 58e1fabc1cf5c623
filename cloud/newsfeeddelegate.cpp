/*
 * Draws a feed item as three blocks from top to bottom (title, date, description) and tells the
 * view how much height they need. paint() and sizeHint() take the item, the fonts and the
 * alignment from the same helpers and put the same margins between the blocks, so a change to the
 * layout of one has to be made in the other as well. Neither keeps state between calls: each works
 * from its own copy of the style option, completed by initStyleOption().
 */
#include "cloud/newsfeeddelegate.h"

#include "app/drawhelpers.h"
#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "cloud/feedmodel.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QTextDocument>

namespace {

// The cast looks at the index's direct model, so with a proxy model in between it fails and an
// empty item is drawn.
FeedItem itemOf(const QModelIndex &index)
{
    const auto *model = qobject_cast<const FeedModel *>(index.model());
    return model ? model->item(index.row()) : FeedItem();
}

int alignment(const QStyleOptionViewItem &option)
{
    return option.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
}

// Integer arithmetic rounds down: a 14 pixel base font gives 14 * 6 / 5 = 16. sizeHint() must pass
// the same unread flag as paint(), because bold text can wrap into more lines.
QFont titleFont(const QStyleOptionViewItem &option, bool unread)
{
    QFont font = option.font;
    font.setPixelSize(fontPixelSize(option.font, nullptr) * 6 / 5);
    if (unread)
        font.setWeight(QFont::Bold);
    return font;
}

QFont dateFont(const QStyleOptionViewItem &option)
{
    QFont font = option.font;
    font.setPixelSize(fontPixelSize(option.font, nullptr) * 4 / 5);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

NewsFeedDelegate::NewsFeedDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}

NewsFeedDelegate::~NewsFeedDelegate() = default;

void NewsFeedDelegate::paint(QPainter *painter, const QStyleOptionViewItem &styleOption,
                             const QModelIndex &index) const
{
    QStyleOptionViewItem option = styleOption;
    option.state &= ~QStyle::State_HasFocus;
    initStyleOption(&option, index);
    const FeedItem item = itemOf(index);
    const QPalette palette = QApplication::palette();
    const QColor base = palette.color(QPalette::Base);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);

    painter->fillRect(option.rect, base);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(ThemeManager::instance()->isDark() ? QColor(0x56, 0x56, 0x56)
                                                       : QColor(0xCC, 0xCC, 0xCC));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());

    QRect content = option.rect.adjusted(m_margin, m_margin, -m_margin, -m_margin);
    const int align = alignment(option);

    QRect used;
    painter->setFont(titleFont(option, item.unread));
    painter->setPen(palette.color(QPalette::Highlight));
    painter->drawText(content, align | Qt::AlignTop | Qt::TextWordWrap, item.title, &used);
    // The used rectangle is what drawText() really covered, so a title that wraps pushes the date
    // and description down.
    content.setTop(content.top() + used.height() + m_margin);

    const QFont smallFont = dateFont(option);
    painter->setFont(smallFont);
    painter->setPen(QColor(0xA4, 0xA4, 0xA4));
    const QString date
            = QFontMetrics(smallFont).elidedText(QLocale().toString(item.date, QLocale::LongFormat),
                                                 option.textElideMode, content.width());
    painter->drawText(content, align | Qt::AlignTop, date, &used);
    content.setTop(content.top() + used.height() + m_margin);

    const int width = content.width();
    const int height = content.height();
    // A QTextDocument draws from its own origin, so the origin moves to the free area first; the
    // clip is given in these moved coordinates and cuts off text below the card.
    painter->translate(content.topLeft());
    painter->setClipRect(QRect(0, 0, width, height), Qt::ReplaceClip);
    QTextDocument document;
    document.setDefaultFont(option.font);
    document.setHtml(item.description);
    document.setTextWidth(width);
    document.drawContents(painter, QRectF(0, 0, width, height));

    // Same colour with alpha 0, since Qt::transparent is a transparent black and would tint the
    // fade. The strip starts 2 * 8 = 16 pixels above the bottom.
    QColor transparent = base;
    transparent.setAlpha(0);
    drawGradientRect(painter, QRect(QPoint(0, height - 2 * m_margin), QPoint(width - 1, height)),
                     transparent, base, Qt::transparent);

    painter->restore();
}

// The margins add up to 4 * 8 = 32: with a title of 20, a date of 13 and a description of 200
// pixels the height is 32 + 20 + 13 + 60 = 125.
QSize NewsFeedDelegate::sizeHint(const QStyleOptionViewItem &styleOption,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem option = styleOption;
    initStyleOption(&option, index);
    const FeedItem item = itemOf(index);
    const int width = option.rect.width() - 2 * m_margin;
    // Practically unlimited height, so that only the width decides where the title wraps.
    const QRect area(0, 0, width, 1 << 20);
    const int align = alignment(option);

    int height = 2 * m_margin;
    height += QFontMetrics(titleFont(option, item.unread))
                      .boundingRect(area, align | Qt::AlignTop | Qt::TextWordWrap, item.title)
                      .height();
    height += m_margin;
    // Any one-line text will do here, as paint() elides the date to a single line.
    height += QFontMetrics(dateFont(option))
                      .boundingRect(area, align | Qt::AlignTop, QStringLiteral("000"))
                      .height();
    height += m_margin;

    QTextDocument document;
    document.setDefaultFont(option.font);
    document.setHtml(item.description);
    document.setTextWidth(width);
    height += qMin(m_maxDescriptionHeight, int(document.size().height()));
    return QSize(width, height);
}
