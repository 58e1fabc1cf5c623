/*
 * Fetches one file at a time over HTTP and streams it into the target of the base class.
 * startDownload() makes the reply, downloadReadyRead() writes the data as it arrives, and
 * downloadFinished() writes the remainder and reports the outcome through completeDownload().
 * m_reply marks the running transfer, so signals from another reply are ignored. m_writeError
 * carries a failed write from the reading step to the final report.
 */
#include "cloud/remotedownloadsource.h"

#include "cloud/networkmanager.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The reply's error text with every form of its address cut back to the address
// without its query, which carries the credentials.
QString errorTextWithoutCredentials(const QNetworkReply *reply)
{
    QString text = reply->errorString();
    const QUrl url = reply->url();
    if (!url.hasQuery())
        return text;
    const QString bare = url.adjusted(QUrl::RemoveQuery).toString();
    // An error text may spell the address encoded or decoded, so several spellings are replaced.
    const QString forms[] = {url.toString(), url.toString(QUrl::FullyEncoded),
                             url.toString(QUrl::FullyDecoded), url.toDisplayString()};
    for (const QString &form : forms)
        text.replace(form, bare);
    // Catches the query where it stands apart from the full address.
    const QString query = url.query(QUrl::FullyEncoded);
    if (!query.isEmpty())
        text.replace(query, QString());
    const QString decodedQuery = url.query(QUrl::FullyDecoded);
    if (!decodedQuery.isEmpty())
        text.replace(decodedQuery, QString());
    const QString digest
            = QUrlQuery(url).queryItemValue(QStringLiteral("pass"), QUrl::FullyDecoded);
    if (!digest.isEmpty())
        text.replace(digest, QStringLiteral("***"));
    return text;
}

} // namespace

RemoteDownloadSource::RemoteDownloadSource(const QString &cdir, int type, const QString &extension,
                                           const QString &urlTemplate, QObject *parent)
    : DownloadSource(cdir, type, extension, parent)
    , m_urlTemplate(urlTemplate)
{}

RemoteDownloadSource::~RemoteDownloadSource()
{
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        // Cleared and disconnected before the abort, because abort() emits finished(), which would
        // otherwise run downloadFinished() on an object being destroyed.
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        delete reply;
    }
    discardTarget();
}

void RemoteDownloadSource::setUrlTemplate(const QString &urlTemplate)
{
    m_urlTemplate = urlTemplate;
}

QUrl RemoteDownloadSource::downloadUrl(const QString &login, const QString &password, int id) const
{
    // One pass, so that a place holder inside a value stays as it is; the values
    // are percent-encoded so that they cannot change the query.
    const QString address = m_urlTemplate.arg(
            QString::fromLatin1(QUrl::toPercentEncoding(login)),
            QString::fromLatin1(QUrl::toPercentEncoding(password)), QString::number(id));
    return QUrl(address, QUrl::TolerantMode);
}

void RemoteDownloadSource::startDownload()
{
    // An error left from the previous download would make downloadReadyRead() drop all data of
    // this one.
    m_writeError.clear();
    const QNetworkRequest request(downloadUrl(login(), password(), currentId()));
    QNetworkReply *reply = NetworkManager::get(request, false);
    m_reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, &RemoteDownloadSource::downloadProgress);
    connect(reply, &QNetworkReply::finished, this, &RemoteDownloadSource::downloadFinished);
    connect(reply, &QIODevice::readyRead, this, &RemoteDownloadSource::downloadReadyRead);
}

bool RemoteDownloadSource::isCurrentReply() const
{
    // Direct calls (no sender) act on the running download.
    const QObject *from = sender();
    // False once m_reply is cleared, so a late signal after the end does nothing.
    return m_reply && (!from || from == m_reply);
}

void RemoteDownloadSource::downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    if (sender() && sender() != m_reply)
        return;
    reportProgress(bytesReceived, bytesTotal);
}

void RemoteDownloadSource::downloadReadyRead()
{
    if (!isCurrentReply())
        return;
    // Read even after a failed write, so that the data is dropped and does not pile up in the
    // reply.
    const QByteArray data = m_reply->readAll();
    if (!m_writeError.isEmpty())
        return;
    // The abort can run downloadFinished() before it returns, which clears m_reply; nothing after
    // it may use the reply.
    if (!writeToTarget(data, &m_writeError)) {
        // The file cannot hold the document: give the transfer up.
        m_reply->abort();
    }
}

void RemoteDownloadSource::downloadFinished()
{
    if (!isCurrentReply())
        return;
    QNetworkReply *reply = m_reply;
    // Cleared before completeDownload(), so a download started from there keeps its own m_reply.
    m_reply = nullptr;

    bool iserror = reply->error() != QNetworkReply::NoError;
    QString message = iserror ? errorTextWithoutCredentials(reply) : QString();
    if (m_writeError.isEmpty()) {
        // Whatever arrived with the end of the transfer.
        const QByteArray rest = reply->readAll();
        // After a failed transfer the remaining bytes are not written. A write that fails here
        // turns a successful transfer into an error.
        if (!iserror && !writeToTarget(rest, &m_writeError))
            iserror = true;
    }
    // A write error replaces the network text, which after the abort would tell of a cancelled
    // transfer instead of the cause.
    if (!m_writeError.isEmpty()) {
        iserror = true;
        message = m_writeError;
    }
    reply->disconnect(this);
    reply->deleteLater();
    completeDownload(iserror, message);
}
