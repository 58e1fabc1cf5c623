/*
 * Shows legend rows made of a colour swatch, a title and an optional HTML description, in a list
 * or as one picture. Each row is a single item of a one-column model, with its colour and
 * description in item roles. The delegate and paintLegend() both draw through drawRow(), so a
 * change there affects the screen and the picture alike. Row heights are worked out separately, in
 * sizeHint(), rowsHeight() and paintLegend(), and must be kept in step with it. Changes of the
 * current item leave as currentRowChanged().
 */
#include "display/legendwidget.h"

#include "app/bidihelpers.h"
#include "app/drawhelpers.h"
#include "widgets/readablecolors.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Sizes in pixels. The indent of 20 is the swatch's 16 plus a gap of 4, so the two change
// together.
constexpr int legendSquare = 16;
constexpr int legendTextIndent = 20;
constexpr int legendLineHeight = 16;
constexpr int legendMaxDescription = 200;
constexpr int legendRowInset = 2;
constexpr int legendPictureSpacing = 4;
const QColor legendPictureText(0x555555);

// The title line: 16 px, or the font's height when the style gives a taller
// font, so that the title is not cut.
int legendTitleHeight(const QFontMetrics &metrics)
{
    // A font 13 px high still gets 16, one 19 px high gets 19.
    return qMax(legendLineHeight, metrics.height());
}

} // namespace

void LegendDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    const auto *model = qobject_cast<const QStandardItemModel *>(index.model());
    if (!model)
        return;
    QStyleOptionViewItem opt = option;
    opt.state &= ~QStyle::State_HasFocus;
    initStyleOption(&opt, index);
    const QPalette::ColorGroup group
            = (opt.state & QStyle::State_Enabled)
                      ? ((opt.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive)
                      : QPalette::Disabled;
    QColor textColor;
    // The swatch is drawn as on the theme's page, selected or not: a row
    // keeps its colour when it is chosen.
    const bool darkPage = isDarkBackground(opt.palette.color(group, QPalette::Base));
    if (opt.state & QStyle::State_Selected) {
        // The highlight covers the whole cell, while the row's content is inset by 2 px on each
        // side.
        painter->fillRect(opt.rect, opt.palette.color(group, QPalette::Highlight));
        textColor = opt.palette.color(group, QPalette::HighlightedText);
    } else {
        textColor = opt.palette.color(group, QPalette::WindowText);
    }
    // The view uses one painter for many rows, so the font and pen set for this row must not carry
    // over to the next.
    painter->save();
    painter->setFont(opt.font);
    LegendWidget::drawRow(
            painter, model->item(index.row(), 0),
            opt.rect.adjusted(legendRowInset, legendRowInset, -legendRowInset, -legendRowInset),
            textColor, true, darkPage);
    painter->restore();
}

QSize LegendDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const QStandardItemModel *>(index.model());
    if (!model)
        return QSize(-1, -1);
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const int width = view ? view->viewport()->width() : option.rect.width();
    const QFontMetrics metrics(option.font);
    // 24 is the text indent of 20 plus the inset of 2 on both sides. A viewport 300 px wide leaves
    // 276 px for the description, the same width drawRow() ends up with.
    return QSize(width, LegendWidget::descriptionHeight(model->item(index.row(), 0), width - 24)
                                + legendTitleHeight(metrics) + 2 * legendRowInset);
}

