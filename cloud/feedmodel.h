#pragma once

#include "cloud/feeditem.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

// The items of the news feed, parsed from RSS 2.0 text, and the list of read items
// ("feed/guids"), loaded when the model is made and saved when it is destroyed.
class FeedModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        GuidRole = Qt::UserRole + 1,
        TitleRole,
        DateRole,
        DescriptionRole,
        LinkRole,
        UnreadRole,
    };

    explicit FeedModel(QObject *parent = nullptr);
    ~FeedModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Rebuilds the items from the feed's text (one model reset). Items complete
    // before an XML error stay.
    void parse(const QString &text);
    // A copy of the row's item; an empty unread item outside the rows.
    FeedItem item(int row) const;
    bool hasUnread() const;
    void markRead(int row);
    // Every item read; the read list then holds exactly the current items' guids.
    void markAllRead();

    QStringList readGuids() const { return m_readGuids; }

private:
    void addItem(FeedItem item);

    QStringList m_readGuids;
    QList<FeedItem> m_feedItems;
};
