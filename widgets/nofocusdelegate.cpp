/*
 * Draws item view cells in the standard style with the focus state removed, so the current cell
 * gets no frame. The virtual paint passes its call on to paintCellWithProgress, which changes its
 * own copy of the style option, lets the base class paint and then calls the progress drawing if
 * the delegate asks for it. The free functions keep no state between calls.
 */
#include "widgets/nofocusdelegate.h"

#include "app/iconbadges.h"
#include "app/thememanager.h"

#include <QPainter>
#include <QtMath>

NoFocusDelegate::NoFocusDelegate(QObject *parent, bool showProgress)
    : QStyledItemDelegate(parent)
    , m_showProgress(showProgress)
{}

void NoFocusDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    paintCellWithProgress(this, painter, option, index);
}

void paintCellWithProgress(const NoFocusDelegate *delegate, QPainter *painter,
                           QStyleOptionViewItem option, const QModelIndex &index)
{
    option.state &= ~QStyle::State_HasFocus;
    delegate->initOption(&option, index);
    // The qualified call skips the virtual paint, which would lead straight back into this
    // function without end.
    delegate->QStyledItemDelegate::paint(painter, option, index);
    if (delegate->showProgress())
        drawDownloadProgress(painter, qobject_cast<QWidget *>(delegate->parent()), option, index);
}

void drawDownloadProgress(QPainter *painter, QWidget *widget, const QStyleOptionViewItem &option,
                          const QModelIndex &index)
{
    // Only rows of the experiments list model carry a download; that model
    // (with its items' "downloading" and "downloadprogress" properties) is
    // not part of the program yet, so no row shows the circle.
    Q_UNUSED(painter)
    Q_UNUSED(widget)
    Q_UNUSED(option)
    Q_UNUSED(index)
}

void drawProgressCircleInCell(QPainter *painter, QWidget *widget,
                              const QStyleOptionViewItem &option, int percent)
{
    const bool light
            = option.state.testFlag(QStyle::State_Selected) || (ThemeManager::isDarkApplied());
    const QPixmap pixmap = progressCirclePixmap(widget, 16, percent, light);
    // A pixmap's width is in device pixels: 32 at ratio 2 take 16 logical ones, so with a right
    // edge of 99 the circle starts at 81.
    int x = 0;
    if (painter->layoutDirection() == Qt::RightToLeft)
        x = option.rect.left() + 2;
    else
        x = int(option.rect.right() - qCeil(pixmap.width() / pixmap.devicePixelRatio()) - 2);
    const int y = option.rect.center().y() - 7;
    painter->drawPixmap(x, y, pixmap);
}