LegendWidget::LegendWidget(QWidget *parent)
    : QListView(parent)
    , m_model(new QStandardItemModel(0, 1, this))
    , m_delegate(new LegendDelegate(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A row with a long description can be over 200 px high, so scrolling by whole rows would
    // jump.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Row heights depend on the viewport's width, so the rows must be laid out again when it
    // changes.
    setResizeMode(QListView::Adjust);
    setFrameStyle(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Has to follow setModel(), which gives the view a new selection model; a connection to an
    // earlier one would be lost.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &LegendWidget::emitCurrentItemChanged);
}

QWidget *LegendWidget::createPanel(LegendWidget **legend, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *caption = new QLabel(tr("Legend"), panel);
    caption->setProperty("class", QStringLiteral("panellabel"));
    layout->addWidget(caption);
    auto *list = new LegendWidget(panel);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    list->setProperty("class", QStringLiteral("panelwidget"));
    layout->addWidget(list);
    // The pointer is optional. The list belongs to the returned panel and is deleted with it.
    if (legend)
        *legend = list;
    return panel;
}

void LegendWidget::clear()
{
    // Resetting the model clears the current index without currentChanged.
    const QSignalBlocker blocker(selectionModel());
    // Removes the rows instead of clearing the model, which would also drop its single column. The
    // blocker comes first because removing the current row would otherwise be reported; listeners
    // therefore reset their own state.
    m_model->removeRows(0, m_model->rowCount());
    selectionModel()->clear();
}

int LegendWidget::currentRow() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

void LegendWidget::setCurrentRow(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    // A row out of range leaves the current one as it is. Choosing the row that is already current
    // emits no currentRowChanged.
    if (!index.isValid())
        return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::SelectCurrent);
}

QString LegendWidget::titleWithoutValue(const QString &title)
{
    // Adds a space and an en dash, so "Stress" becomes "Stress –".
    return title + QStringLiteral(" ") + QChar(0x2013);
}

void LegendWidget::addRow(const QColor &color, const QString &title, const QString &description)
{
    auto *item = new QStandardItem(title);
    item->setData(QIcon(colorDotPixmap(color, legendSquare, true)), Qt::DecorationRole);
    // drawRow() and rowColor() read the colour from this role, not from the icon above.
    item->setData(color, ColorRole);
    // A description of spaces only becomes empty here, so it takes no height and is not drawn.
    const QString text = description.trimmed();
    item->setData(text, DescriptionRole);
    // The tooltip keeps the whole text, also when the list cuts the description at its height
    // limit.
    item->setToolTip(text);
    m_model->appendRow(item);
}

void LegendWidget::copyFrom(const LegendWidget *other)
{
    // Happens before the rows are read, so other must not be this legend. A null other leaves the
    // legend empty, and after a copy no row is current.
    clear();
    if (!other)
        return;
    for (int row = 0; row < other->m_model->rowCount(); ++row)
        if (const QStandardItem *source = other->m_model->item(row, 0))
            m_model->appendRow(source->clone());
}

int LegendWidget::count() const
{
    return m_model->rowCount();
}

QStandardItem *LegendWidget::item(int row) const
{
    return m_model->item(row, 0);
}

QColor LegendWidget::rowColor(int row) const
{
    const QStandardItem *entry = item(row);
    // A row out of range has no item and gives an invalid colour.
    return entry ? entry->data(ColorRole).value<QColor>() : QColor();
}

int LegendWidget::descriptionHeight(const QStandardItem *item, int width)
{
    if (!item)
        return 0;
    const QString description = item->data(DescriptionRole).toString();
    if (description.isEmpty())
        return 0;
    QTextDocument document;
    document.setHtml(description);
    document.setTextWidth(width);
    // Rounded up so that the last line is not cut, then limited: 37.2 gives 38 and 340 gives 200.
    return qMin(legendMaxDescription, int(std::ceil(document.size().height())));
}

int LegendWidget::rowsHeight(int width, bool wrap) const
{
    // A negative width means the current viewport's.
    if (width < 0)
        width = viewport()->width();
    int height = 0;
    // Only titles and descriptions are added up, without the delegate's insets. Three unwrapped
    // rows with a 16 px title line give 48.
    for (int row = 0; row < m_model->rowCount(); ++row)
        height += legendTitleHeight(fontMetrics())
                  + (wrap ? descriptionHeight(m_model->item(row, 0), width - legendTextIndent) : 0);
    return height;
}

void LegendWidget::drawRow(QPainter *painter, const QStandardItem *item, QRect rect,
                           const QColor &textColor, bool withDescription, bool darkPage)
{
    if (!item)
        return;
    // The pen is left changed, so a caller that goes on using the painter saves and restores it.
    painter->setPen(textColor);
    // From the right in a right-to-left language: the swatch at the row's
    // right edge, the title and description beside it on its left.
    const bool rightToLeft = painter->layoutDirection() == Qt::RightToLeft;
    // A swatch too close to its page is drawn lighter on the dark page and
    // darker on the light one.
    const QPoint swatch
            = rightToLeft ? QPoint(rect.right() - legendSquare + 1, rect.top()) : rect.topLeft();
    // QRect::right() is the last pixel inside, hence the + 1 above: in a row from 0 to 99 the
    // right-to-left swatch starts at 84 and fills 84 to 99.
    painter->fillRect(QRect(swatch, QSize(legendSquare, legendSquare)),
                      graphicColorOn(item->data(ColorRole).value<QColor>(), darkPage));
    if (rightToLeft)
        rect.setRight(rect.right() - legendTextIndent);
    else
        rect.setLeft(rect.left() + legendTextIndent);
    // A row no wider than the indent shows its swatch only.
    if (rect.isEmpty())
        return;
    QString title = painter->fontMetrics().elidedText(item->text(), Qt::ElideRight, rect.width());
    // A title of Latin letters and numbers (a scan's time and name) reads in
    // its own direction inside the right-to-left row.
    if (rightToLeft)
        title = firstStrongIsolate(title);
    const int line = legendTitleHeight(painter->fontMetrics());
    // AlignLeading follows the painter's layout direction, so the title starts beside the swatch
    // in both directions.
    painter->drawText(QRect(rect.left(), rect.top(), rect.width(), line),
                      Qt::AlignLeading | Qt::AlignVCenter, title);
    const QString description = item->data(DescriptionRole).toString();
    if (!withDescription || description.isEmpty())
        return;
    rect.setTop(rect.top() + line);
    if (rect.isEmpty())
        return;
    QTextDocument document;
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(painter->layoutDirection());
    document.setDefaultTextOption(option);
    document.setDefaultFont(painter->font());
    // Must be set before setHtml(), because a default style sheet applies only to HTML set after
    // it. The body element added below gives its rule something to match.
    document.setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(textColor.name()));
    document.setHtml(QStringLiteral("<body>") + description + QStringLiteral("</body>"));
    document.setTextWidth(rect.width());
    painter->save();
    // The clip is set before the translation because rect is in the row's coordinates. It cuts
    // what exceeds the row's height, while the translation is needed because drawContents() draws
    // from the origin.
    painter->setClipRect(rect);
    painter->translate(rect.topLeft());
    document.drawContents(painter);
    painter->restore();
}

