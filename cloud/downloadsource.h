#pragma once

#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSaveFile>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

// A download queue: fetches files of one kind (experiment documents "vdf" or
// report data "json") into a cache folder, one file at a time, newest request
// first, and keeps the folder within a size limit. The cache file of an id is
// <cache folder><id>.<extension>. Files whose names contain "off_" (offline
// experiments and other local files) are never deleted by a queue.
//
// A download goes into a new file beside the cached one, which takes the
// cached file's place only once every byte has arrived and is on disk: until
// then an older copy of the id stays as it was, and a download that fails
// leaves that copy and nothing else.
//
// Downloads, signals and the transfer live on the object's thread; append(),
// moveToTop(), isDownloading() and exists() take the queue's lock and may be
// called from other threads as well. No signal is emitted while the lock is held.
class DownloadSource : public QObject
{
    Q_OBJECT
public:
    // Free bytes of the volume that holds a folder.
    using FreeSpaceFunction = std::function<qint64(const QString &dir)>;

    DownloadSource(const QString &cdir, int type, const QString &extension,
                   QObject *parent = nullptr);
    ~DownloadSource() override;

    // Replaces the free-space probe of every queue (an empty function restores the
    // volume's real figures); used to set the cache limits for given figures.
    static void setFreeSpaceFunction(const FreeSpaceFunction &function);
    static qint64 freeSpace(const QString &dir);
    // The limit for a volume with freeBytes available: 300 MiB from 1500 MiB free
    // on, one fifth of the free bytes below.
    static qint64 cacheLimitForFreeSpace(qint64 freeBytes);

    static constexpr qint64 MaxCacheLimit = 314572800;       // 300 MiB
    static constexpr qint64 FullLimitFreeSpace = 1572864000; // 1500 MiB

    // Queues id at the head unless it is queued or downloading already; starts the
    // download on the next event-loop turn when the queue was idle.
    Q_INVOKABLE void append(int id);
    // Whether the cache file of id is present and valid; an invalid file is deleted.
    Q_INVOKABLE bool exists(int id);
    // id is queued or is the current download.
    Q_INVOKABLE bool isDownloading(int id);
    // Moves a queued id to the head.
    Q_INVOKABLE void moveToTop(int id);
    Q_INVOKABLE QString getTempCacheFileName(int id) const;

    // The folder of the cached files, ending with a separator.
    QString cacheDir() const { return m_cacheDir; }
    QString extension() const { return m_extension; }
    int type() const { return m_type; }
    qint64 cacheLimit() const { return m_cacheLimit; }
    void setCacheLimit(qint64 limit) { m_cacheLimit = limit; }

    // The credentials of the next download addresses.
    void setLoginPassword(const QString &login, const QString &password);

    // The content test of a cached file's trimmed text.
    bool isValidContent(const QString &text) const;
    // Deletes every cached file of the queue's extension.
    void clearCache();
    // Deletes the cached files of the queue's extension last modified more than
    // days ago.
    void clearOlderThan(int days);

public slots:
    virtual void setUrlTemplate(const QString &urlTemplate);
    // Fetches the current id into the open target file; ends with completeDownload().
    virtual void startDownload() = 0;
    // Starts the download of the head id (nothing while a download runs).
    void startNextDownload();

signals:
    void added(int id);
    void started(int id);
    void downloading(int id, int percent);
    void finished(int id, bool iserror, const QString &errorstring);

protected:
    int currentId();
    QString login();
    QString password();
    // Appends data to the new file of the download; false (with the reason)
    // when it fails.
    bool writeToTarget(const QByteArray &data, QString *error);
    // Reports new progress of the current download (0 to 100) once per change.
    void reportProgress(qint64 received, qint64 total);
    // Ends the current download: without an error the new file takes the
    // place of the cached one (a failure to store it turns into an error);
    // on error the new file is deleted and an older copy stays. Then emits
    // finished() and starts the next queued id.
    void completeDownload(bool iserror, const QString &errorstring);
    // Deletes the new file of a download that is dropped; an older copy stays.
    void discardTarget();

private:
    bool targetOpen() const { return m_targetFile && m_targetFile->isOpen(); }
    void trimCache();
    QList<QFileInfo> cachedFiles() const;

    QList<int> m_queue;
    QString m_cacheDir;
    qint64 m_cacheLimit = 0;
    QString m_extension;
    int m_type = 0;
    QString m_login;
    QString m_password;
    int m_currentId = -1;
    int m_lastPercent = -1;
    QMutex m_lock;
    // The new file of the running download (none between downloads).
    std::unique_ptr<QSaveFile> m_targetFile;
};
