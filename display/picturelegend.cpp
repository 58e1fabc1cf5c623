/*
 * Puts a picture widget on a page, alone or in a splitter with a legend panel, and joins a pixmap
 * with the legend's rows for output. The legend that place() returns can go to join() as it is,
 * null included.
 */
#include "display/picturelegend.h"

#include "app/bidihelpers.h"

#include "app/drawhelpers.h"
#include "app/windowhelpers.h"
#include "display/legendwidget.h"

#include <QBoxLayout>
#include <QSplitter>

namespace PictureLegend {

LegendWidget *place(QWidget *picture, QWidget *parent, bool withLegend, int index)
{
    picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QWidget *placed = picture;
    LegendWidget *legend = nullptr;
    if (withLegend) {
        auto *splitter = new QSplitter(Qt::Horizontal, parent);
        splitter->addWidget(picture);
        splitter->addWidget(LegendWidget::createPanel(&legend));
        styleSplitter(splitter);
        placed = splitter;
    }
    // The index counts only in a QBoxLayout; another kind of layout takes the widget through
    // addWidget(), and without a parent or a layout the widget is put in none.
    QLayout *layout = parent ? parent->layout() : nullptr;
    auto *box = qobject_cast<QBoxLayout *>(layout);
    if (box && index != -1)
        box->insertWidget(index, placed);
    else if (layout)
        layout->addWidget(placed);
    // QSplitter treats the sizes as weights, so the picture gets about five sixths of the width.
    if (auto *splitter = qobject_cast<QSplitter *>(placed))
        splitter->setSizes({1000, 200});
    return legend;
}

QPixmap join(const QPixmap &picture, const LegendWidget *legend, double scale, bool wrap)
{
    if (!legend)
        return picture;
    const QPixmap rows = LegendWidget::paintLegend(legend, scale, wrap);
    if (rows.isNull())
        return picture;
    // Beside the picture on the side the window shows it: on the left in a
    // right-to-left language.
    QPixmap joined = rightToLeftLanguage() ? joinPixmaps({rows, picture}, false, 10, Qt::white,
                                                         Qt::AlignRight | Qt::AlignTop)
                                           : joinPixmaps({picture, rows}, false, 10, Qt::white,
                                                         Qt::AlignLeft | Qt::AlignTop);
    // With ratio 1.0 a joined picture of 1010 pixels also counts as 1010 units wide when drawn.
    joined.setDevicePixelRatio(1.0);
    return joined;
}

} // namespace PictureLegend
