#pragma once

#include <QMap>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkDiskCache;
class QNetworkReply;

// Where the cloud service is, and the network access objects the program talks to
// it through: a plain manager for service calls and downloads, and one with a disk
// cache for content that may be reused.
//
// The hosts are settings (group "service"), read at every setRegion():
//   "service/host"      the service host of every language without a region row
//   "service/host_ru"   the service host of the language "ru"
//   "service/newshost"  the host of the news feed
// A host may start with its scheme ("https://host:8443"); without one "http://" is
// used. The relay address is built from the host name alone: "ws://<host>:8080/".
class NetworkManager : public QObject
{
    Q_OBJECT
public:
    static NetworkManager *instance();
    // Deletes the single object (at program exit, after the content sources).
    static void destroyInstance();
    static void release() { destroyInstance(); }

    // Selects the host of the language's region, rebuilds every address and emits
    // urlsChanged(), also when nothing changed.
    void setRegion(const QString &languageCode);

    QUrl rpcUrl() const { return m_rpcUrl; }
    // "<service>/svc/expget.php?login=%1&pass=%2&expid=%3", place holders unfilled.
    QString experimentUrlTemplate() const { return m_experimentUrlTemplate; }
    QString accountsUrl() const { return m_accountsUrl; }
    QUrl webSocketUrl() const { return m_webSocketUrl; }
    // "<service>/svc/expreport.php?login=%1&pass=%2&expid=%3&type=tz", unfilled.
    QString reportUrlTemplate() const { return m_reportUrlTemplate; }
    QUrl newsUrl() const { return m_newsUrl; }

    // The cache folder of the cached manager (the data folder's "webcache").
    static void setCacheDirectory(const QString &dir);
    static void clearCache();
    // The caller owns the returned replies.
    static QNetworkReply *get(const QNetworkRequest &request, bool cached);
    static QNetworkReply *post(const QNetworkRequest &request, const QByteArray &data);
    // The manager, made on first use.
    static QNetworkAccessManager *manager(bool cached);

signals:
    void urlsChanged();

private:
    NetworkManager();
    ~NetworkManager() override;

    void readHostSettings();
    // Gives the disk cache to the cached manager once both are there.
    void attachDiskCache();

    QString m_scheme;
    QString m_defaultHost;
    QMap<QString, QString> m_regionHosts;
    QString m_newsHost;
    QUrl m_rpcUrl;
    QString m_experimentUrlTemplate;
    QString m_accountsUrl;
    QUrl m_webSocketUrl;
    QString m_reportUrlTemplate;
    QUrl m_newsUrl;
    QNetworkAccessManager *m_plainManager = nullptr;
    QNetworkDiskCache *m_diskCache = nullptr;
    // A cache folder is set: the cached manager uses the disk cache.
    bool m_diskCacheWanted = false;
    bool m_diskCacheAttached = false;
    QNetworkAccessManager *m_cachedManager = nullptr;

    static NetworkManager *s_instance;
};
