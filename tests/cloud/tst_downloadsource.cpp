#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "cloud/networkmanager.h"
#include "cloud/remotedownloadsource.h"
#include "tests/cloud/cloudtestdata.h"
#include "tests/support/cloudstandin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

using Fault = CloudStandIn::Fault;
using Framing = CloudStandIn::Framing;

namespace {

const QString reportPath = QStringLiteral("/svc/expreport.php");

// The padding goes into the data part. It gives a slowed transfer many steps, or makes two copies
// of the same id differ.
QByteArray vdfDocument(int id, int padding = 0)
{
    return "<velmora version=\"3\" id=\"" + QByteArray::number(id) + "\">\n<data>"
           + QByteArray(padding, 'x') + "</data>\n</velmora>\n";
}

// A JSON object, because the report queue accepts nothing else as valid content; an array fails,
// as existsTestsTheContent_data() shows.
QByteArray reportDocument(int id)
{
    return "{\"expid\": " + QByteArray::number(id) + ", \"values\": [1, 2, 3]}";
}

using TestSupport::logText;

using TestSupport::writeFile;

// Call it after the file has been written, since writing sets the time anew. setFileTime() needs
// an open file, and ReadWrite opens it without cutting its content. A failed QVERIFY returns from
// this helper alone, and the calling test goes on.
void setAgeSeconds(const QString &path, qint64 secondsAgo)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                             QFileDevice::FileModificationTime));
}

} // namespace

// A test gets a new service, a new folder and the queues it makes itself. Several tests hold a
// download open with Fault::Slow or Fault::Stall to look at the queue in the middle of its work.
class TestDownloadSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cacheLimitFollowsFreeSpace_data();
    void cacheLimitFollowsFreeSpace();
    void downloadTrimsTheFolderFirst_data();
    void downloadTrimsTheFolderFirst();
    void filesArriveNewestRequestFirst_data();
    void filesArriveNewestRequestFirst();
    void appendOfAQueuedOrRunningIdChangesNothing();
    void moveToTopLiftsAQueuedId();
    void receiversOfAddedMayCallBack();
    void progressIsReportedOncePerChange_data();
    void progressIsReportedOncePerChange();
    void progressOfARealTransfer_data();
    void progressOfARealTransfer();
    void failedTransferKeepsTheOlderCopy_data();
    void failedTransferKeepsTheOlderCopy();
    void incompleteDocumentIsCaughtByTheTest();
    void existsTestsTheContent_data();
    void existsTestsTheContent();
    void unreadableCachedFileCountsAsPresent();
    void existsWhileTheDataArrive_data();
    void existsWhileTheDataArrive();
    void unopenableTargetIsReportedAndCleared();
    void clearCacheLeavesLocalFiles();
    void clearOlderThanGoesByAge_data();
    void clearOlderThanGoesByAge();
    void markInTheFolderPathDoesNotProtectFiles();
    void addressesCarryTheCredentials_data();
    void addressesCarryTheCredentials();
    void logNeverShowsTheAddresses();
    void droppedQueueTakesItsDownloadAlong();

private:
    // Type 1 gives a queue for reports (json), any other type one for experiments (vdf). An empty
    // dir means the folder of the test, so two queues made without a dir share it. The parent lets
    // cleanup() find the queue even when a failed check ends the test early.
    RemoteDownloadSource *makeQueue(int type = 0, const QString &dir = QString())
    {
        const bool report = type == 1;
        auto *queue = new RemoteDownloadSource(
                dir.isEmpty() ? m_cacheDir : dir, type,
                report ? QStringLiteral("json") : QStringLiteral("vdf"),
                report ? NetworkManager::instance()->reportUrlTemplate()
                       : NetworkManager::instance()->experimentUrlTemplate(),
                this);
        queue->setLoginPassword(QStringLiteral("anna"), annaDigest);
        return queue;
    }

    // Waits until the spy holds count emissions.
    static bool waitFor(QSignalSpy &spy, int count)
    {
        // The 15 seconds apply to each wait and not to the whole call. Emissions from before the
        // call count too, so the loop may end without waiting.
        while (spy.count() < count) {
            if (!spy.wait(15000))
                return false;
        }
        return true;
    }

    // Keeps the order of arrival and any repeats, so comparing the result with a list also shows
    // that no id was fetched twice.
    QList<int> requestedIds(const QString &path) const
    {
        QList<int> result;
        const auto requests = m_service->requests();
        for (const CloudStandIn::HttpRequest &request : requests) {
            if (request.path == path)
                result.append(request.query.queryItemValue(QStringLiteral("expid")).toInt());
        }
        return result;
    }

    CloudStandIn *m_service = nullptr;
    // Deleting the object removes the folder from the disk together with its content.
    QTemporaryDir *m_dir = nullptr;
    // Lies below m_dir and ends with a separator, since file names are appended directly. init()
    // only composes the path; the folder exists once a queue has been made.
    QString m_cacheDir;
};

void TestDownloadSource::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    DebugLogger::instance()->init(QStringLiteral("logs"));
}

