/*
 * Builds JSON-RPC requests that carry the account's login data and turns blocking replies into
 * plain results. buildRequest() adds the login data that setLoginPassword() prepared, so the
 * credentials must be set before a request is built. callBlockingObject() and callBlockingInt()
 * both go through callBlocking(), which also records the busy state of the last call.
 */
#include "cloud/contentsource.h"

#include "app/debuglogger.h"
#include "cloud/qjsonrpchttpreply.h"
#include "cloud/stringcipher.h"

#include <QtNumeric>

#include <limits>

ContentSource::ContentSource(QObject *parent)
    : QObject(parent)
{
    // Lets the message type travel through queued signal connections, as ready() may need.
    qRegisterMetaType<QJsonRpcMessage>();
}

ContentSource::~ContentSource() = default;

void ContentSource::setRequestTimeout(int msecs)
{
    m_requestTimeout = msecs;
}

void ContentSource::setLoginPassword(const QString &login, const QString &password)
{
    m_login = login;
    m_password = password;
    StringCipher cipher(StringCipher::loginDataKey());
    // Must precede the encryption, which uses the mode set at that time.
    cipher.setCompressionMode(StringCipher::Never);
    m_loginData = cipher.encryptToString(login + QLatin1String("|||") + password
                                         + QLatin1String("|||") + QLatin1String("ostrela"));
}

QJsonRpcMessage ContentSource::buildRequest(const QString &method,
                                            const QJsonObject &namedParameters) const
{
    // Works on a copy, so the caller's parameters do not gain the login data.
    QJsonObject params = namedParameters;
    params.insert(QStringLiteral("logindata"), m_loginData);
    return QJsonRpcMessage::createRequest(method, params);
}

bool ContentSource::callBlocking(const QString &method, const QJsonObject &namedParameters,
                                 QJsonValue &result)
{
    const QJsonRpcMessage reply = sendBlockingRequest(method, namedParameters);
    // Recorded on success too, so that the values of an earlier call do not linger.
    m_lastBusy = QJsonRpcHttpReply::isBusy(reply);
    m_lastRetryAfterMs = QJsonRpcHttpReply::retryAfterMs(reply);
    if (reply.type() == QJsonRpcMessage::Response) {
        result = reply.result();
        return true;
    }
    DebugLogger::instance()->write(
            QStringLiteral("Err: %1 (%2)").arg(reply.errorMessage()).arg(reply.errorCode()));
    return false;
}

bool ContentSource::callBlockingObject(const QString &method, const QJsonObject &namedParameters,
                                       QJsonObject &result)
{
    QJsonValue value;
    const bool ok = callBlocking(method, namedParameters, value);
    // After a failed call the value is still null, and toObject() makes an empty object of it.
    result = value.toObject();
    return ok;
}

int ContentSource::callBlockingInt(const QString &method, const QJsonObject &namedParameters)
{
    QJsonValue value;
    if (!callBlocking(method, namedParameters, value))
        return -1;
    // The call itself succeeded, so this gives 0 and not the -1 of a failure. A service result of
    // -1 looks the same as a failure to the caller.
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (!qIsFinite(number))
        return 0;
    // Converting a double outside the range of int is undefined, so it is limited first:
    // 3000000000 becomes 2147483647. Fractions are cut off, so 2.9 gives 2.
    return int(qBound(double(std::numeric_limits<int>::min()), number,
                      double(std::numeric_limits<int>::max())));
}
