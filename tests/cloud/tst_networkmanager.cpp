#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "cloud/networkmanager.h"
#include "tests/support/cloudstandin.h"

#include <QAbstractNetworkCache>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// These are the host keys the cases write. A case that sets a further host key needs it listed
// here, or its value stays in force for the cases that follow.
const QStringList hostKeys {QStringLiteral("service/host"), QStringLiteral("service/host_ru"),
                            QStringLiteral("service/newshost")};

// Stores an invalid QVariant under each key. addressesOfTheShippedHosts depends on this leaving
// the manager with its built-in hosts.
void clearHostSettings()
{
    for (const QString &key : hostKeys)
        AppConfig::instance()->setValue(key, QVariant());
}

// Fetches one address and waits for it in a local event loop, for ten seconds at most. The status
// is not looked at, so an error reply gives its body like any other. The text returned on a
// timeout matches no body registered here, so the caller's comparison fails instead of hanging.
QByteArray fetch(const QUrl &url, bool cached)
{
    QNetworkReply *reply = NetworkManager::get(QNetworkRequest(url), cached);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // A reply that has already finished will not emit finished() again, and waiting for the signal
    // would then use up the full ten seconds. Hence the state is asked first.
    if (!reply->isFinished() && !finished.wait(10000))
        return QByteArray("no answer");
    const QByteArray body = reply->readAll();
    // The body has been read into its own byte array by now. No slot of the reply is running here,
    // so it can be deleted directly instead of through deleteLater().
    delete reply;
    return body;
}

} // namespace

class TestNetworkManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addressesOfTheShippedHosts();
    void regionSelectsTheHost_data();
    void regionSelectsTheHost();
    void hostSettingsCarryTheScheme_data();
    void hostSettingsCarryTheScheme();
    void everySetRegionAnnouncesTheChange();
    void managersAreFixedObjects();
    void onlyTheCachedManagerUsesTheDiskCache();
    void downloadAddressesReachTheService_data();
    void downloadAddressesReachTheService();
};

// Runs once before the first case. The settings come from a file in the test data folder, and the
// later cases change them only through the AppConfig instance.
void TestNetworkManager::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
}

// Qt Test runs this before each case and before each data row. Rows therefore never see the region
// or the addresses of the row before them.
void TestNetworkManager::init()
{
    clearHostSettings();
    NetworkManager::destroyInstance();
}

// Runs after a failed case too, so an early return from QCOMPARE or QVERIFY leaves no host setting
// behind for the next one.
void TestNetworkManager::cleanup()
{
    NetworkManager::destroyInstance();
    clearHostSettings();
}

void TestNetworkManager::addressesOfTheShippedHosts()
{
    NetworkManager *manager = NetworkManager::instance();
    QCOMPARE(manager->rpcUrl(), QUrl("http://svc.velmora.example/svc/rpc.php"));
    // The templates are compared as plain strings because they still hold the places %1, %2 and
    // %3, which are filled in just before a download.
    QCOMPARE(manager->experimentUrlTemplate(),
             QStringLiteral("http://svc.velmora.example/svc/expget.php?login=%1&pass=%2&expid=%3"));
    QCOMPARE(manager->accountsUrl(),
             QStringLiteral("http://svc.velmora.example/accounts/ajax.php"));
    // The relay address takes its host from the same setting as the RPC address, but has its own
    // scheme and the fixed port 8080.
    QCOMPARE(manager->webSocketUrl(), QUrl("ws://svc.velmora.example:8080/"));
    QCOMPARE(manager->reportUrlTemplate(),
             QStringLiteral("http://svc.velmora.example/svc/expreport.php"
                            "?login=%1&pass=%2&expid=%3&type=tz"));
    QCOMPARE(manager->newsUrl(), QUrl("http://news.velmora.example/gb/get_news_rss.html"));

    // Region "ru" moves the RPC and relay addresses to the second host. The news address has a
    // host of its own and stays the same in both regions.
    manager->setRegion(QStringLiteral("ru"));
    QCOMPARE(manager->rpcUrl(), QUrl("http://svc-ru.velmora.example/svc/rpc.php"));
    QCOMPARE(manager->webSocketUrl(), QUrl("ws://svc-ru.velmora.example:8080/"));
    QCOMPARE(manager->newsUrl(), QUrl("http://news.velmora.example/gb/get_news_rss.html"));
}

