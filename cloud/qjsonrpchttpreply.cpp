/*
 * Turns the end of one HTTP transfer into a JSON-RPC response. A good transfer is parsed in
 * networkReplyFinished(); a failed one first reaches networkReplyError(), which stores the
 * response, and then networkReplyFinished(), which finishes the reply. A time-out stores its own
 * error, cuts the connection to the transfer and finishes at once. The isFinished() checks keep a
 * late signal from replacing an outcome already given.
 */
#include "cloud/qjsonrpchttpreply.h"

#include "app/debuglogger.h"
#include "app/jsonhelpers.h"

#include <QJsonDocument>
#include <QTimer>

QJsonRpcHttpReply::QJsonRpcHttpReply(const QJsonRpcMessage &request, QNetworkReply *reply,
                                     QObject *parent)
    : QJsonRpcServiceReply(parent)
    , m_networkReply(reply)
    , m_timer(new QTimer(this))
{
    setRequest(request);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QJsonRpcHttpReply::timedOut);
}

// The transfer itself is not owned: it deletes itself when it ends. A reply
// destroyed before its answer came stops the transfer: no one waits for it.
QJsonRpcHttpReply::~QJsonRpcHttpReply()
{
    // abort() emits the transfer's signals at once, so they are disconnected first; otherwise they
    // would call slots of an object being destroyed.
    if (m_networkReply && !isFinished()) {
        disconnect(m_networkReply, nullptr, this, nullptr);
        if (m_networkReply->isRunning())
            m_networkReply->abort();
    }
}

// Replaces a running limit and counts from now, which lets sendMessageBlocking() override the
// default set by sendMessage(). The value is kept for the restarts in progress().
void QJsonRpcHttpReply::setTimeout(int msecs)
{
    m_timeout = msecs;
    if (msecs <= 0 || isFinished()) {
        m_timer->stop();
        return;
    }
    m_timer->start(msecs);
}

void QJsonRpcHttpReply::networkReplyFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply) {
        DebugLogger::instance()->write(QLatin1String(Q_FUNC_INFO)
                                       + QLatin1String(" invalid reply"));
        return;
    }
    if (isFinished())
        return;

    if (reply->error() == QNetworkReply::NoError) {
        const QByteArray body = reply->readAll();
        const QJsonDocument document = readOutsideJson(body).document;
        // An empty object counts as unreadable too. The raw body goes along as error data.
        if (!document.isObject() || document.object().isEmpty()) {
            setResponse(request().createErrorResponse(
                    QJsonRpc::ParseError, QStringLiteral("unable to process incoming JSON data"),
                    QString::fromUtf8(body)));
        } else {
            DebugLogger::instance()->write(QStringLiteral("received: ")
                                           + QString::fromUtf8(document.toJson()));
            const QJsonRpcMessage message = QJsonRpcMessage::fromObject(document.object());
            emit messageReceived(message);
            // Ids are compared only for real requests: one with id 7 answered with id 8 ends as
            // "invalid response id".
            if (request().type() == QJsonRpcMessage::Request && request().id() != message.id()) {
                setResponse(request().createErrorResponse(QJsonRpc::InternalError,
                                                          QStringLiteral("invalid response id"),
                                                          QString::fromUtf8(body)));
            } else {
                setResponse(message);
            }
        }
    } else if (!response().isValid()) {
        // A failure whose error signal did not reach this reply.
        takeFailure(reply, reply->error());
    }

    // finish() comes last, after the response is stored, because whoever waits for finished reads
    // the response right then.
    m_timer->stop();
    reply->deleteLater();
    finish();
}

// Only stores the response. Qt emits finished after the error signal, and networkReplyFinished()
// then stops the timer and finishes the reply.
void QJsonRpcHttpReply::networkReplyError(QNetworkReply::NetworkError code)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply) {
        DebugLogger::instance()->write(QLatin1String(Q_FUNC_INFO)
                                       + QLatin1String(" invalid reply"));
        return;
    }
    if (code == QNetworkReply::NoError || isFinished())
        return;

    takeFailure(reply, code);
}

