#include "app/filehelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

namespace {

QString withTrailingSeparator(const QString &path)
{
    const QChar sep = QDir::separator();
    if (path.endsWith(sep))
        return path;
    return path + sep;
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
    const QString clean
            = QDir::cleanPath(QDir::fromNativeSeparators(appDirPath)) + QLatin1Char('/');
    if (clean.startsWith(QLatin1String("/usr/")) || clean.startsWith(QLatin1String("/opt/")))
        return true;
    const QFileInfo info(appDirPath);
    return info.exists() && !info.isWritable();
}

QString dataDirPath()
{
    const QString redirected = qEnvironmentVariable("VELMORA_DATA_DIR");
    if (!redirected.isEmpty())
        return withTrailingSeparator(QDir::toNativeSeparators(QDir(redirected).absolutePath()));

    const QString appDir = applicationDirPath();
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
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
}

QString dataSubDirPath(const QString &name)
{
    const QString path = dataDirPath() + name + QDir::separator();
    ensureDirExists(path);
    return path;
}

QString fileSuffixLower(const QString &fileName)
{
    return QFileInfo(fileName).suffix().toLower();
}

QString uniqueFilePath(const QString &dirPath, const QString &baseName, const QString &extension,
                       bool nameOnly)
{
    for (quint64 n = 0;; ++n) {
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
        if (limit.isValid() && info.lastModified() >= limit)
            continue;
        QFile::remove(info.absoluteFilePath());
    }
}

void trimDirectoryToSize(const QString &dirPath, qint64 maxBytes, const QStringList &nameFilters,
                         const QString &exclude)
{
    if (maxBytes <= 0)
        return;
    QList<QFileInfo> files
            = fileInfoList(dirPath, nameFilters, exclude, QDir::Time | QDir::Reversed);
    qint64 total = 0;
    for (const QFileInfo &info : qAsConst(files))
        total += info.size();
    while (total > maxBytes && !files.isEmpty()) {
        const QFileInfo oldest = files.takeFirst();
        QFile::remove(oldest.absoluteFilePath());
        total -= oldest.size();
    }
}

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

QString fileToBase64(const QString &path)
{
    return QString::fromLatin1(readFileBytes(path).toBase64());
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    const bool flushed = file.flush();
    file.close();
    return written && flushed && file.error() == QFileDevice::NoError;
}
