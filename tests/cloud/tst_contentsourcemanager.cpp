#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/networkmanager.h"
#include "cloud/remotecontentsource.h"
#include "cloud/remotedownloadsource.h"
#include "tests/cloud/cloudtestdata.h"
#include "tests/support/cloudstandin.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>

using Fault = CloudStandIn::Fault;
using Answer = CloudStandIn::Answer;
using RpcCall = CloudStandIn::RpcCall;

namespace {

// The id inside the text lets a test tell which copy it got. The padding makes the document
// longer, so that a slowed transfer lasts.
QByteArray minimalVdfDocument(int id, int padding = 0)
{
    return "<velmora id=\"" + QByteArray::number(id) + "\">" + QByteArray(padding, 'x')
           + "</velmora>";
}

using TestSupport::writeFile;

// Counts the emissions since the spy was made, so signals that came before the call are included
// and there may be no wait. The 15 seconds start anew for each further signal: for three signals
// the call can take nearly 45 seconds before it gives up.
bool waitFor(QSignalSpy &spy, int count)
{
    while (spy.count() < count) {
        if (!spy.wait(15000))
            return false;
    }
    return true;
}

// Returns the ids in the order in which the service received the requests, repeats included.
// Requests for other paths, such as reports and method calls, are skipped.
QList<int> requestedIds(const CloudStandIn &service)
{
    QList<int> result;
    const auto requests = service.requests();
    for (const CloudStandIn::HttpRequest &request : requests) {
        if (request.path == expPath)
            result.append(request.query.queryItemValue(QStringLiteral("expid")).toInt());
    }
    return result;
}

} // namespace

// Qt Test runs the private slots: initTestCase() once, init() and cleanup() around each test and
// each data row. A slot ending in _data fills the rows for the slot of the same name without that
// ending.
class TestContentSourceManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void initMakesBothQueuesOverOneFolder();
    void startUpDeletesOldCachedFiles_data();
    void startUpDeletesOldCachedFiles();
    void contentSourcesCarryTheCredentialsOfTheirMoment();
    void queuesFollowTheCredentials();
    void appendExpToDownloadQueueBringsTheIdToTheFront();
    void otherTypesMakeNoQueue();
    void regionChangeRetargetsTheQueues();
    void destroyInstanceDeletesTheQueues();
    void queueDeletedByItsParentCountsAsNone();

private:
    // New for each test, so recorded requests, calls and injected faults do not carry over.
    CloudStandIn *m_service = nullptr;
    // Ends with a separator, because the tests append file names to it directly.
    QString m_cacheDir;
};

void TestContentSourceManager::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    DebugLogger::instance()->init(QStringLiteral("logs"));
}

void TestContentSourceManager::init()
{
    // Must be set before a queue is made, because a queue takes its cache limit from the free
    // space at that moment. The fixed 2000 MiB makes the limit independent of the disk the tests
    // run on.
    DownloadSource::setFreeSpaceFunction([](const QString &) { return 2000 * MiB; });
    m_cacheDir = dataSubDirPath(QStringLiteral("cache"));
    // Files left by an earlier test would otherwise count as downloaded or change what the
    // start-up cleaning finds.
    QVERIFY(QDir(m_cacheDir).removeRecursively());
    m_cacheDir = dataSubDirPath(QStringLiteral("cache"));

    m_service = new CloudStandIn(this);
    QVERIFY(m_service->start());
    m_service->applyToSettings();
    NetworkManager::instance()->setRegion(QStringLiteral("en"));
    m_service->addAccount(QStringLiteral("anna"), QStringLiteral("open sesame"));
    // The answer depends on the credentials alone: errorcode 0 for a valid login, 1 otherwise. The
    // content source test reads it through callBlockingInt().
    m_service->addMethod(QStringLiteral("user_getInfo"), [](const RpcCall &call) {
        return Answer(QJsonObject{{"errorcode", call.loginValid ? 0 : 1}});
    });
    for (int id = 1; id <= 9; ++id) {
        m_service->setExperimentFile(id, minimalVdfDocument(id));
        m_service->setReportData(id, "{\"expid\": " + QByteArray::number(id) + "}");
    }
}

