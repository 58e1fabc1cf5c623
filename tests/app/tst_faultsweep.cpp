#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/imagehelpers.h"
#include "app/windowhelpers.h"
#include "audio/chakramusic.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "cloud/experimentpropertymodel.h"
#include "cloud/networkmanager.h"
#include "cloud/remotedownloadsource.h"
#include "cloud/stringcipher.h"
#include "document/datafile.h"
#include "document/ellipse.h"
#include "document/experimenttypes.h"
#include "document/scanimageset.h"
#include "localservice/localservice.h"
#include "reports/report.h"
#include "scan/unfinishedscan.h"
#include "tests/localservice/localservicefixture.h"
#include "tests/support/cloudstandin.h"
#include "tests/support/faultinjection.h"
#include "tests/updater/updatertestsupport.h"
#include "widgets/csvfile.h"
#include "widgets/customprintpreviewdialog.h"
#include "widgets/excelfile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextDocument>
#include <QTimer>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

// Every place that stores a user's data, run again and again with one file
// operation failing: for each kind of operation (open, read, write, sync,
// rename, making a new file) and each error (no space, an I/O error, a file
// too large), the first such operation fails, then the second, and so on
// until a run meets no fault. After every run the file is the old one or the
// new one, whole (a database: what it holds when it is opened next); nothing
// else is left in its folder; and a result that is not the new file was
// reported as a failure.

namespace {

// One place that stores a file.
struct SweepWriter
{
    QString name;
    // Writes the new file at path (its folder holds the old one); whether
    // the writer said it succeeded.
    std::function<bool(const QString &path)> write;
    // Whether the bytes are the new file, whole.
    std::function<bool(const QByteArray &bytes, const QString &path)> isNew;
    // The file name in the folder.
    QString fileName;
    // The bytes of the old file; written before each run.
    QByteArray old;
    // Whether the file holds the old state (empty: its bytes are the old
    // ones).
    std::function<bool(const QByteArray &bytes, const QString &path)> isOld;
    // Files of the writer's own that may be there before a run and that it
    // removes itself (the log of a database that is open): not counted
    // among what the folder held.
    QStringList transient;
    // The folder the file lives in (empty: a fresh one per run, given to
    // write through the path).
    std::function<QString()> fixedFolder;
    // Writes the old file itself (when the writer keeps state of its own).
    std::function<void(const QString &path)> prepare;
    // Further files that the new state holds beside the file.
    QStringList alsoNew;
    // A check of those files: empty when they are whole or absent.
    std::function<QString(bool reported)> checkOthers;
    // The kinds of operation and errors swept (empty: every one with every
    // error, but for removing).
    std::function<bool(FaultInjection::Operation operation, int error)> sweeps;
    // Swept in a test function of its own (a long sweep).
    bool alone = false;
    // Builds what only the sweep of this writer needs (the clean runs that
    // give the new file, the services it writes through), once, as its
    // sweep begins: a part of the test that sweeps other writers pays
    // nothing for it.
    std::function<void(SweepWriter &)> setUp;
};

const int sweepErrors[] = {ENOSPC, EIO, EFBIG};

const char *sweepErrorName(int error)
{
    switch (error) {
    case ENOSPC:
        return "ENOSPC";
    case EIO:
        return "EIO";
    default:
        return "EFBIG";
    }
}

QByteArray sweepPng(int seed, const QSize &size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 13 + seed) % 256, (x ^ y) % 256));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Large enough that its PNG (and a PDF that holds it) leaves the writer in
// several writes: pixels that compress poorly, with a shape over them.
QImage sweepImage()
{
    QImage image(480, 360, QImage::Format_ARGB32);
    quint32 noise = 12345;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            noise = noise * 1103515245u + 12345u;
            image.setPixel(x, y,
                           qRgb(200 + (noise >> 24) % 56, 200 + (noise >> 16) % 56,
                                200 + (noise >> 8) % 56));
        }
    QPainter painter(&image);
    painter.fillRect(5, 5, 300, 200, QColor(200, 30, 40));
    painter.drawEllipse(20, 10, 300, 300);
    return image;
}

// A settings file as the program writes it: a login, a language and 40
// multipliers under the key pattern (1.00 to 1.39); made in the folder and
// taken away again.
QByteArray sweepSettingsBytes(const QString &folder, const QString &multiplierKey)
{
    const QString made = folder + QStringLiteral("made.ini");
    {
        QSettings settings(made, QSettings::IniFormat);
        settings.setValue("defl/login", "anna@example.org");
        settings.setValue("lang/sellang", "de");
        for (int i = 0; i < 40; ++i)
            settings.setValue(multiplierKey.arg(i), 1.0 + i / 100.0);
    }
    const QByteArray bytes = TestSupport::fileBytes(made);
    QFile::remove(made);
    return bytes;
}

// Files in a folder, hidden ones included, and sub-folders.
QStringList sweepEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System
                                          | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

void writeSweepTable(BaseOutFile &out)
{
    // Rows enough for several writes of the file's buffer.
    for (int row = 0; row < 4000; ++row) {
        out.writeString(QStringLiteral("row %1").arg(row)).skipColumns(1);
        out.writeInt(row * 3).skipColumns(1);
        out.writeDouble(row / 7.0).skipRows(1);
    }
}

// The experiment document that the download cache fetches.
QByteArray sweepDownload()
{
    // Long enough to arrive, and be written, in several pieces.
    QByteArray data;
    for (int i = 0; data.size() < 400000; ++i)
        data += QByteArray::number(i) + ' ';
    return "<velmora version=\"3\" id=\"5\">\n<data>" + data + "</data>\n</velmora>\n";
}

ChakraVoices sweepVoices()
{
    ChakraVoices voices;
    for (int i = 0; i < 7; ++i) {
        voices[size_t(i)].value = 1.0 + 0.1 * i;
        voices[size_t(i)].asymmetry = 0.05 * (i - 3);
        voices[size_t(i)].startSeconds = 0.0f;
        voices[size_t(i)].fileName = QStringLiteral(":/music/chakra_sample%1.wav").arg(i + 1);
    }
    return voices;
}

// What a database of the local service holds, table by table, without the
// times it notes (every start of the service notes one): the state to
// compare. Empty when the database is not there, cannot be opened or does
// not pass SQLite's integrity check. It is opened as the service would open
// it next: a log left beside it is taken in, a hot journal rolled back.
QStringList sweepDatabaseState(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    static int checks = 0;
    const QString connection = QStringLiteral("sweep-check-%1").arg(++checks);
    QStringList state;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery check(database);
            const bool whole = check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next()
                               && check.value(0).toString() == QLatin1String("ok");
            static const char *const tables[] = {
                    "SELECT login, digest FROM accounts ORDER BY login",
                    "SELECT id, login, name FROM cards ORDER BY id",
                    ("SELECT id, login, cardid, exptype, comments, chipid, calculated, document"
                     " FROM experiments ORDER BY id"),
                    "SELECT id, expid, num, finger, png, cx, cy, ellipse FROM pictures ORDER BY id",
                    "SELECT login, chipid, expcount, scancount FROM devices ORDER BY login, chipid",
                    "SELECT name, seq FROM sqlite_sequence ORDER BY name",
                    "SELECT key, value FROM meta WHERE key <> 'opened' ORDER BY key",
            };
            for (const char *sql : tables) {
                if (!whole)
                    break;
                QSqlQuery query(database);
                if (!query.exec(QLatin1String(sql))) {
                    state = QStringList{QStringLiteral("unreadable: ") + QLatin1String(sql)};
                    break;
                }
                state << QLatin1String(sql);
                while (query.next()) {
                    QStringList values;
                    for (int i = 0; i < query.record().count(); ++i) {
                        const QVariant value = query.value(i);
                        values << (value.type() == QVariant::ByteArray ? QString::fromLatin1(
                                           QCryptographicHash::hash(value.toByteArray(),
                                                                    QCryptographicHash::Md5)
                                                   .toHex())
                                                                       : value.toString());
                    }
                    state << values.join(QLatin1Char('|'));
                }
            }
            if (!whole)
                state.clear();
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return state;
}

// Whether a reply of the local service says that the call was done.
bool sweepServiceDone(const LocalService::Reply &reply)
{
    return !reply.isError
           && reply.result.toObject().value(QStringLiteral("errorcode")).toInt(-1) == 0;
}

