#pragma once

#include "cloud/qjsonrpcmessage.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

// One conversation with the cloud service. It holds the account's login data and
// turns a method name and named parameters into a JSON-RPC 2.0 request whose
// parameters always carry the enciphered "logindata".
//
// Asynchronous calls answer through ready(), blocking calls wait in a local event
// loop; both end at the latest after requestTimeout() ms without upload progress,
// with the error -32100. Failures never throw: they arrive as JSON-RPC errors.
class ContentSource : public QObject
{
    Q_OBJECT
public:
    static const int DefaultRequestTimeout = 60000;

    explicit ContentSource(QObject *parent = nullptr);
    ~ContentSource() override;

    QString login() const { return m_login; }
    // The password digest (lower-case hexadecimal MD5 of the trimmed password).
    QString password() const { return m_password; }
    // The enciphered login data; empty until setLoginPassword().
    QString loginData() const { return m_loginData; }
    bool isValid() const { return m_valid; }

    int requestTimeout() const { return m_requestTimeout; }
    // Milliseconds without upload progress after which a call fails; 0 or less: never.
    virtual void setRequestTimeout(int msecs);

    // Stores login and digest and enciphers "<login>|||<digest>|||ostrela" with the
    // login-data key (no compression, 16-bit checksum) as the login data.
    Q_INVOKABLE void setLoginPassword(const QString &login, const QString &password);

    // The request: the parameters with "logindata" set (a caller's own member of
    // that name is replaced); draws the next process-wide id.
    QJsonRpcMessage buildRequest(const QString &method, const QJsonObject &namedParameters) const;

    Q_INVOKABLE virtual void sendRequest(const QString &method, const QJsonObject &namedParameters)
            = 0;
    Q_INVOKABLE virtual QJsonRpcMessage sendBlockingRequest(const QString &method,
                                                            const QJsonObject &namedParameters)
            = 0;

    // Blocking call: true and the reply's "result" when the reply is a response;
    // otherwise false, "Err: <message> (<code>)" in the log and result unchanged.
    bool callBlocking(const QString &method, const QJsonObject &namedParameters,
                      QJsonValue &result);
    // As callBlocking; result is always assigned (an empty object on failure or when
    // the result is no object).
    bool callBlockingObject(const QString &method, const QJsonObject &namedParameters,
                            QJsonObject &result);
    // The result as an integer (0 when it is not a number); -1 when the call failed.
    int callBlockingInt(const QString &method, const QJsonObject &namedParameters);

    // Whether the last blocking call failed because the service was busy
    // (it answered, but had no room for the call), and the wait it asked for.
    bool lastCallBusy() const { return m_lastBusy; }
    int lastRetryAfterMs() const { return m_lastRetryAfterMs; }

    // Ends the asynchronous calls still waiting for their answer: their
    // transfers stop and ready() comes for none of them.
    virtual void abortRequests() {}

signals:
    void ready(const QJsonRpcMessage &response);

protected:
    void setValid(bool valid) { m_valid = valid; }

private:
    QString m_login;
    QString m_password;
    QString m_loginData;
    bool m_valid = false;
    int m_requestTimeout = DefaultRequestTimeout;
    bool m_lastBusy = false;
    int m_lastRetryAfterMs = 0;
};