void TestDownloadSource::init()
{
    // Set before the tests make their queues, because the limit is computed once, at construction.
    DownloadSource::setFreeSpaceFunction([](const QString &) { return 2000 * MiB; });
    m_dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/velmora-cache-XXXXXX"));
    QVERIFY(m_dir->isValid());
    m_cacheDir = m_dir->path() + QStringLiteral("/cache/");

    m_service = new CloudStandIn(this);
    QVERIFY(m_service->start());
    m_service->applyToSettings();
    NetworkManager::instance()->setRegion(QStringLiteral("en"));
    m_service->addAccount(QStringLiteral("anna"), QStringLiteral("open sesame"));
    // The service knows the ids 1 to 9. Ids such as 55 and 77 in the tests below are unknown to it
    // and fail.
    for (int id = 1; id <= 9; ++id) {
        m_service->setExperimentFile(id, vdfDocument(id));
        m_service->setReportData(id, reportDocument(id));
    }
    // Sets the pace for answers under Fault::Slow; a test still has to inject the fault itself.
    m_service->setSlowPace(64, 5);
}

void TestDownloadSource::cleanup()
{
    // Queues first: they may still hold a reply of the service.
    const QList<DownloadSource *> queues = findChildren<DownloadSource *>();
    qDeleteAll(queues);
    delete m_service;
    m_service = nullptr;
    // The folder goes after the queues, which may still be writing into it.
    delete m_dir;
    m_dir = nullptr;
    DownloadSource::setFreeSpaceFunction(DownloadSource::FreeSpaceFunction());
}

void TestDownloadSource::cacheLimitFollowsFreeSpace_data()
{
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<qint64>("limit");

    QTest::newRow("2000 MiB free") << 2000 * MiB << qint64(314572800);
    QTest::newRow("1000 MiB free") << 1000 * MiB << qint64(209715200);
    QTest::newRow("exactly 1500 MiB free") << qint64(1572864000) << qint64(314572800);
    QTest::newRow("a byte below 1500 MiB") << qint64(1572863999) << qint64(314572799);
    QTest::newRow("nothing free") << qint64(0) << qint64(0);
}

void TestDownloadSource::cacheLimitFollowsFreeSpace()
{
    QFETCH(qint64, freeBytes);
    QFETCH(qint64, limit);

    QString askedFor;
    // The lambda refers to local variables, so it must not be called after this function has
    // returned. It is replaced below and again in cleanup().
    DownloadSource::setFreeSpaceFunction([&](const QString &dir) {
        askedFor = dir;
        return freeBytes;
    });
    RemoteDownloadSource *queue = makeQueue();
    QCOMPARE(queue->cacheLimit(), limit);
    QCOMPARE(askedFor, queue->cacheDir());
    QVERIFY(QFileInfo(queue->cacheDir()).isDir());

    // Fixed when the queue is made.
    DownloadSource::setFreeSpaceFunction([](const QString &) { return qint64(10); });
    m_service->setExperimentFile(1, vdfDocument(1));
    QSignalSpy finished(queue, &DownloadSource::finished);
    // A download asks for the free space again and may trim harder because of it, but the limit
    // itself stays as computed.
    queue->append(1);
    QVERIFY(waitFor(finished, 1));
    QCOMPARE(queue->cacheLimit(), limit);
}

// a, b and c hold 750 bytes, which is under the limit of 1000, so with plenty of space nothing
// goes. With 199 bytes free, less than 1000 / 5 = 200, the bound becomes 200: without a there are
// 450 bytes, still too many, and without b there are 150, so c stays.
void TestDownloadSource::downloadTrimsTheFolderFirst_data()
{
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<QStringList>("remaining");

    // None of these counts as a cached file of the queue: two carry the off_ mark, in small
    // letters or capitals, and two have another extension. They remain in both rows.
    const QStringList local{"off_old.vdf", "OFF_older.vdf", "tmpdata.tmp", "r.json"};
    // Limit 1000: a (300 bytes, oldest), b (300), c (150, newest) fit.
    QTest::newRow("enough space: the limit holds")
            << qint64(1000000) << (QStringList{"a.vdf", "b.vdf", "c.vdf"} + local);
    // Below a fifth of the limit: the folder goes down to 200 bytes, oldest first.
    QTest::newRow("little space: a fifth of the limit")
            << qint64(199) << (QStringList{"c.vdf"} + local);
}

