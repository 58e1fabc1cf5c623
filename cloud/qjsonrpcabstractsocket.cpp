/*
 * Turns a method name and up to ten arguments into a request with positional parameters and hands
 * it to the subclass's sendMessage() or sendMessageBlocking(). Nothing is sent or awaited here;
 * results, time-outs and null replies come back just as the subclass gives them.
 */
#include "cloud/qjsonrpcabstractsocket.h"

#include "cloud/qjsonrpcservicereply.h"

#include <QJsonArray>

QJsonRpcAbstractSocket::QJsonRpcAbstractSocket(QObject *parent)
    : QObject(parent)
{
}

QJsonRpcAbstractSocket::~QJsonRpcAbstractSocket() = default;

// A socket counts as unusable until a subclass overrides this.
bool QJsonRpcAbstractSocket::isValid() const
{
    return false;
}

// Unused default arguments arrive as invalid variants and are dropped. A gap closes up: 1,
// QVariant(), 3 is sent as [1, 3], so later parameters change position.
QJsonRpcMessage QJsonRpcAbstractSocket::buildPositionalRequest(const QString &method,
                                                               const QVariantList &arguments)
{
    QJsonArray params;
    for (const QVariant &argument : arguments) {
        if (argument.isValid())
            params.append(QJsonValue::fromVariant(argument));
    }
    return QJsonRpcMessage::createRequest(method, params);
}

QJsonRpcMessage QJsonRpcAbstractSocket::invokeRemoteMethodBlocking(
        const QString &method, int msecs, const QVariant &arg1, const QVariant &arg2,
        const QVariant &arg3, const QVariant &arg4, const QVariant &arg5, const QVariant &arg6,
        const QVariant &arg7, const QVariant &arg8, const QVariant &arg9, const QVariant &arg10)
{
    const QJsonRpcMessage request = buildPositionalRequest(
            method, {arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10});
    return sendMessageBlocking(request, msecs);
}

// A plain int right after the method name selects the overload with msecs: ("m", 5) means a limit
// of 5 ms, not a parameter. Wrap the number in a QVariant to send it as the first parameter.
QJsonRpcMessage QJsonRpcAbstractSocket::invokeRemoteMethodBlocking(
        const QString &method, const QVariant &arg1, const QVariant &arg2, const QVariant &arg3,
        const QVariant &arg4, const QVariant &arg5, const QVariant &arg6, const QVariant &arg7,
        const QVariant &arg8, const QVariant &arg9, const QVariant &arg10)
{
    const QJsonRpcMessage request = buildPositionalRequest(
            method, {arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10});
    return sendMessageBlocking(request, -1);
}

QJsonRpcServiceReply *QJsonRpcAbstractSocket::invokeRemoteMethod(
        const QString &method, const QVariant &arg1, const QVariant &arg2, const QVariant &arg3,
        const QVariant &arg4, const QVariant &arg5, const QVariant &arg6, const QVariant &arg7,
        const QVariant &arg8, const QVariant &arg9, const QVariant &arg10)
{
    const QJsonRpcMessage request = buildPositionalRequest(
            method, {arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10});
    return sendMessage(request);
}
