/*
 * Finds the program's folders, lists and prunes files, and reads and replaces them. writeFileBytes
 * and copyFileSafely go through writeFileSafely, which hands the writer an open device;
 * produceFileSafely serves writers that want a file name and rests on FileInProgress. On both ways
 * a regular target is replaced only once the new content is complete, while a device is written
 * directly. Failures come back as false with a reason in the optional error text, which stays
 * untouched on success. Folder paths end with a separator, because file names are simply appended
 * to them.
 */
#include "app/filehelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace {

QString withTrailingSeparator(const QString &path)
{
    const QChar sep = QDir::separator();
    // The root folder already ends with its separator, and a second one must not be added.
    if (path.endsWith(sep))
        return path;
    return path + sep;
}

// Copies what is left of the open file into the device: whether every byte
// was read and taken.
bool copyDeviceBytes(QFile &from, QIODevice *to)
{
    QByteArray chunk;
    // Reads 64 KiB at a time. An empty chunk means the end of the file or a read error; the check
    // after the loop tells them apart.
    while (!(chunk = from.read(1 << 16)).isEmpty()) {
        if (to->write(chunk) != chunk.size())
            return false;
    }
    return from.error() == QFileDevice::NoError;
}

} // namespace

QString applicationDirPath()
{
    return QCoreApplication::applicationDirPath() + QDir::separator();
}

bool isInstalledApplicationDir(const QString &appDirPath)
{
    if (appDirPath.contains(QLatin1String("Program Files"), Qt::CaseInsensitive))
        return true;
    // The closing slash lets "/usr" itself match while "/usrdata" does not, and cleaning first
    // resolves detours such as "/usr/../home".
    const QString clean
            = QDir::cleanPath(QDir::fromNativeSeparators(appDirPath)) + QLatin1Char('/');
    if (clean.startsWith(QLatin1String("/usr/")) || clean.startsWith(QLatin1String("/opt/")))
        return true;
    const QFileInfo info(appDirPath);
    // Elsewhere, an existing folder that this user cannot write to counts as installed; a missing
    // one does not.
    return info.exists() && !info.isWritable();
}

// The environment variable wins, with a relative path taken from the working directory. Otherwise
// an installed program uses the user's data folder and a portable one its own folder.
QString dataDirPath()
{
    const QString redirected = qEnvironmentVariable("VELMORA_DATA_DIR");
    if (!redirected.isEmpty())
        return withTrailingSeparator(QDir::toNativeSeparators(QDir(redirected).absolutePath()));

    const QString appDir = applicationDirPath();
    // Qt builds this location from the organisation and application names, so these must be set
    // before the first call.
    if (isInstalledApplicationDir(appDir))
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
               + QDir::separator();
    return appDir;
}

QString configFilePath()
{
    return dataDirPath() + QStringLiteral("config.ini");
}

void ensureDirExists(const QString &path)
{
    QDir dir(path);
    // mkpath of "." makes the folder itself together with its missing parents.
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
}

QString dataSubDirPath(const QString &name)
{
    const QString path = dataDirPath() + name + QDir::separator();
    ensureDirExists(path);
    return path;
}

// Only the part after the last dot counts: "a.tar.GZ" gives "gz", and a name without a dot gives
// an empty string.
QString fileSuffixLower(const QString &fileName)
{
    return QFileInfo(fileName).suffix().toLower();
}

// Counts up from 0 to the first free name: with "img0.png" present the answer is "img1.png".
// dirPath must end with a separator. The file is not created, so the name is not reserved and a
// second call may return it again.
QString uniqueFilePath(const QString &dirPath, const QString &baseName, const QString &extension,
                       bool nameOnly)
{
    for (quint64 n = 0;; ++n) {
        // One arg call fills in all the parts together, so a percent sign in the folder or name is
        // not taken for a placeholder.
        const QString path
                = QStringLiteral("%1%2%3.%4").arg(dirPath, baseName, QString::number(n), extension);
        if (!QFileInfo::exists(path)) {
            if (nameOnly)
                return baseName + QString::number(n);
            return path;
        }
    }
}

QList<QFileInfo> fileInfoList(const QString &dirPath, const QStringList &nameFilters,
                              const QString &exclude, QDir::SortFlags sort)
{
    QString dirName = dirPath;
    if (dirName.endsWith(QDir::separator()))
        dirName.chop(1);

    QList<QFileInfo> result;
    const QStringList entries
            = QDir(dirName).entryList(nameFilters, QDir::Files | QDir::NoSymLinks, sort);
    for (const QString &entry : entries) {
        const QString path = dirName + QDir::separator() + entry;
        // The text is looked for in the whole path, folder included, regardless of case.
        if (!exclude.isEmpty() && path.contains(exclude, Qt::CaseInsensitive))
            continue;
        result.append(QFileInfo(path));
    }
    return result;
}