void TestDownloadSource::downloadTrimsTheFolderFirst()
{
    QFETCH(qint64, freeBytes);
    QFETCH(QStringList, remaining);

    RemoteDownloadSource *queue = makeQueue();
    // Replaces the limit taken at construction, so that a few small files are enough to reach it.
    queue->setCacheLimit(1000);
    // Set after the queue was made: the free space is asked for anew when a download is about to
    // start.
    DownloadSource::setFreeSpaceFunction([=](const QString &) { return freeBytes; });

    writeFile(m_cacheDir + "a.vdf", QByteArray(300, 'a'));
    setAgeSeconds(m_cacheDir + "a.vdf", 3000);
    writeFile(m_cacheDir + "b.vdf", QByteArray(300, 'b'));
    setAgeSeconds(m_cacheDir + "b.vdf", 2000);
    writeFile(m_cacheDir + "c.vdf", QByteArray(150, 'c'));
    setAgeSeconds(m_cacheDir + "c.vdf", 1000);
    // Other files of the folder, large and old.
    for (const char *name : {"off_old.vdf", "OFF_older.vdf", "tmpdata.tmp", "r.json"}) {
        writeFile(m_cacheDir + QLatin1String(name), QByteArray(5000, 'o'));
        // This makes them older than a, b and c. If they counted, their 20000 bytes would exceed
        // the limit and they would be the first to go.
        setAgeSeconds(m_cacheDir + QLatin1String(name), 90000);
    }

    QStringList atStart;
    // started comes after the trimming and before the new document can be in its place, so this is
    // the moment to read the folder. The pattern drops names that begin with 1.vdf or .1.vdf, the
    // second being hidden.
    connect(queue, &DownloadSource::started, this, [&] {
        atStart = QDir(m_cacheDir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        // The new file of the download, which is no cached file yet.
        atStart = atStart.filter(QRegularExpression(QStringLiteral("^(?!\\.?1\\.vdf)")));
    });
    QSignalSpy finished(queue, &DownloadSource::finished);
    queue->append(1);
    QVERIFY(waitFor(finished, 1));
    QCOMPARE(finished.at(0).at(1).toBool(), false);

    QStringList expected = remaining;
    expected.sort();
    atStart.sort();
    QCOMPARE(atStart, expected);
    QCOMPARE(TestSupport::fileBytes(m_cacheDir + "1.vdf"), vdfDocument(1));
}

void TestDownloadSource::filesArriveNewestRequestFirst_data()
{
    QTest::addColumn<bool>("afterFirstStarted");
    QTest::addColumn<QList<int>>("order");

    QTest::newRow("1, 2, 3 in one go") << false << QList<int>{3, 2, 1};
    QTest::newRow("2 and 3 after 1 started") << true << QList<int>{1, 3, 2};
}

// append() puts an id at the front, so waiting ids are taken last in, first out. An id that is
// already running is not overtaken: with 1 started, 2 and 3 wait as 3, 2 and the order becomes 1,
// 3, 2.
void TestDownloadSource::filesArriveNewestRequestFirst()
{
    QFETCH(bool, afterFirstStarted);
    QFETCH(QList<int>, order);

    RemoteDownloadSource *queue = makeQueue();
    QSignalSpy started(queue, &DownloadSource::started);
    QSignalSpy finished(queue, &DownloadSource::finished);
    QSignalSpy added(queue, &DownloadSource::added);

    queue->append(1);
    if (afterFirstStarted)
        QVERIFY(started.wait(15000));
    // Nothing starts before the next turn of the event loop.
    if (!afterFirstStarted)
        QCOMPARE(started.count(), 0);
    queue->append(2);
    queue->append(3);
    QCOMPARE(TestSupport::firstArgumentInts(added), (QList<int>{1, 2, 3}));

    QVERIFY(waitFor(finished, 3));
    QCOMPARE(TestSupport::firstArgumentInts(started), order);
    QCOMPARE(TestSupport::firstArgumentInts(finished), order);
    // The signals show what the queue reports, the requests what it really asked the service for;
    // both have to give the same order.
    QCOMPARE(requestedIds(expPath), order);
    for (const QList<QVariant> &arguments : qAsConst(finished))
        QCOMPARE(arguments.at(1).toBool(), false);

    for (int id : order) {
        QVERIFY(!queue->isDownloading(id));
        QCOMPARE(QFile(queue->getTempCacheFileName(id)).size(), qint64(vdfDocument(id).size()));
        QFile file(queue->getTempCacheFileName(id));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), vdfDocument(id));
        QVERIFY(queue->exists(id));
    }
    QCOMPARE(queue->getTempCacheFileName(3), m_cacheDir + QStringLiteral("3.vdf"));
}

void TestDownloadSource::appendOfAQueuedOrRunningIdChangesNothing()
{
    // Stall keeps 1 running for the whole test, so 2 cannot leave the queue in the meantime.
    m_service->injectFault(Fault::Stall, 1, expPath);
    RemoteDownloadSource *queue = makeQueue();
    QSignalSpy added(queue, &DownloadSource::added);
    QSignalSpy started(queue, &DownloadSource::started);

    queue->append(1);
    QVERIFY(started.wait(15000));
    queue->append(2);
    QCOMPARE(added.count(), 2);

    queue->append(1); // running
    queue->append(2); // queued
    QCOMPARE(added.count(), 2);
    // isDownloading() covers the waiting ids as well as the running one.
    QVERIFY(queue->isDownloading(1));
    QVERIFY(queue->isDownloading(2));
    QVERIFY(!queue->isDownloading(3));

    // A start scheduled while a download runs leaves it alone.
    queue->startNextDownload();
    QCOMPARE(started.count(), 1);
    QVERIFY(queue->isDownloading(2));
}

// Without the lift the order would be 1, 4, 3, 2. Calls for an id that is running or not queued
// must leave the order alone and must not queue the id either, hence the check of 7 at the end.
void TestDownloadSource::moveToTopLiftsAQueuedId()
{
    // The first answer trickles in, so that 2, 3 and 4 wait behind it.
    m_service->injectFault(Fault::Slow, 1, expPath);
    m_service->setExperimentFile(1, vdfDocument(1, 2000));
    RemoteDownloadSource *queue = makeQueue();
    QSignalSpy started(queue, &DownloadSource::started);
    QSignalSpy finished(queue, &DownloadSource::finished);

    queue->append(1);
    QVERIFY(started.wait(15000));
    queue->append(2);
    queue->append(3);
    queue->append(4);    // queue: 4, 3, 2
    queue->moveToTop(2); // 2, 4, 3
    queue->moveToTop(7); // not queued: nothing
    queue->moveToTop(1); // running: nothing

    QVERIFY(waitFor(finished, 4));
    QCOMPARE(TestSupport::firstArgumentInts(started), (QList<int>{1, 2, 4, 3}));
    QVERIFY(!queue->isDownloading(7));
}

