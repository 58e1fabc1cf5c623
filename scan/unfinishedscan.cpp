/*
 * Keeps the scan in progress in a file of the download cache, so that it can be recovered if the
 * program ends early. beginUnfinishedScan() writes a header and must come first, since
 * appendUnfinishedScanRecord() refuses to work without the file. loadUnfinishedScan() reads header
 * and records back into a DataFile, and removeUnfinishedScan() drops the file. A file left from an
 * earlier scan is stored as an offline experiment or renamed before a new one begins, and
 * unfinishedScanFiles() lists what is waiting.
 */
#include "scan/unfinishedscan.h"

#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "document/datafile.h"
#include "document/experimenttypes.h"
#include "document/scanimageset.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The name of the current file only. Files moved aside get a number, as in "tmpdata_0.tmp", and
// the pattern in unfinishedScanFiles() has to match that form.
const char *const unfinishedFileName = "tmpdata.tmp";

// Ends in a slash so that a file name can be added directly. Callers must check for an empty
// result, because a bare file name would point into the working directory.
QString unfinishedCacheDir()
{
    ContentSourceManager *manager = ContentSourceManager::instance();
    DownloadSource *source = manager->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    if (!source || source->cacheDir().isEmpty())
        return QString();
    QString dir = source->cacheDir();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

// Takes the first free number: with 0 and 2 in use it gives 1, so a higher number does not prove a
// newer file.
QString unfinishedAsidePath()
{
    const QString dir = unfinishedCacheDir();
    for (int n = 0;; ++n) {
        const QString path = dir + QStringLiteral("tmpdata_%1.tmp").arg(n);
        if (!QFileInfo::exists(path))
            return path;
    }
}

// Keeps an older file that still waits for its recovery.
void unfinishedKeepOld(const QString &currentLogin)
{
    const QString path = unfinishedScanFilePath();
    if (!QFileInfo::exists(path))
        return;
    DataFile old;
    QString login;
    int cardId = 0;
    const bool readable = loadUnfinishedScan(path, &old, login, cardId);
    // A header without a single whole record holds nothing to recover.
    if (readable && old.offlineDataString().isEmpty()) {
        QFile::remove(path);
        return;
    }
    // Only the login that made the scan gets it as an offline experiment. An empty current login
    // matches nobody, not even a file whose stored login is empty too.
    if (readable && !currentLogin.isEmpty() && login == currentLogin) {
        const QString offPath = nextOfflineExperimentPath();
        old.setFileName(offPath);
        // The old file is removed only after the save has succeeded; if it fails, control falls
        // through and the file is moved aside instead.
        if (!offPath.isEmpty() && old.saveFile()) {
            DebugLogger::instance()->write(
                    QStringLiteral("Unfinished scan stored as %1").arg(offPath));
            QFile::remove(path);
            return;
        }
    }
    const QString aside = unfinishedAsidePath();
    if (QFile::rename(path, aside))
        DebugLogger::instance()->write(QStringLiteral("Unfinished scan moved to %1").arg(aside));
    else
        DebugLogger::instance()->write(
                QStringLiteral("Can't move the unfinished scan %1 aside").arg(path));
}

} // namespace

QString unfinishedScanFilePath()
{
    const QString dir = unfinishedCacheDir();
    return dir.isEmpty() ? QString() : dir + QLatin1String(unfinishedFileName);
}

bool hasUnfinishedScan()
{
    const QString path = unfinishedScanFilePath();
    return !path.isEmpty() && QFileInfo::exists(path);
}

void removeUnfinishedScan()
{
    if (hasUnfinishedScan())
        QFile::remove(unfinishedScanFilePath());
}

bool beginUnfinishedScan(const QString &login, int cardId, const QString &userName, int userSex,
                         const QDate &birthday, const QString &chipId, const QDateTime &start,
                         int mode)
{
    // The scan's own login also stands for the current one, so an older file of the same login
    // becomes an offline experiment.
    return beginUnfinishedScan(login, cardId, userName, userSex, birthday, chipId, start, mode,
                               login);
}

bool beginUnfinishedScan(const QString &login, int cardId, const QString &userName, int userSex,
                         const QDate &birthday, const QString &chipId, const QDateTime &start,
                         int mode, const QString &currentLogin)
{
    const QString path = unfinishedScanFilePath();
    if (path.isEmpty())
        return false;
    // Has to run before the header is written, because the new scan uses the same path as the old
    // one.
    unfinishedKeepOld(currentLogin);
    if (QFileInfo::exists(path)) {
        // It could not be moved aside: the new recording goes without a file
        // rather than destroy the old one.
        return false;
    }
    // Built in memory first, so that it goes out in one write whose size can be compared with the
    // whole.
    QByteArray header;
    {
        QDataStream out(&header, QIODevice::WriteOnly);
        // Must equal the version set in loadUnfinishedScan(): the stream format of dates depends
        // on it.
        out.setVersion(15);
        // The fields carry no names in the file, so loadUnfinishedScan() must read them in this
        // order and with these types. The qint32 casts fix the width of the numbers.
        out << login << qint32(cardId) << userName << qint32(userSex) << birthday << chipId
            << start.toUTC() << qint32(mode);
    }
    // The header whole or no file: records after a cut header could never
    // be read.
    QString error;
    if (!writeFileSafely(
                path, [&header](QIODevice *file) { return file->write(header) == header.size(); },
                &error)) {
        DebugLogger::instance()->write(QStringLiteral("Can't create %1: %2").arg(path, error));
        return false;
    }
    return true;
}