// A report of a page with a picture.
class SweepReport : public Report
{
public:
    SweepReport()
    {
        setReportId(QStringLiteral("sweepreport"));
        QString text = QStringLiteral("<h1>Report of [%NAME%]</h1><img src=\"dot.png\"/>");
        for (int i = 0; i < 30; ++i)
            text += QStringLiteral("<p>Line %1 of the report.</p>").arg(i);
        setTemplateText(text);
        addImage(QStringLiteral("dot.png"), sweepImage());
    }
};

// What the sweep met: the runs, and each broken rule with its place.
struct SweepOutcome
{
    int runs = 0;
    QStringList faults;
};

} // namespace

class TestFaultSweep : public QObject
{
    Q_OBJECT

private:
    QString m_root;
    int m_runNumber = 0;
    // The music writer reports failures in a message box of its own.
    int m_messages = 0;

    QString freshFolder()
    {
        const QString folder = m_root + QStringLiteral("run%1").arg(++m_runNumber);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        return folder;
    }

    QList<SweepWriter> writers();
    void appendResultWriters(QList<SweepWriter> &all);
    QList<SweepWriter> m_writers;
    // The service that the download cache fetches from.
    CloudStandIn *m_service = nullptr;

    // One run with the n-th operation of the kind failing (n 0: none fails,
    // and counts, when given, has the operations of every kind met); false
    // when the run met no fault (the sweep of that kind is over).
    bool runOnce(const SweepWriter &writer, FaultInjection::Operation operation, int n, int error,
                 SweepOutcome &outcome, QVector<int> *counts = nullptr)
    {
        const QString folder = writer.fixedFolder ? writer.fixedFolder() : freshFolder();
        const QString path = QDir(folder).filePath(writer.fileName);
        if (writer.prepare)
            writer.prepare(path);
        else
            TestSupport::writeFile(path, writer.old);
        QStringList before = sweepEntries(folder);
        for (const QString &name : writer.transient)
            before.removeAll(name);

        m_messages = 0;
        const QByteArray watched = QFile::encodeName(QDir(folder).absolutePath());
        if (qEnvironmentVariableIsSet("VELMORA_FAULT_TRACE"))
            fprintf(stderr, "sweep run %s: %s %d %d\n", watched.constData(),
                    FaultInjection::operationName(operation), n, error);
        FaultInjection::watchFolder(watched.constData());
        if (n > 0)
            FaultInjection::arm(operation, n, error);
        const bool reported = writer.write(path);
        const bool met = n > 0 && FaultInjection::fired();
        FaultInjection::disarm();
        if (counts) {
            counts->clear();
            for (int kind = 0; kind < FaultInjection::OperationCount; ++kind)
                counts->append(FaultInjection::count(FaultInjection::Operation(kind)));
        }
        FaultInjection::watchFolder(nullptr);
        ++outcome.runs;

        const QByteArray bytes = TestSupport::fileBytes(path);
        const bool isNew = QFileInfo::exists(path) && writer.isNew(bytes, path);
        const QString where = QStringLiteral("%1, %2 %3 failing with %4")
                                      .arg(writer.name)
                                      .arg(FaultInjection::operationName(operation))
                                      .arg(n)
                                      .arg(QString::fromLatin1(sweepErrorName(error)));
        const bool isOld = writer.isOld ? writer.isOld(bytes, path) : bytes == writer.old;
        if (!isNew && !isOld)
            outcome.faults.append(
                    where
                    + QStringLiteral(": neither the old file nor the new one (%1 bytes)")
                              .arg(bytes.size()));
        if (!isNew && reported && m_messages == 0)
            outcome.faults.append(where + QStringLiteral(": not the new file, reported as saved"));
        if (!met && !isNew)
            outcome.faults.append(where + QStringLiteral(": no fault met, and no new file"));
        if (writer.checkOthers) {
            const QString other = writer.checkOthers(reported);
            if (!other.isEmpty())
                outcome.faults.append(where + QStringLiteral(": ") + other);
        }
        QStringList after = sweepEntries(folder);
        // A new file where there was none.
        if (isNew && !before.contains(writer.fileName))
            after.removeAll(writer.fileName);
        for (const QString &name : writer.alsoNew)
            if (!before.contains(name))
                after.removeAll(name);
        if (after != before)
            outcome.faults.append(
                    where
                    + QStringLiteral(": left %1 where %2 was")
                              .arg(after.join(QLatin1Char(' ')), before.join(QLatin1Char(' '))));
        if (!writer.fixedFolder)
            QDir(folder).removeRecursively();
        return met;
    }

private slots:
    void initTestCase()
    {
        DebugLogger::instance()->init(QStringLiteral("logs"));
        AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
        m_root = QDir(TestSupport::testDataDir()).absoluteFilePath(QStringLiteral("sweep")) + '/';
        QDir().mkpath(m_root);
        // Every message box of a writer is counted as a failure shown, and
        // closed.
        auto *watch = new QTimer(this);
        watch->setInterval(0);
        connect(watch, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box->isVisible()) {
                ++m_messages;
                box->done(QMessageBox::Ok);
            }
        });
        watch->start();
        DownloadSource::setFreeSpaceFunction([](const QString &) { return qint64(1) << 31; });
        m_service = new CloudStandIn(this);
        QVERIFY(m_service->start());
        m_service->applyToSettings();
        NetworkManager::instance()->setRegion(QStringLiteral("en"));
        m_service->addAccount(QStringLiteral("anna"), QStringLiteral("open sesame"));
        m_service->setExperimentFile(5, sweepDownload());
        m_writers = writers();
    }

    void cleanupTestCase()
    {
        m_writers.clear();
        ContentSourceManager::destroyInstance();
        AppConfig::release();
    }

    // The faults reach the layers that the writers use: Qt's files and save
    // files, and the C library's streams.
    void faultsReachEveryLayer()
    {
        const QString folder = freshFolder();
        const QByteArray watched = QFile::encodeName(folder);
        const QString path = folder + QStringLiteral("/probe.bin");
        for (int kind = 0; kind < FaultInjection::OperationCount; ++kind) {
            const auto operation = FaultInjection::Operation(kind);
            FaultInjection::watchFolder(watched.constData());
            FaultInjection::arm(operation, 1, EIO);
            {
                QSaveFile file(path);
                if (file.open(QIODevice::WriteOnly)) {
                    file.write("probe");
                    file.commit();
                }
            }
            {
                QFile file(path);
                if (file.open(QIODevice::ReadWrite)) {
                    file.readAll();
                    file.resize(2);
                }
            }
            QDir(folder).mkdir(QStringLiteral("probe folder"));
            QDir(folder).rmdir(QStringLiteral("probe folder"));
            QFile::remove(path);
            const bool met = FaultInjection::fired();
            FaultInjection::disarm();
            FaultInjection::watchFolder(nullptr);
            QVERIFY2(met, FaultInjection::operationName(operation));
        }
        // Paths relative to a folder's descriptor, as the updater stages its
        // files, count as the folder's own.
        FaultInjection::watchFolder(watched.constData());
        const int dir = ::open(watched.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        FaultInjection::watchFolder(nullptr);
        QVERIFY(dir >= 0);
        const auto failsAt
                = [&](FaultInjection::Operation operation, const std::function<bool()> &call) {
                      FaultInjection::watchFolder(watched.constData());
                      FaultInjection::arm(operation, 1, EIO);
                      const bool failed = !call();
                      const bool met = FaultInjection::fired();
                      FaultInjection::disarm();
                      FaultInjection::watchFolder(nullptr);
                      return failed && met && errno == EIO;
                  };
        QVERIFY(failsAt(FaultInjection::Open, [dir] {
            return ::openat(dir, "at.bin", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) >= 0;
        }));
        const int at = ::openat(dir, "at.bin", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        QVERIFY(at >= 0);
        ::close(at);
        QVERIFY(failsAt(FaultInjection::Rename,
                        [dir] { return ::renameat(dir, "at.bin", dir, "at2.bin") == 0; }));
        QVERIFY(failsAt(FaultInjection::MakeFolder,
                        [dir] { return ::mkdirat(dir, "at folder", 0755) == 0; }));
        QVERIFY(failsAt(FaultInjection::Sync, [dir] { return ::syncfs(dir) == 0; }));
        QVERIFY(failsAt(FaultInjection::Remove,
                        [dir] { return ::unlinkat(dir, "at.bin", 0) == 0; }));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/at.bin")));
        // A close that fails releases the descriptor all the same.
        int closing = -1;
        QVERIFY(failsAt(FaultInjection::Close, [dir, &closing] {
            closing = ::openat(dir, "at.bin", O_RDONLY | O_CLOEXEC);
            return closing >= 0 && ::close(closing) == 0;
        }));
        QVERIFY(::fcntl(closing, F_GETFD) < 0);
        ::close(dir);
        FaultInjection::watchFolder(watched.constData());
        FaultInjection::arm(FaultInjection::Write, 1, ENOSPC);
        FILE *stream = std::fopen(QFile::encodeName(path).constData(), "wb");
        QVERIFY(stream);
        std::fputs("probe", stream);
        const bool closed = std::fclose(stream) == 0;
        QVERIFY(FaultInjection::fired());
        QVERIFY(!closed);
        FaultInjection::disarm();
        FaultInjection::watchFolder(nullptr);
        // Outside the folder nothing is counted.
        FaultInjection::watchFolder(watched.constData());
        QVERIFY(writeFileBytes(m_root + QStringLiteral("outside.bin"), "x"));
        QCOMPARE(FaultInjection::count(FaultInjection::Write), 0);
        FaultInjection::watchFolder(nullptr);
        QFile::remove(m_root + QStringLiteral("outside.bin"));
    }

    void everyFailurePoint_data()
    {
        QTest::addColumn<int>("writer");
        for (int i = 0; i < m_writers.size(); ++i)
            if (!m_writers.at(i).alone)
                QTest::newRow(qPrintable(m_writers.at(i).name)) << i;
    }

    void everyFailurePoint()
    {
        QFETCH(int, writer);
        sweepWriter(m_writers[writer]);
    }

    // The service's whole analysis of a full scan, with several hundred
    // file operations of its own: swept in four functions (parts of their
    // own), by the kind of operation.
    void serviceAnalysisFailingOpens()
    {
        sweepAlone({FaultInjection::Open, FaultInjection::CreateTemporary,
                    FaultInjection::MakeFolder});
    }

    void serviceAnalysisFailingReads() { sweepAlone({FaultInjection::Read}); }

    void serviceAnalysisFailingWrites() { sweepAlone({FaultInjection::Write}); }

    void serviceAnalysisFailingCommits()
    {
        sweepAlone({FaultInjection::Sync, FaultInjection::Rename, FaultInjection::Truncate,
                    FaultInjection::Close});
    }

    // The updater applying a signed patch to an installation, started with
    // the fault injector preloaded and one operation below the installation
    // failing from the n-th on (a disk that fails from then on), for every
    // kind of operation, those relative to a folder's descriptor among them:
    // afterwards the installation is exactly the old release or exactly the
    // new one, or the old one once the next plain start has taken the
    // interrupted apply back; an apply said to be done is the new release.
    void updaterApplyEveryFailurePoint()
    {
        const QString root = m_root + QStringLiteral("updater");
        QDir(root).removeRecursively();
        const QString inst = root + QStringLiteral("/inst");
        const QString pristine = root + QStringLiteral("/pristine");
        const QString home = root + QStringLiteral("/home");
        const QString fired = root + QStringLiteral("/fired");
        QVERIFY(QDir().mkpath(inst + QStringLiteral("/gonedir/inner")));
        QVERIFY(QDir().mkpath(inst + QStringLiteral("/sub")));
        QVERIFY(QDir().mkpath(home));
        QVERIFY(UpdaterTest::makeKeyPair(root));
        QVERIFY(QFile::copy(QStringLiteral(SKERROW_SHIPPED_EXECUTABLE),
                            inst + QStringLiteral("/Skerrow")));
        QVERIFY(QFile::copy(root + QStringLiteral("/public.pem"),
                            inst + QStringLiteral("/skerrow-update.pem")));
        TestSupport::writeFile(inst + QStringLiteral("/keep.txt"), "installed");
        TestSupport::writeFile(inst + QStringLiteral("/old.txt"), "old");
        TestSupport::writeFile(inst + QStringLiteral("/gonedir/inner/x"), "x");
        TestSupport::writeFile(inst + QStringLiteral("/sub/kept.txt"), "kept");
        // Files large enough to go out in several writes.
        QByteArray large;
        for (int i = 0; i < 40000; ++i)
            large += QByteArray::number(i * 7919 % 10007) + ' ';
        TestSupport::writeFile(inst + QStringLiteral("/data.bin"), large.left(150000));
        const QString patch = root + QStringLiteral("/patch.zip");
        QVERIFY(UpdaterTest::writeZip(
                patch, {{QStringLiteral("keep.txt"), "replaced", 0100644},
                        {QStringLiteral("data.bin"), large, 0100644},
                        {QStringLiteral("sub/kept.txt"), "changed", 0100600},
                        {QStringLiteral("emptydir/"), QByteArray(), 040755, false},
                        {QStringLiteral("newdir/deep/n.txt"), large.left(90000), 0100644},
                        {QStringLiteral("sub/added.txt"), "added", 0100644},
                        {QStringLiteral("__app_upd_actions.txt"),
                         "rm===old.txt\nrm===gonedir\nmkd===made\n"}}));
        QVERIFY(UpdaterTest::signFile(patch, root + QStringLiteral("/private.pem")));
        QVERIFY(UpdaterTest::runTool(QStringLiteral("cp"), {QStringLiteral("-a"), inst, pristine}));
        const QMap<QString, QByteArray> oldState = UpdaterTest::snapshot(inst);
        const auto restore = [&] {
            return QDir(inst).removeRecursively()
                   && UpdaterTest::runToolSpawned(QStringLiteral("cp"),
                                                  {QStringLiteral("-a"), pristine, inst});
        };
        // A run of the updater: its exit code (-1: it did not end, or a
        // signal ended it).
        const auto run = [&](const QStringList &arguments, const QString &operation, int from,
                             int error) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("HOME"), home);
            environment.remove(QStringLiteral("XDG_DATA_HOME"));
            if (!operation.isEmpty()) {
                environment.insert(QStringLiteral("LD_PRELOAD"),
                                   QStringLiteral(VELMORA_FAULT_LIBRARY));
                environment.insert(QStringLiteral("VELMORA_FAULT_FOLDER"), inst);
                environment.insert(QStringLiteral("VELMORA_FAULT_OPERATION"), operation);
                environment.insert(QStringLiteral("VELMORA_FAULT_FROM"), QString::number(from));
                environment.insert(QStringLiteral("VELMORA_FAULT_ERROR"),
                                   QLatin1String(sweepErrorName(error)));
                environment.insert(QStringLiteral("VELMORA_FAULT_FIRED"), fired);
            }
            // Started without copying the test process (hundreds of runs).
            const UpdaterTest::CliRun ended = UpdaterTest::spawnToItsEnd(
                    inst + QStringLiteral("/Skerrow"), arguments, environment, root, 60000);
            return ended.code < 0 ? -1 : ended.code;
        };
        const QStringList apply{QStringLiteral("-l"), QStringLiteral("-cF"),
                                QStringLiteral("-f") + patch};
        const QStringList nextStart{QStringLiteral("-l"), QStringLiteral("-cF"),
                                    QStringLiteral("-f") + root + QStringLiteral("/none.zip")};
        QCOMPARE(run(apply, QString(), 0, 0), 0);
        const QMap<QString, QByteArray> newState = UpdaterTest::snapshot(inst);
        QVERIFY(newState != oldState);
        QCOMPARE(TestSupport::fileBytes(inst + QStringLiteral("/data.bin")), large);

        QStringList faults;
        int runs = 0;
        for (int kind = 0; kind < FaultInjection::OperationCount; ++kind) {
            const auto operation = FaultInjection::Operation(kind);
            for (const int error : {ENOSPC, EIO}) {
                for (int n = 1; n <= 400; ++n) {
                    QVERIFY(restore());
                    QFile::remove(fired);
                    const QString where
                            = QStringLiteral("%1 %2 on, failing with %3")
                                      .arg(QLatin1String(FaultInjection::operationName(operation)))
                                      .arg(n)
                                      .arg(QLatin1String(sweepErrorName(error)));
                    const int code
                            = run(apply, QLatin1String(FaultInjection::operationName(operation)), n,
                                  error);
                    ++runs;
                    const bool met = QFileInfo::exists(fired);
                    QMap<QString, QByteArray> after = UpdaterTest::snapshot(inst);
                    if (after != newState && after != oldState) {
                        // An apply cut short: the next plain start takes it back.
                        // One that was done and only could not clear its work
                        // folder away: the next start clears it.
                        run(nextStart, QString(), 0, 0);
                        after = UpdaterTest::snapshot(inst);
                        if (after != oldState && (code != 0 || after != newState)) {
                            QStringList differs;
                            for (auto it = after.begin(); it != after.end(); ++it)
                                if (oldState.value(it.key()) != it.value())
                                    differs << it.key();
                            for (auto it = oldState.begin(); it != oldState.end(); ++it)
                                if (!after.contains(it.key()))
                                    differs << QStringLiteral("missing ") + it.key();
                            faults << where
                                              + QStringLiteral(": neither release after the"
                                                               " next start (%1; code %2)")
                                                        .arg(differs.join(QLatin1Char(' ')))
                                                        .arg(code);
                        }
                    }
                    if (code == 0 && after != newState)
                        faults << where
                                          + QStringLiteral(": said to be applied, not the new"
                                                           " release");
                    if (!met) {
                        if (after != newState)
                            faults << where
                                              + QStringLiteral(": no fault met, not the new"
                                                               " release");
                        break;
                    }
                }
            }
        }
        std::printf("updater apply: %d runs\n", runs);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join('\n')));
    }