void TestDownloadSource::receiversOfAddedMayCallBack()
{
    RemoteDownloadSource *queue = makeQueue();
    QList<bool> seenQueued;
    // The id must be in the queue before added is emitted. Otherwise isDownloading() would give
    // false here, and the nested append() would emit added again and recurse without end.
    connect(queue, &DownloadSource::added, this, [&](int id) {
        seenQueued.append(queue->isDownloading(id));
        queue->moveToTop(id);
        queue->exists(id);
        queue->append(id); // already queued: nothing
    });
    QSignalSpy finished(queue, &DownloadSource::finished);

    // Both are appended in one go, so 6 finishes first. The moves made in the receiver change
    // nothing, because the newest id is at the front already.
    queue->append(5);
    queue->append(6);
    QCOMPARE(seenQueued, (QList<bool>{true, true}));
    QVERIFY(waitFor(finished, 2));
    QCOMPARE(TestSupport::firstArgumentInts(finished), (QList<int>{6, 5}));
}

// The percent is received * 100 / total, rounded down: 513 of 1024 is 50.1 and gives 50 again,
// which is not reported twice, and 1023 of 1024 gives 99. A total of -1 or 0 gives no report and
// must not lead to a division. 3000 MiB are 3145728000 bytes, too many for a signed 32-bit number
// even before the multiplication.
void TestDownloadSource::progressIsReportedOncePerChange_data()
{
    QTest::addColumn<QVector<qint64>>("reports"); // received, total, received, total, ...
    QTest::addColumn<QList<int>>("percents");

    QTest::newRow("half") << QVector<qint64>{512, 1024} << QList<int>{50};
    QTest::newRow("the same percent again")
            << QVector<qint64>{512, 1024, 513, 1024} << QList<int>{50};
    QTest::newRow("size not announced") << QVector<qint64>{512, -1} << QList<int>{};
    QTest::newRow("zero total") << QVector<qint64>{0, 0} << QList<int>{};
    QTest::newRow("start and end")
            << QVector<qint64>{0, 1024, 1023, 1024, 1024, 1024} << QList<int>{0, 99, 100};
    QTest::newRow("large files in 64-bit arithmetic")
            << QVector<qint64>{qint64(3000) * MiB, qint64(4000) * MiB} << QList<int>{75};
}

void TestDownloadSource::progressIsReportedOncePerChange()
{
    QFETCH(QVector<qint64>, reports);
    QFETCH(QList<int>, percents);

    // A download has to be running, because the signal carries its id. Stall keeps real data from
    // adding reports of their own.
    m_service->injectFault(Fault::Stall, 1, expPath);
    RemoteDownloadSource *queue = makeQueue();
    QSignalSpy started(queue, &DownloadSource::started);
    queue->append(4);
    QVERIFY(started.wait(15000));

    QSignalSpy downloading(queue, &DownloadSource::downloading);
    // Calls the slot directly with the pairs of the row, in place of the network layer.
    for (int i = 0; i + 1 < reports.size(); i += 2)
        queue->downloadProgress(reports.at(i), reports.at(i + 1));

    QList<int> seen;
    for (const QList<QVariant> &arguments : qAsConst(downloading)) {
        QCOMPARE(arguments.at(0).toInt(), 4);
        seen.append(arguments.at(1).toInt());
    }
    QCOMPARE(seen, percents);
}

// Content-Length tells the total from the start, while chunked encoding leaves it open until the
// last chunk.
void TestDownloadSource::progressOfARealTransfer_data()
{
    QTest::addColumn<Framing>("framing");
    QTest::addColumn<bool>("announced");

    QTest::newRow("with Content-Length") << Framing::ContentLength << true;
    QTest::newRow("chunked, size not announced") << Framing::Chunked << false;
}

void TestDownloadSource::progressOfARealTransfer()
{
    QFETCH(Framing, framing);
    QFETCH(bool, announced);

    m_service->setFraming(framing);
    // Padded by 4000 bytes, the document arrives in many pieces at the slow pace, which gives more
    // than one report.
    m_service->setExperimentFile(2, vdfDocument(2, 4000));
    m_service->injectFault(Fault::Slow, 1, expPath);
    RemoteDownloadSource *queue = makeQueue();
    QSignalSpy downloading(queue, &DownloadSource::downloading);
    QSignalSpy finished(queue, &DownloadSource::finished);
    queue->append(2);
    QVERIFY(waitFor(finished, 1));
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QVERIFY(queue->exists(2));

    if (!announced) {
        // Nothing while the size is unknown; at most the end, when the network
        // layer reports the received total as the size.
        QVERIFY(downloading.count() <= 1);
        if (!downloading.isEmpty())
            QCOMPARE(downloading.at(0).at(1).toInt(), 100);
        return;
    }
    QVERIFY(downloading.count() > 1);
    // Starts below 0 so that a first report of 0 percent passes. Requiring strict growth also
    // rules out a percent reported twice.
    int previous = -1;
    for (const QList<QVariant> &arguments : qAsConst(downloading)) {
        QCOMPARE(arguments.at(0).toInt(), 2);
        const int percent = arguments.at(1).toInt();
        QVERIFY(percent > previous);
        QVERIFY(percent <= 100);
        previous = percent;
    }
    QCOMPARE(previous, 100);
}