void TestContentSourceManager::cleanup()
{
    // The manager goes first: its queues may still hold a reply of the service.
    ContentSourceManager::destroyInstance();
    delete m_service;
    m_service = nullptr;
    // The function is static and would otherwise stay in force after the test.
    DownloadSource::setFreeSpaceFunction(DownloadSource::FreeSpaceFunction());
}

void TestContentSourceManager::initMakesBothQueuesOverOneFolder()
{
    // instance() alone makes no queue, which can be seen only before init() is called on the
    // manager.
    ContentSourceManager *manager = ContentSourceManager::instance();
    QVERIFY(!manager->getDownloadSource());
    QVERIFY(manager->login().isEmpty());
    QVERIFY(manager->password().isEmpty());

    ContentSourceManager::init();
    DownloadSource *experiments = manager->getDownloadSource();
    DownloadSource *reports
            = manager->getDownloadSource(ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
    QVERIFY(experiments);
    QVERIFY(reports);
    QVERIFY(experiments != reports);
    QCOMPARE(experiments->type(), 0);
    QCOMPARE(experiments->extension(), QStringLiteral("vdf"));
    QCOMPARE(reports->type(), 1);
    QCOMPARE(reports->extension(), QStringLiteral("json"));
    // Both queues can share one folder because the extension keeps their files apart: id 42 is
    // 42.vdf for the experiments and 42.json for the reports.
    QCOMPARE(experiments->cacheDir(), m_cacheDir);
    QCOMPARE(reports->cacheDir(), m_cacheDir);
    // Without a parent the manager has to delete the queue itself, as
    // destroyInstanceDeletesTheQueues() checks.
    QVERIFY(!experiments->parent());
    QVERIFY(QFileInfo(dataDirPath() + QStringLiteral("webcache")).isDir());

    auto *remoteExperiments = qobject_cast<RemoteDownloadSource *>(experiments);
    auto *remoteReports = qobject_cast<RemoteDownloadSource *>(reports);
    QVERIFY(remoteExperiments && remoteReports);
    QCOMPARE(remoteExperiments->urlTemplate(), NetworkManager::instance()->experimentUrlTemplate());
    QCOMPARE(remoteReports->urlTemplate(), NetworkManager::instance()->reportUrlTemplate());

    QCOMPARE(manager->getExpFileName(42), m_cacheDir + QStringLiteral("42.vdf"));
    // The answer comes from the disk and not from a record of downloads: a valid file written by
    // hand under the expected name is enough.
    QVERIFY(!manager->expDownloaded(42));
    writeFile(m_cacheDir + QStringLiteral("42.vdf"), minimalVdfDocument(42));
    QVERIFY(manager->expDownloaded(42));

    // Reachable by name, with and without the last argument.
    DownloadSource *byName = nullptr;
    // moc registers a method with a default argument a second time without it, so a call by name
    // may leave it out.
    QVERIFY(QMetaObject::invokeMethod(manager, "getDownloadSource",
                                      Q_RETURN_ARG(DownloadSource *, byName)));
    QCOMPARE(byName, experiments);
}

// The age limit lies between 13 and 15 days and applies to the numbered files of both queues.
// Names beginning with off_ and files with another extension than vdf or json stay even after 400
// days.
void TestContentSourceManager::startUpDeletesOldCachedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ageDays");
    QTest::addColumn<bool>("kept");

    QTest::newRow("experiment of 15 days") << "15.vdf" << 15 << false;
    QTest::newRow("experiment of 13 days") << "13.vdf" << 13 << true;
    QTest::newRow("report of 15 days") << "15.json" << 15 << false;
    QTest::newRow("report of 13 days") << "13.json" << 13 << true;
    QTest::newRow("offline experiment of 400 days") << "off_2.vdf" << 400 << true;
    QTest::newRow("offline calibration of 400 days") << "off_cal_1.json" << 400 << true;
    QTest::newRow("unfinished scan of 400 days") << "tmpdata.tmp" << 400 << true;
    QTest::newRow("tracker cache of 400 days") << "exp_params_cache.bin" << 400 << true;
}

