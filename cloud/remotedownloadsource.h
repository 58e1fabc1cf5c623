#pragma once

#include "cloud/downloadsource.h"

#include <QPointer>
#include <QString>

class QNetworkReply;

// The download queue that fetches its files over HTTP from the cloud service.
// The URL template carries the place holders %1 login, %2 password digest and
// %3 id. The addresses carry the digest: they are never written to the log, and
// error texts name the address without its query.
class RemoteDownloadSource : public DownloadSource
{
    Q_OBJECT
public:
    RemoteDownloadSource(const QString &cdir, int type, const QString &extension,
                         const QString &urlTemplate, QObject *parent = nullptr);
    // A download still running is dropped with its reply and its partial file.
    ~RemoteDownloadSource() override;

    QString urlTemplate() const { return m_urlTemplate; }
    // The address of an id's download with the given credentials.
    QUrl downloadUrl(const QString &login, const QString &password, int id) const;

public slots:
    void setUrlTemplate(const QString &urlTemplate) override;
    void startDownload() override;

    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void downloadFinished();
    void downloadReadyRead();

private:
    bool isCurrentReply() const;

    QString m_urlTemplate;
    QPointer<QNetworkReply> m_reply;
    QString m_writeError;
};
