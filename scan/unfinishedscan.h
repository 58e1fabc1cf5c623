#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class DataFile;

// The file "tmpdata.tmp" in the experiment cache folder that an environment
// recording writes record by record, so that a recording cut off by a crash
// reaches the service at the next start. A header (login, card id, client's
// name, sex and birthday, chip id, start time in UTC, mode) is followed by one
// QString per environment record.

// The path of the file; empty when the experiment cache folder is not known.
QString unfinishedScanFilePath();
bool hasUnfinishedScan();
void removeUnfinishedScan();

// Starts a new file with its header. An older file that still holds records
// is not lost: when it belongs to the signed-in user (currentLogin) it is
// stored as the next free offline experiment "off_<n>.vdf"; otherwise (or
// when that save fails) it is moved aside as "tmpdata_<n>.tmp", which
// unfinishedScanFiles() lists for the recovery. An old file without records
// is removed.
bool beginUnfinishedScan(const QString &login, int cardId, const QString &userName, int userSex,
                         const QDate &birthday, const QString &chipId, const QDateTime &start,
                         int mode, const QString &currentLogin);
bool beginUnfinishedScan(const QString &login, int cardId, const QString &userName, int userSex,
                         const QDate &birthday, const QString &chipId, const QDateTime &start,
                         int mode);
// Appends one record, whole or not at all (a record that does not fit is
// taken off again and logged); nothing is written when no file exists. Whether
// the record was added.
bool appendUnfinishedScanRecord(const QString &record);

// Reads the file into the document (file name, client's data, chip id,
// created and modified, mode, offline flag, offline data string, length).
// False when there is no file or its header cannot be read (logged; the file
// is kept). Records are read up to the end or the first unreadable one.
bool loadUnfinishedScan(DataFile *document, QString &login, int &cardId);
bool loadUnfinishedScan(const QString &path, DataFile *document, QString &login, int &cardId);

// Every unfinished-scan file waiting for recovery: "tmpdata.tmp" first (when
// it exists), then the moved-aside "tmpdata_<n>.tmp" in ascending n.
QStringList unfinishedScanFiles();

// The first free "off_<n>.vdf" path in the experiment cache folder; empty when
// the folder is not known.
QString nextOfflineExperimentPath();