// Only the exact code "ru" picks the second host. Another language, an empty code and "RU" in
// capitals all give the default host, so the comparison is case-sensitive. The host column holds
// the bare name; the test adds the port where one belongs.
void TestNetworkManager::regionSelectsTheHost_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("host");

    QTest::newRow("en") << "en"
                        << "main.test";
    QTest::newRow("ru") << "ru"
                        << "east.test";
    QTest::newRow("de") << "de"
                        << "main.test";
    QTest::newRow("empty code") << ""
                                << "main.test";
    QTest::newRow("RU in capitals") << "RU"
                                    << "main.test";
}

void TestNetworkManager::regionSelectsTheHost()
{
    QFETCH(QString, language);
    QFETCH(QString, host);

    AppConfig::instance()->setValue(QStringLiteral("service/host"), QStringLiteral("main.test"));
    // Only this setting has a port, which shows where a port goes: it must turn up in the HTTP
    // addresses as east.test:81 and be absent from the relay address.
    AppConfig::instance()->setValue(QStringLiteral("service/host_ru"),
                                    QStringLiteral("east.test:81"));
    AppConfig::instance()->setValue(QStringLiteral("service/newshost"),
                                    QStringLiteral("feed.test"));
    NetworkManager *manager = NetworkManager::instance();
    // Right after construction the default host is in use.
    QCOMPARE(manager->rpcUrl().host(), QStringLiteral("main.test"));

    // Going to "ru" first makes the row's own call do real work. For "de" the manager has to come
    // back from east.test to main.test; without this step the row would pass even if setRegion did
    // nothing.
    manager->setRegion(QStringLiteral("ru"));
    manager->setRegion(language);
    const QString base = host == QLatin1String("east.test") ? QStringLiteral("http://east.test:81")
                                                            : QStringLiteral("http://main.test");
    QCOMPARE(manager->rpcUrl(), QUrl(base + "/svc/rpc.php"));
    QCOMPARE(manager->experimentUrlTemplate(), base + "/svc/expget.php?login=%1&pass=%2&expid=%3");
    QCOMPARE(manager->accountsUrl(), base + "/accounts/ajax.php");
    QCOMPARE(manager->reportUrlTemplate(),
             base + "/svc/expreport.php?login=%1&pass=%2&expid=%3&type=tz");
    // The relay: the host alone, never the scheme or the port of the setting.
    QCOMPARE(manager->webSocketUrl(), QUrl("ws://" + host + ":8080/"));
    QCOMPARE(manager->newsUrl(), QUrl("http://feed.test/gb/get_news_rss.html"));
}

void TestNetworkManager::hostSettingsCarryTheScheme_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("rpc");
    QTest::addColumn<QString>("relay");

    QTest::newRow("no scheme") << "svc.test"
                               << "http://svc.test/svc/rpc.php"
                               << "ws://svc.test:8080/";
    QTest::newRow("http with port") << "http://127.0.0.1:4567"
                                    << "http://127.0.0.1:4567/svc/rpc.php"
                                    << "ws://127.0.0.1:8080/";
    // The slash at the end of the setting must not be doubled when the path is added.
    QTest::newRow("https") << "https://svc.test:8443/"
                           << "https://svc.test:8443/svc/rpc.php"
                           << "ws://svc.test:8080/";
    QTest::newRow("scheme in capitals") << "HTTPS://svc.test"
                                        << "https://svc.test/svc/rpc.php"
                                        << "ws://svc.test:8080/";
    QTest::newRow("blanks around") << "  svc.test  "
                                   << "http://svc.test/svc/rpc.php"
                                   << "ws://svc.test:8080/";
    // The brackets belong to the host and have to survive in both addresses, since without them
    // the colons of the literal would be read as a port separator.
    QTest::newRow("IPv6 literal") << "http://[::1]:9000"
                                  << "http://[::1]:9000/svc/rpc.php"
                                  << "ws://[::1]:8080/";
    QTest::newRow("empty: the shipped host") << ""
                                             << "http://svc.velmora.example/svc/rpc.php"
                                             << "ws://svc.velmora.example:8080/";
}

