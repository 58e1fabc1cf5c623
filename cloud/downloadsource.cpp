/*
 * Runs a queue of downloads, one at a time, into a cache folder with files named by id. append()
 * puts an id in front and schedules startNextDownload(), which trims the cache, opens a save file
 * and calls startDownload(). Received data go through writeToTarget(), and completeDownload() puts
 * the file in place, emits finished() and starts the next id. m_lock guards the queue, the current
 * id, the save file and the credentials; signals are emitted after it is released.
 */
#include "cloud/downloadsource.h"

#include "app/debuglogger.h"
#include "app/filehelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QMutexLocker>
#include <QStorageInfo>

namespace {

// Files that belong to other parts of the program carry this in their names.
const QString localFileMark = QStringLiteral("off_");

// One replacement function shared by all queues. While it is empty, freeSpace() asks the volume
// itself.
DownloadSource::FreeSpaceFunction &freeSpaceFunction()
{
    static DownloadSource::FreeSpaceFunction function;
    return function;
}

qint64 volumeFreeSpace(const QString &dir)
{
    const QStorageInfo storage(dir);
    // Free space of 0 leads to a cache limit of 0, which trimCache() takes as a reason to delete
    // nothing.
    if (!storage.isValid())
        return 0;
    return qMax<qint64>(0, storage.bytesAvailable());
}

} // namespace

DownloadSource::DownloadSource(const QString &cdir, int type, const QString &extension,
                               QObject *parent)
    : QObject(parent)
    , m_cacheDir(cdir)
    , m_extension(extension)
    , m_type(type)
{
    // getTempCacheFileName() joins folder and file name directly, so the folder must end in a
    // separator.
    if (!m_cacheDir.isEmpty() && !m_cacheDir.endsWith(QLatin1Char('/'))
        && !m_cacheDir.endsWith(QDir::separator()))
        m_cacheDir += QDir::separator();
    // The folder has to exist before its free space is asked for, as a missing path belongs to no
    // valid volume.
    ensureDirExists(m_cacheDir);
    m_cacheLimit = cacheLimitForFreeSpace(freeSpace(m_cacheDir));
}

DownloadSource::~DownloadSource() = default;

void DownloadSource::setFreeSpaceFunction(const FreeSpaceFunction &function)
{
    freeSpaceFunction() = function;
}

qint64 DownloadSource::freeSpace(const QString &dir)
{
    const FreeSpaceFunction &function = freeSpaceFunction();
    return function ? function(dir) : volumeFreeSpace(dir);
}

qint64 DownloadSource::cacheLimitForFreeSpace(qint64 freeBytes)
{
    if (freeBytes >= FullLimitFreeSpace)
        return MaxCacheLimit;
    // A fifth of the free space: 1000000000 free bytes allow a cache of 200000000.
    return qMax<qint64>(0, freeBytes) / 5;
}

void DownloadSource::append(int id)
{
    bool isNew = false;
    bool startNow = false;
    {
        QMutexLocker locker(&m_lock);
        // An id that is waiting or being downloaded is not added again, and added() is not emitted
        // for it.
        if (!m_queue.contains(id) && id != m_currentId) {
            // The newest request is served first: 7 appended to 3, 5 gives 7, 3, 5.
            m_queue.prepend(id);
            isNew = true;
            // A start is scheduled just for the first id in an empty queue with no save file open;
            // completeDownload() goes on to the others.
            startNow = m_queue.size() == 1 && !targetOpen();
        }
    }
    // Outside the lock, so that a receiver may call back into the queue.
    if (isNew)
        emit added(id);
    if (startNow)
        QMetaObject::invokeMethod(this, "startNextDownload", Qt::QueuedConnection);
}

bool DownloadSource::exists(int id)
{
    QMutexLocker locker(&m_lock);
    const QString path = getTempCacheFileName(id);
    // Its data are still arriving.
    if (id == m_currentId && targetOpen())
        return false;
    QFile file(path);
    if (!file.exists())
        return false;
    // A file that is there but cannot be opened counts as cached; its content is neither checked
    // nor removed.
    if (!file.open(QIODevice::ReadOnly))
        return true;
    // Trimmed, so that a line break at the end does not fail the test of the closing characters.
    const QString text = QString::fromUtf8(file.readAll()).trimmed();
    file.close();
    if (!isValidContent(text)) {
        QFile::remove(path);
        return false;
    }
    return true;
}

