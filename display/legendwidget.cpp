#include "display/legendwidget.h"

#include "app/drawhelpers.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int legendIconSize = 16;
constexpr int legendSpacing = 4;
constexpr int legendWrapWidth = 200;
constexpr int legendTextWidth = 400;

int legendRowHeight(const QFontMetrics &metrics, const QString &text, int textWidth, bool wrap)
{
    const int lineHeight = qMax(legendIconSize, metrics.height());
    if (!wrap)
        return lineHeight + legendSpacing;
    const QRect box = metrics.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, text);
    return qMax(lineHeight, box.height()) + legendSpacing;
}

} // namespace

LegendWidget::LegendWidget(QWidget *parent)
    : QListWidget(parent)
{
    setIconSize(QSize(legendIconSize, legendIconSize));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(true);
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
    list->setProperty("class", QStringLiteral("panelwidget"));
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(list);
    if (legend)
        *legend = list;
    return panel;
}

void LegendWidget::addRow(const QColor &color, const QString &text, const QString &toolTip)
{
    auto *row = new QListWidgetItem(colorSwatchIcon(color, legendIconSize), text, this);
    row->setData(Qt::UserRole, color);
    row->setToolTip(toolTip.trimmed());
}

void LegendWidget::setCurrentRow(int row)
{
    if (row < 0 || row >= count())
        return;
    QListWidget::setCurrentRow(row);
}

QColor LegendWidget::rowColor(int row) const
{
    const QListWidgetItem *entry = item(row);
    return entry ? entry->data(Qt::UserRole).value<QColor>() : QColor();
}

int LegendWidget::rowsHeight(int width, bool wrap) const
{
    const int textWidth
            = (width < 0 ? viewport()->width() : width) - legendIconSize - 3 * legendSpacing;
    const QFontMetrics metrics(font());
    int height = 0;
    for (int i = 0; i < count(); ++i)
        height += legendRowHeight(metrics, item(i)->text(), qMax(1, textWidth), wrap);
    return height;
}

QPixmap LegendWidget::paintLegend(const LegendWidget *legend, double pixelRatio, bool wrap)
{
    if (!legend || legend->count() == 0)
        return QPixmap();
    // Measured on a picture, where the text is drawn, not on the screen.
    QPixmap probe(1, 1);
    probe.setDevicePixelRatio(pixelRatio);
    const QFontMetrics metrics(legend->font(), &probe);
    int textWidth = 0;
    for (int i = 0; i < legend->count(); ++i)
        textWidth = qMax(textWidth, metrics.horizontalAdvance(legend->item(i)->text()) + 2);
    textWidth = qMin(textWidth, wrap ? legendWrapWidth : legendTextWidth);
    const int width = legendIconSize + 3 * legendSpacing + qMax(1, textWidth);
    int height = legendSpacing;
    for (int i = 0; i < legend->count(); ++i)
        height += legendRowHeight(metrics, legend->item(i)->text(), textWidth, wrap);

    QPixmap pixmap(qRound(width * pixelRatio), qRound(height * pixelRatio));
    pixmap.fill(Qt::white);
    pixmap.setDevicePixelRatio(pixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(legend->font());
    int y = legendSpacing;
    for (int i = 0; i < legend->count(); ++i) {
        const QString text = legend->item(i)->text();
        const int rowHeight = legendRowHeight(metrics, text, textWidth, wrap);
        const int lineHeight = qMax(legendIconSize, metrics.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(legend->rowColor(i));
        painter.drawRect(legendSpacing, y + (lineHeight - legendIconSize) / 2, legendIconSize,
                         legendIconSize);
        painter.setPen(Qt::black);
        const QRect box(legendIconSize + 2 * legendSpacing, y, textWidth,
                        rowHeight - legendSpacing);
        painter.drawText(box,
                         Qt::AlignLeft | Qt::AlignVCenter
                                 | (wrap ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine)),
                         wrap ? text : metrics.elidedText(text, Qt::ElideRight, textWidth));
        y += rowHeight;
    }
    return pixmap;
}