private:
    void sweepAlone(const QList<FaultInjection::Operation> &kinds)
    {
        for (SweepWriter &writer : m_writers)
            if (writer.alone)
                sweepWriter(writer, kinds);
    }

    // kinds: the kinds of operation swept (empty: every kind).
    void sweepWriter(SweepWriter &sweep, const QList<FaultInjection::Operation> &kinds = {})
    {
        if (sweep.setUp) {
            const auto setUp = std::move(sweep.setUp);
            sweep.setUp = nullptr;
            setUp(sweep);
            if (QTest::currentTestFailed())
                return;
        }
        SweepOutcome outcome;
        // The kinds and errors swept. A file that cannot be removed stays
        // behind: that is swept only where a writer asks for it.
        QList<QPair<FaultInjection::Operation, int>> swept;
        for (int kind = 0; kind < FaultInjection::OperationCount; ++kind) {
            const auto operation = FaultInjection::Operation(kind);
            if (!kinds.isEmpty() && !kinds.contains(operation))
                continue;
            for (const int error : sweepErrors)
                if (sweep.sweeps ? sweep.sweeps(operation, error)
                                 : operation != FaultInjection::Remove)
                    swept.append({operation, error});
        }
        // The operations of each kind in a run without a fault: where two
        // such runs meet as many, the sweep of the kind ends with the last
        // of them, without a further run to learn that it meets no fault
        // (each kind and error would pay for one). Where they differ, the
        // sweep goes on until a run meets none.
        QVector<int> known(FaultInjection::OperationCount, -1);
        if (swept.size() > 2) {
            QVector<int> first;
            QVector<int> second;
            runOnce(sweep, FaultInjection::Open, 0, 0, outcome, &first);
            runOnce(sweep, FaultInjection::Open, 0, 0, outcome, &second);
            for (int kind = 0; kind < FaultInjection::OperationCount; ++kind)
                if (first.value(kind, -1) == second.value(kind, -2))
                    known[kind] = first.at(kind);
        }
        int points = 0;
        int writes = -1;
        for (const auto &[operation, error] : qAsConst(swept)) {
            const int last = known.at(operation);
            int n = 1;
            while ((last < 0 || n <= last) && runOnce(sweep, operation, n, error, outcome)) {
                ++points;
                if (++n > 2000) {
                    outcome.faults.append(sweep.name + QStringLiteral(": no end"));
                    break;
                }
            }
            if (operation == FaultInjection::Write && error == ENOSPC)
                writes = n - 1;
        }
        // The log takes Qt's messages: the figures go to the test's output.
        std::printf("%s: %d failure points in %d runs, %d writes\n", qPrintable(sweep.name), points,
                    outcome.runs, writes);
        QVERIFY(points > 0);
        QVERIFY2(outcome.faults.isEmpty(), qPrintable(outcome.faults.mid(0, 20).join('\n')));
    }
};

