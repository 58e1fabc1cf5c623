#pragma once

#include "cloud/qjsonrpcservicereply.h"

#include <QNetworkReply>
#include <QPointer>

class QTimer;

// The reply of one JSON-RPC request posted over HTTP. Whatever the transfer brings
// (a reply of the service, a body that is no JSON object, an HTTP or network
// failure, no end in time) becomes one message in response() before finished().
//
// Transport errors, each carrying the request's id:
//   -32700 "unable to process incoming JSON data"  data: the body
//   -32603 "invalid response id"                   data: the body
//   -32603 "error with http request: <number> (<error text>)"  data: the error text
//   -32100 "request timed out"                     no data
//   -32001 "service busy"                          data: the seconds to wait
//
// The last is the service's 503 answer: it is there but has no room for the
// call now, and says (Retry-After) when to come again; the call was not
// carried out.
//
// With a time-out set, the transfer is aborted and the reply finishes with -32100
// when no upload progress has been seen for that long; every upload progress
// report starts the full interval again.
class QJsonRpcHttpReply : public QJsonRpcServiceReply
{
    Q_OBJECT
public:
    QJsonRpcHttpReply(const QJsonRpcMessage &request, QNetworkReply *reply,
                      QObject *parent = nullptr);
    // Aborts the transfer when no answer has come yet.
    ~QJsonRpcHttpReply() override;

    // The error of a 503 answer.
    static constexpr int ServiceBusyError = -32001;
    // Waits asked for by a busy service are taken within these bounds.
    static constexpr int DefaultRetryAfterMs = 1000;
    static constexpr int MaxRetryAfterMs = 30000;

    QNetworkReply *networkReply() const { return m_networkReply; }

    // Whether message is the error of a busy service, and how long it asked
    // the caller to wait before coming again.
    static bool isBusy(const QJsonRpcMessage &message);
    static int retryAfterMs(const QJsonRpcMessage &message);

    // Arms (or re-arms) the time limit in milliseconds; 0 or less switches it off.
    void setTimeout(int msecs);
    int timeout() const { return m_timeout; }

signals:
    void messageReceived(const QJsonRpcMessage &message);
    // The request's upload has made progress.
    void working();

public slots:
    void networkReplyFinished();
    void networkReplyError(QNetworkReply::NetworkError code);
    void progress(qint64 bytesSent, qint64 bytesTotal);

private slots:
    void timedOut();

private:
    void takeFailure(QNetworkReply *reply, QNetworkReply::NetworkError code);

    QPointer<QNetworkReply> m_networkReply;
    QTimer *m_timer = nullptr;
    int m_timeout = 0;
};
