#pragma once

#include "cloud/feedmodel.h"

#include <QObject>
#include <QPointer>

class QNetworkReply;

// Downloads the news feed once, at construction, into its FeedModel and tells
// whether the feed holds items the user has not read yet.
class FeedReader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool newItems READ newItems NOTIFY newItemsChanged)
    Q_PROPERTY(FeedModel *model READ model CONSTANT)

public:
    explicit FeedReader(QObject *parent = nullptr);
    ~FeedReader() override;

    // True until the download has ended, successfully or not.
    bool loading() const { return m_loading; }
    bool newItems() const { return m_newItems; }
    FeedModel *model() const { return m_model; }

    void markRead(int row);

signals:
    void loadingChanged();
    void newItemsChanged();

public slots:
    void feedDownloadFinished();
    void markAllRead();

private:
    void setNewItems(bool value);

    bool m_loading = true;
    bool m_newItems = false;
    FeedModel *m_model = nullptr;
    QPointer<QNetworkReply> m_reply;
};
