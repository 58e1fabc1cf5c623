/*
 * Shows the upload list as a table that can be neither edited nor selected, and reacts only to the
 * buttons painted in column 1. Both mouse handlers first ask buttonsHit() for the cell and row
 * under the pointer, then compare the position with the zones of UploadCellDelegate. A press
 * becomes a signal, a move becomes a tooltip; the table itself changes no upload.
 */
#include "cloud/uploadtablewidget.h"

#include "cloud/items/uploadmodel.h"
#include "cloud/uploadcelldelegate.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace {

UploadItem *rowItem(UploadModel *model, int row)
{
    // The shared pointer ends with this statement, so the result is valid only while the model
    // holds the item; use it at once and do not store it.
    return qobject_cast<UploadItem *>(model->getItemByRow(row).data());
}

} // namespace

UploadTableWidget::UploadTableWidget(QWidget *parent)
    : QTableView(parent)
    , m_model(new UploadModel(this))
{
    m_model->setUploadedIcon(
            QIcon(QStringLiteral(":/images/icons/check-circle-outline_green.svg")));
    m_model->setUploadingIcon(QIcon(QStringLiteral(":/images/icons/cloud-upload.svg")));
    m_model->setErrorIcon(QIcon(QStringLiteral(":/images/icons/alert-circle-outline_red.svg")));
    setModel(m_model);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setFocusPolicy(Qt::NoFocus);
    setAlternatingRowColors(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setIconSize(QSize(16, 16));
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setVisible(false);
    verticalHeader()->setHighlightSections(false);
    // Six pixels of air around the text, but at least 22 in all: a font height of 13 gives 22, one
    // of 20 gives 26.
    verticalHeader()->setDefaultSectionSize(qMax(fontMetrics().height() + 6, 22));
    // Without tracking, move events arrive only while a mouse button is down, and no tooltip would
    // follow the pointer.
    setMouseTracking(true);
    // The column must match the one tested in buttonsHit(). The view does not take ownership of a
    // delegate, so the parent frees it.
    setItemDelegateForColumn(1, new UploadCellDelegate(this));
}

UploadTableWidget::~UploadTableWidget() = default;

void UploadTableWidget::reloadList()
{
    m_model->reload();
    setColumnWidth(0, 350);
}

bool UploadTableWidget::buttonsHit(QPoint pos, QRect &cell, int &row) const
{
    // On false the cell is a null rectangle, but row may already have been written; callers use
    // both only after true.
    cell = QRect();
    const QModelIndex index = indexAt(pos);
    if (!index.isValid() || index.row() < 0 || index.column() != 1)
        return false;
    row = index.row();
    if (!UploadCellDelegate::showsButtons(rowItem(m_model, row)))
        return false;
    cell = visualRect(index);
    return true;
}

void UploadTableWidget::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event);
    QRect cell;
    int row = -1;
    const QPoint pos = event->pos();
    if (!buttonsHit(pos, cell, row))
        return;
    // The view's own direction is passed, since painting mirrors the zones by it; the default
    // argument would test the wrong end right to left.
    if (UploadCellDelegate::deleteHitRect(cell, layoutDirection()).contains(pos))
        emit clickOnCellButton(DeleteButton, row);
    else if (UploadCellDelegate::showsEditButton(rowItem(m_model, row))
             && UploadCellDelegate::editHitRect(cell, layoutDirection()).contains(pos))
        emit clickOnCellButton(EditButton, row);
}

void UploadTableWidget::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
    const QPoint pos = event->localPos().toPoint();
    QRect cell;
    int row = -1;
    QString tip;
    if (buttonsHit(pos, cell, row)) {
        if (UploadCellDelegate::deleteHitRect(cell, layoutDirection()).contains(pos))
            tip = tr("Delete");
        else if (UploadCellDelegate::showsEditButton(rowItem(m_model, row))
                 && UploadCellDelegate::editHitRect(cell, layoutDirection()).contains(pos))
            tip = tr("Edit");
    }
    // Set on every move, so that leaving a button for another part of the table clears the old
    // tip.
    setToolTip(tip);
}

void UploadTableWidget::leaveEvent(QEvent *event)
{
    QTableView::leaveEvent(event);
    setToolTip(QString());
}
