/*
 * Creates the content sources and the two download queues and supplies them with the account's
 * credentials and the region's URLs. init() sets up the cache folders, makes both queues and
 * connects them to region changes; until then the experiment short cuts find no queue. Credentials
 * may be set before or after, because createDownloadSource() hands over the current ones and
 * setLoginPassword() updates queues that exist. The queues are held by QPointer, since a parent
 * may delete one first.
 */
#include "cloud/contentsourcemanager.h"

#include "app/filehelpers.h"
#include "cloud/networkmanager.h"
#include "cloud/remotecontentsource.h"
#include "cloud/remotedownloadsource.h"

ContentSourceManager *ContentSourceManager::s_instance = nullptr;

ContentSourceManager *ContentSourceManager::instance()
{
    if (!s_instance)
        s_instance = new ContentSourceManager();
    return s_instance;
}

void ContentSourceManager::destroyInstance()
{
    // A later instance() call makes a new manager without queues, which needs init() again.
    delete s_instance;
    s_instance = nullptr;
}

ContentSourceManager::ContentSourceManager() = default;

ContentSourceManager::~ContentSourceManager()
{
    // The member is emptied before the first deletion, so nothing that runs during it can find a
    // half-deleted queue through the manager. A queue its parent already deleted is a null pointer
    // here, and deleting that does nothing.
    const auto sources = m_downloadSources;
    m_downloadSources.clear();
    for (const QPointer<DownloadSource> &source : sources)
        delete source.data();
}

void ContentSourceManager::init()
{
    // Comes before the queues are made, because making them already uses
    // NetworkManager::instance() for the URL templates.
    NetworkManager::setCacheDirectory(dataSubDirPath(QStringLiteral("webcache")));

    ContentSourceManager *self = instance();
    // Both queues share this folder and differ by extension: id 42 gives 42.vdf and 42.json.
    // Clearing one queue's old files therefore leaves the other's alone.
    const QString cacheDir = dataSubDirPath(QStringLiteral("cache"));
    if (DownloadSource *source = self->createDownloadSource(cacheDir, EXP_DOWNLOAD_SOURCE))
        source->clearOlderThan(CacheKeepDays);
    if (DownloadSource *source = self->createDownloadSource(cacheDir, REPORT_DOWNLOAD_SOURCE))
        source->clearOlderThan(CacheKeepDays);

    // UniqueConnection keeps a second init() from connecting the slot twice.
    connect(NetworkManager::instance(), &NetworkManager::urlsChanged, self,
            &ContentSourceManager::urlsChanged, Qt::UniqueConnection);
}

ContentSource *ContentSourceManager::createSource(QObject *parent)
{
    auto *source = new RemoteContentSource(parent);
    source->setLoginPassword(m_login, m_password);
    return source;
}

void ContentSourceManager::setLoginPassword(const QString &login, const QString &password)
{
    m_login = login;
    m_password = password;
    for (const QPointer<DownloadSource> &source : qAsConst(m_downloadSources)) {
        if (source)
            source->setLoginPassword(login, password);
    }
}

DownloadSource *ContentSourceManager::createDownloadSource(const QString &cdir,
                                                           DownloadSourceType srctype,
                                                           QObject *parent)
{
    if (srctype != EXP_DOWNLOAD_SOURCE && srctype != REPORT_DOWNLOAD_SOURCE)
        return nullptr;

    // Null both when the queue was never made and when its parent deleted it; in either case a new
    // one takes the entry's place.
    DownloadSource *source = m_downloadSources.value(srctype);
    if (!source) {
        if (srctype == EXP_DOWNLOAD_SOURCE)
            source = new RemoteDownloadSource(cdir, EXP_DOWNLOAD_SOURCE, QStringLiteral("vdf"),
                                              NetworkManager::instance()->experimentUrlTemplate(),
                                              parent);
        else
            source = new RemoteDownloadSource(cdir, REPORT_DOWNLOAD_SOURCE, QStringLiteral("json"),
                                              NetworkManager::instance()->reportUrlTemplate(),
                                              parent);
        m_downloadSources.insert(srctype, source);
    }
    // Done for an existing queue as well, so each successful call leaves it with the current
    // credentials.
    source->setLoginPassword(m_login, m_password);
    return source;
}

DownloadSource *ContentSourceManager::getDownloadSource(DownloadSourceType srctype)
{
    return m_downloadSources.value(srctype);
}

bool ContentSourceManager::expDownloaded(int id)
{
    DownloadSource *source = getDownloadSource(EXP_DOWNLOAD_SOURCE);
    return source && source->exists(id);
}

QString ContentSourceManager::getExpFileName(int id)
{
    DownloadSource *source = getDownloadSource(EXP_DOWNLOAD_SOURCE);
    return source ? source->getTempCacheFileName(id) : QString();
}

void ContentSourceManager::appendExpToDownloadQueue(int id)
{
    DownloadSource *source = getDownloadSource(EXP_DOWNLOAD_SOURCE);
    // exists() deletes a cached file whose content is invalid and returns false, so a damaged file
    // is downloaded again here.
    if (!source || source->exists(id))
        return;
    // append() already puts a new id at the front. For a waiting id moveToTop() does the same, and
    // for the one being downloaded it has no effect, because that id has left the queue.
    if (!source->isDownloading(id))
        source->append(id);
    else
        source->moveToTop(id);
}

void ContentSourceManager::urlsChanged()
{
    NetworkManager *network = NetworkManager::instance();
    for (auto it = m_downloadSources.cbegin(); it != m_downloadSources.cend(); ++it) {
        if (!it.value())
            continue;
        // The hash is keyed by plain int, so the type is compared with the enumerators to pick the
        // template.
        if (it.key() == EXP_DOWNLOAD_SOURCE)
            it.value()->setUrlTemplate(network->experimentUrlTemplate());
        else if (it.key() == REPORT_DOWNLOAD_SOURCE)
            it.value()->setUrlTemplate(network->reportUrlTemplate());
    }
}