void TestNetworkManager::hostSettingsCarryTheScheme()
{
    QFETCH(QString, setting);
    QFETCH(QString, rpc);
    QFETCH(QString, relay);

    // The setting has to be in place before instance(), which works out the addresses while it
    // builds the object.
    AppConfig::instance()->setValue(QStringLiteral("service/host"), setting);
    NetworkManager *manager = NetworkManager::instance();
    QCOMPARE(manager->rpcUrl(), QUrl(rpc));
    QCOMPARE(manager->webSocketUrl(), QUrl(relay));
    const QString base = rpc.left(rpc.size() - QStringLiteral("/svc/rpc.php").size());
    QCOMPARE(manager->experimentUrlTemplate(), base + "/svc/expget.php?login=%1&pass=%2&expid=%3");
}

// setRegion emits urlsChanged even when the region stays the same, because it also reads the host
// settings again. Listeners may thus get the signal without any address having changed.
void TestNetworkManager::everySetRegionAnnouncesTheChange()
{
    NetworkManager *manager = NetworkManager::instance();
    // The spy is attached after construction, so the count covers the setRegion calls alone.
    QSignalSpy changed(manager, &NetworkManager::urlsChanged);
    manager->setRegion(QStringLiteral("en"));
    manager->setRegion(QStringLiteral("en"));
    QCOMPARE(changed.count(), 2);

    // A changed host setting takes effect at the next selection of a region.
    AppConfig::instance()->setValue(QStringLiteral("service/host"), QStringLiteral("later.test"));
    // Writing the setting does not touch the addresses already worked out; the manager holds on to
    // them until setRegion is called.
    QCOMPARE(manager->rpcUrl().host(), QStringLiteral("svc.velmora.example"));
    manager->setRegion(QStringLiteral("en"));
    QCOMPARE(manager->rpcUrl().host(), QStringLiteral("later.test"));
    QCOMPARE(changed.count(), 3);
}

// Repeated calls must return the same object, so that a reply or a setting can be tied to one of
// the two managers by its pointer.
void TestNetworkManager::managersAreFixedObjects()
{
    QNetworkAccessManager *plain = NetworkManager::manager(false);
    QNetworkAccessManager *cached = NetworkManager::manager(true);
    QVERIFY(plain);
    QVERIFY(cached);
    QVERIFY(plain != cached);
    QCOMPARE(NetworkManager::manager(false), plain);
    QVERIFY(!plain->cache());
    // The cached manager gets its disk cache with the cache folder.
    QVERIFY(!cached->cache());
    NetworkManager::setCacheDirectory(TestSupport::testDataDir() + QStringLiteral("webcache"));
    QVERIFY(cached->cache());
    // A second folder may be set on a manager that already has a cache, and it must still have one
    // afterwards.
    NetworkManager::setCacheDirectory(TestSupport::testDataDir() + QStringLiteral("webcache2"));
    QVERIFY(cached->cache());
}

void TestNetworkManager::onlyTheCachedManagerUsesTheDiskCache()
{
    CloudStandIn service;
    QVERIFY(service.start());
    // The max-age of one hour keeps a stored copy fresh, so a repeated cached fetch needs no new
    // request. The request count below rests on this.
    service.addFile(QStringLiteral("/pictures/a.png"), QByteArray("picture-a"), "image/png",
                    {qMakePair(QByteArray("Cache-Control"), QByteArray("max-age=3600"))});
    service.addFile(QStringLiteral("/pictures/b.png"), QByteArray("picture-b"), "image/png",
                    {qMakePair(QByteArray("Cache-Control"), QByteArray("max-age=3600"))});
    NetworkManager::setCacheDirectory(TestSupport::testDataDir() + QStringLiteral("webcache"));
    // The pointer is taken after the folder is set, since the manager has no cache object before
    // that; managersAreFixedObjects checks this.
    QAbstractNetworkCache *cache = NetworkManager::manager(true)->cache();
    QVERIFY(cache);
    const QUrl a = service.url(QStringLiteral("/pictures/a.png"));
    const QUrl b = service.url(QStringLiteral("/pictures/b.png"));

    // The plain fetch comes before the first cached one, because the cache must still be
    // completely empty afterwards for the size check to mean anything.
    QCOMPARE(fetch(a, false), QByteArray("picture-a"));
    QVERIFY(!cache->metaData(a).isValid());
    QCOMPARE(cache->cacheSize(), 0);

    QCOMPARE(fetch(b, true), QByteArray("picture-b"));
    QVERIFY(cache->metaData(b).isValid());

    // The second cached fetch is answered from the disk cache.
    const int requests = service.requests().size();
    QCOMPARE(fetch(b, true), QByteArray("picture-b"));
    QCOMPARE(service.requests().size(), requests);
    // Even with a filled cache the plain manager asks the service again, so the count rises by
    // exactly one.
    QCOMPARE(fetch(a, false), QByteArray("picture-a"));
    QCOMPARE(service.requests().size(), requests + 1);

    // Clearing removes the entries but keeps the cache object, which is why the pointer from above
    // is still used in the next check.
    NetworkManager::clearCache();
    QVERIFY(!cache->metaData(b).isValid());

    // A POST goes through the plain manager.
    QNetworkRequest post(service.url(QStringLiteral("/svc/rpc.php")));
    post.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    QNetworkReply *reply = NetworkManager::post(post, QByteArray("{}"));
    QCOMPARE(reply->manager(), NetworkManager::manager(false));
    // The reply can finish only once the event loop runs, so a spy attached straight after post()
    // does not miss the signal. Neither status nor body is checked, as only the choice of manager
    // matters.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(10000));
    delete reply;
}

