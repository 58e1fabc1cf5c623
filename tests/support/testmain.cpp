/*
 * Sets up the surroundings of a test process and gives tests helpers for files, logs and signals.
 * The set-up creates one temporary data folder and passes its path on through an environment
 * variable; post routines of the application tear it down. The table reader goes through Python,
 * so written files are judged by an independent parser.
 */
#include "tests/support/testmain.h"

#include "app/debuglogger.h"
#include "app/memorysettings.h"
#include "app/velmoraresources.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace TestSupport {

namespace {
QTemporaryDir *dataDir = nullptr;
}

void initTestEnvironment()
{
    QCoreApplication::setOrganizationName(QStringLiteral("trevlo-test"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora-Ostrela-test"));
    initVelmoraResources();
    applyProgramMemorySettings();
    // A repeated call keeps the first folder and does not register the post routines again.
    if (!dataDir) {
        dataDir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/velmora-test-XXXXXX"));
        qputenv("VELMORA_DATA_DIR", QDir::toNativeSeparators(dataDir->path()).toLocal8Bit());
        qAddPostRoutine([] {
            delete dataDir;
            dataDir = nullptr;
        });
        // As the program's engine does at its end: the log's picture thread
        // writes what it was handed and ends while the application and the
        // data folder are there (the post routines run last added first). A
        // picture still being written at the process's exit crashed it in
        // the image plugins' teardown.
        qAddPostRoutine([] { DebugLogger::release(); });
    }
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content, int ageDays)
{
    QFile file(path);
    // A failed check leaves only this helper; the calling test is marked as failed but runs on.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QVERIFY2(file.write(content) == content.size(), qPrintable(path));
    file.close();
    // The time is set after the content is written and closed, since a later write would renew it.
    // The extra minute puts the file clearly past the limit: ageDays 30 gives 30 days and 1
    // minute.
    if (ageDays != 0) {
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-ageDays).addSecs(-60),
                                 QFileDevice::FileModificationTime));
        file.close();
    }
}

QList<int> firstArgumentInts(const QSignalSpy &spy)
{
    QList<int> result;
    for (const QList<QVariant> &arguments : spy)
        result.append(arguments.at(0).toInt());
    return result;
}

QJsonDocument runPython(const char *script, const QString &path)
{
    QProcess process;
    process.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), path});
    // Covers a Python that cannot start, one still running after 60 seconds and a script that ends
    // with an error.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << "reader failed:" << process.readAllStandardError();
        return QJsonDocument();
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput());
}

QJsonArray readCsvRows(const QString &path)
{
    // The empty newline setting leaves line breaks inside quoted fields to the csv module.
    static const char *const script = R"(
import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    print(json.dumps([row for row in csv.reader(f, delimiter=';')]))
)";
    // A failed script gives an empty array, the same as a file without rows.
    return runPython(script, path).array();
}

QString logText()
{
    return QString::fromUtf8(fileBytes(DebugLogger::instance()->logFilePath()));
}

void useGermanNumbers()
{
    // LC_ALL would override LC_NUMERIC.
    qunsetenv("LC_ALL");
    qputenv("LC_NUMERIC", "de_DE");
}

QString testDataDir()
{
    return dataDir ? QDir::toNativeSeparators(dataDir->path()) + QDir::separator() : QString();
}

} // namespace TestSupport
