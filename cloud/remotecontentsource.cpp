/*
 * Sends content calls through a JSON-RPC client and hands each outcome on through ready(). An
 * asynchronous reply stays in m_openReplies from sending until it finishes or is aborted, and this
 * class deletes it in both cases. Blocking calls bypass that set and return their message
 * directly.
 */
#include "cloud/remotecontentsource.h"

#include "app/debuglogger.h"
#include "cloud/networkmanager.h"
#include "cloud/qjsonrpchttpclient.h"
#include "cloud/qjsonrpcservicereply.h"

RemoteContentSource::RemoteContentSource(QObject *parent)
    : ContentSource(parent)
{
    // The shared manager is made with the first request: making one starts
    // the toolkit's network configuration, which the sign-in dialog need not
    // wait for.
    m_client = new QJsonRpcHttpClient([] { return NetworkManager::manager(false); }, this);
    m_client->setDefaultTimeout(requestTimeout());
    m_client->setEndpoint(NetworkManager::instance()->rpcUrl());
    connect(NetworkManager::instance(), &NetworkManager::urlsChanged, this,
            [this] { m_client->setEndpoint(NetworkManager::instance()->rpcUrl()); });
    setValid(true);
}

RemoteContentSource::~RemoteContentSource()
{
    // Open replies go first, while the client that made them still exists.
    abortRequests();
    delete m_client;
    m_client = nullptr;
}

void RemoteContentSource::setRequestTimeout(int msecs)
{
    ContentSource::setRequestTimeout(msecs);
    m_client->setDefaultTimeout(msecs);
}

void RemoteContentSource::sendRequest(const QString &method, const QJsonObject &namedParameters)
{
    QJsonRpcServiceReply *reply = m_client->sendMessage(buildRequest(method, namedParameters));
    // Without a reply there is nothing to wait for, and ready() is not emitted for this call.
    if (!reply)
        return;
    m_openReplies.insert(reply);
    connect(reply, &QJsonRpcServiceReply::finished, this, &RemoteContentSource::finished);
}

QJsonRpcMessage RemoteContentSource::sendBlockingRequest(const QString &method,
                                                         const QJsonObject &namedParameters)
{
    return m_client->sendMessageBlocking(buildRequest(method, namedParameters),
                                         requestTimeout() > 0 ? requestTimeout() : 0);
}

void RemoteContentSource::abortRequests()
{
    // The set is emptied before the deletions, so it never holds a pointer to a deleted reply.
    const QSet<QJsonRpcServiceReply *> open = m_openReplies;
    m_openReplies.clear();
    qDeleteAll(open);
}

void RemoteContentSource::finished()
{
    auto *reply = qobject_cast<QJsonRpcServiceReply *>(sender());
    if (!reply) {
        DebugLogger::instance()->write(QStringLiteral("Invalid reply in finished."));
        return;
    }
    // Removed before ready() is emitted, so a slot that calls abortRequests() cannot delete this
    // reply a second time.
    m_openReplies.remove(reply);
    // The reply is still emitting its signal, so deletion waits for the event loop; response()
    // remains readable below.
    reply->deleteLater();
    emit ready(reply->response());
}