// Five ways to fail, each with and without an older copy, make ten rows. The service has no file
// for 77 and no account for nobody. In the mid-way rows no failing answer is injected; the test
// stops the whole service instead.
void TestDownloadSource::failedTransferKeepsTheOlderCopy_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("login");
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("dropMidway");
    QTest::addColumn<bool>("older");

    const int none = int(Fault::None);
    for (const bool older : {true, false}) {
        const auto name = [older](const char *what) {
            return QByteArray(what) + (older ? ", older copy" : ", no older copy");
        };
        QTest::newRow(name("unknown id (404)").constData())
                << 77 << QStringLiteral("anna") << none << false << older;
        QTest::newRow(name("refused credentials (403)").constData())
                << 3 << QStringLiteral("nobody") << none << false << older;
        QTest::newRow(name("connection lost mid-way").constData())
                << 3 << QStringLiteral("anna") << none << true << older;
        QTest::newRow(name("answer cut short").constData())
                << 3 << QStringLiteral("anna") << int(Fault::CutShort) << false << older;
        QTest::newRow(name("closed without an answer").constData())
                << 3 << QStringLiteral("anna") << int(Fault::Disconnect) << false << older;
    }
}

// A failed download has to leave the folder as it found it, so new data must not go into the
// cached file before the transfer has succeeded. The test looks at that file when the download
// starts, mid-way and after the end.
void TestDownloadSource::failedTransferKeepsTheOlderCopy()
{
    QFETCH(int, id);
    QFETCH(QString, login);
    QFETCH(int, fault);
    QFETCH(bool, dropMidway);
    QFETCH(bool, older);

    RemoteDownloadSource *queue = makeQueue();
    queue->setLoginPassword(login, annaDigest);
    const QString path = queue->getTempCacheFileName(id);
    // The copy of an earlier download, which the user may be looking at.
    const QByteArray olderCopy = vdfDocument(id, 300).replace("<data>", "<data>older ");
    if (older)
        writeFile(path, olderCopy);
    // Hidden files are listed too, so that a temporary file left behind would show up in the
    // comparison at the end.
    const QStringList before
            = QDir(m_cacheDir)
                      .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);

    // The padding makes the transfer long enough to be broken off before it reaches 100 percent.
    if (id == 3)
        m_service->setExperimentFile(id, vdfDocument(id, 8000));
    if (dropMidway)
        m_service->injectFault(Fault::Slow, 1, expPath);
    else if (fault != int(Fault::None))
        // The network layer asks again once when the connection closes
        // before an answer: every answer fails.
        m_service->injectFault(Fault(fault), -1, expPath);

    // A missing file reads as an empty array, so this start value tells a receiver that was never
    // called from one that found no file.
    QByteArray atStart = "unset";
    connect(queue, &DownloadSource::started, this, [&] { atStart = TestSupport::fileBytes(path); });
    bool stopped = false;
    QByteArray whileArriving = "unset";
    // The first report below 100 percent stops the service, once. The cached file is read just
    // before, when a part of the new data has already arrived.
    connect(queue, &DownloadSource::downloading, this, [&](int, int percent) {
        if (dropMidway && !stopped && percent < 100) {
            stopped = true;
            whileArriving = TestSupport::fileBytes(path);
            m_service->stop();
        }
    });
    QSignalSpy finished(queue, &DownloadSource::finished);
    queue->append(id);
    QVERIFY(waitFor(finished, 1));

    QCOMPARE(atStart, older ? olderCopy : QByteArray());
    // Makes sure that the connection was really cut mid-way; otherwise the row could pass on some
    // other failure.
    QCOMPARE(stopped, dropMidway);
    if (dropMidway)
        QCOMPARE(whileArriving, older ? olderCopy : QByteArray());
    QCOMPARE(finished.at(0).at(0).toInt(), id);
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    const QString message = finished.at(0).at(2).toString();
    // Error texts of the network layer can quote the full address, which carries the digest in its
    // pass value. The message handed on must contain neither.
    QVERIFY(!message.isEmpty());
    QVERIFY2(!message.contains(annaDigest), qPrintable(message));
    QVERIFY2(!message.contains(QLatin1String("pass=")), qPrintable(message));
    QVERIFY(!queue->isDownloading(id));

    // The older copy as it was, or no file; nothing of the failed download.
    QCOMPARE(QFile::exists(path), older);
    if (older)
        QCOMPARE(TestSupport::fileBytes(path), olderCopy);
    QCOMPARE(QDir(m_cacheDir)
                     .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             before);
    QCOMPARE(queue->exists(id), older);
}