QList<SweepWriter> TestFaultSweep::writers()
{
    QList<SweepWriter> all;
    // The experiment cache, where the unfinished scan lives, in a folder of
    // its own.
    const QString cache = m_root + QStringLiteral("cache");
    QDir().mkpath(cache);
    ContentSourceManager::instance()->createDownloadSource(
            cache, ContentSourceManager::EXP_DOWNLOAD_SOURCE);

    // The settings file: read at the start, written when a setting changed.
    {
        SweepWriter w;
        w.name = QStringLiteral("config.ini");
        w.fileName = QStringLiteral("config.ini");
        w.old = sweepSettingsBytes(m_root, QStringLiteral("device/multiplier%1"));
        w.write = [](const QString &path) {
            AppConfig::release();
            AppConfig *config = AppConfig::instance();
            config->load(path);
            const bool read = !config->fileUnread()
                              && config->stringValue("defl/login") == "anna@example.org"
                              && config->doubleValue("device/multiplier39") == 1.0 + 39 / 100.0;
            config->setValue("sweep/new", 1);
            AppConfig::release();
            const bool saved = !TestSupport::logText().contains(
                    QStringLiteral("Settings file %1 not saved").arg(path));
            // A store that read only part of the file must not have written.
            return read && saved;
        };
        w.isNew = [old = w.old](const QByteArray &bytes, const QString &) {
            return bytes.contains("[sweep]\nnew=1\n")
                   && QByteArray(bytes).replace("\n[sweep]\nnew=1\n", "") == old;
        };
        all.append(w);
    }

    // The settings file with a damaged entry: mended on disk at the start,
    // then written when a setting changed. Where the mended file cannot be
    // stored, the store reads the rest from memory and never writes: the
    // file stays as it was, and the run is reported as not saved.
    {
        SweepWriter w;
        w.name = QStringLiteral("config.ini with a damaged entry");
        w.fileName = QStringLiteral("config.ini");
        const QByteArray healthy
                = sweepSettingsBytes(m_root, QStringLiteral("calibration/multiplier_%1"));
        const QByteArray damaged = R"ini(x=@Variant(\0\0\0\t\x7f\xff\xff\xff))ini";
        w.old = "[damaged]\n" + damaged + "\n\n" + healthy;
        // Whether the store, when it said it read the file, had every
        // readable setting of it; set by each run.
        auto readRight = std::make_shared<bool>(true);
        w.write = [readRight](const QString &path) {
            AppConfig::release();
            AppConfig *config = AppConfig::instance();
            config->load(path);
            const bool values
                    = config->stringValue("defl/login") == "anna@example.org"
                      && config->doubleValue("calibration/multiplier_39") == 1.0 + 39 / 100.0
                      && !config->contains("damaged/x");
            const bool unread = config->fileUnread();
            // A store that read the file has every readable setting of it
            // (one unread for a read error may have none).
            *readRight = values || unread;
            config->setValue("sweep/new", 1);
            AppConfig::release();
            const bool saved = !TestSupport::logText().contains(
                    QStringLiteral("Settings file %1 not saved").arg(path));
            return !unread && values && saved;
        };
        // The settings a file holds, as Qt reads them; only for files
        // without the damaged entry, which Qt's own reader cannot take.
        const auto holds = [](const QByteArray &bytes, const QString &path, bool withNew) {
            if (bytes.contains("@Variant(") || bytes.isEmpty())
                return false;
            // Read from a copy of a name of its own: Qt keeps what it read
            // of a path, and the store read this one.
            Q_UNUSED(path);
            const QString copy = QDir::temp().filePath(
                    QStringLiteral("sweep-settings-%1.ini")
                            .arg(QUuid::createUuid().toString(QUuid::Id128)));
            TestSupport::writeFile(copy, bytes);
            const auto removeCopy = qScopeGuard([copy] { QFile::remove(copy); });
            QSettings file(copy, QSettings::IniFormat);
            if (file.status() != QSettings::NoError)
                return false;
            const QStringList keys = file.allKeys();
            if (file.value("defl/login").toString() != QLatin1String("anna@example.org")
                || file.value("lang/sellang").toString() != QLatin1String("de"))
                return false;
            for (int i = 0; i < 40; ++i)
                if (file.value(QStringLiteral("calibration/multiplier_%1").arg(i)).toDouble()
                    != 1.0 + i / 100.0)
                    return false;
            const int expected = 2 + 40 + (withNew ? 1 : 0);
            return keys.size() == expected && file.contains("sweep/new") == withNew
                   && (!withNew || file.value("sweep/new").toInt() == 1);
        };
        w.isNew = [holds](const QByteArray &bytes, const QString &path) {
            return holds(bytes, path, true);
        };
        // The file as it was, or mended without the run's change (the later
        // write failed): both whole.
        w.isOld = [old = w.old, holds](const QByteArray &bytes, const QString &path) {
            return bytes == old || holds(bytes, path, false);
        };
        w.checkOthers = [readRight](bool) {
            return *readRight ? QString()
                              : QStringLiteral("settings read wrong from a file that was read");
        };
        all.append(w);
    }

    // A finger picture of a scan, in the scan's picture set.
    {
        SweepWriter w;
        w.name = QStringLiteral("scan picture");
        auto set = std::make_shared<ScanImageSet>();
        w.fixedFolder = [set] { return QDir(set->imageFolder()).absolutePath(); };
        w.fileName = QFileInfo(set->imagePath(0)).fileName();
        w.old = sweepPng(1);
        const QByteArray png = sweepPng(2);
        w.prepare = [set, old = w.old](const QString &) {
            Ellipse ellipse;
            set->clear();
            set->addEncodedImage(0, 1, &ellipse, old, QString());
        };
        w.write = [set, png](const QString &) {
            Ellipse ellipse;
            return set->addEncodedImage(0, 2, &ellipse, png, QStringLiteral("text"));
        };
        w.isNew = [png](const QByteArray &bytes, const QString &) { return bytes == png; };
        all.append(w);
    }

    // The pictures of an offline scan, taken from its data string. The set
    // is replaced: what it held before is gone in any case.
    {
        SweepWriter w;
        w.name = QStringLiteral("offline scan");
        auto set = std::make_shared<ScanImageSet>();
        w.fixedFolder = [set] { return QDir(set->imageFolder()).absolutePath(); };
        w.fileName = QFileInfo(set->imagePath(0)).fileName();
        QList<QByteArray> pngs{sweepPng(4), sweepPng(5), sweepPng(6)};
        QString data;
        for (int i = 0; i < pngs.size(); ++i)
            data += ScanImageSet::EntryMarker + QString::number(i + 1) + ScanImageSet::FieldMarker
                    + "10" + ScanImageSet::FieldMarker + "12" + ScanImageSet::FieldMarker
                    + QString::fromLatin1(pngs.at(i).toBase64()) + ScanImageSet::FieldMarker
                    + QStringLiteral("finger %1").arg(i);
        w.prepare = [set](const QString &) { set->clear(); };
        w.write = [set, data](const QString &) { return set->fromOfflineDataString(data); };
        for (int i = 0; i < pngs.size(); ++i)
            w.alsoNew.append(QFileInfo(set->imagePath(i)).fileName());
        // Every picture is whole or absent, and a set without all of them
        // was reported.
        w.checkOthers = [set, pngs](bool reported) {
            bool all = true;
            for (int i = 0; i < pngs.size(); ++i) {
                const bool there = QFileInfo::exists(set->imagePath(i));
                if (there && TestSupport::fileBytes(set->imagePath(i)) != pngs.at(i))
                    return QStringLiteral("picture %1 is not whole").arg(i);
                all = all && there;
            }
            if (!all && reported)
                return QStringLiteral("pictures missing, reported as read");
            return QString();
        };
        w.isNew = [png = pngs.at(0)](const QByteArray &bytes, const QString &) {
            return bytes == png;
        };
        all.append(w);
    }

    // A record added to the file of a recording that is not finished.
    {
        SweepWriter w;
        w.name = QStringLiteral("unfinished scan");
        w.fixedFolder = [] { return QFileInfo(unfinishedScanFilePath()).absolutePath(); };
        w.fileName = QFileInfo(unfinishedScanFilePath()).fileName();
        const QString record = QStringLiteral("1;2;3;4;5;6;7;8;9;10;11;12").repeated(20);
        QByteArray recordBytes;
        {
            QDataStream out(&recordBytes, QIODevice::WriteOnly);
            out << record;
        }
        w.prepare = [](const QString &) {
            removeUnfinishedScan();
            beginUnfinishedScan(QStringLiteral("anna"), 7, QStringLiteral("Anna"), 2,
                                QDate(1990, 5, 6), QStringLiteral("chip"),
                                QDateTime(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC), 1);
            appendUnfinishedScanRecord(QStringLiteral("first"));
        };
        w.write = [record](const QString &) { return appendUnfinishedScanRecord(record); };
        // The old file is what the preparation wrote: measured once.
        w.prepare(QString());
        w.old = TestSupport::fileBytes(unfinishedScanFilePath());
        w.isNew = [old = w.old, recordBytes](const QByteArray &bytes, const QString &) {
            return bytes == old + recordBytes;
        };
        all.append(w);
    }

    // The file of a recording that starts: its header, whole or no file.
    {
        SweepWriter w;
        w.name = QStringLiteral("unfinished scan start");
        w.fixedFolder = [] { return QFileInfo(unfinishedScanFilePath()).absolutePath(); };
        w.fileName = QFileInfo(unfinishedScanFilePath()).fileName();
        const auto begin = [] {
            return beginUnfinishedScan(QStringLiteral("anna"), 7, QStringLiteral("Anna"), 2,
                                       QDate(1990, 5, 6), QStringLiteral("chip"),
                                       QDateTime(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC), 1);
        };
        removeUnfinishedScan();
        begin();
        const QByteArray header = TestSupport::fileBytes(unfinishedScanFilePath());
        w.prepare = [](const QString &) { removeUnfinishedScan(); };
        w.write = [begin](const QString &) { return begin(); };
        w.isNew = [header](const QByteArray &bytes, const QString &) {
            return !header.isEmpty() && bytes == header;
        };
        all.append(w);
    }

    // A picture saved as PNG.
    {
        SweepWriter w;
        w.name = QStringLiteral("PNG picture");
        w.fileName = QStringLiteral("picture.png");
        w.old = "an old picture";
        w.write = [](const QString &path) { return savePictureFile(path, sweepImage()); };
        w.isNew = [](const QByteArray &bytes, const QString &) {
            QImage image;
            return image.loadFromData(bytes, "PNG")
                   && image.convertToFormat(QImage::Format_ARGB32) == sweepImage();
        };
        all.append(w);
    }

    // A document printed to PDF.
    {
        SweepWriter w;
        w.name = QStringLiteral("PDF document");
        w.fileName = QStringLiteral("report.pdf");
        w.old = "an old report";
        w.write = [](const QString &path) {
            return writePdfFile(path, QStringLiteral("Report"), [](QPdfWriter *writer) {
                QPainter painter(writer);
                for (int page = 0; page < 3; ++page) {
                    if (page > 0)
                        writer->newPage();
                    painter.drawText(100, 100, QStringLiteral("Page %1").arg(page + 1));
                    painter.drawImage(100, 200, sweepImage());
                }
            });
        };
        w.isNew = [](const QByteArray &, const QString &path) { return isWholePdfFile(path); };
        all.append(w);
    }

    // A report of a client's document saved as PDF.
    {
        SweepWriter w;
        w.name = QStringLiteral("report PDF");
        w.fileName = QStringLiteral("client report.pdf");
        w.old = "an old client report";
        w.write = [](const QString &path) {
            DataFile document;
            document.setUserName(QStringLiteral("Anna Berg"));
            SweepReport report;
            report.setDataFile(&document);
            return report.saveToPDF(path, 96);
        };
        w.isNew = [](const QByteArray &, const QString &path) { return isWholePdfFile(path); };
        all.append(w);
    }

    // What the print preview shows, saved as PDF.
    {
        SweepWriter w;
        w.name = QStringLiteral("print preview PDF");
        w.fileName = QStringLiteral("preview.pdf");
        w.old = "an old preview";
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        auto preview = std::make_shared<CustomPrintPreviewDialog>(printer.get());
        QObject::connect(preview.get(), &QPrintPreviewDialog::paintRequested, preview.get(),
                         [](QPrinter *target) {
                             QTextDocument document;
                             QString html = QStringLiteral("<h1>Preview</h1><img src=\"dot\"/>");
                             for (int i = 0; i < 120; ++i)
                                 html += QStringLiteral("<p>Line %1 of the preview.</p>").arg(i);
                             document.addResource(QTextDocument::ImageResource,
                                                  QUrl(QStringLiteral("dot")), sweepImage());
                             document.setHtml(html);
                             document.print(target);
                         });
        // The dialog keeps its printer: the printer goes last.
        w.write = [printer, preview](const QString &path) { return preview->savePdfFile(path); };
        w.isNew = [](const QByteArray &, const QString &path) { return isWholePdfFile(path); };
        all.append(w);
    }

    // A table exported as CSV and as an Excel workbook.
    const auto table = [](const QString &name, const QString &fileName,
                          std::function<BaseOutFile *()> make) {
        SweepWriter w;
        w.name = name;
        w.fileName = fileName;
        w.old = "an old table";
        w.write = [make](const QString &path) {
            std::unique_ptr<BaseOutFile> out(make());
            if (!out->open(path))
                return false;
            writeSweepTable(*out);
            return out->finish();
        };
        return w;
    };
    {
        SweepWriter w = table(QStringLiteral("CSV table"), QStringLiteral("table.csv"),
                              [] { return new CSVFile; });
        w.setUp = [this](SweepWriter &w) {
            const QString clean = m_root + QStringLiteral("clean.csv");
            w.write(clean);
            const QByteArray expected = TestSupport::fileBytes(clean);
            QFile::remove(clean);
            w.isNew = [expected](const QByteArray &bytes, const QString &) {
                return !expected.isEmpty() && bytes == expected;
            };
        };
        all.append(w);
    }
    {
        SweepWriter w = table(QStringLiteral("XLSX workbook"), QStringLiteral("table.xlsx"),
                              [] { return new ExcelFile; });
        w.isNew = [](const QByteArray &bytes, const QString &) {
            // A whole zip archive: its end record closes the file.
            return bytes.startsWith("PK\x03\x04") && bytes.size() > 22
                   && bytes.lastIndexOf("PK\x05\x06") == bytes.size() - 22;
        };
        all.append(w);
    }

    // The chakra music as MP3 and as WAV.
    for (const bool mp3 : {true, false}) {
        SweepWriter w;
        w.name = mp3 ? QStringLiteral("MP3 music") : QStringLiteral("WAV music");
        w.fileName = mp3 ? QStringLiteral("music.mp3") : QStringLiteral("music.wav");
        w.old = "an old track";
        w.write = [mp3](const QString &path) {
            ChakraVoices voices = sweepVoices();
            ChakraMusic music;
            return music.save(voices, 5.0, 0.1, 0.3f, 0.2f, path, mp3);
        };
        w.setUp = [this, mp3](SweepWriter &w) {
            const QString clean = m_root + QStringLiteral("clean.") + (mp3 ? "mp3" : "wav");
            w.write(clean);
            const QByteArray expected = TestSupport::fileBytes(clean);
            QFile::remove(clean);
            w.isNew = [expected](const QByteArray &bytes, const QString &) {
                return !expected.isEmpty() && bytes == expected;
            };
        };
        all.append(w);
    }

    // An experiment fetched into the download cache.
    {
        SweepWriter w;
        w.name = QStringLiteral("download cache");
        w.fileName = QStringLiteral("5.vdf");
        w.old = "an old download";
        w.write = [](const QString &path) {
            RemoteDownloadSource queue(QFileInfo(path).absolutePath() + QLatin1Char('/'), 0,
                                       QStringLiteral("vdf"),
                                       NetworkManager::instance()->experimentUrlTemplate());
            queue.setLoginPassword(QStringLiteral("anna"),
                                   CloudStandIn::passwordDigest(QStringLiteral("open sesame")));
            if (queue.getTempCacheFileName(5) != path)
                return false;
            QSignalSpy finished(&queue, &DownloadSource::finished);
            queue.append(5);
            if (!finished.wait(15000))
                return false;
            return !finished.first().at(1).toBool();
        };
        w.isNew = [](const QByteArray &bytes, const QString &) { return bytes == sweepDownload(); };
        all.append(w);
    }

    // The database of the local service, which stores what the program sends
    // it: a new experiment (the service opened for the call, then closed),
    // and a finger picture of a scan that runs (the service open since the
    // scan began). The database must hold the old state or the new one,
    // whole, when it is opened next.
    {
        constexpr quint64 key = Q_UINT64_C(0x5eed00112233abcd);
        StringCipher cipher(key);
        cipher.setCompressionMode(StringCipher::Never);
        const QString loginData = cipher.encryptToString(
                QStringLiteral("anna|||")
                + LocalService::passwordDigest(QStringLiteral("open sesame"))
                + QStringLiteral("|||ostrela"));
        const QString fileName = QStringLiteral("service.sqlite");
        // The old database, with an account and a card; made by the first
        // of the two writers to be swept.
        struct OldDatabase
        {
            QByteArray bytes;
            int card = -1;
        };
        auto oldDatabase = std::make_shared<OldDatabase>();
        const auto made = [this, oldDatabase, fileName]() -> const OldDatabase & {
            if (!oldDatabase->bytes.isEmpty())
                return *oldDatabase;
            const QString folder = m_root + QStringLiteral("service");
            QDir(folder).removeRecursively();
            {
                LocalService service;
                if (service.open(folder)
                    && service.addAccount(QStringLiteral("anna"), QStringLiteral("open sesame"),
                                          QStringLiteral("Anna"), QStringLiteral("Berg")))
                    oldDatabase->card
                            = service.addCard(QStringLiteral("anna"), QStringLiteral("Anna Berg"),
                                              2, QStringLiteral("1990-05-06"));
            }
            oldDatabase->bytes = TestSupport::fileBytes(QDir(folder).filePath(fileName));
            QDir(folder).removeRecursively();
            return *oldDatabase;
        };
        const QStringList logs{fileName + QStringLiteral("-wal"), fileName + QStringLiteral("-shm"),
                               fileName + QStringLiteral("-journal")};
        // The old and the new state of a writer, from runs without a fault.
        const auto states = [this](SweepWriter &w) {
            const QString folder = freshFolder();
            const QString path = QDir(folder).filePath(w.fileName);
            if (w.prepare)
                w.prepare(path);
            else
                TestSupport::writeFile(path, w.old);
            const QStringList newState = w.write(path) ? sweepDatabaseState(path) : QStringList();
            QDir(folder).removeRecursively();
            w.isNew = [newState](const QByteArray &, const QString &path) {
                return !newState.isEmpty() && sweepDatabaseState(path) == newState;
            };
        };

        SweepWriter w;
        w.name = QStringLiteral("service: new experiment");
        w.fileName = fileName;
        w.transient = logs;
        w.setUp = [this, loginData, made, states](SweepWriter &w) {
            const OldDatabase &old = made();
            QVERIFY(!old.bytes.isEmpty());
            w.old = old.bytes;
            auto service = std::make_shared<LocalService>();
            service->setLoginDataKey(key);
            w.write = [service, loginData, card = old.card](const QString &path) {
                bool done = service->open(QFileInfo(path).absolutePath());
                if (done)
                    done = sweepServiceDone(service->call(
                            QStringLiteral("exp_startExperiment"),
                            QJsonObject{{QStringLiteral("cardid"), card},
                                        {QStringLiteral("exptype"), 1},
                                        {QStringLiteral("comments"), QStringLiteral("sweep")},
                                        {QStringLiteral("chipid"), QStringLiteral("sweepchip")}},
                            loginData));
                service->close();
                return done;
            };
            {
                const QString folder = freshFolder();
                const QString path = QDir(folder).filePath(w.fileName);
                TestSupport::writeFile(path, w.old);
                const QStringList oldState = sweepDatabaseState(path);
                QDir(folder).removeRecursively();
                w.isOld = [oldState](const QByteArray &, const QString &path) {
                    return !oldState.isEmpty() && sweepDatabaseState(path) == oldState;
                };
            }
            states(w);
        };
        all.append(w);

        SweepWriter f;
        f.name = QStringLiteral("service: finger picture");
        f.fileName = fileName;
        f.transient = logs;
        f.setUp = [this, loginData, made, states](SweepWriter &f) {
            const OldDatabase &database = made();
            QVERIFY(!database.bytes.isEmpty());
            f.old = database.bytes;
            auto scan = std::make_shared<LocalService>();
            scan->setLoginDataKey(key);
            auto experiment = std::make_shared<int>(-1);
            f.prepare = [scan, experiment, old = database.bytes, loginData,
                         card = database.card](const QString &path) {
                TestSupport::writeFile(path, old);
                *experiment = -1;
                // The files that the service opens now are the ones the
                // picture is stored through: the faults meet them.
                const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
                FaultInjection::watchFolder(folder.constData());
                const bool opened = scan->open(QFileInfo(path).absolutePath());
                FaultInjection::watchFolder(nullptr);
                if (!opened)
                    return;
                const LocalService::Reply reply
                        = scan->call(QStringLiteral("exp_startExperiment"),
                                     QJsonObject{{QStringLiteral("cardid"), card},
                                                 {QStringLiteral("exptype"), 1}},
                                     loginData);
                if (sweepServiceDone(reply))
                    *experiment = reply.result.toObject().value(QStringLiteral("retid")).toInt(-1);
            };
            const QString picture = QString::fromLatin1(sweepPng(7, QSize(160, 120)).toBase64());
            f.write = [scan, experiment, loginData, picture](const QString &) {
                const bool done
                        = *experiment >= 0
                          && sweepServiceDone(scan->call(
                                  QStringLiteral("exp_postNewFinger"),
                                  QJsonObject{
                                          {QStringLiteral("expid"), *experiment},
                                          {QStringLiteral("expfinger"), 3},
                                          {QStringLiteral("exppic"), picture},
                                          {QStringLiteral("expcx"), 80},
                                          {QStringLiteral("expcy"), 60},
                                          {QStringLiteral("adddata"),
                                           QStringLiteral("ellipse{80.000000|60.000000|30.000000|"
                                                          "20.000000|0.000000}sweepchip")},
                                          {QStringLiteral("chipid"), QStringLiteral("sweepchip")}},
                                  loginData));
                scan->close();
                return done;
            };
            {
                // The scan as it stands before the picture.
                const QString folder = freshFolder();
                const QString path = QDir(folder).filePath(f.fileName);
                f.prepare(path);
                scan->close();
                const QStringList oldState = sweepDatabaseState(path);
                QDir(folder).removeRecursively();
                f.isOld = [oldState](const QByteArray &, const QString &path) {
                    return !oldState.isEmpty() && sweepDatabaseState(path) == oldState;
                };
            }
            states(f);
        };
        all.append(f);
    }
    appendResultWriters(all);
    return all;
}