bool DownloadSource::isDownloading(int id)
{
    QMutexLocker locker(&m_lock);
    return m_queue.contains(id) || id == m_currentId;
}

void DownloadSource::moveToTop(int id)
{
    QMutexLocker locker(&m_lock);
    const int index = m_queue.indexOf(id);
    // Index 0 is at the front already, and -1 means the id is not waiting, perhaps because its
    // download runs.
    if (index > 0)
        m_queue.move(index, 0);
}

QString DownloadSource::getTempCacheFileName(int id) const
{
    return m_cacheDir + QString::number(id) + QLatin1Char('.') + m_extension;
}

void DownloadSource::setLoginPassword(const QString &login, const QString &password)
{
    QMutexLocker locker(&m_lock);
    m_login = login;
    m_password = password;
}

bool DownloadSource::isValidContent(const QString &text) const
{
    // The types are the values of ContentSourceManager::DownloadSourceType. Just the beginning and
    // the end are compared, which detects a text cut short but not an error inside it. With
    // another type nothing is valid, and exists() would remove the files it reads.
    switch (m_type) {
    case 0:
        return text.startsWith(QLatin1String("<velmora"), Qt::CaseInsensitive)
               && text.endsWith(QLatin1String("</velmora>"), Qt::CaseInsensitive);
    case 1:
        return text.startsWith(QLatin1Char('{')) && text.endsWith(QLatin1Char('}'));
    default:
        return false;
    }
}

// QDir::Time lists the newest first, so Reversed puts the oldest in front, where trimCache() takes
// them.
QList<QFileInfo> DownloadSource::cachedFiles() const
{
    // The mark is tested on the file name alone: the folder's own path may
    // contain it (a user name such as "geoff_").
    QList<QFileInfo> files = fileInfoList(m_cacheDir, {QStringLiteral("*.") + m_extension},
                                          QString(), QDir::Time | QDir::Reversed);
    for (auto it = files.begin(); it != files.end();) {
        if (it->fileName().contains(localFileMark, Qt::CaseInsensitive))
            it = files.erase(it);
        else
            ++it;
    }
    return files;
}

void DownloadSource::clearCache()
{
    const QList<QFileInfo> files = cachedFiles();
    for (const QFileInfo &info : files)
        QFile::remove(info.absoluteFilePath());
}

void DownloadSource::clearOlderThan(int days)
{
    const QDateTime limit = QDateTime::currentDateTime().addDays(-days);
    const QList<QFileInfo> files = cachedFiles();
    for (const QFileInfo &info : files) {
        if (info.lastModified() < limit)
            QFile::remove(info.absoluteFilePath());
    }
}

void DownloadSource::trimCache()
{
    const qint64 limit = m_cacheLimit;
    // When free space has fallen below a fifth of the limit, the cache itself may keep just that
    // fifth. With a limit of 200000000 and 30000000 bytes free, the target is 40000000.
    const qint64 target = freeSpace(m_cacheDir) < limit / 5 ? limit / 5 : limit;
    if (target <= 0)
        return;
    // Oldest last modification first.
    QList<QFileInfo> files = cachedFiles();
    qint64 total = 0;
    for (const QFileInfo &info : qAsConst(files))
        total += info.size();
    while (total > target && !files.isEmpty()) {
        const QFileInfo oldest = files.takeFirst();
        // A file that cannot be removed still counts towards the total, so the loop goes on with
        // the next oldest, and ends at the latest when the list is empty.
        if (QFile::remove(oldest.absoluteFilePath()))
            total -= oldest.size();
    }
}

void DownloadSource::setUrlTemplate(const QString &urlTemplate)
{
    Q_UNUSED(urlTemplate)
}