// finished reports on the transfer and not on the content: a page sent successfully counts as no
// failure, whatever is in it. exists() is what finds the wrong content and deletes the file, so a
// caller that goes by finished alone could open something that is no document.
void TestDownloadSource::incompleteDocumentIsCaughtByTheTest()
{
    // A transfer that succeeds with something that is no document.
    m_service->setExperimentFile(6, "<html><body>maintenance</body></html>");
    RemoteDownloadSource *queue = makeQueue();
    QSignalSpy finished(queue, &DownloadSource::finished);
    queue->append(6);
    QVERIFY(waitFor(finished, 1));
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    const QString path = queue->getTempCacheFileName(6);
    QVERIFY(QFile::exists(path));

    QVERIFY(!queue->exists(6));
    QVERIFY(!QFile::exists(path));

    // So the caller queues it again, and the next copy is good.
    m_service->setExperimentFile(6, vdfDocument(6));
    queue->append(6);
    QVERIFY(waitFor(finished, 2));
    QVERIFY(queue->exists(6));
}

// A document needs its opening and its closing marker, in small letters or capitals, and blanks
// around it do not matter; a report has to be an object in braces. left(30) cuts the document
// right after its first line: 28 characters, the line break and one more, so the closing marker is
// missing.
void TestDownloadSource::existsTestsTheContent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("valid");

    QTest::newRow("document") << 0 << true << vdfDocument(5) << true;
    QTest::newRow("opening marker in capitals, blanks around")
            << 0 << true << QByteArray("\n  <VELMORA version=\"3\">\n</velmora>\n\n") << true;
    QTest::newRow("closing marker in capitals")
            << 0 << true << QByteArray("<velmora></VELMORA>") << true;
    QTest::newRow("document cut off") << 0 << true << vdfDocument(5).left(30) << false;
    QTest::newRow("empty file") << 0 << true << QByteArray() << false;
    QTest::newRow("no file") << 0 << false << QByteArray() << false;
    QTest::newRow("report between blank lines")
            << 1 << true << QByteArray("\n\n{ \"a\": 1 }\n\n") << true;
    QTest::newRow("report cut off") << 1 << true << QByteArray("{\"a\": [1, 2") << false;
    QTest::newRow("report that is an array") << 1 << true << QByteArray("[1, 2]") << false;
    QTest::newRow("document in the report queue") << 1 << true << vdfDocument(5) << false;
}

void TestDownloadSource::existsTestsTheContent()
{
    QFETCH(int, type);
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(bool, valid);

    RemoteDownloadSource *queue = makeQueue(type);
    const QString path = queue->getTempCacheFileName(5);
    QCOMPARE(QFileInfo(path).suffix(), type == 0 ? QStringLiteral("vdf") : QStringLiteral("json"));
    if (present)
        writeFile(path, content);

    QCOMPARE(queue->exists(5), valid);
    // An invalid file is deleted, a valid one stays.
    QCOMPARE(QFile::exists(path), valid);
    // Asks for the same rule directly, with the text trimmed beforehand. In the row without a file
    // the content is empty, which is invalid as well.
    QCOMPARE(queue->isValidContent(QString::fromUtf8(content).trimmed()), valid && present);
}

// Content that cannot be read cannot be judged, so the file counts as present and is not deleted.
// With read permission the same content would be found invalid and removed.
void TestDownloadSource::unreadableCachedFileCountsAsPresent()
{
    RemoteDownloadSource *queue = makeQueue();
    const QString path = queue->getTempCacheFileName(8);
    writeFile(path, "not a document");
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    // Some users, root for example, can read a file whatever its permissions say. The case cannot
    // be set up for them, so the test is skipped.
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("This user reads files without read permission.");

    QVERIFY(queue->exists(8));
    QVERIFY(QFile::exists(path));
}

void TestDownloadSource::existsWhileTheDataArrive_data()
{
    QTest::addColumn<bool>("older");

    QTest::newRow("first download") << false;
    QTest::newRow("over an older copy") << true;
}

// While an id is being fetched, exists() answers false even if a valid older copy is cached, and
// it must leave that copy in place. By the time finished is emitted the answer has to be true.
void TestDownloadSource::existsWhileTheDataArrive()
{
    QFETCH(bool, older);

    m_service->setExperimentFile(3, vdfDocument(3, 4000));
    m_service->injectFault(Fault::Slow, 1, expPath);
    RemoteDownloadSource *queue = makeQueue();
    const QString path = queue->getTempCacheFileName(3);
    const QByteArray olderCopy = vdfDocument(3, 20);
    if (older)
        writeFile(path, olderCopy);

    QList<bool> whileArriving;
    // What the cached file held each time: the older copy or nothing, never
    // a part of the new one.
    QList<QByteArray> cachedWhileArriving;
    connect(queue, &DownloadSource::downloading, this, [&](int id, int percent) {
        // At 100 percent the last data may be in already, so only reports below that are taken as
        // falling within the transfer.
        if (percent < 100) {
            whileArriving.append(queue->exists(id));
            cachedWhileArriving.append(TestSupport::fileBytes(path));
        }
    });
    bool existsAtFinish = false;
    bool downloadingAtFinish = false;
    // Inside finished the new file is in place while the id still counts as running. exists() can
    // therefore not simply say no for whatever isDownloading() names, because receivers ask it at
    // this very moment.
    connect(queue, &DownloadSource::finished, this, [&](int id) {
        existsAtFinish = queue->exists(id);
        downloadingAtFinish = queue->isDownloading(id);
    });
    QSignalSpy finished(queue, &DownloadSource::finished);
    queue->append(3);
    QVERIFY(waitFor(finished, 1));

    QVERIFY(!whileArriving.isEmpty());
    QVERIFY(!whileArriving.contains(true));
    for (const QByteArray &cached : qAsConst(cachedWhileArriving))
        QCOMPARE(cached, older ? olderCopy : QByteArray());
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QVERIFY(existsAtFinish);
    QVERIFY(downloadingAtFinish);
    QVERIFY(!queue->isDownloading(3));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), vdfDocument(3, 4000));
}

