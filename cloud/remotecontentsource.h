#pragma once

#include "cloud/contentsource.h"

#include <QSet>

class QJsonRpcHttpClient;
class QJsonRpcServiceReply;

// The content source that carries its calls over HTTP to the JSON-RPC endpoint of
// the selected region; a change of region re-targets it for its later calls.
class RemoteContentSource : public ContentSource
{
    Q_OBJECT
public:
    explicit RemoteContentSource(QObject *parent = nullptr);
    // Replies still in flight deliver nothing.
    ~RemoteContentSource() override;

    void setRequestTimeout(int msecs) override;

    void sendRequest(const QString &method, const QJsonObject &namedParameters) override;
    QJsonRpcMessage sendBlockingRequest(const QString &method,
                                        const QJsonObject &namedParameters) override;
    void abortRequests() override;

    QJsonRpcHttpClient *client() const { return m_client; }

public slots:
    void finished();

private:
    QJsonRpcHttpClient *m_client = nullptr;
    QSet<QJsonRpcServiceReply *> m_openReplies;
};
