#pragma once

#include <QIcon>
#include <QRect>
#include <QStyledItemDelegate>

class UploadItem;

// Paints the Status cell of the offline upload list: the status icon and text,
// and at the right end the edit and delete buttons of a row that waits for
// upload. The zones are shared with the table's hit test, so that what is
// painted is what can be pressed.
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

    // Zones within a Status cell (all bounds inclusive).
    static QRect textRect(const QRect &cell);
    static QRect editIconRect(const QRect &cell);
    static QRect deleteIconRect(const QRect &cell);
    static QRect editHitRect(const QRect &cell);
    static QRect deleteHitRect(const QRect &cell);

private:
    QIcon m_editIcon;
    QIcon m_deleteIcon;
};