// A target that cannot be opened ends its id before started is emitted: finished comes with the
// failure flag, and the queue goes on. Here 8 and then 7 are appended, 7 is tried first and fails,
// then 8 downloads. So started holds 8 alone and finished holds 7, 8.
void TestDownloadSource::unopenableTargetIsReportedAndCleared()
{
    RemoteDownloadSource *queue = makeQueue();
    // A folder in the place of the cache file of 7.
    const QString blocked = queue->getTempCacheFileName(7);
    QVERIFY(QDir().mkpath(blocked));

    QSignalSpy started(queue, &DownloadSource::started);
    QSignalSpy finished(queue, &DownloadSource::finished);
    queue->append(8);
    queue->append(7); // newest: tried first
    QVERIFY(waitFor(finished, 2));

    QCOMPARE(TestSupport::firstArgumentInts(started), QList<int>{8});
    QCOMPARE(TestSupport::firstArgumentInts(finished), (QList<int>{7, 8}));
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QVERIFY(finished.at(0).at(2).toString().contains(blocked));
    QCOMPARE(finished.at(1).at(1).toBool(), false);
    QVERIFY(queue->exists(8));
    QVERIFY(logText().contains(QStringLiteral("Problem opening save file '%1': ").arg(blocked)));

    // The failed id is not stuck: it can be asked for again.
    QVERIFY(!queue->isDownloading(7));
    QSignalSpy added(queue, &DownloadSource::added);
    // With the folder gone the same path can be written, so the third finished belongs to 7 and
    // reports success.
    QVERIFY(QDir(blocked).removeRecursively());
    queue->append(7);
    QCOMPARE(TestSupport::firstArgumentInts(added), QList<int>{7});
    QVERIFY(waitFor(finished, 3));
    QCOMPARE(finished.at(2).at(1).toBool(), false);
    QVERIFY(queue->exists(7));
}

// Both queues clean the same folder, but each removes just its own extension. 2.VDF goes too, so
// the extension is compared without regard to case. The off_ mark protects a file in small letters
// or capitals, and also in the middle of the name, as in x_off_5.vdf.
void TestDownloadSource::clearCacheLeavesLocalFiles()
{
    RemoteDownloadSource *experiments = makeQueue(0);
    RemoteDownloadSource *reports = makeQueue(1);
    QCOMPARE(experiments->cacheDir(), reports->cacheDir());

    const QStringList names{"1.vdf",       "2.VDF",  "off_3.vdf",   "OFF_4.vdf", "x_off_5.vdf",
                            "tmpdata.tmp", "5.json", "print_1.pdf", "off_6.json"};
    for (const QString &name : names)
        writeFile(m_cacheDir + name, "data");

    experiments->clearCache();
    // QDir::Name without IgnoreCase puts digits before capitals and capitals before small letters,
    // which gives 5.json, OFF_4.vdf, off_3.vdf in the expected lists.
    QStringList left = QDir(m_cacheDir).entryList(QDir::Files, QDir::Name);
    QCOMPARE(left, (QStringList{"5.json", "OFF_4.vdf", "off_3.vdf", "off_6.json", "print_1.pdf",
                                "tmpdata.tmp", "x_off_5.vdf"}));

    reports->clearCache();
    left = QDir(m_cacheDir).entryList(QDir::Files, QDir::Name);
    QCOMPARE(left, (QStringList{"OFF_4.vdf", "off_3.vdf", "off_6.json", "print_1.pdf",
                                "tmpdata.tmp", "x_off_5.vdf"}));
}

// The test cleans at 14 days, and the rows lie one day to either side. Age alone is not enough:
// the file also needs the extension of this queue and no off_ mark, so the report of 15 days
// stays.
void TestDownloadSource::clearOlderThanGoesByAge_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ageDays");
    QTest::addColumn<bool>("kept");

    QTest::newRow("document of 15 days") << "15.vdf" << 15 << false;
    QTest::newRow("document of 13 days") << "13.vdf" << 13 << true;
    QTest::newRow("document of today") << "0.vdf" << 0 << true;
    QTest::newRow("offline experiment of 400 days") << "off_1.vdf" << 400 << true;
    QTest::newRow("unfinished scan of 400 days") << "tmpdata.tmp" << 400 << true;
    QTest::newRow("report of 15 days") << "15.json" << 15 << true; // the other queue's
}

void TestDownloadSource::clearOlderThanGoesByAge()
{
    QFETCH(QString, name);
    QFETCH(int, ageDays);
    QFETCH(bool, kept);

    RemoteDownloadSource *queue = makeQueue(0);
    // The last argument sets the age of the file in days.
    writeFile(m_cacheDir + name, vdfDocument(1), ageDays);
    queue->clearOlderThan(14);
    QCOMPARE(QFile::exists(m_cacheDir + name), kept);
}