void removeFilesOlderThan(const QString &dirPath, const QStringList &nameFilters,
                          const QString &exclude, const QDateTime &limit)
{
    const QList<QFileInfo> files = fileInfoList(dirPath, nameFilters, exclude, QDir::NoSort);
    for (const QFileInfo &info : files) {
        // A file changed exactly at the limit stays. An invalid limit spares nothing: every file
        // that the filters let through is removed.
        if (limit.isValid() && info.lastModified() >= limit)
            continue;
        QFile::remove(info.absoluteFilePath());
    }
}

void trimDirectoryToSize(const QString &dirPath, qint64 maxBytes, const QStringList &nameFilters,
                         const QString &exclude)
{
    // Zero or less means no limit, not an empty folder.
    if (maxBytes <= 0)
        return;
    // Sorting by time puts the newest first; reversed, the oldest come first and are the first to
    // go.
    QList<QFileInfo> files
            = fileInfoList(dirPath, nameFilters, exclude, QDir::Time | QDir::Reversed);
    qint64 total = 0;
    for (const QFileInfo &info : qAsConst(files))
        total += info.size();
    // With 40, 30 and 50 bytes from oldest to newest and a maximum of 100, the total of 120 drops
    // to 80 after the first removal and the other two stay.
    while (total > maxBytes && !files.isEmpty()) {
        const QFileInfo oldest = files.takeFirst();
        QFile::remove(oldest.absoluteFilePath());
        // QFileInfo keeps the size read for the total, so it is still known after the file is
        // gone.
        total -= oldest.size();
    }
}

// A file that cannot be opened gives 0, just like an empty one.
qint64 fileSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.size();
}

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Holds the whole file and its text in memory, the text a third larger. An unreadable file gives
// an empty string.
QString fileToBase64(const QString &path)
{
    return QString::fromLatin1(readFileBytes(path).toBase64());
}

void ignoreFileSizeLimitSignal()
{
    // By default this signal ends the program when a write passes the file size limit. Ignored, it
    // lets the write fail with an error that the functions below can report. The setting holds for
    // the whole process.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    // A short write counts as failure, so the old file stays. Capturing by reference works because
    // the function is called before writeFileSafely returns.
    return writeFileSafely(
            path, [&bytes](QIODevice *device) { return device->write(bytes) == bytes.size(); });
}

bool writeFileSafely(const QString &path, const std::function<bool(QIODevice *)> &write,
                     QString *error)
{
    // Always returns false, so that a failure can be recorded and returned in one statement.
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file name"));
    const QFileInfo target(path);
    if (target.exists() && !target.isDir() && !target.isFile()) {
        // A device cannot be replaced; it takes the bytes as they come.
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly))
            return fail(device.errorString());
        if (!write(&device))
            return fail(device.error() != QFileDevice::NoError ? device.errorString()
                                                               : QStringLiteral("write failed"));
        if (!device.flush() || device.error() != QFileDevice::NoError)
            return fail(device.errorString());
        device.close();
        // Closing may bring up one last error; fail then stores it and gives the false result.
        return device.error() == QFileDevice::NoError || fail(device.errorString());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (!write(&file)) {
        // The reason is read before the writing is cancelled; a writer that failed without a
        // device error gets a general text. Cancelling drops the new content and leaves the old
        // file as it was.
        const QString reason = file.error() != QFileDevice::NoError
                                       ? file.errorString()
                                       : QStringLiteral("write failed");
        file.cancelWriting();
        return fail(reason);
    }
    // The save file buffers what it is given and does not look at a short
    // write when it commits (a disk that fills up takes part of the last
    // bytes without an error): the bytes are written out here first.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.error() != QFileDevice::NoError
                                       ? file.errorString()
                                       : QStringLiteral("write failed");
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

bool copyFileSafely(const QString &source, const QString &target, bool keepExisting, QString *error)
{
    QFile from(source);
    // The source is opened first, so a missing one leaves the target untouched.
    if (!from.open(QIODevice::ReadOnly)) {
        if (error)
            *error = from.errorString();
        return false;
    }
    if (keepExisting && QFileInfo(target).exists()) {
        if (error)
            *error = QStringLiteral("the file %1 exists").arg(target);
        return false;
    }
    // A read error halfway makes the copy function return false, and a regular target then keeps
    // its old content.
    return writeFileSafely(
            target, [&from](QIODevice *device) { return copyDeviceBytes(from, device); }, error);
}