void TestContentSourceManager::startUpDeletesOldCachedFiles()
{
    QFETCH(QString, name);
    QFETCH(int, ageDays);
    QFETCH(bool, kept);

    // The file has to be there before init(), which does the cleaning. Its content is no complete
    // experiment document, yet 13.vdf stays: the cleaning goes by name and age, not by content.
    writeFile(m_cacheDir + name, "{}", ageDays);
    ContentSourceManager::init();
    QCOMPARE(QFile::exists(m_cacheDir + name), kept);
}

// createSource() gives the manager's present credentials to the new source, and later changes do
// not reach it. It works without a preceding init(), which is needed for the queues.
void TestContentSourceManager::contentSourcesCarryTheCredentialsOfTheirMoment()
{
    ContentSourceManager *manager = ContentSourceManager::instance();
    ContentSource *before = manager->createSource(this);
    QVERIFY(qobject_cast<RemoteContentSource *>(before));
    QCOMPARE(before->parent(), this);
    QVERIFY(before->isValid());
    QVERIFY(before->login().isEmpty());
    QVERIFY(before->password().isEmpty());

    manager->setLoginPassword(QStringLiteral("anna"), annaDigest);
    ContentSource *after = manager->createSource(this);
    QCOMPARE(after->login(), QStringLiteral("anna"));
    QCOMPARE(after->password(), annaDigest);
    // The one made earlier keeps its own.
    QVERIFY(before->login().isEmpty());

    // The verdict of the service is compared as well, so the credentials are checked as sent and
    // not just as stored: 0 with anna's digest, 1 with the empty ones.
    QCOMPARE(after->callBlockingInt(QStringLiteral("user_getInfo"), QJsonObject()), 0);
    QVERIFY(m_service->calls().last().loginValid);
    QCOMPARE(before->callBlockingInt(QStringLiteral("user_getInfo"), QJsonObject()), 1);
    QVERIFY(!m_service->calls().last().loginValid);

    // Without a parent as well.
    ContentSource *orphan = nullptr;
    // Without a parent the caller owns the source, hence the delete below.
    QVERIFY(QMetaObject::invokeMethod(manager, "createSource",
                                      Q_RETURN_ARG(ContentSource *, orphan)));
    QVERIFY(orphan);
    QVERIFY(!orphan->parent());
    QCOMPARE(orphan->login(), QStringLiteral("anna"));
    delete orphan;
    // These two have the test object as parent and would otherwise live until it is destroyed.
    delete before;
    delete after;
}

