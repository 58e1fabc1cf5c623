#pragma once

#include <QIcon>
#include <QRect>
#include <QStyledItemDelegate>

class UploadItem;

// Paints the Status cell of the offline upload list: the status icon and text,
// and at the end of the cell (the right one, the left one right to left) the
// edit and delete buttons of a row that waits for upload. The zones are shared
// with the table's hit test, so that what is painted is what can be pressed.
class UploadCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit UploadCellDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // Whether a row shows (and accepts) its buttons: waiting or failed rows.
    static bool showsButtons(const UploadItem *item);
    // Whether it shows the edit button as well.
    static bool showsEditButton(const UploadItem *item);

    // Zones within a Status cell (all bounds inclusive). Right to left they
    // are mirrored: the buttons at the left end, the text beside them.
    static QRect textRect(const QRect &cell, Qt::LayoutDirection direction = Qt::LeftToRight);
    static QRect editIconRect(const QRect &cell, Qt::LayoutDirection direction = Qt::LeftToRight);
    static QRect deleteIconRect(const QRect &cell, Qt::LayoutDirection direction = Qt::LeftToRight);
    static QRect editHitRect(const QRect &cell, Qt::LayoutDirection direction = Qt::LeftToRight);
    static QRect deleteHitRect(const QRect &cell, Qt::LayoutDirection direction = Qt::LeftToRight);

private:
    QIcon m_editIcon;
    QIcon m_deleteIcon;
};