// The producer must write to exactly the name it is given, which is not the final path. A result
// of zero bytes counts as failure, unlike in writeFileSafely, which accepts empty content.
bool produceFileSafely(const QString &path, const std::function<bool(const QString &)> &produce,
                       QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QFileInfo target(path);
    if (path.isEmpty() || target.isDir())
        return fail(QStringLiteral("no file name"));
    QString name = target.fileName();

    if (target.exists() && !target.isFile()) {
        // A device: the file is made in a temporary folder and then written
        // to the device, which tells whether it took every byte.
        QTemporaryDir folder;
        if (!folder.isValid())
            return fail(QStringLiteral("no temporary folder: %1").arg(folder.errorString()));
        const QString produced = folder.filePath(name);
        QFile source(produced);
        // The order matters: the source can be opened only after the producer has made it. The
        // temporary folder and its content go away when this block is left.
        if (!produce(produced) || !source.open(QIODevice::ReadOnly) || source.size() == 0)
            return fail(QStringLiteral("the file could not be made"));
        return writeFileSafely(
                path, [&source](QIODevice *device) { return copyDeviceBytes(source, device); },
                error);
    }

    FileInProgress file(path);
    if (!file.isValid())
        return fail(file.errorString());
    // When the producer fails, the destructor of file removes the unfinished file.
    if (!produce(file.fileName()))
        return fail(QStringLiteral("the file could not be made"));
    return file.commit(error);
}

// Works out the real target and reserves a hidden file for the writer. Each early return leaves
// the reason in m_error and no temporary file behind.
FileInProgress::FileInProgress(const QString &path)
{
    const QFileInfo target(path);
    if (path.isEmpty() || target.isDir()) {
        m_error = QStringLiteral("no file name");
        return;
    }
    // The file to replace: the one a link points to.
    QString finalPath = target.absoluteFilePath();
    // Renaming onto a link would replace the link instead of its file. The bound of 32 ends the
    // walk when links form a ring.
    for (int depth = 0; depth < 32 && QFileInfo(finalPath).isSymLink(); ++depth) {
        const QString linked = QFileInfo(finalPath).symLinkTarget();
        if (linked.isEmpty())
            break;
        finalPath = linked;
    }
    const QFileInfo destination(finalPath);
    if (destination.exists() && !destination.isFile()) {
        m_error = QStringLiteral("%1 is no regular file").arg(finalPath);
        return;
    }
    // A rename asks for rights on the folder only, so without this check a write-protected file
    // would be replaced.
    if (destination.exists() && !destination.isWritable()) {
        m_error = QStringLiteral("the file %1 is not writable").arg(finalPath);
        return;
    }

    // A hidden file beside the target, with the target's suffix for writers
    // that go by it; it takes the target's place only when complete.
    const QString suffix = destination.suffix();
    // For "report.v1.pdf" the pattern is ".report.v1.XXXXXX.pdf", whose X's QTemporaryFile
    // replaces. Being in the same folder keeps both names on one file system, as the rename needs.
    m_temporary = std::make_unique<QTemporaryFile>(
            destination.absolutePath() + QStringLiteral("/.") + destination.completeBaseName()
            + QStringLiteral(".XXXXXX")
            + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix));
    if (!m_temporary->open()) {
        m_error = m_temporary->errorString();
        m_temporary.reset();
        return;
    }
    const QString produced = m_temporary->fileName();
    // Closing keeps the file and its name, so the writer can open it by that name.
    m_temporary->close();
    // The permissions a new file of the name would get, or those of the old.
    if (destination.exists()) {
        QFile::setPermissions(produced, destination.permissions());
    } else {
        // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives
        // 0666 & ~022 = 0644; the temporary file itself starts out readable by its owner only.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(QFile::encodeName(produced).constData(), 0666 & ~mask);
    }
    m_finalPath = finalPath;
    m_fileName = produced;
}

// A file that was not committed disappears here; after a successful commit there is nothing left
// to discard.
FileInProgress::~FileInProgress()
{
    discard();
}

bool FileInProgress::commit(QString *error)
{
    const auto fail = [this, error](const QString &reason) {
        discard();
        if (error)
            *error = reason;
        return false;
    };
    if (!isValid())
        return fail(m_error.isEmpty() ? QStringLiteral("no file name") : m_error);
    // Looks the file up by name again, since the writer may have replaced the one that was
    // reserved.
    if (QFileInfo(m_fileName).size() == 0)
        return fail(QStringLiteral("the file could not be made"));
    // The rename swaps the target in one step, so a reader finds the old file or the new one. The
    // error text is built before fail discards the temporary file, whose removal could change
    // errno.
    if (std::rename(QFile::encodeName(m_fileName).constData(),
                    QFile::encodeName(m_finalPath).constData())
        != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // The hidden name is gone; nothing is left to remove.
    m_temporary->setAutoRemove(false);
    // Without this object, the discard in the destructor returns at once and leaves the committed
    // file alone.
    m_temporary.reset();
    m_fileName.clear();
    return true;
}

void FileInProgress::discard()
{
    if (!m_temporary)
        return;
    // The writer may have put a new file in the hidden name's place.
    m_temporary->setAutoRemove(false);
    // The object goes first without deleting anything; the file is then removed by its name,
    // whoever created it last.
    m_temporary.reset();
    QFile::remove(m_fileName);
    m_fileName.clear();
}