// The folder name geoff_data happens to contain off_. The mark must be looked for in the file name
// alone; a search in the whole path would protect every file in this folder, and the cache could
// not be cleaned.
void TestDownloadSource::markInTheFolderPathDoesNotProtectFiles()
{
    const QString dir = m_dir->path() + QStringLiteral("/geoff_data/cache/");
    RemoteDownloadSource *queue = makeQueue(0, dir);
    QCOMPARE(queue->cacheDir(), dir);
    writeFile(dir + "1.vdf", "data", 20);
    writeFile(dir + "2.vdf", "data");
    writeFile(dir + "off_3.vdf", "data", 20);

    // 1.vdf goes by its age of 20 days. 2.vdf is new and goes with clearCache() below, while
    // off_3.vdf survives both in spite of its age.
    queue->clearOlderThan(14);
    QVERIFY(!QFile::exists(dir + "1.vdf"));
    QVERIFY(QFile::exists(dir + "2.vdf"));
    queue->clearCache();
    QVERIFY(!QFile::exists(dir + "2.vdf"));
    QVERIFY(QFile::exists(dir + "off_3.vdf"));
}

// The last login holds characters that have a meaning in an address. Put in unencoded, the & would
// begin a second expid with the value 9, and the # would cut off the rest of the address.
void TestDownloadSource::addressesCarryTheCredentials_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("login");

    QTest::newRow("experiment") << 0 << QStringLiteral("anna");
    QTest::newRow("report") << 1 << QStringLiteral("anna");
    QTest::newRow("login with query characters") << 0 << QStringLiteral("a&expid=9 #b+c");
}

void TestDownloadSource::addressesCarryTheCredentials()
{
    QFETCH(int, type);
    QFETCH(QString, login);

    // The account gets the password that annaDigest belongs to, so the same digest fits whichever
    // login the row uses.
    m_service->addAccount(login, QStringLiteral("open sesame"));
    RemoteDownloadSource *queue = makeQueue(type);
    queue->setLoginPassword(login, annaDigest);
    QSignalSpy finished(queue, &DownloadSource::finished);
    queue->append(4);
    QVERIFY(waitFor(finished, 1));
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QVERIFY(queue->exists(4));

    const CloudStandIn::HttpRequest request = m_service->requests().last();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, type == 0 ? expPath : reportPath);
    QCOMPARE(request.query.queryItemValue("login", QUrl::FullyDecoded), login);
    QCOMPARE(request.query.queryItemValue("pass", QUrl::FullyDecoded), annaDigest);
    // Reads every value of expid and not just the first, so that one coming in through the login
    // would show.
    QCOMPARE(request.query.allQueryItemValues("expid"), QStringList{"4"});
    if (type == 1)
        QCOMPARE(request.query.queryItemValue("type"), QStringLiteral("tz"));

    QFile file(queue->getTempCacheFileName(4));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), type == 0 ? vdfDocument(4) : reportDocument(4));
}

// The address of a download carries the password digest, so it must reach neither the log nor the
// messages of finished. Three outcomes are run for the sake of their log lines: success for 1, an
// unknown id for 55 and a blocked file for 56.
void TestDownloadSource::logNeverShowsTheAddresses()
{
    RemoteDownloadSource *queue = makeQueue();
    QSignalSpy finished(queue, &DownloadSource::finished);
    queue->append(1);
    queue->append(55); // unknown: fails
    QVERIFY(QDir().mkpath(queue->getTempCacheFileName(56)));
    queue->append(56); // cannot be opened
    QVERIFY(waitFor(finished, 3));

    const QString log = logText();
    // Shows that the log is really written and read. With an empty text the two checks after it
    // would pass without proving anything.
    QVERIFY(log.contains(QStringLiteral("Problem opening save file")));
    QVERIFY(!log.contains(annaDigest));
    QVERIFY(!log.contains(QLatin1String("expget.php")));
    for (const QList<QVariant> &arguments : qAsConst(finished))
        QVERIFY(!arguments.at(2).toString().contains(annaDigest));
}

// Deleting a queue in the middle of a download has to end the transfer without a signal and
// without traces in the folder.
void TestDownloadSource::droppedQueueTakesItsDownloadAlong()
{
    m_service->injectFault(Fault::Stall, 1, expPath);
    QPointer<RemoteDownloadSource> queue = makeQueue();
    QSignalSpy started(queue.data(), &DownloadSource::started);
    int finishedCount = 0;
    connect(queue.data(), &DownloadSource::finished, this, [&] { ++finishedCount; });
    // An older copy of the id whose download is dropped stays as it was.
    const QString path = queue->getTempCacheFileName(3);
    const QByteArray olderCopy = vdfDocument(3, 20);
    writeFile(path, olderCopy);
    // 3 is appended last and therefore runs first and stalls, while 2 still waits and never
    // starts.
    queue->append(2);
    queue->append(3);
    QVERIFY(started.wait(15000));
    QCOMPARE(TestSupport::firstArgumentInts(started), QList<int>{3});

    delete queue.data();
    // Gives late events of the dropped download a chance to arrive; a finished caused by them
    // would be counted.
    QCoreApplication::processEvents();
    QCOMPARE(finishedCount, 0);
    QCOMPARE(TestSupport::fileBytes(path), olderCopy);
    // Nothing of the dropped download is left.
    QCOMPARE(QDir(m_cacheDir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"3.vdf"});
}

VELMORA_TEST_MAIN(TestDownloadSource)
#include "tst_downloadsource.moc"
