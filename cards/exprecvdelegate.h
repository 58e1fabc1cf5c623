#pragma once

#include <QStyledItemDelegate>

// The one cell of a received-experiments row: the sender in bold above, the
// card name and the creation text below.
class ExpRecvDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    ExpRecvDelegate(QObject *parent, bool progress);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    bool m_progress = false;
};
