#pragma once

#include <QStyledItemDelegate>

// Paints a news item of a FeedModel as a card: the title (bold while unread), the
// date, and the start of the description as rich text that fades out at the
// bottom. The index's model must be a FeedModel.
class NewsFeedDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit NewsFeedDelegate(QObject *parent = nullptr);
    ~NewsFeedDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    int margin() const { return m_margin; }
    int maxDescriptionHeight() const { return m_maxDescriptionHeight; }

private:
    int m_margin = 8;
    int m_maxDescriptionHeight = 60;
};
