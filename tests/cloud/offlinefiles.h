#pragma once

#include "app/filehelpers.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "document/datafile.h"

#include <QDir>
#include <QFile>

// Offline experiment documents in the experiment cache folder, for the upload
// list and page tests.
namespace OfflineFiles {

// The experiment queue over the test's "cache" folder, made when missing.
inline QString cacheDir()
{
    ContentSourceManager *manager = ContentSourceManager::instance();
    DownloadSource *source = manager->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    if (!source)
        source = manager->createDownloadSource(dataSubDirPath(QStringLiteral("cache")),
                                               ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    return source->cacheDir();
}

inline void removeAll()
{
    QDir dir(cacheDir());
    for (const QString &name : dir.entryList({QStringLiteral("off_*")}, QDir::Files))
        dir.remove(name);
}

// Writes an offline document named name, modified `age` minutes ago; the
// absolute path.
inline QString write(const QString &name, ExperimentTypes::Type type, const QString &client,
                     int age, const QString &chipId = QStringLiteral("chip-1"),
                     const QString &comments = QString())
{
    const QString path = QDir(cacheDir()).absoluteFilePath(name);
    DataFile document;
    document.setFileName(path);
    document.setIsOffline(true);
    document.setExpType(type);
    document.setUserName(client);
    document.setChipId(chipId);
    document.setComments(comments);
    document.setCreated(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    document.setOfflineDataString(QStringLiteral("data of ") + name);
    if (!document.saveFile())
        return QString();
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * age),
                         QFileDevice::FileModificationTime);
    return path;
}

// A file named like an offline document that no reader accepts.
inline QString writeBroken(const QString &name, int age)
{
    const QString path = QDir(cacheDir()).absoluteFilePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("<velmora><not closed");
    file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * age),
                     QFileDevice::FileModificationTime);
    return path;
}

} // namespace OfflineFiles