QPixmap LegendWidget::paintLegend(const LegendWidget *legend, double scale, bool wrap)
{
    if (!legend || legend->count() == 0)
        return QPixmap();
    // Measured on a picture like the ones the rows are drawn on: the screen's
    // metrics may differ from a pixmap's.
    QPixmap probe(1, 1);
    const QFontMetricsF metrics(legend->font(), &probe);
    const bool rightToLeft = rightToLeftLanguage();
    QList<QPixmap> rows;
    for (int row = 0; row < legend->count(); ++row) {
        const QStandardItem *entry = legend->item(row);
        // Rounded up, so that eliding at that width keeps the whole title.
        int w = int(std::ceil(metrics.horizontalAdvance(entry->text())));
        // Descriptions get three times the title's width to wrap in: a title of 80 px gives 240 px
        // of text.
        if (wrap)
            w *= 3;
        const int line = qMax(legendLineHeight, int(std::ceil(metrics.height())));
        const int h = wrap ? descriptionHeight(entry, w) + line : line;
        // The size is in device pixels: 240 px of text plus the indent at scale 2 gives a width of
        // 520.
        QPixmap pixmap(qRound((w + legendTextIndent) * scale), qRound(h * scale));
        pixmap.fill(Qt::transparent);
        // Lets drawRow() work in unscaled units while the text is rendered at full resolution.
        pixmap.setDevicePixelRatio(scale);
        {
            // The inner block ends the painter before the pixmap is changed and stored.
            QPainter painter(&pixmap);
            painter.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            painter.setFont(legend->font());
            // The second point is the last pixel inside, so w + 19 makes the row w + 20 wide and
            // leaves exactly w for the title.
            drawRow(&painter, entry, QRect(QPoint(0, 0), QPoint(w + 19, h - 1)), legendPictureText,
                    wrap);
        }
        // Back to 1, so that the rows are joined by their real pixel sizes.
        pixmap.setDevicePixelRatio(1.0);
        rows.append(pixmap);
    }
    // The rows of a right-to-left legend line up on the right, as the
    // pictures above them are laid out.
    return joinPixmaps(rows, true, legendPictureSpacing, Qt::white,
                       (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
}

void LegendWidget::emitCurrentItemChanged(const QModelIndex &current, const QModelIndex &)
{
    // Without a current item the index is invalid and the signal carries -1.
    emit currentRowChanged(current.row());
}

void LegendWidget::resizeEvent(QResizeEvent *event)
{
    const int row = currentRow();
    if (row >= 0)
        setCurrentRow(row);
    QListView::resizeEvent(event);
}