// Unlike a content source, a queue that exists already takes over new credentials:
// setLoginPassword() of the manager passes them on to both queues.
void TestContentSourceManager::queuesFollowTheCredentials()
{
    ContentSourceManager::init();
    ContentSourceManager *manager = ContentSourceManager::instance();
    DownloadSource *queue = manager->getDownloadSource();
    QSignalSpy finished(queue, &DownloadSource::finished);

    // Before the first login the addresses carry empty values.
    queue->append(1);
    QVERIFY(waitFor(finished, 1));
    // The arguments of finished are the id, a failure flag and a message, so true means that the
    // download was refused.
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QCOMPARE(m_service->requests().last().query.queryItemValue("login"), QString());
    QCOMPARE(m_service->requests().last().query.queryItemValue("pass"), QString());

    manager->setLoginPassword(QStringLiteral("anna"), annaDigest);
    // The failed id has left the queue, so it can be appended again at once.
    queue->append(1);
    QVERIFY(waitFor(finished, 2));
    QCOMPARE(finished.at(1).at(1).toBool(), false);
    QCOMPARE(m_service->requests().last().query.queryItemValue("login"), QStringLiteral("anna"));
    QVERIFY(manager->expDownloaded(1));

    DownloadSource *reports
            = manager->getDownloadSource(ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
    QSignalSpy reportFinished(reports, &DownloadSource::finished);
    // Nothing was set on the report queue directly; its success shows that the new credentials
    // reached it too.
    reports->append(2);
    QVERIFY(waitFor(reportFinished, 1));
    QCOMPARE(reportFinished.at(0).at(1).toBool(), false);
    QVERIFY(reports->exists(2));
}

// On top of append() the manager checks the cache first and moves an id that is already waiting.
// Asking for the same id repeatedly therefore neither fetches a valid file again nor queues the id
// twice.
void TestContentSourceManager::appendExpToDownloadQueueBringsTheIdToTheFront()
{
    ContentSourceManager::init();
    ContentSourceManager *manager = ContentSourceManager::instance();
    manager->setLoginPassword(QStringLiteral("anna"), annaDigest);
    DownloadSource *queue = manager->getDownloadSource();
    QSignalSpy added(queue, &DownloadSource::added);
    QSignalSpy started(queue, &DownloadSource::started);
    QSignalSpy finished(queue, &DownloadSource::finished);

    // Cached and valid: nothing happens.
    writeFile(manager->getExpFileName(8), minimalVdfDocument(8));
    manager->appendExpToDownloadQueue(8);
    QCOMPARE(added.count(), 0);
    QVERIFY(!queue->isDownloading(8));

    // No event is processed in between, so nothing has started yet.
    queue->append(1);
    queue->append(2);                     // 2, 1
    manager->appendExpToDownloadQueue(1); // queued: moved to the front, 1, 2
    // added announces new ids only. Moving 1 to the front emits nothing, so the list stays 1, 2.
    QCOMPARE(TestSupport::firstArgumentInts(added), (QList<int>{1, 2}));
    manager->appendExpToDownloadQueue(3); // new: 3, 1, 2
    QCOMPARE(TestSupport::firstArgumentInts(added), (QList<int>{1, 2, 3}));

    QVERIFY(waitFor(finished, 3));
    QCOMPARE(TestSupport::firstArgumentInts(started), (QList<int>{3, 1, 2}));
    QCOMPARE(requestedIds(*m_service), (QList<int>{3, 1, 2}));
    for (int id : {1, 2, 3})
        QVERIFY(manager->expDownloaded(id));

    // An invalid cached copy is fetched again.
    writeFile(manager->getExpFileName(4), "<velmora>cut off");
    // The file exists but has no closing marker, so it fails the content check and the id is
    // queued as if there were no file.
    manager->appendExpToDownloadQueue(4);
    QCOMPARE(TestSupport::firstArgumentInts(added).last(), 4);
    QVERIFY(waitFor(finished, 4));
    QVERIFY(manager->expDownloaded(4));
}

void TestContentSourceManager::otherTypesMakeNoQueue()
{
    ContentSourceManager::init();
    ContentSourceManager *manager = ContentSourceManager::instance();
    DownloadSource *experiments = manager->getDownloadSource();

    // No queue belongs to the value 5. The request has to return null and leave the existing
    // queues as they are.
    const auto otherType = static_cast<ContentSourceManager::DownloadSourceType>(5);
    QVERIFY(!manager->createDownloadSource(m_cacheDir, otherType));
    QVERIFY(!manager->getDownloadSource(otherType));
    QCOMPARE(manager->getDownloadSource(), experiments);

    // A second request returns the first queue, with its folder and parent.
    QObject parent;
    // The folder and parent of this call are ignored. Had the queue taken this parent, it would be
    // deleted together with the local object at the end of the function.
    DownloadSource *again
            = manager->createDownloadSource(dataSubDirPath(QStringLiteral("elsewhere")),
                                            ContentSourceManager::EXP_DOWNLOAD_SOURCE, &parent);
    QCOMPARE(again, experiments);
    QCOMPARE(again->cacheDir(), m_cacheDir);
    QVERIFY(!again->parent());
}

void TestContentSourceManager::regionChangeRetargetsTheQueues()
{
    // This service takes the place of the first one. Its documents carry id + 100, so a file for
    // id 2 with 102 inside must have come from here.
    CloudStandIn other;
    QVERIFY(other.start());
    other.addAccount(QStringLiteral("anna"), QStringLiteral("open sesame"));
    for (int id = 1; id <= 9; ++id)
        other.setExperimentFile(id, minimalVdfDocument(id + 100));

    ContentSourceManager::init();
    ContentSourceManager *manager = ContentSourceManager::instance();
    manager->setLoginPassword(QStringLiteral("anna"), annaDigest);
    auto *experiments = qobject_cast<RemoteDownloadSource *>(manager->getDownloadSource());
    auto *reports = qobject_cast<RemoteDownloadSource *>(
            manager->getDownloadSource(ContentSourceManager::REPORT_DOWNLOAD_SOURCE));
    QVERIFY(experiments && reports);

    // The first download trickles in and is running when the region changes.
    m_service->setExperimentFile(1, minimalVdfDocument(1, 3000));
    // With 3000 bytes of padding, the slow pace leaves time to change the address while 1 is
    // running. The fault is used up by one request, so 2 is not slowed.
    m_service->setSlowPace(64, 5);
    m_service->injectFault(Fault::Slow, 1, expPath);
    QSignalSpy started(experiments, &DownloadSource::started);
    QSignalSpy finished(experiments, &DownloadSource::finished);
    experiments->append(1);
    QVERIFY(started.wait(15000));
    // 2 waits behind 1, and its address is built when its turn comes, which is after the change.
    experiments->append(2);

    other.applyToSettings();
    // The region name stays the same. Setting it again is what makes NetworkManager take over the
    // changed settings and give the queues new templates.
    NetworkManager::instance()->setRegion(QStringLiteral("en"));
    QVERIFY(experiments->urlTemplate().startsWith(other.hostSetting() + "/svc/expget.php"));
    QVERIFY(reports->urlTemplate().startsWith(other.hostSetting() + "/svc/expreport.php"));

    QVERIFY(waitFor(finished, 2));
    QCOMPARE(TestSupport::firstArgumentInts(finished), (QList<int>{1, 2}));
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QCOMPARE(finished.at(1).at(1).toBool(), false);
    // The running download finished on the old address, the next one used the new.
    QCOMPARE(requestedIds(*m_service), QList<int>{1});
    QCOMPARE(requestedIds(other), QList<int>{2});
    QFile file(manager->getExpFileName(2));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), minimalVdfDocument(102));
    QVERIFY(manager->expDownloaded(1));

    // The settings and NetworkManager outlive this function while the second service does not, so
    // they are pointed back to the first one.
    m_service->applyToSettings();
    NetworkManager::instance()->setRegion(QStringLiteral("en"));
}

