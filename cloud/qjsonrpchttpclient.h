#pragma once

#include "cloud/qjsonrpcabstractsocket.h"

#include <QList>
#include <QSslConfiguration>
#include <QSslError>
#include <QUrl>

#include <functional>
#include <optional>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkReply;

// Posts JSON-RPC messages to one endpoint URL over HTTP (content type
// "application/json", Accept "application/json-rpc") and wraps each transfer in a
// QJsonRpcHttpReply. TLS errors are never ignored: with an https endpoint a failing
// certificate check ends the transfer with its network error.
//
// Every reply is armed with the default time-out (60000 ms unless changed): without
// upload progress for that long, the transfer is aborted and the reply answers
// -32100 "request timed out", for asynchronous and blocking sends alike.
class QJsonRpcHttpClient : public QJsonRpcAbstractSocket
{
    Q_OBJECT
public:
    static const int DefaultTimeout = 60000;

    // Makes its own network access manager.
    explicit QJsonRpcHttpClient(QObject *parent = nullptr);
    // Uses the given manager, which it does not own.
    explicit QJsonRpcHttpClient(QNetworkAccessManager *manager, QObject *parent = nullptr);
    // Uses the manager that the function returns, which it does not own; the
    // function is called once, when a request (or accessManager()) first
    // needs the manager, so that a manager shared by the program can be made
    // when the program first talks to the service.
    explicit QJsonRpcHttpClient(std::function<QNetworkAccessManager *()> manager,
                                QObject *parent = nullptr);
    // The endpoint from user-style text; makes its own manager.
    explicit QJsonRpcHttpClient(const QString &endpoint, QObject *parent = nullptr);
    ~QJsonRpcHttpClient() override;

    // A manager exists and the endpoint is neither empty nor invalid.
    bool isValid() const override;

    QUrl endpoint() const { return m_endpoint; }
    void setEndpoint(const QUrl &endpoint);
    void setEndpoint(const QString &endpoint);

    QNetworkAccessManager *accessManager() const;

    QSslConfiguration sslConfiguration() const
    {
        return m_sslConfiguration ? *m_sslConfiguration : QSslConfiguration();
    }
    void setSslConfiguration(const QSslConfiguration &configuration);

    int defaultTimeout() const { return m_defaultTimeout; }
    // 0 or less: no time limit for sends that name none.
    void setDefaultTimeout(int msecs) { m_defaultTimeout = msecs; }

    // Members of the request's named parameters that carry credentials; they are left
    // out of the "sending: " log line.
    static QStringList secretParameterNames();

public slots:
    void notify(const QJsonRpcMessage &message) override;
    QJsonRpcServiceReply *sendMessage(const QJsonRpcMessage &message) override;
    QJsonRpcMessage sendMessageBlocking(const QJsonRpcMessage &message, int msecs = -1) override;

    virtual void handleAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    virtual void handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    void init();
    // The manager, asked from m_managerSource on first use.
    QNetworkAccessManager *manager();
    QNetworkReply *post(const QJsonRpcMessage &message, const char *operation);

    int m_defaultTimeout = DefaultTimeout;
    QUrl m_endpoint;
    QNetworkAccessManager *m_manager = nullptr;
    std::function<QNetworkAccessManager *()> m_managerSource;
    bool m_ownsManager = false;
    // Set only when given: an empty configuration would start the TLS
    // library with the client, before any request needs it.
    std::optional<QSslConfiguration> m_sslConfiguration;
};
