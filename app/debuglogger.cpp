#include "app/debuglogger.h"

#include "app/filehelpers.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QVector>

#include <private/qzipwriter_p.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

DebugLogger *DebugLogger::s_instance = nullptr;

namespace {

// Set while the calling thread holds the log's lock. A Qt message raised in
// that time (by a file or zip operation inside the locked section) would come
// back through debugMessageHandler and wait for the lock forever; such a
// nested message is dropped instead.
thread_local bool t_holdsLogLock = false;

class LogLockHolder
{
public:
    explicit LogLockHolder(QMutex *mutex)
        : m_mutex(mutex)
    {
        m_mutex->lock();
        t_holdsLogLock = true;
    }
    ~LogLockHolder() { unlock(); }
    void unlock()
    {
        if (!m_mutex)
            return;
        t_holdsLogLock = false;
        m_mutex->unlock();
        m_mutex = nullptr;
    }

    LogLockHolder(const LogLockHolder &) = delete;
    LogLockHolder &operator=(const LogLockHolder &) = delete;

private:
    QMutex *m_mutex;
};

// When the file system does not know a birth time, the last modification
// stands in for it.
QDateTime creationTime(const QFileInfo &info)
{
    const QDateTime birth = info.birthTime();
    return birth.isValid() ? birth : info.lastModified();
}

qint64 msecsOf(const QDateTime &time)
{
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

} // namespace

// The thread that changes the log folder's pictures: for each picture, in
// the order they came, it removes the pictures that make room for it, then
// encodes and writes it. At most MaxPending wait: a caller that finds the
// queue full waits for room.
class DebugLogger::ImageWriter
{
public:
    ImageWriter()
        : m_thread([this] { run(); })
    {}

    ~ImageWriter()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void add(const QImage &image, const QString &path, const QStringList &dropped)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_room.wait(lock, [this] { return m_jobs.size() < MaxPending; });
        m_jobs.push_back(Job{image, path, dropped});
        m_wake.notify_one();
    }

    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
    }

private:
    static constexpr std::size_t MaxPending = 32;

    struct Job
    {
        QImage image;
        QString path;
        QStringList dropped;
    };

    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            if (m_jobs.empty())
                return; // stopped, and everything is written
            Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_busy = true;
            m_room.notify_all();
            lock.unlock();
            // A file that no longer exists is simply not there to remove.
            for (const QString &path : qAsConst(job.dropped))
                QFile::remove(path);
            // A picture that cannot be written whole (a full disk) leaves no
            // file; the log does not look further at the result.
            if (!job.image.isNull()) {
                ensureDirExists(QFileInfo(job.path).path());
                writeFileSafely(job.path,
                                [&job](QIODevice *file) { return job.image.save(file, "PNG"); });
            }
            job = Job();
            lock.lock();
            m_busy = false;
            if (m_jobs.empty())
                m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_room;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

DebugLogger::DebugLogger() = default;

DebugLogger::~DebugLogger()
{
    // Every picture handed over is written before the log goes.
    delete m_writer;
}

DebugLogger *DebugLogger::instance()
{
    if (!s_instance) {
        s_instance = new DebugLogger;
        qInstallMessageHandler(debugMessageHandler);
    }
    return s_instance;
}

void DebugLogger::release()
{
    delete s_instance;
    s_instance = nullptr;
}

void DebugLogger::init(const QString &dirName)
{
    LogLockHolder holder(&m_lock);
    m_folderName = dirName;
    const QString dir = dataSubDirPath(dirName);
    m_filePath = dir + m_fileName;
    m_oldFilePath = dir + m_oldFileName;
}

