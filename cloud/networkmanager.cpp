/*
 * Derives the service addresses from the host settings and a language code, and owns the access
 * managers that carry the requests. setRegion picks a host, splits it with parseHost, builds the
 * addresses and announces them with urlsChanged. One access manager works with a disk cache and
 * one without; both are made on first use. The cache directory may be set before or after that,
 * and attachDiskCache joins cache and manager once both are there.
 */
#include "cloud/networkmanager.h"

#include "app/appconfig.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>

NetworkManager *NetworkManager::s_instance = nullptr;

namespace {

// Shipped hosts; a deployment sets its own in the settings.
const char defaultServiceHost[] = "svc.velmora.example";
const char regionServiceHostRu[] = "svc-ru.velmora.example";
const char defaultNewsHost[] = "news.velmora.example";

// A host setting taken apart: scheme and authority are joined again for web addresses, while
// hostName serves the relay, which has its own scheme and port.
struct HostAddress
{
    QString scheme;    // "http://" or what the setting names, with "://"
    QString authority; // host, optional port, optional path prefix; no trailing "/"
    QString hostName;  // the host alone, without port
};

HostAddress parseHost(const QString &setting, const char *fallback)
{
    QString text = setting.trimmed();
    if (text.isEmpty())
        text = QLatin1String(fallback);

    HostAddress address;
    const int schemeEnd = text.indexOf(QLatin1String("://"));
    if (schemeEnd > 0) {
        address.scheme = text.left(schemeEnd).toLower() + QLatin1String("://");
        text = text.mid(schemeEnd + 3);
    } else {
        address.scheme = QStringLiteral("http://");
    }
    // The paths added in setRegion begin with "/", so one left here would be doubled.
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    address.authority = text;
    // The prefix is there just to let QUrl find the host; the real scheme is already stored.
    address.hostName = QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode).host();
    return address;
}

QString hostSetting(const char *key, const char *fallback)
{
    return AppConfig::instance()->stringValue(QLatin1String(key), QLatin1String(fallback));
}

} // namespace

NetworkManager *NetworkManager::instance()
{
    if (!s_instance)
        s_instance = new NetworkManager();
    return s_instance;
}

void NetworkManager::destroyInstance()
{
    delete s_instance;
    // The next instance() then makes a new object, which starts with region "en" and no cache
    // directory.
    s_instance = nullptr;
}

NetworkManager::NetworkManager()
    : m_scheme(QStringLiteral("http://"))
    , m_diskCache(new QNetworkDiskCache())
{
    readHostSettings();
    setRegion(QStringLiteral("en"));
}

NetworkManager::~NetworkManager()
{
    delete m_plainManager;
    // Once attached, the cache belongs to the cached manager.
    delete m_cachedManager;
    if (!m_diskCacheAttached)
        delete m_diskCache;
}

void NetworkManager::readHostSettings()
{
    m_defaultHost = hostSetting("service/host", defaultServiceHost);
    m_regionHosts.clear();
    m_regionHosts.insert(QStringLiteral("ru"), hostSetting("service/host_ru", regionServiceHostRu));
    m_newsHost = hostSetting("service/newshost", defaultNewsHost);
}

void NetworkManager::setRegion(const QString &languageCode)
{
    // Read again on each call, so changed settings take effect with the next choice of language.
    readHostSettings();
    const QString hostText = m_regionHosts.value(languageCode, m_defaultHost);
    // The fallback matches the region: a blank "service/host_ru" leads to the shipped host for
    // "ru", not to the default one.
    const HostAddress host
            = parseHost(hostText, m_regionHosts.contains(languageCode) ? regionServiceHostRu
                                                                       : defaultServiceHost);
    m_scheme = host.scheme;
    const QString base = m_scheme + host.authority;

    m_rpcUrl = QUrl(base + QLatin1String("/svc/rpc.php"), QUrl::TolerantMode);
    // Kept as text, because the places %1 to %3 are still to be filled.
    m_experimentUrlTemplate
            = base + QLatin1String("/svc/expget.php") + QLatin1String("?login=%1&pass=%2&expid=%3");
    m_accountsUrl = base + QLatin1String("/accounts/ajax.php");
    QUrl relay;
    relay.setScheme(QStringLiteral("ws"));
    // Takes the bare host: a port or path prefix in the setting does not carry over to the relay.
    relay.setHost(host.hostName);
    relay.setPort(8080);
    relay.setPath(QStringLiteral("/"));
    m_webSocketUrl = relay;
    m_reportUrlTemplate = base + QLatin1String("/svc/expreport.php")
                          + QLatin1String("?login=%1&pass=%2&expid=%3&type=tz");
    const HostAddress news = parseHost(m_newsHost, defaultNewsHost);
    m_newsUrl = QUrl(news.scheme + news.authority + QLatin1String("/gb/get_news_rss.html"),
                     QUrl::TolerantMode);

    emit urlsChanged();
}

void NetworkManager::setCacheDirectory(const QString &dir)
{
    NetworkManager *self = instance();
    self->m_diskCache->setCacheDirectory(dir);
    self->m_diskCacheWanted = true;
    self->attachDiskCache();
}

void NetworkManager::attachDiskCache()
{
    // Called from setCacheDirectory and from manager(); whichever comes second makes the link. It
    // is made once, since setCache hands the cache over to the access manager.
    if (m_diskCacheWanted && !m_diskCacheAttached && m_cachedManager) {
        m_cachedManager->setCache(m_diskCache);
        m_diskCacheAttached = true;
    }
}

void NetworkManager::clearCache()
{
    NetworkManager *self = instance();
    // Without a directory nothing has been cached on disk. The cache need not be attached yet to
    // be cleared.
    if (!self->m_diskCache->cacheDirectory().isEmpty())
        self->m_diskCache->clear();
}

QNetworkReply *NetworkManager::get(const QNetworkRequest &request, bool cached)
{
    return manager(cached)->get(request);
}

QNetworkReply *NetworkManager::post(const QNetworkRequest &request, const QByteArray &data)
{
    // Posts go through the manager without a cache.
    return manager(false)->post(request, data);
}

QNetworkAccessManager *NetworkManager::manager(bool cached)
{
    // Made on first use: the first access manager of the process starts the
    // toolkit's network configuration (its plugins, a thread of its own, a
    // wait for it), which the start of the program does not need.
    NetworkManager *self = instance();
    if (cached) {
        if (!self->m_cachedManager) {
            self->m_cachedManager = new QNetworkAccessManager();
            self->attachDiskCache();
        }
        return self->m_cachedManager;
    }
    if (!self->m_plainManager)
        self->m_plainManager = new QNetworkAccessManager();
    return self->m_plainManager;
}
