#pragma once

#include "cloud/contentsource.h"
#include "cloud/downloadsource.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

// The one factory of content sources and owner of the two download queues. It
// keeps the credentials of the signed-in account and hands them to every content
// source it makes and to both queues. Used on the GUI thread only.
class ContentSourceManager : public QObject
{
    Q_OBJECT
public:
    enum DownloadSourceType {
        EXP_DOWNLOAD_SOURCE = 0,    // experiment files, "vdf"
        REPORT_DOWNLOAD_SOURCE = 1, // report data files, "json"
    };
    Q_ENUM(DownloadSourceType)

    // Days after which cached files are deleted at start-up.
    static constexpr int CacheKeepDays = 14;

    static ContentSourceManager *instance();
    // Deletes the manager and both queues (before NetworkManager is released).
    static void destroyInstance();
    static void release() { destroyInstance(); }
    // Start-up: the network disk cache in "webcache", both queues over "cache",
    // files older than 14 days trimmed, the queues following the region.
    static void init();

    // A new remote content source with parent as its parent (which owns it) and
    // the current credentials.
    Q_INVOKABLE ContentSource *createSource(QObject *parent = nullptr);
    // Stores the credentials and passes them to every existing queue; content
    // sources made earlier keep theirs.
    void setLoginPassword(const QString &login, const QString &password);
    QString login() const { return m_login; }
    QString password() const { return m_password; }

    // The queue of that type, made on the first request; none for other types. A
    // later call returns the first queue, whatever folder and parent it names.
    Q_INVOKABLE DownloadSource *createDownloadSource(const QString &cdir,
                                                     DownloadSourceType srctype,
                                                     QObject *parent = nullptr);
    Q_INVOKABLE DownloadSource *getDownloadSource(DownloadSourceType srctype = EXP_DOWNLOAD_SOURCE);

    // Short cuts around the experiment queue (made by init()).
    Q_INVOKABLE bool expDownloaded(int id);
    Q_INVOKABLE QString getExpFileName(int id);
    // Brings the experiment's download to the front unless the file is cached and valid.
    Q_INVOKABLE void appendExpToDownloadQueue(int id);

public slots:
    // Gives each queue the URL template of the current region.
    void urlsChanged();

private:
    ContentSourceManager();
    ~ContentSourceManager() override;

    // A queue that a parent given at its creation deleted counts as none.
    QHash<int, QPointer<DownloadSource>> m_downloadSources;
    QString m_login;
    QString m_password;

    static ContentSourceManager *s_instance;
};