void DebugLogger::write(const QString &str)
{
    if (t_holdsLogLock)
        return;
    if (m_filePath.isNull())
        return;

    LogLockHolder holder(&m_lock);
    const QString text = str.size() > MaxMessageLength ? str.left(MaxMessageLength) : str;

    if (m_buffering) {
        if (!m_buffer.isEmpty())
            m_buffer.append(QLatin1Char('\n'));
        m_buffer.append(text);
        return;
    }

    QFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;

    if (file.size() > m_sizeLimit) {
        file.close();
        if (QFile::exists(m_oldFilePath))
            QFile::remove(m_oldFilePath);
        QFile::rename(m_filePath, m_oldFilePath);
        // When the rename failed this truncates the current file, so the log
        // still cannot grow without bound.
        file.setFileName(m_filePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
    }

    const QDateTime now = QDateTime::currentDateTime();
    QString line;
    if (str == m_previousText) {
        line = now.toString(QStringLiteral("ss:zzz")) + QLatin1String("|.|");
        ++m_repeatCount;
    } else {
        if (m_repeatCount > 1)
            line = QLatin1Char('\n');
        line += now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz")) + QLatin1Char('|') + text
                + QLatin1Char('\n');
        m_previousText = text;
        m_repeatCount = 1;
    }
    file.write(line.toUtf8());
    file.close();
}

QString DebugLogger::prepareImage(const QString &prefix, QString &fileName, QStringList &dropped)
{
    // Without a log folder there is nowhere to keep the image.
    if (m_filePath.isNull())
        return QString();
    // The writer makes the folder again if it went missing.
    const QString dir = dataDirPath() + m_folderName + QDir::separator();

    // The pruning of pruneImages, from the list kept since the first picture:
    // the oldest go until fewer than the limit remain, leaving room for this one.
    if (!m_imagesKnown || m_imageDir != dir)
        loadImageList(dir);
    int drop = 0;
    while (m_images.size() - drop >= m_imageLimit) {
        dropped.append(m_images.at(drop).path);
        ++drop;
    }
    m_images.remove(0, drop);

    // Only a file name: a folder part of the prefix ("/", "..") is dropped so
    // that the picture stays in the log folder. Two pictures within one
    // millisecond (the two of a frame) would take one name, the second
    // overwriting the first: the later one takes the next millisecond's name.
    QTime time = QTime::currentTime();
    QString nativePath;
    bool taken = false;
    for (int attempt = 0;; ++attempt) {
        fileName = QFileInfo(prefix + time.toString(QStringLiteral("hh_mm_ss_zzz"))
                             + QStringLiteral(".png"))
                           .fileName();
        nativePath = QDir::toNativeSeparators(dir + fileName);
        taken = std::any_of(m_images.cbegin(), m_images.cend(),
                            [&](const LoggedImage &image) { return image.path == nativePath; });
        if (!taken || attempt >= 1000)
            break;
        time = time.addMSecs(1);
    }
    if (!taken) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        m_images.append({nativePath, now, now});
    }
    return dir + fileName;
}

void DebugLogger::loadImageList(const QString &dir)
{
    m_images.clear();
    const QFileInfoList entries = QDir(dir).entryInfoList({QStringLiteral("*.png")},
                                                          QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : entries) {
        if (!info.isFile())
            continue;
        m_images.append({QDir::toNativeSeparators(info.filePath()), msecsOf(creationTime(info)),
                         msecsOf(info.lastModified())});
    }
    std::stable_sort(m_images.begin(), m_images.end(),
                     [](const LoggedImage &a, const LoggedImage &b) {
                         if (a.created != b.created)
                             return a.created < b.created;
                         return a.modified < b.modified;
                     });
    m_imageDir = dir;
    m_imagesKnown = true;
}

void DebugLogger::queueImage(const QImage &img, const QString &path, const QStringList &dropped)
{
    if (!m_writer)
        m_writer = new ImageWriter;
    m_writer->add(img, path, dropped);
}

void DebugLogger::writeImage(const QImage &img, const QString &prefix)
{
    writeImageInBackground(img, prefix);
    waitForImages();
}

void DebugLogger::writeImageInBackground(const QImage &img, const QString &prefix)
{
    QString fileName;
    {
        QMutexLocker locker(&m_imageLock);
        QStringList dropped;
        const QString path = prepareImage(prefix, fileName, dropped);
        if (path.isEmpty())
            return;
        queueImage(img, path, dropped);
    }
    write(QStringLiteral("Image: %1 (%2x%3)")
                  .arg(fileName, QString::number(img.width()), QString::number(img.height())));
}

void DebugLogger::waitForImages()
{
    ImageWriter *writer = nullptr;
    {
        QMutexLocker locker(&m_imageLock);
        writer = m_writer;
    }
    if (writer)
        writer->wait();
}

