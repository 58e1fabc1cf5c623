/*
 * Sends JSON-RPC messages as HTTP POST requests. All three ways of sending go through post(),
 * which checks the endpoint, fetches the manager if need be, logs the message and starts the
 * transfer. sendMessage() adds a reply object that turns the transfer into a response, and
 * sendMessageBlocking() waits for such a reply in a local event loop. That loop handles all
 * events, so other code of the program, including further sends, can run during a blocking call.
 */
#include "cloud/qjsonrpchttpclient.h"

#include "app/debuglogger.h"
#include "cloud/qjsonrpchttpreply.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

QJsonRpcHttpClient::QJsonRpcHttpClient(QObject *parent)
    : QJsonRpcAbstractSocket(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_ownsManager(true)
{
    init();
}

QJsonRpcHttpClient::QJsonRpcHttpClient(QNetworkAccessManager *manager, QObject *parent)
    : QJsonRpcAbstractSocket(parent)
    , m_manager(manager)
{
    init();
}

// init() is not called here because there is no manager to connect to yet; manager() does it after
// the fetch.
QJsonRpcHttpClient::QJsonRpcHttpClient(std::function<QNetworkAccessManager *()> manager,
                                       QObject *parent)
    : QJsonRpcAbstractSocket(parent)
    , m_managerSource(std::move(manager))
{}

QJsonRpcHttpClient::QJsonRpcHttpClient(const QString &endpoint, QObject *parent)
    : QJsonRpcAbstractSocket(parent)
    , m_endpoint(QUrl::fromUserInput(endpoint))
    , m_manager(new QNetworkAccessManager(this))
    , m_ownsManager(true)
{
    init();
}

QJsonRpcHttpClient::~QJsonRpcHttpClient() = default;

void QJsonRpcHttpClient::init()
{
    if (m_manager) {
        connect(m_manager, &QNetworkAccessManager::authenticationRequired, this,
                &QJsonRpcHttpClient::handleAuthenticationRequired);
    }
}

// The source is dropped after its first call, even if it returned null; from then on there is no
// manager and isValid() is false.
QNetworkAccessManager *QJsonRpcHttpClient::manager()
{
    if (!m_manager && m_managerSource) {
        m_manager = m_managerSource();
        m_managerSource = nullptr;
        init();
    }
    return m_manager;
}

// The first call may fetch the manager and so change members, hence the cast.
QNetworkAccessManager *QJsonRpcHttpClient::accessManager() const
{
    return const_cast<QJsonRpcHttpClient *>(this)->manager();
}

// A source not yet asked counts as a manager, so this check does not cause one to be made.
bool QJsonRpcHttpClient::isValid() const
{
    return (m_manager || m_managerSource) && !m_endpoint.isEmpty() && m_endpoint.isValid();
}

void QJsonRpcHttpClient::setEndpoint(const QUrl &endpoint)
{
    m_endpoint = endpoint;
}

void QJsonRpcHttpClient::setEndpoint(const QString &endpoint)
{
    m_endpoint = QUrl::fromUserInput(endpoint);
}

void QJsonRpcHttpClient::setSslConfiguration(const QSslConfiguration &configuration)
{
    m_sslConfiguration = configuration;
}

QStringList QJsonRpcHttpClient::secretParameterNames()
{
    return {QStringLiteral("logindata"), QStringLiteral("hash"), QStringLiteral("password"),
            QStringLiteral("pass")};
}

// Starts the transfer, or returns null when there is no endpoint or manager. The operation is the
// caller's name for the log.
QNetworkReply *QJsonRpcHttpClient::post(const QJsonRpcMessage &message, const char *operation)
{
    // The manager() call also fills m_manager, which is used directly further down.
    if (m_endpoint.isEmpty() || !manager()) {
        DebugLogger::instance()->write(QLatin1String(operation)
                                       + QLatin1String(" invalid endpoint specified"));
        return nullptr;
    }

    QNetworkRequest request(m_endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json-rpc"));
    if (m_sslConfiguration && !m_sslConfiguration->isNull())
        request.setSslConfiguration(*m_sslConfiguration);

    const QByteArray body = message.toJson(QJsonDocument::Indented);

    // The credentials are taken out of a copy made for the log; the body above was built from the
    // full message.
    QJsonObject logged = message.toObject();
    const QJsonValue params = logged.value(QLatin1String("params"));
    if (params.isObject()) {
        QJsonObject visible = params.toObject();
        for (const QString &name : secretParameterNames())
            visible.remove(name);
        logged.insert(QLatin1String("params"), visible);
    }
    DebugLogger::instance()->write(QStringLiteral("sending: ")
                                   + QString::fromUtf8(QJsonDocument(logged).toJson()));

    QNetworkReply *reply = m_manager->post(request, body);
    // The transfer removes itself when it ends, whoever still listens to it.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &QNetworkReply::sslErrors, this,
            [this, reply](const QList<QSslError> &errors) { handleSslErrors(reply, errors); });
    return reply;
}

// No reply object is made, so no time limit of this class applies and the server's answer is not
// read.
void QJsonRpcHttpClient::notify(const QJsonRpcMessage &message)
{
    QNetworkReply *reply = post(message, Q_FUNC_INFO);
    if (!reply)
        return;
    connect(reply, &QNetworkReply::errorOccurred, reply, &QObject::deleteLater);
}

QJsonRpcServiceReply *QJsonRpcHttpClient::sendMessage(const QJsonRpcMessage &message)
{
    QNetworkReply *networkReply = post(message, Q_FUNC_INFO);
    if (!networkReply)
        return nullptr;

    // The reply's slots find the transfer through sender(), so they must stay connected directly
    // to its signals, not through a lambda or another object.
    auto *reply = new QJsonRpcHttpReply(message, networkReply);
    connect(networkReply, &QNetworkReply::finished, reply,
            &QJsonRpcHttpReply::networkReplyFinished);
    connect(networkReply, &QNetworkReply::errorOccurred, reply,
            &QJsonRpcHttpReply::networkReplyError);
    connect(networkReply, &QNetworkReply::uploadProgress, reply, &QJsonRpcHttpReply::progress);
    connect(reply, &QJsonRpcHttpReply::messageReceived, this,
            &QJsonRpcAbstractSocket::messageReceived);
    reply->setTimeout(m_defaultTimeout);
    return reply;
}

QJsonRpcMessage QJsonRpcHttpClient::sendMessageBlocking(const QJsonRpcMessage &message, int msecs)
{
    // Only a negative value means the default; 0 goes on to setTimeout() and switches the limit
    // off.
    if (msecs < 0)
        msecs = m_defaultTimeout;

    // Guarded, because code run by the event loop below may delete the reply.
    QPointer<QJsonRpcServiceReply> reply = sendMessage(message);
    auto *httpReply = qobject_cast<QJsonRpcHttpReply *>(reply.data());

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (httpReply) {
        // The reply keeps the time limit itself (restarted by upload progress) and
        // aborts its transfer when it runs out.
        httpReply->setTimeout(msecs);
    } else if (msecs > 0) {
        timer.start(msecs);
    }
    if (reply) {
        // Waiting for destroyed as well ends the loop when the reply is deleted before it
        // finished.
        connect(reply, &QJsonRpcServiceReply::finished, &loop, &QEventLoop::quit);
        connect(reply, &QObject::destroyed, &loop, &QEventLoop::quit);
    }
    // A reply that is already finished will not emit finished again, so the loop must not be
    // entered for it.
    if (!reply || !reply->isFinished()) {
        if (reply || msecs > 0)
            loop.exec(QEventLoop::AllEvents);
    }
    timer.stop();

    QJsonRpcMessage outcome;
    // A reply that was deleted, or ended without a valid response, is reported as a time-out too,
    // so the caller gets a message in every case.
    if (reply && reply->isFinished() && reply->response().isValid())
        outcome = reply->response();
    else
        outcome = message.createErrorResponse(QJsonRpc::TimeoutError,
                                              QStringLiteral("request timed out"));
    // This call owns the reply; if it is already gone the pointer is null and the delete does
    // nothing.
    delete reply.data();
    return outcome;
}

void QJsonRpcHttpClient::handleAuthenticationRequired(QNetworkReply *reply,
                                                      QAuthenticator *authenticator)
{
    // No credentials are supplied: the transfer ends with the server's answer.
    Q_UNUSED(reply)
    Q_UNUSED(authenticator)
}

// Connected to each transfer by post(). The errors of one signal go into one log line, separated
// by "; ".
void QJsonRpcHttpClient::handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // No error is ignored: the transfer fails with its network error.
    Q_UNUSED(reply)
    QStringList texts;
    for (const QSslError &error : errors)
        texts << error.errorString();
    DebugLogger::instance()->write(QStringLiteral("TLS check failed: ")
                                   + texts.join(QStringLiteral("; ")));
}