void TestContentSourceManager::destroyInstanceDeletesTheQueues()
{
    ContentSourceManager::init();
    // A QPointer turns null when its object is deleted, so the deletion can be checked without
    // touching a dead object.
    QPointer<DownloadSource> experiments = ContentSourceManager::instance()->getDownloadSource();
    QPointer<DownloadSource> reports = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
    QVERIFY(experiments && reports);

    ContentSourceManager::destroyInstance();
    QVERIFY(experiments.isNull());
    QVERIFY(reports.isNull());
    // A new manager starts empty.
    QVERIFY(!ContentSourceManager::instance()->getDownloadSource());
    QVERIFY(ContentSourceManager::instance()->login().isEmpty());
}

// A queue made with a parent is deleted with that parent. The manager has to notice this and
// return null instead of a dangling pointer. No init() is needed before createDownloadSource().
void TestContentSourceManager::queueDeletedByItsParentCountsAsNone()
{
    ContentSourceManager *manager = ContentSourceManager::instance();
    auto *parent = new QObject;
    DownloadSource *queue = manager->createDownloadSource(
            m_cacheDir, ContentSourceManager::REPORT_DOWNLOAD_SOURCE, parent);
    QVERIFY(queue);
    QCOMPARE(queue->parent(), parent);
    delete parent;
    QVERIFY(!manager->getDownloadSource(ContentSourceManager::REPORT_DOWNLOAD_SOURCE));
    // A new request makes a new one; the manager's release deletes it.
    QVERIFY(manager->createDownloadSource(m_cacheDir,
                                          ContentSourceManager::REPORT_DOWNLOAD_SOURCE));
}

// The class uses Q_OBJECT inside a source file, so the moc output has to be included after its
// definition.
VELMORA_TEST_MAIN(TestContentSourceManager)
#include "tst_contentsourcemanager.moc"