bool appendUnfinishedScanRecord(const QString &record)
{
    if (!hasUnfinishedScan())
        return false;
    QByteArray bytes;
    {
        // A QString is streamed with its length in front, so records need no separator: "abc"
        // takes 4 bytes for the length and 6 for the characters, 10 in all.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << record;
    }
    const QString path = unfinishedScanFilePath();
    // A full disk refuses record after record: said once until one fits.
    static bool failing = false;
    const auto fail = [&path](const QString &error) {
        if (!failing)
            DebugLogger::instance()->write(
                    QStringLiteral("Can't add to the unfinished scan %1: %2").arg(path, error));
        failing = true;
        return false;
    };
    QFile file(path);
    // Append keeps the header and the earlier records, which WriteOnly alone would cut away.
    // Unbuffered passes each record to the system at once, so it does not wait in the program's
    // memory.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return fail(file.errorString());
    const qint64 before = file.size();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // A record cut short would leave every later one unreadable: the
        // file goes back to its last whole record.
        const QString error = file.errorString();
        // Comes after the error text is fetched, since resizing can replace that text.
        file.resize(before);
        return fail(error);
    }
    // One record that fits ends the silence, so the next failure is logged again.
    failing = false;
    return true;
}

bool loadUnfinishedScan(DataFile *document, QString &login, int &cardId)
{
    const QString path = unfinishedScanFilePath();
    if (path.isEmpty())
        return false;
    return loadUnfinishedScan(path, document, login, cardId);
}

// The document, login and card id are left untouched until the whole header has been read. A file
// cut off later still counts as loaded, with the records before the cut.
bool loadUnfinishedScan(const QString &path, DataFile *document, QString &login, int &cardId)
{
    QFile file(path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        DebugLogger::instance()->write(
                QStringLiteral("Can't read the unfinished scan %1").arg(path));
        return false;
    }
    QDataStream in(&file);
    in.setVersion(15);
    QString storedLogin, userName, chipId;
    qint32 storedCard = 0, userSex = 0, mode = 0;
    QDate birthday;
    QDateTime start;
    in >> storedLogin >> storedCard >> userName >> userSex >> birthday >> chipId >> start >> mode;
    // One check is enough for all eight fields, because QDataStream keeps its first error through
    // the reads that follow.
    if (in.status() != QDataStream::Ok) {
        DebugLogger::instance()->write(
                QStringLiteral("The unfinished scan %1 has no readable header").arg(path));
        return false;
    }
    login = storedLogin;
    cardId = storedCard;
    document->setFileName(path);
    document->setUserName(userName);
    document->setUserSex(userSex);
    document->setUserBirthday(birthday);
    document->setChipId(chipId);
    document->setCreated(start);
    document->setModified(start);
    document->setExpType(ExperimentTypes::fromCode(mode));
    document->setIsOffline(true);
    document->setComments(QString());

    QStringList records;
    while (!in.atEnd()) {
        QString record;
        in >> record;
        if (in.status() != QDataStream::Ok) {
            DebugLogger::instance()->write(
                    QStringLiteral("The unfinished scan %1 is cut off after %2 records")
                            .arg(path)
                            .arg(records.size()));
            break;
        }
        records << record;
    }
    // Each record gets the marker in front, the first one too, so "a" and "b" become marker, a,
    // marker, b.
    QString data;
    for (const QString &record : qAsConst(records))
        data += ScanImageSet::EntryMarker + record;
    document->setOfflineDataString(data);

    int length = 0;
    // The length is the last time minus the first, labels left out: records starting with "lbl",
    // "1000;" and "4500;" give 3500. If there are only labels, first stays -1 and the length 0.
    if (mode == ExperimentTypes::ENVIRONMENT_SCAN && records.size() >= 2) {
        qint64 first = -1, last = -1;
        for (const QString &record : qAsConst(records)) {
            if (record.startsWith(QLatin1String("lbl")))
                continue;
            const qint64 t = record.section(QLatin1Char(';'), 0, 0).toLongLong();
            if (first < 0)
                first = t;
            last = t;
        }
        if (first >= 0)
            length = int(last - first);
    }
    document->setExpLength(length);
    return true;
}

// The current file comes first, then those moved aside by rising number.
QStringList unfinishedScanFiles()
{
    QStringList files;
    const QString dir = unfinishedCacheDir();
    if (dir.isEmpty())
        return files;
    if (QFileInfo::exists(dir + QLatin1String(unfinishedFileName)))
        files << dir + QLatin1String(unfinishedFileName);
    // The wildcard below also lets through names such as "tmpdata_x.tmp"; this pattern keeps only
    // those with a number.
    const QRegularExpression aside(QStringLiteral("^tmpdata_(\\d+)\\.tmp$"));
    // Sorted by the number itself: 2 comes before 10, while sorting by name would put 10 first.
    QMap<qint64, QString> numbered;
    for (const QString &name :
         QDir(dir).entryList(QStringList{QStringLiteral("tmpdata_*.tmp")}, QDir::Files)) {
        const QRegularExpressionMatch match = aside.match(name);
        if (match.hasMatch())
            numbered.insert(match.captured(1).toLongLong(), dir + name);
    }
    files << numbered.values();
    return files;
}

// Only finds a free name and creates nothing, so two calls without a save in between give the same
// path. Empty when there is no cache directory.
QString nextOfflineExperimentPath()
{
    const QString dir = unfinishedCacheDir();
    if (dir.isEmpty())
        return QString();
    for (int n = 0;; ++n) {
        const QString path = dir + QStringLiteral("off_%1.vdf").arg(n);
        if (!QFileInfo::exists(path))
            return path;
    }
}