// Rows 200 cover both kinds of download in both framings; the other two cover a password that does
// not fit the account and an experiment number with no file. The framing travels as an int and is
// cast back in the test.
void TestNetworkManager::downloadAddressesReachTheService_data()
{
    QTest::addColumn<bool>("report");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("expid");
    QTest::addColumn<int>("framing");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    // The test function registers the same two texts under number 42, so a change here has to be
    // made there as well.
    const QByteArray document("<velmora><header/></velmora>");
    const QByteArray report("{\"chakras\": []}");
    const int length = int(CloudStandIn::Framing::ContentLength);
    const int chunked = int(CloudStandIn::Framing::Chunked);
    QTest::newRow("experiment") << false << "pw 1" << 42 << length << 200 << document;
    QTest::newRow("experiment, chunked") << false << "pw 1" << 42 << chunked << 200 << document;
    QTest::newRow("report") << true << "pw 1" << 42 << length << 200 << report;
    QTest::newRow("report, chunked") << true << "pw 1" << 42 << chunked << 200 << report;
    QTest::newRow("wrong password") << false << "pw 2" << 42 << length << 403 << QByteArray();
    QTest::newRow("unknown experiment") << false << "pw 1" << 43 << length << 404 << QByteArray();
}

void TestNetworkManager::downloadAddressesReachTheService()
{
    QFETCH(bool, report);
    QFETCH(QString, password);
    QFETCH(int, expid);
    QFETCH(int, framing);
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    CloudStandIn service;
    QVERIFY(service.start());
    service.applyToSettings();
    service.setFraming(CloudStandIn::Framing(framing));
    service.addAccount(QStringLiteral("anna@example.org"), QStringLiteral("pw 1"));
    service.setExperimentFile(42, QByteArray("<velmora><header/></velmora>"));
    service.setReportData(42, QByteArray("{\"chakras\": []}"));
    NetworkManager *manager = NetworkManager::instance();

    // The arg() overload for several strings fills all places in one pass, so a percent sign
    // inside the login or the digest is not taken for another place. It accepts strings only,
    // hence the conversion of the number. The password goes into the address as a digest.
    const QString address =
            (report ? manager->reportUrlTemplate() : manager->experimentUrlTemplate())
                    .arg(QStringLiteral("anna@example.org"), CloudStandIn::passwordDigest(password),
                         QString::number(expid));
    QNetworkReply *reply =
            NetworkManager::get(QNetworkRequest(QUrl(address, QUrl::TolerantMode)), false);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    // The refusing rows carry an empty body column, so body and length are compared for status 200
    // alone.
    if (status == 200) {
        QCOMPARE(reply->readAll(), body);
        // The size is announced with Content-Length framing only.
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (framing == int(CloudStandIn::Framing::Chunked))
            QVERIFY(!announced.isValid());
        else
            QCOMPARE(announced.toLongLong(), qint64(body.size()));
    }
    // The recorded path comes without the query, which lets one comparison tell the two scripts
    // apart for the successful and the refused rows alike.
    QCOMPARE(service.requests().last().path,
             report ? QStringLiteral("/svc/expreport.php") : QStringLiteral("/svc/expget.php"));
    delete reply;
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the declaration.
VELMORA_TEST_MAIN(TestNetworkManager)
#include "tst_networkmanager.moc"