void DebugLogger::clear()
{
    LogLockHolder holder(&m_lock);
    QFile file(m_filePath);
    if (m_filePath.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.resize(0);
}

QString DebugLogger::lastLogLines(int numlines)
{
    if (m_filePath.isNull())
        return QString();
    LogLockHolder holder(&m_lock);
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const int remove = lines.size() - qMax(numlines, 0);
    if (remove > 0)
        lines.erase(lines.begin(), lines.begin() + remove);
    return lines.join(QLatin1Char('\n'));
}

QString DebugLogger::logDirPath() const
{
    return dataSubDirPath(m_folderName);
}

QString DebugLogger::logFilePath() const
{
    return m_filePath;
}

void DebugLogger::startBuffering()
{
    LogLockHolder holder(&m_lock);
    m_buffer.clear();
    m_buffering = true;
}

void DebugLogger::flushBuffer()
{
    QString text;
    {
        LogLockHolder holder(&m_lock);
        m_buffering = false;
        text = m_buffer;
    }
    write(text);
}

bool DebugLogger::exportArchive(const QString &path)
{
    // The archive takes the pictures as they are once written.
    waitForImages();
    // The archive is made in memory (the zip writer closes the device it
    // writes to) and then written whole or not at all: an old file of the
    // name stays until the new one is complete, and a failed write leaves
    // none.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly))
            return false;
        QZipWriter zip(&buffer);
        if (zip.status() != QZipWriter::NoError)
            return false;
        zip.setCompressionPolicy(QZipWriter::AutoCompress);

        const QString logDir = logDirPath();
        const QList<QFileInfo> files
                = fileInfoList(logDir, {QStringLiteral("*.png"), QStringLiteral("*.txt")},
                               QString(), QDir::NoSort);
        for (const QFileInfo &info : files) {
            LogLockHolder holder(&m_lock);
            const QString filePath = QDir::toNativeSeparators(info.filePath());
            QFile file(filePath);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QString entryName = filePath;
            if (entryName.startsWith(logDir))
                entryName.remove(0, logDir.size());
            zip.setCreationPermissions(file.permissions());
            zip.addFile(entryName, file.readAll());
        }

        const QChar sep = QDir::separator();
        const QString updaterLog
                = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + sep
                  + QStringLiteral("trevlo") + sep + QStringLiteral("Skerrow") + sep
                  + QStringLiteral("app.log");
        QFile updaterFile(updaterLog);
        if (updaterFile.open(QIODevice::ReadOnly))
            zip.addFile(QStringLiteral("app.log"), updaterFile.readAll());
        zip.close();
    }
    return writeFileBytes(path, bytes);
}

void DebugLogger::pruneImages(const QString &dir)
{
    waitForImages();
    {
        // The list of the log folder's pictures is read anew after this.
        QMutexLocker locker(&m_imageLock);
        if (!m_imageDir.isEmpty() && QDir(dir) == QDir(m_imageDir))
            m_imagesKnown = false;
    }
    struct Image
    {
        QString path;
        QDateTime created;
        QDateTime modified;
    };
    QVector<Image> images;
    const QFileInfoList entries = QDir(dir).entryInfoList({QStringLiteral("*.png")},
                                                          QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : entries) {
        if (!info.isFile())
            continue;
        images.append({QDir::toNativeSeparators(info.filePath()), creationTime(info),
                       info.lastModified()});
    }
    if (images.size() < m_imageLimit)
        return;

    std::stable_sort(images.begin(), images.end(), [](const Image &a, const Image &b) {
        if (a.created != b.created)
            return a.created < b.created;
        return a.modified < b.modified;
    });
    int remaining = images.size();
    for (const Image &image : qAsConst(images)) {
        if (remaining < m_imageLimit)
            break;
        if (QFile::exists(image.path))
            QFile::remove(image.path);
        --remaining;
    }
}

void debugMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    QString kind;
    switch (type) {
    case QtDebugMsg:
        kind = QStringLiteral("Debug");
        break;
    case QtWarningMsg:
        kind = QStringLiteral("Warning");
        break;
    case QtCriticalMsg:
        kind = QStringLiteral("Critical");
        break;
    case QtFatalMsg:
        kind = QStringLiteral("Fatal");
        break;
    case QtInfoMsg:
        kind = QStringLiteral("Info");
        break;
    }

    QString text = QStringLiteral("Qt %1: %2").arg(kind, msg);
    QString location;
    if (context.file)
        location = QStringLiteral("%1:%2").arg(QString::fromLatin1(context.file),
                                               QString::number(context.line));
    if (context.function) {
        if (!location.isEmpty())
            location += QStringLiteral(", ");
        location += QString::fromLatin1(context.function);
    }
    if (!location.isEmpty())
        text += QStringLiteral(" (") + location + QLatin1Char(')');

    DebugLogger::instance()->write(text);

    if (type == QtFatalMsg)
        std::abort();
}
