#pragma once

#include "cloud/qjsonrpcmessage.h"

#include <QObject>
#include <QVariant>

class QJsonRpcServiceReply;

// A carrier of JSON-RPC messages to one peer. Subclasses post the messages;
// the method calls below build requests with positional parameters on top of them.
class QJsonRpcAbstractSocket : public QObject
{
    Q_OBJECT
public:
    explicit QJsonRpcAbstractSocket(QObject *parent = nullptr);
    ~QJsonRpcAbstractSocket() override;

    virtual bool isValid() const;

signals:
    void messageReceived(const QJsonRpcMessage &message);

public slots:
    // Posts the message and forgets it.
    virtual void notify(const QJsonRpcMessage &message) = 0;
    // Posts the message and waits for its outcome; msecs < 0 means the socket's
    // default time-out, 0 means no limit.
    virtual QJsonRpcMessage sendMessageBlocking(const QJsonRpcMessage &message, int msecs = -1) = 0;
    // Posts the message; the returned reply (owned by the caller) finishes later.
    // No reply object when the message cannot be posted.
    virtual QJsonRpcServiceReply *sendMessage(const QJsonRpcMessage &message) = 0;

    // A request for the method whose positional parameters are the arguments that
    // hold a value (arguments without a value are skipped wherever they stand).
    virtual QJsonRpcMessage
    invokeRemoteMethodBlocking(const QString &method, int msecs, const QVariant &arg1 = QVariant(),
                               const QVariant &arg2 = QVariant(), const QVariant &arg3 = QVariant(),
                               const QVariant &arg4 = QVariant(), const QVariant &arg5 = QVariant(),
                               const QVariant &arg6 = QVariant(), const QVariant &arg7 = QVariant(),
                               const QVariant &arg8 = QVariant(), const QVariant &arg9 = QVariant(),
                               const QVariant &arg10 = QVariant());
    virtual QJsonRpcMessage
    invokeRemoteMethodBlocking(const QString &method, const QVariant &arg1 = QVariant(),
                               const QVariant &arg2 = QVariant(), const QVariant &arg3 = QVariant(),
                               const QVariant &arg4 = QVariant(), const QVariant &arg5 = QVariant(),
                               const QVariant &arg6 = QVariant(), const QVariant &arg7 = QVariant(),
                               const QVariant &arg8 = QVariant(), const QVariant &arg9 = QVariant(),
                               const QVariant &arg10 = QVariant());
    virtual QJsonRpcServiceReply *
    invokeRemoteMethod(const QString &method, const QVariant &arg1 = QVariant(),
                       const QVariant &arg2 = QVariant(), const QVariant &arg3 = QVariant(),
                       const QVariant &arg4 = QVariant(), const QVariant &arg5 = QVariant(),
                       const QVariant &arg6 = QVariant(), const QVariant &arg7 = QVariant(),
                       const QVariant &arg8 = QVariant(), const QVariant &arg9 = QVariant(),
                       const QVariant &arg10 = QVariant());

protected:
    static QJsonRpcMessage buildPositionalRequest(const QString &method,
                                                  const QVariantList &arguments);
};