// The writers of results that the service and the program compute: the
// service's whole analysis of a full scan, the experiment document as the
// program saves it, and the parameter tracker's value cache.
void TestFaultSweep::appendResultWriters(QList<SweepWriter> &all)
{
    constexpr quint64 key = Q_UINT64_C(0x5eed0011aa33abcd);
    StringCipher cipher(key);
    cipher.setCompressionMode(StringCipher::Never);
    const QString loginData = cipher.encryptToString(
            QStringLiteral("anna|||") + LocalService::passwordDigest(QStringLiteral("open sesame"))
            + QStringLiteral("|||ostrela"));
    // The emulator's ten pictures of a full scan, made for the first writer
    // swept that needs them.
    auto madePictures = std::make_shared<QVector<ExperimentBuilder::Picture>>();
    const auto emulatorPictures = [madePictures]() -> const QVector<ExperimentBuilder::Picture> & {
        if (madePictures->isEmpty())
            *madePictures = LocalServiceFixture::emulatorPictures();
        return *madePictures;
    };

    // The service's analysis of a full scan: every result file of it (the
    // finger records, the export's files, the projection pictures, the
    // summary) is written and read back in its temporary folder, the one
    // watched. The experiment is calculated with the clean run's document, or
    // stays uncalculated and the call says so.
    {
        SweepWriter w;
        w.name = QStringLiteral("service: full analysis");
        const QString analysisFolder = m_root + QStringLiteral("analysis-tmp");
        w.fixedFolder = [analysisFolder] { return analysisFolder; };
        w.fileName = QStringLiteral("marker");
        w.old = "the folder of the analysis";
        w.setUp = [this, loginData, emulatorPictures, analysisFolder](SweepWriter &w) {
            const QVector<ExperimentBuilder::Picture> &pictures = emulatorPictures();
            QCOMPARE(pictures.size(), 10);
            const QString database = m_root + QStringLiteral("analysis-db");
            QDir(database).removeRecursively();
            QDir().mkpath(analysisFolder);
            // Open for the whole sweep, as the service runs: a scan that is not
            // calculated is taken for an abandoned one when the service opens.
            auto service = std::make_shared<LocalService>();
            service->setLoginDataKey(key);
            QVERIFY(service->open(database));
            QVERIFY(service->addAccount(QStringLiteral("anna"), QStringLiteral("open sesame"),
                                        QStringLiteral("Anna"), QStringLiteral("Berg")));
            const int card = service->addCard(QStringLiteral("anna"), QStringLiteral("Anna Berg"),
                                              2, QStringLiteral("1990-05-06"));
            const LocalService::Reply started = service->call(
                    QStringLiteral("exp_startExperiment"),
                    QJsonObject{{QStringLiteral("cardid"), card},
                                {QStringLiteral("exptype"), ExperimentTypes::FULL_SCAN},
                                {QStringLiteral("chipid"), QStringLiteral("EMU")}},
                    loginData);
            QVERIFY(sweepServiceDone(started));
            const int expid = started.result.toObject().value(QStringLiteral("retid")).toInt(-1);
            for (const ExperimentBuilder::Picture &picture : pictures)
                QVERIFY(sweepServiceDone(service->call(
                        QStringLiteral("exp_postNewFinger"),
                        QJsonObject{{QStringLiteral("expid"), expid},
                                    {QStringLiteral("expfinger"), picture.finger},
                                    {QStringLiteral("exppic"),
                                     QString::fromLatin1(picture.png.toBase64())},
                                    {QStringLiteral("expcx"), 185},
                                    {QStringLiteral("expcy"), 142},
                                    {QStringLiteral("adddata"), QStringLiteral("emulator")},
                                    {QStringLiteral("chipid"), QStringLiteral("EMU")}},
                        loginData)));
            // Before every run the scan is not calculated again.
            const auto uncalculate = [database, expid] {
                const QString connection = QStringLiteral("sweep-uncalculate");
                bool done = false;
                {
                    QSqlDatabase db
                            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
                    db.setDatabaseName(QDir(database).filePath(QStringLiteral("service.sqlite")));
                    QSqlQuery query(db);
                    done = db.open()
                           && query.exec(QStringLiteral("UPDATE experiments SET calculated = 0,"
                                                        " document = NULL WHERE id = %1")
                                                 .arg(expid));
                    db.close();
                }
                QSqlDatabase::removeDatabase(connection);
                return done;
            };
            auto document = std::make_shared<QByteArray>();
            w.write = [service, uncalculate, analysisFolder, expid, loginData,
                       document](const QString &) {
                document->clear();
                if (!uncalculate())
                    return false;
                const QByteArray temporary = qgetenv("TMPDIR");
                qputenv("TMPDIR", QFile::encodeName(analysisFolder));
                const LocalService::Reply reply
                        = service->call(QStringLiteral("exp_calcExp"),
                                        QJsonObject{{QStringLiteral("expid"), expid}}, loginData);
                if (temporary.isEmpty())
                    qunsetenv("TMPDIR");
                else
                    qputenv("TMPDIR", temporary);
                *document = service->experimentDocument(expid);
                // The calculation answers with its code alone.
                return !reply.isError && reply.result.toInt(-1) == 0;
            };
            QVERIFY(w.write(QString()));
            const QByteArray clean = *document;
            QVERIFY(clean.size() > 100000);
            QVERIFY(w.write(QString()));
            QVERIFY(*document == clean);
            w.isNew = [document, clean](const QByteArray &, const QString &) {
                return *document == clean;
            };
            w.isOld = [document](const QByteArray &, const QString &) {
                return document->isEmpty();
            };
            // A full disk at every point; a failing disk where it reads and
            // writes.
            w.sweeps = [](FaultInjection::Operation operation, int error) {
                // The folder's removal after the run is no result of it.
                if (operation == FaultInjection::Remove)
                    return false;
                if (operation == FaultInjection::Read)
                    return error == EIO;
                return error == ENOSPC || (operation == FaultInjection::Write && error == EIO);
            };
        };
        w.alone = true;
        all.append(w);
    }

    // The experiment document saved by the program (DataFile::saveFile): the
    // viewer's Save of a calculated scan, a finished scan kept offline, and a
    // calibration scan kept for its upload.
    using DocumentFill = std::function<bool(DataFile &, const QString &)>;
    // A document writer: its old file and how the new document is made,
    // given by `make` as its sweep begins.
    const auto documentWriter = [this](const QString &name, const QString &fileName,
                                       std::function<QPair<QByteArray, DocumentFill>()> make) {
        SweepWriter w;
        w.name = name;
        w.fileName = fileName;
        w.setUp = [this, make](SweepWriter &w) {
            const QPair<QByteArray, DocumentFill> made = make();
            const QByteArray old = made.first;
            const DocumentFill fill = made.second;
            w.old = old;
            w.write = [fill](const QString &path) {
                DataFile document;
                if (!fill(document, path))
                    return false;
                document.setFileName(path);
                return document.saveFile();
            };
            const QString clean = m_root + QStringLiteral("clean-") + w.fileName;
            TestSupport::writeFile(clean, old);
            w.write(clean);
            const QByteArray expected = TestSupport::fileBytes(clean);
            QFile::remove(clean);
            w.isNew = [expected, old](const QByteArray &bytes, const QString &) {
                return !expected.isEmpty() && expected != old && bytes == expected;
            };
        };
        return w;
    };
    all.append(documentWriter(
            QStringLiteral("document: viewer's Save"), QStringLiteral("9.vdf"), [emulatorPictures] {
                const QByteArray calculated = ExperimentBuilder::buildFullScan(
                        emulatorPictures(),
                        ExperimentBuilder::Subject{
                                QStringLiteral("Anna Berg"), 2, QDate(1990, 5, 6),
                                QDateTime(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC), QDateTime(),
                                QStringLiteral("before")},
                        ExperimentBuilder::Calibration(), nullptr);
                if (calculated.size() <= 100000)
                    QTest::qFail("the calculated document is not whole", __FILE__, __LINE__);
                const DocumentFill fill = [](DataFile &document, const QString &path) {
                    if (!document.load(path))
                        return false;
                    document.setComments(QStringLiteral("after"));
                    document.setModified(QDateTime(QDate(2026, 3, 5), QTime(9, 0), Qt::UTC));
                    return true;
                };
                return qMakePair(calculated, fill);
            }));
    const auto offline = [](int type, const QString &data) -> DocumentFill {
        return [type, data](DataFile &document, const QString &) {
            document.setComments(QStringLiteral("kept offline"));
            document.setCreated(QDateTime(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC));
            document.setModified(document.created());
            document.setIsOffline(true);
            document.setUserName(QStringLiteral("Anna Berg"));
            document.setUserSex(2);
            document.setUserBirthday(QDate(1990, 5, 6));
            document.setChipId(QStringLiteral("EMU"));
            document.setExpType(ExperimentTypes::Type(type));
            document.setOfflineDataString(data);
            return true;
        };
    };
    all.append(documentWriter(
            QStringLiteral("document: finished offline scan"), QStringLiteral("off_0.vdf"),
            [emulatorPictures, offline] {
                QString offlineData;
                for (const ExperimentBuilder::Picture &picture : emulatorPictures())
                    offlineData += ScanImageSet::EntryMarker + QString::number(picture.finger)
                                   + ScanImageSet::FieldMarker + "185" + ScanImageSet::FieldMarker
                                   + "142" + ScanImageSet::FieldMarker
                                   + QString::fromLatin1(picture.png.toBase64())
                                   + ScanImageSet::FieldMarker + QStringLiteral("emulator");
                return qMakePair(QByteArray("an old offline scan"),
                                 offline(ExperimentTypes::FULL_SCAN, offlineData));
            }));
    all.append(documentWriter(
            QStringLiteral("document: calibration scan"), QStringLiteral("off_1.vdf"),
            [emulatorPictures, offline] {
                QJsonObject record{{QStringLiteral("chipid"), QStringLiteral("EMU")}};
                QJsonArray values;
                for (int i = 0; i < 400; ++i)
                    values.append(130.0 + i / 1000.0);
                record.insert(QStringLiteral("values"), values);
                record.insert(QStringLiteral("picture"),
                              QString::fromLatin1(emulatorPictures().first().png.toBase64()));
                return qMakePair(QByteArray("an old calibration scan"),
                                 offline(ExperimentTypes::CALIBRATION_SCAN,
                                         QString::fromUtf8(QJsonDocument(record).toJson(
                                                 QJsonDocument::Compact))));
            }));

    // The parameter tracker's value cache: read when the tracker opens (an
    // unread cache is never written over), written whole when it closes.
    {
        const QString energy = QStringLiteral("//*/params/common/Energy");
        const QString stress = QStringLiteral("//*/params/common/Stress");
        auto listing = std::make_shared<QJsonArray>();
        const auto list = [listing](int count) {
            *listing = QJsonArray();
            for (int id = 1; id <= count; ++id)
                listing->append(QJsonObject{{"id", id},
                                            {"exptype", 2},
                                            {"dt", 1700000000 + id},
                                            {"length", 60},
                                            {"comments", QStringLiteral("scan %1").arg(id)}});
        };
        m_service->addMethod(QStringLiteral("exp_getExpList"), [listing](const CloudStandIn::RpcCall
                                                                                 &) {
            return CloudStandIn::Answer(QJsonObject{{"errorcode", 0}, {"explist", *listing}});
        });
        m_service->addMethod(
                QStringLiteral("exp_getParams"),
                [energy, stress](const CloudStandIn::RpcCall &call) {
                    QJsonObject values;
                    for (const QString &id : call.params.value("idlist").toString().split(','))
                        values.insert(id,
                                      QJsonObject{{energy, id.toInt() / 7.0},
                                                  {stress, QStringLiteral("level %1").arg(id)}});
                    return CloudStandIn::Answer(QJsonObject{{"errorcode", 0}, {"values", values}});
                });
        const auto track = [this, energy, stress] {
            // The settings row leaves a store of its own: the test's settings
            // and the stand-in's address are put back.
            AppConfig::release();
            AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
            m_service->applyToSettings();
            NetworkManager::instance()->setRegion(QStringLiteral("en"));
            ContentSourceManager::instance()->setLoginPassword(
                    QStringLiteral("anna"),
                    CloudStandIn::passwordDigest(QStringLiteral("open sesame")));
            auto *model = new ExperimentPropertyModel;
            model->appendProperty(QStringLiteral("Energy"), energy);
            model->appendProperty(QStringLiteral("Stress"), stress);
            model->setDateRange(QDate(2023, 11, 14), QDate(2023, 11, 14));
            model->setCardId(7);
            // Whether it loaded is the model's own state once it settled.
            static_cast<void>(QTest::qWaitFor([model] { return !model->loading(); }, 15000));
            const bool loaded = !model->isError() && model->count() > 0;
            delete model;
            return loaded;
        };
        const QString cacheFile
                = dataSubDirPath(QStringLiteral("cache")) + QStringLiteral("exp_params_cache.bin");
        SweepWriter w;
        w.name = QStringLiteral("tracker value cache");
        w.fixedFolder = [cacheFile] { return QFileInfo(cacheFile).absolutePath(); };
        w.fileName = QFileInfo(cacheFile).fileName();
        // The tracker tells no one of its cache: nothing is reported saved.
        w.write = [track](const QString &) {
            track();
            return false;
        };
        w.setUp = [cacheFile, list, track](SweepWriter &w) {
            QFile::remove(cacheFile);
            list(150);
            QVERIFY(track());
            w.old = TestSupport::fileBytes(cacheFile);
            QVERIFY(w.old.size() > 4000);
            list(300);
            TestSupport::writeFile(cacheFile, w.old);
            track();
            const QByteArray expected = TestSupport::fileBytes(cacheFile);
            QVERIFY(expected.size() > w.old.size());
            w.isNew = [expected](const QByteArray &bytes, const QString &) {
                return bytes == expected;
            };
        };
        all.append(w);
    }
}

VELMORA_TEST_MAIN(TestFaultSweep)
#include "tst_faultsweep.moc"
