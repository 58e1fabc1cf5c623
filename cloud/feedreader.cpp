/*
 * Fetches the feed text and hands it to the model, then keeps one unread flag in step with that
 * model. The constructor starts the request, and feedDownloadFinished parses the reply. Parsing,
 * markRead and markAllRead each end in setNewItems, which signals only when the flag really
 * changes.
 */
#include "cloud/feedreader.h"

#include "app/debuglogger.h"
#include "cloud/networkmanager.h"

#include <QNetworkReply>
#include <QNetworkRequest>

FeedReader::FeedReader(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<FeedModel *>();
    m_model = new FeedModel(this);

    const QUrl url = NetworkManager::instance()->newsUrl();
    DebugLogger::instance()->write(
            QStringLiteral("Start downloading feed: %1").arg(url.toString()));
    m_reply = NetworkManager::get(QNetworkRequest(url), false);
    if (m_reply)
        connect(m_reply.data(), &QNetworkReply::finished, this, &FeedReader::feedDownloadFinished);
}

FeedReader::~FeedReader()
{
    // A download still running when the reader goes away is given up.
    if (m_reply) {
        // Disconnecting comes first because abort() makes the reply emit finished, which would
        // otherwise run feedDownloadFinished on a reader that is being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void FeedReader::feedDownloadFinished()
{
    QNetworkReply *reply = m_reply.data();
    if (!reply)
        return;
    if (reply->error() == QNetworkReply::NoError) {
        const QByteArray data = reply->readAll();
        // The text ends at the first zero byte, as a C string would.
        const int end = data.indexOf('\0');
        m_model->parse(QString::fromUtf8(end < 0 ? data : data.left(end)));
        setNewItems(m_model->hasUnread());
    } else {
        DebugLogger::instance()->write(
                QStringLiteral("Error downloding feed data: %1").arg(reply->errorString()));
    }
    // Cleared so that the destructor does not abort a finished reply. The reply is the sender of
    // the signal being handled, so it is deleted later, not here.
    m_reply = nullptr;
    reply->deleteLater();
    if (m_loading) {
        m_loading = false;
        emit loadingChanged();
    }
}

void FeedReader::markRead(int row)
{
    m_model->markRead(row);
    setNewItems(m_model->hasUnread());
}

void FeedReader::markAllRead()
{
    m_model->markAllRead();
    setNewItems(false);
}

void FeedReader::setNewItems(bool value)
{
    if (m_newItems == value)
        return;
    m_newItems = value;
    emit newItemsChanged();
}