// readAll() uses up the body, so a failure can be evaluated only once; networkReplyFinished()
// calls this only while no valid response is stored.
void QJsonRpcHttpReply::takeFailure(QNetworkReply *reply, QNetworkReply::NetworkError code)
{
    // The service's own JSON-RPC errors pass through, also with an HTTP error
    // status. Nothing else does: a failed transfer is an error whatever its
    // bytes parse to (a body cut short may still hold a whole result).
    const QByteArray body = reply->readAll();
    const QJsonRpcMessage message = QJsonRpcMessage::fromJson(body);
    if (message.type() == QJsonRpcMessage::Error && request().type() == QJsonRpcMessage::Request
        && request().id() != message.id()) {
        setResponse(request().createErrorResponse(QJsonRpc::InternalError,
                                                  QStringLiteral("invalid response id"),
                                                  QString::fromUtf8(body)));
    } else if (message.type() == QJsonRpcMessage::Error) {
        setResponse(message);
        emit messageReceived(message);
    } else if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 503) {
        // Busy, not gone: the caller may come again after the wait asked for
        // (whole seconds; a date or nothing gives the default).
        bool given = false;
        const int seconds = reply->rawHeader("Retry-After").trimmed().toInt(&given);
        // The limit is applied in seconds, before multiplying: 3000000 s would be 3000000000 ms,
        // too much for an int. A negative number gives the default.
        const int waitMs = given && seconds >= 0 ? qMin(seconds, MaxRetryAfterMs / 1000) * 1000
                                                 : DefaultRetryAfterMs;
        // The wait travels as error data in seconds, where retryAfterMs() reads it back: 5000 ms
        // is stored as 5.0.
        setResponse(request().createErrorResponse(ServiceBusyError, QStringLiteral("service busy"),
                                                  QJsonValue(waitMs / 1000.0)));
    } else {
        const QString text = reply->errorString();
        setResponse(request().createErrorResponse(
                QJsonRpc::InternalError,
                QStringLiteral("error with http request: %1 (%2)").arg(int(code)).arg(text), text));
    }
}

bool QJsonRpcHttpReply::isBusy(const QJsonRpcMessage &message)
{
    return message.type() == QJsonRpcMessage::Error && message.errorCode() == ServiceBusyError;
}

// Gives 0 for a message that is not a busy error, so 0 alone does not tell "retry at once" from
// "not busy"; isBusy() does.
int QJsonRpcHttpReply::retryAfterMs(const QJsonRpcMessage &message)
{
    if (!isBusy(message))
        return 0;
    // Missing or non-numeric data becomes -1 and so leads to the default wait; the negated
    // comparison catches NaN as well.
    const double seconds = message.errorData().toDouble(-1);
    if (!(seconds >= 0))
        return DefaultRetryAfterMs;
    // Limited while still a double, since converting a value too large for int would be undefined.
    return int(qMin(seconds * 1000.0, double(MaxRetryAfterMs)));
}

// Upload progress starts the full time limit anew. A timer that is not running stays off, so a
// reply without a limit does not get one here.
void QJsonRpcHttpReply::progress(qint64 bytesSent, qint64 bytesTotal)
{
    Q_UNUSED(bytesSent)
    Q_UNUSED(bytesTotal)
    if (isFinished())
        return;
    if (m_timer->isActive())
        m_timer->start(m_timeout);
    emit working();
}

void QJsonRpcHttpReply::timedOut()
{
    if (isFinished())
        return;
    setResponse(request().createErrorResponse(QJsonRpc::TimeoutError,
                                              QStringLiteral("request timed out")));
    DebugLogger::instance()->write(
            QStringLiteral("request timed out after %1 ms, transfer aborted: %2 (id %3)")
                    .arg(m_timeout)
                    .arg(request().method())
                    .arg(request().id()));
    // Cuts only the connections to this reply; the transfer's own deleteLater() connection stays
    // and still removes it after the abort.
    if (m_networkReply) {
        // Whatever the transfer still delivers is dropped.
        disconnect(m_networkReply, nullptr, this, nullptr);
        if (m_networkReply->isRunning())
            m_networkReply->abort();
    }
    // Needed here because the disconnected transfer can no longer call networkReplyFinished().
    finish();
}