void DownloadSource::startNextDownload()
{
    // Repeats only when a save file could not be opened, so that one bad id does not hold up those
    // behind it.
    for (;;) {
        int id = -1;
        {
            QMutexLocker locker(&m_lock);
            // A start scheduled earlier may meet a download that runs already.
            if (m_queue.isEmpty() || targetOpen())
                return;
            id = m_queue.takeFirst();
            // Set under the same lock that takes the id from the queue, so isDownloading() does
            // not miss it in between.
            m_currentId = id;
            // No percentage equals -1, so the first report of the new download is passed on even
            // when it is 0.
            m_lastPercent = -1;
        }

        // Makes room before the new file is opened, and without the lock, since deleting files may
        // take long.
        trimCache();

        QString failure;
        {
            QMutexLocker locker(&m_lock);
            // The cached file itself is replaced only when the download is
            // whole.
            m_targetFile = std::make_unique<QSaveFile>(getTempCacheFileName(id));
            if (!m_targetFile->open(QIODevice::WriteOnly)) {
                failure = m_targetFile->errorString();
                m_targetFile.reset();
                m_currentId = -1;
            }
        }
        if (failure.isEmpty()) {
            emit started(id);
            startDownload();
            // The loop ends with the transfer under way; completeDownload() calls this method
            // again for the next id.
            return;
        }

        const QString fileName = getTempCacheFileName(id);
        DebugLogger::instance()->write(
                QStringLiteral("Problem opening save file '%1': %2").arg(fileName, failure));
        // The id is no longer current: it may be queued again.
        emit finished(id, true, tr("Problem opening save file '%1': %2").arg(fileName, failure));
    }
}

int DownloadSource::currentId()
{
    QMutexLocker locker(&m_lock);
    return m_currentId;
}

QString DownloadSource::login()
{
    // The copy is made under the lock, so setLoginPassword() on another thread cannot change the
    // string meanwhile.
    QMutexLocker locker(&m_lock);
    return m_login;
}

QString DownloadSource::password()
{
    QMutexLocker locker(&m_lock);
    return m_password;
}

bool DownloadSource::writeToTarget(const QByteArray &data, QString *error)
{
    QMutexLocker locker(&m_lock);
    if (!targetOpen()) {
        if (error)
            *error = tr("The save file is not open.");
        return false;
    }
    if (data.isEmpty())
        return true;
    // A short write counts as a failure. The save file stays open then, and completeDownload() or
    // discardTarget() has to drop it.
    if (m_targetFile->write(data) != data.size() || m_targetFile->error() != QFileDevice::NoError) {
        if (error)
            *error = tr("Problem writing save file '%1': %2")
                             .arg(m_targetFile->fileName(), m_targetFile->errorString());
        return false;
    }
    return true;
}

void DownloadSource::reportProgress(qint64 received, qint64 total)
{
    // Without a known total there is no percentage, and 0 would be a division by zero.
    if (total <= 0)
        return;
    // 512 of 2048 bytes give 25. Receiving more than the announced total stays at 100.
    const int percent = int(qBound<qint64>(0, received * 100 / total, 100));
    int id = -1;
    {
        QMutexLocker locker(&m_lock);
        // Many small blocks fall on the same percentage; the signal is sent once for them.
        if (percent == m_lastPercent)
            return;
        m_lastPercent = percent;
        id = m_currentId;
    }
    emit downloading(id, percent);
}

void DownloadSource::completeDownload(bool iserror, const QString &errorstring)
{
    int id = -1;
    QString message = errorstring;
    {
        QMutexLocker locker(&m_lock);
        id = m_currentId;
        if (targetOpen() && !iserror) {
            // The save file does not look at a short write when it commits:
            // what it holds is written out first, then synced and put in
            // the cached file's place.
            const bool stored = m_targetFile->flush()
                                && m_targetFile->error() == QFileDevice::NoError
                                && m_targetFile->commit();
            if (!stored) {
                iserror = true;
                // Read here because the save file, which holds the error text, is released below.
                message = tr("Problem writing save file '%1': %2")
                                  .arg(m_targetFile->fileName(), m_targetFile->errorString());
            }
        }
        // Not committed: the new file goes, an older copy stays.
        if (targetOpen())
            m_targetFile->cancelWriting();
        m_targetFile.reset();
    }
    // While it is delivered the id still counts as current.
    emit finished(id, iserror, iserror ? message : QString());
    {
        QMutexLocker locker(&m_lock);
        // A receiver called directly by finished() that appends the same id is therefore ignored.
        // Another id appended there may schedule a start of its own, which later finds the save
        // file open and returns.
        m_currentId = -1;
    }
    startNextDownload();
}

// Drops the current download without emitting finished() and without starting the next; waiting
// ids stay in the queue.
void DownloadSource::discardTarget()
{
    QMutexLocker locker(&m_lock);
    // The save file deletes what it wrote unless it was committed.
    if (targetOpen())
        m_targetFile->cancelWriting();
    m_targetFile.reset();
    m_currentId = -1;
}
