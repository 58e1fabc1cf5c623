#include "tests/support/testmain.h"

#include "app/debuglogger.h"
#include "cloud/stringcipher.h"
#include "document/experimenttypes.h"
#include "localservice/servicehttpserver.h"
#include "tests/localservice/localservicefixture.h"
#include "tests/localservice/loopbacksocket.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using LocalServiceFixture::userLogin;
using LocalServiceFixture::userPassword;

const quint64 httpKey = Q_UINT64_C(0x1122334455667788);

// Runs the event loop until done, waking for every event (QTest's waits
// poll with pauses, far too slow for megabytes in small chunks).
bool httpWaitUntil(const std::function<bool()> &done, int timeout)
{
    QElapsedTimer clock;
    clock.start();
    QTimer beat;
    beat.start(50);
    while (!done()) {
        if (clock.elapsed() > timeout)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// One number from the service's database, read beside the service.
int httpDatabaseCount(const QString &folder, const QString &sql)
{
    const QString name = QUuid::createUuid().toString();
    int count = -1;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
        database.setDatabaseName(folder + "/service.sqlite");
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(sql) && query.next())
                count = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

// A raw HTTP client on the test's event loop (the server shares the thread).
class HttpProbe
{
public:
    explicit HttpProbe(quint16 port)
    {
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        m_connected = m_socket.waitForConnected(5000);
        QObject::connect(&m_socket, &QTcpSocket::readyRead,
                         [this] { m_received.append(m_socket.readAll()); });
    }

    bool connected() const { return m_connected; }
    QTcpSocket &socket() { return m_socket; }
    void send(const QByteArray &bytes) { m_socket.write(bytes); }

    // Waits for one whole answer; its status, 0 when none came.
    int answer(int timeout = 20000)
    {
        if (!waitUntil([this] { return parse() || m_socket.state() != QTcpSocket::ConnectedState; },
                       timeout))
            return 0;
        parse();
        return m_status;
    }
    QByteArray body() const { return m_body; }
    // Every byte that came, answers and all.
    QByteArray received() const { return m_received; }

    // Waits for the server to close the connection.
    bool closedByServer(int timeout = 20000)
    {
        return waitUntil([this] { return m_socket.state() == QAbstractSocket::UnconnectedState; },
                         timeout);
    }

private:
    static bool waitUntil(const std::function<bool()> &done, int timeout)
    {
        return httpWaitUntil(done, timeout);
    }

    bool parse()
    {
        const int end = m_received.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        const QList<QByteArray> lines = m_received.left(end).split('\n');
        qint64 length = 0;
        for (const QByteArray &line : lines)
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (m_received.size() < end + 4 + length)
            return false;
        m_status = lines.value(0).split(' ').value(1).toInt();
        m_body = m_received.mid(end + 4, int(length));
        return true;
    }

    QTcpSocket m_socket;
    bool m_connected = false;
    QByteArray m_received;
    int m_status = 0;
    QByteArray m_body;
};

QByteArray httpPost(const QByteArray &body, const QByteArray &extraHeaders = QByteArray())
{
    return "POST /svc/rpc.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
           + extraHeaders + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
           + body;
}

const QByteArray httpNews = "GET /gb/get_news_rss.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// A client on a thread of its own, with blocking calls, that makes its calls
// one after the other on one keep-alive connection; a connection that is
// told 503 is made again. What it met is counted.
class HttpKeepAliveClient
{
public:
    HttpKeepAliveClient(quint16 port, QByteArray request, int calls)
        : m_port(port)
        , m_request(std::move(request))
        , m_calls(calls)
    {}
    ~HttpKeepAliveClient()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        drop();
    }

    void start()
    {
        m_thread = std::thread([this] { run(); });
    }
    bool done() const { return m_done.load(); }
    // Ends the calls after the one under way.
    void stop() { m_stop = true; }
    int answered() const { return m_answered.load(); }
    int busy() const { return m_busy.load(); }
    // Connections that ended (reset or closed) before their answer came.
    int broken() const { return m_broken.load(); }

private:
    void run()
    {
        for (int attempts = 0; m_answered < m_calls && attempts < 4 * m_calls && !m_stop;
             ++attempts) {
            if (m_fd < 0 && !connectNow())
                break;
            const int status = exchange();
            if (status == 200) {
                ++m_answered;
            } else if (status == 503) {
                ++m_busy;
                drop();
            } else {
                ++m_broken;
                drop();
            }
        }
        m_done = true;
    }

    bool connectNow()
    {
        // No call waits for ever, whatever the server does.
        m_fd = connectLoopback(m_port, 30, false);
        if (m_fd < 0)
            return false;
        m_buffer.clear();
        return true;
    }

    void drop()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    // The answer's status; 0 when the connection ended first.
    int exchange()
    {
        for (qint64 sent = 0; sent < m_request.size();) {
            const ssize_t n = ::send(m_fd, m_request.constData() + sent,
                                     size_t(m_request.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return 0;
            sent += n;
        }
        int end;
        while ((end = m_buffer.indexOf("\r\n\r\n")) < 0)
            if (!fill())
                return 0;
        const QList<QByteArray> lines = m_buffer.left(end).split('\n');
        qint64 length = 0;
        bool close = false;
        for (const QByteArray &line : lines) {
            const QByteArray lower = line.toLower();
            if (lower.startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
            else if (lower.startsWith("connection:"))
                close = lower.contains("close");
        }
        while (m_buffer.size() < end + 4 + length)
            if (!fill())
                return 0;
        m_buffer.remove(0, int(end + 4 + length));
        // Told that the connection ends: the next call comes on a new one.
        if (close)
            drop();
        return lines.value(0).split(' ').value(1).toInt();
    }

    bool fill()
    {
        char chunk[16384];
        const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        m_buffer.append(chunk, int(n));
        return true;
    }

    quint16 m_port;
    QByteArray m_request;
    int m_calls;
    int m_fd = -1;
    QByteArray m_buffer;
    std::thread m_thread;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_answered{0};
    std::atomic<int> m_busy{0};
    std::atomic<int> m_broken{0};
};

// The processor time (ns) that the threads of this process bound to cpu
// alone have had so far.
qint64 httpProcessorTimeOn(int cpu)
{
    qint64 total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(pid_t(task.toInt()), sizeof set, &set) != 0 || CPU_COUNT(&set) != 1
            || !CPU_ISSET(cpu, &set))
            continue;
        QFile times(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (times.open(QIODevice::ReadOnly))
            total += times.readAll().split(' ').value(0).toLongLong();
    }
    return total;
}

// Runs the event loop until the monotonic clock (that of the timers) is at
// phase milliseconds into a second.
void httpWaitForPhase(int phase)
{
    QElapsedTimer clock;
    clock.start();
    const qint64 now = clock.msecsSinceReference();
    const int wait = int(((phase - now % 1000) + 2000) % 1000);
    bool reached = false;
    QTimer::singleShot(wait, Qt::PreciseTimer, [&reached] { reached = true; });
    httpWaitUntil([&reached] { return reached; }, 5000);
}

} // namespace

class TestLocalServiceHttp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refusals_data();
    void refusals();
    void slowClientsAreCutOff_data();
    void slowClientsAreCutOff();
    void connectionsAreCapped();
    void slowHeadersMakeRoom();
    void bufferedBodiesHaveATotal_data();
    void bufferedBodiesHaveATotal();
    void slowBodiesHoldNoBudget_data();
    void slowBodiesHoldNoBudget();
    void largeBodyArrivesWhole();
    void quickCallsDoNotWaitForAnAnalysis();
    void largeAnswerArrivesWhole_data();
    void largeAnswerArrivesWhole();
    void picturesAreAnalysedOffTheRequestThreads();
    void writesCheckInTheirTransaction_data();
    void writesCheckInTheirTransaction();
    void unreadAnswersHoldBackTheNextRequest();
    void slowBodiesLeaveRoomForQuickCalls_data();
    void slowBodiesLeaveRoomForQuickCalls();
    void clientsBeyondTheCapWaitTheirTurn();
    void newClientGetsAPlaceBesideClientsThatNeverLeave();
    void unreadAnswersGiveTheirPlaceAndRoom_data();
    void unreadAnswersGiveTheirPlaceAndRoom();
    void tricklingBodyIsRefusedBeforeTheUpload();
    void fullAnalysisQueueIsBusyAtOnce();
    void picturesAreNotRefusedByAFullCalculationQueue();
    void calculationKeepsItsShareOfABusyProcessor();
    void analysisQueueHoldsWhatIsAnsweredInTime();
    void analysisQueueIsPacedByAnalysesAlone();
    void largeBodiesWaitingAreCapped();
    void quickCallsGoAheadOfLargeBodies();
    void timeLimitsDoNotEndEarly();

private:
    // The service with the account, behind a server with these limits.
    void serve(const ServiceHttpServer::Limits &limits);
    QByteArray rpc(const QString &method, QJsonObject params) const;
    // An upload of a full scan of the emulator's ten pictures, named, made at
    // the time, on the card (-1: none).
    QByteArray uploadRequest(const QString &name, int created, int card = -1) const;
    // A full scan started on the card, straight through the service (-1: refused).
    int startFullScan(int card) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LocalService> m_service;
    std::unique_ptr<ServiceHttpServer> m_server;
    QString m_loginData;
};

void TestLocalServiceHttp::initTestCase()
{
    DebugLogger::instance()->init("logs");
    StringCipher cipher(httpKey);
    cipher.setCompressionMode(StringCipher::Never);
    m_loginData = cipher.encryptToString(
            userLogin + "|||" + LocalService::passwordDigest(userPassword) + "|||ostrela");
}

void TestLocalServiceHttp::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_service = std::make_unique<LocalService>();
    m_service->setLoginDataKey(httpKey);
    QVERIFY(m_service->open(m_dir->path()));
    QVERIFY(m_service->addAccount(userLogin, userPassword, "Anna", "Berg"));
}

void TestLocalServiceHttp::cleanup()
{
    m_server.reset();
    m_service.reset();
    m_dir.reset();
}

void TestLocalServiceHttp::serve(const ServiceHttpServer::Limits &limits)
{
    m_server = std::make_unique<ServiceHttpServer>(m_service.get(), limits);
    QVERIFY(m_server->listen(0));
}

QByteArray TestLocalServiceHttp::rpc(const QString &method, QJsonObject params) const
{
    params.insert("logindata", m_loginData);
    return QJsonDocument(
                   QJsonObject{
                           {"jsonrpc", "2.0"}, {"id", 7}, {"method", method}, {"params", params}})
            .toJson(QJsonDocument::Compact);
}

QByteArray TestLocalServiceHttp::uploadRequest(const QString &name, int created, int card) const
{
    QString expdata;
    for (const ExperimentBuilder::Picture &picture : LocalServiceFixture::emulatorPictures())
        expdata += QString("!expdatasplitter!%1!expdatasplitter_int!185!expdatasplitter_int!142"
                           "!expdatasplitter_int!%2!expdatasplitter_int!")
                           .arg(picture.finger)
                           .arg(QString::fromLatin1(picture.png.toBase64()));
    return httpPost(rpc("exp_uploadExperiment", {{"fieldsarray", QJsonObject{{"name", name}}},
                                                 {"exptype", ExperimentTypes::FULL_SCAN},
                                                 {"chipid", "EMU"},
                                                 {"created", created},
                                                 {"expdata", expdata},
                                                 {"cardid", card}}));
}

int TestLocalServiceHttp::startFullScan(int card) const
{
    return QJsonDocument::fromJson(
                   m_service->handleRpcBody(
                           rpc("exp_startExperiment", {{"cardid", card},
                                                       {"exptype", ExperimentTypes::FULL_SCAN},
                                                       {"chipid", "EMU"}})))
            .object()
            .value("result")
            .toObject()
            .value("retid")
            .toInt(-1);
}

void TestLocalServiceHttp::refusals_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    const QByteArray get = "GET /gb/get_news_rss.html HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const QByteArray post = "POST /svc/rpc.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    QTest::newRow("header line over the limit, in one write")
            << get + "X-Long: " + QByteArray(9000, 'a') + "\r\n\r\n"
            << 431;
    QTest::newRow("header over the limit")
            << get + QByteArray("X-Many: 0123456789\r\n").repeated(4000) + "\r\n"
            << 431;
    QTest::newRow("post without Content-Length") << post + "\r\n{}" << 411;
    QTest::newRow("non-numeric Content-Length") << post + "Content-Length: 2x\r\n\r\n{}" << 400;
    QTest::newRow("negative Content-Length") << post + "Content-Length: -2\r\n\r\n{}" << 400;
    QTest::newRow("overflowing Content-Length")
            << post + "Content-Length: 184467440737095516160\r\n\r\n{}" << 400;
    QTest::newRow("two equal Content-Length headers")
            << post + "Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}" << 400;
    QTest::newRow("two Content-Length headers")
            << post + "Content-Length: 2\r\nContent-Length: 60\r\n\r\n{}" << 400;
    QTest::newRow("body over the limit") << post + "Content-Length: 67108865\r\n\r\n{}" << 413;
    QTest::newRow("chunked body") << post + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n"
                                  << 411;
    QTest::newRow("request line without target") << QByteArray("GET\r\n\r\n") << 400;
    // The bytes after a length that cannot be read are never taken as the
    // next request.
    QTest::newRow("body of a bad length")
            << post + "Content-Length: many\r\n\r\n" + httpNews << 400;
}

void TestLocalServiceHttp::refusals()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    serve(ServiceHttpServer::Limits());
    HttpProbe probe(m_server->port());
    QVERIFY(probe.connected());
    probe.send(request);
    QCOMPARE(probe.answer(), status);
    QVERIFY(probe.closedByServer());
    QCOMPARE(probe.received().count("HTTP/1.1 "), 1);
    // The service goes on answering.
    HttpProbe next(m_server->port());
    next.send(httpNews);
    QCOMPARE(next.answer(), 200);
    QVERIFY(next.body().contains("<rss"));
    QTRY_COMPARE(m_server->bufferedBodyBytes(), qint64(0));
}

void TestLocalServiceHttp::slowClientsAreCutOff_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<bool>("drip");
    QTest::addColumn<int>("status");
    // Sends nothing: closed without an answer.
    QTest::newRow("idle") << QByteArray() << false << 0;
    // Sends a byte of its header now and then, for ever.
    QTest::newRow("header a byte at a time") << QByteArray("GET /gb/") << true << 408;
    QTest::newRow("body that stops") << httpPost("{\"jsonrpc\":").left(100) << false << 408;
}

void TestLocalServiceHttp::slowClientsAreCutOff()
{
    QFETCH(QByteArray, start);
    QFETCH(bool, drip);
    QFETCH(int, status);
    ServiceHttpServer::Limits limits;
    limits.idleTimeoutMs = 300;
    limits.headerTimeoutMs = 300;
    limits.bodyTimeoutMs = 300;
    serve(limits);
    HttpProbe probe(m_server->port());
    QVERIFY(probe.connected());
    probe.send(start);
    QTimer dripper;
    QObject::connect(&dripper, &QTimer::timeout, [&probe] { probe.send("a"); });
    if (drip)
        dripper.start(20);
    QVERIFY(probe.closedByServer(20000));
    dripper.stop();
    if (status != 0)
        QVERIFY2(probe.received().startsWith("HTTP/1.1 " + QByteArray::number(status)),
                 probe.received().constData());
    else
        QVERIFY(probe.received().isEmpty());
    QTRY_COMPARE(m_server->connectionCount(), 0);
    QTRY_COMPARE(m_server->bufferedBodyBytes(), qint64(0));
}

void TestLocalServiceHttp::connectionsAreCapped()
{
    ServiceHttpServer::Limits limits;
    limits.maxConnections = 2;
    serve(limits);
    // Two connections that send nothing: a third one takes the place of the
    // one idle longest.
    HttpProbe first(m_server->port());
    QTRY_COMPARE(m_server->connectionCount(), 1);
    HttpProbe second(m_server->port());
    QTRY_COMPARE(m_server->connectionCount(), 2);
    HttpProbe third(m_server->port());
    third.send(httpNews);
    QCOMPARE(third.answer(), 200);
    QVERIFY(first.closedByServer());
    QCOMPARE(second.socket().state(), QAbstractSocket::ConnectedState);

    // Two connections in the middle of a body: a new client waits until the
    // body begun longest ago has been coming for a while; that one is told
    // that the service is busy, and the new client takes its place.
    const QByteArray partial = httpPost(rpc("labels_getLabels", {{"isexp", false}})).chopped(4);
    second.send(partial);
    third.send(partial);
    QTRY_COMPARE(m_server->idleConnectionCount(), 0);
    HttpProbe fourth(m_server->port());
    fourth.send(httpPost(rpc("labels_getLabels", {{"isexp", false}})));
    QCOMPARE(fourth.answer(), 200);
    QVERIFY(second.closedByServer());
    QVERIFY2(second.received().startsWith("HTTP/1.1 503"), second.received().constData());
    QCOMPARE(third.socket().state(), QAbstractSocket::ConnectedState);
    QCOMPARE(m_server->connectionCount(), 2);
}

void TestLocalServiceHttp::slowHeadersMakeRoom()
{
    ServiceHttpServer::Limits limits;
    limits.maxConnections = 3;
    serve(limits);
    // Every place is held by a client that sends its header a byte now and
    // then: a new client takes the place of the one that began longest ago.
    std::vector<std::unique_ptr<HttpProbe>> slow;
    for (int i = 0; i < 3; ++i) {
        slow.push_back(std::make_unique<HttpProbe>(m_server->port()));
        slow.back()->send("GET /gb/get_news");
        QTRY_COMPARE(m_server->connectionCount(), i + 1);
    }
    QTRY_COMPARE(m_server->idleConnectionCount(), 0);
    QTimer dripper;
    QObject::connect(&dripper, &QTimer::timeout, [&slow] {
        for (auto &probe : slow)
            probe->send("_");
    });
    dripper.start(20);
    for (int round = 0; round < 3; ++round) {
        HttpProbe client(m_server->port());
        client.send(httpNews);
        QCOMPARE(client.answer(), 200);
        QVERIFY(client.body().contains("<rss"));
        // The oldest header went, the others are still being read.
        QVERIFY(slow.at(size_t(round))->closedByServer(5000));
        for (size_t other = size_t(round) + 1; other < slow.size(); ++other)
            QCOMPARE(slow.at(other)->socket().state(), QAbstractSocket::ConnectedState);
        // The client leaves, and another slow one takes its place.
        client.socket().disconnectFromHost();
        QTRY_COMPARE(m_server->connectionCount(), 2);
        slow.push_back(std::make_unique<HttpProbe>(m_server->port()));
        slow.back()->send("GET /gb/get_news");
        QTRY_COMPARE(m_server->connectionCount(), 3);
        QTRY_COMPARE(m_server->idleConnectionCount(), 0);
    }
}

void TestLocalServiceHttp::bufferedBodiesHaveATotal_data()
{
    QTest::addColumn<bool>("firstEnds");
    QTest::newRow("the slower body makes room") << true;
    QTest::newRow("no room in time") << false;
}

void TestLocalServiceHttp::bufferedBodiesHaveATotal()
{
    QFETCH(bool, firstEnds);
    ServiceHttpServer::Limits limits;
    limits.maxBufferedBodies = 1000 * 1000;
    limits.bodyTimeoutMs = firstEnds ? 30000 : 300;
    serve(limits);
    QJsonObject padded{{"limit", 5}, {"padding", QString(700 * 1000, 'p')}};
    const QByteArray request = httpPost(rpc("cards_getCards", padded));
    // Half of one body of 700 kB came (or all of it, and its call waits to
    // be carried out): the second one is taken in up to the total and waits
    // for the rest.
    HttpProbe first(m_server->port());
    if (firstEnds) {
        first.send(request.left(request.size() / 2));
        QTRY_VERIFY(m_server->bufferedBodyBytes() > 300 * 1000);
        QVERIFY(m_server->bufferedBodyBytes() < 400 * 1000);
    } else {
        m_server->holdBackgroundWork(true);
        first.send(request);
        QTRY_COMPARE(m_server->queuedLargeBodies(), 1);
    }
    HttpProbe second(m_server->port());
    second.send(request);
    QTRY_COMPARE(m_server->bufferedBodyBytes(), limits.maxBufferedBodies);
    QCOMPARE(m_server->idleConnectionCount(), 0);
    QVERIFY(second.received().isEmpty());
    if (!firstEnds) {
        // The call under way will make room, but not in time: the second
        // body is told to come again.
        QCOMPARE(second.answer(), 503);
        QVERIFY(second.closedByServer());
        m_server->holdBackgroundWork(false);
        QCOMPARE(first.answer(), 200);
        return;
    }
    // The first body, the older one, comes on and finds the total taken by
    // the younger one, which no call under way will free: of the two, the
    // one that came slower (the older, which stopped halfway) is told to
    // come again, and the younger comes whole, within the total.
    qint64 most = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout,
                     [&] { most = qMax(most, m_server->bufferedBodyBytes()); });
    watch.start(0);
    first.send(request.mid(request.size() / 2));
    QCOMPARE(first.answer(), 503);
    QVERIFY(first.closedByServer());
    QCOMPARE(second.answer(), 200);
    watch.stop();
    QVERIFY2(most <= limits.maxBufferedBodies, qPrintable(QString::number(most)));
    for (const QByteArray &body : {second.body()})
        QCOMPARE(QJsonDocument::fromJson(body)
                         .object()
                         .value("result")
                         .toObject()
                         .value("errorcode")
                         .toInt(-1),
                 0);
    QTRY_COMPARE(m_server->bufferedBodyBytes(), qint64(0));
}

void TestLocalServiceHttp::slowBodiesHoldNoBudget_data()
{
    QTest::addColumn<int>("minRate");
    QTest::addColumn<int>("totalMs");
    // The two slow bodies are kept open; a third client is answered.
    QTest::newRow("beside two slow bodies") << 0 << 60000;
    // Too slow for the least rate, or too long in total: refused.
    QTest::newRow("below the least rate") << 10000 << 60000;
    QTest::newRow("beyond the total time") << 0 << 300;
}

void TestLocalServiceHttp::slowBodiesHoldNoBudget()
{
    QFETCH(int, minRate);
    QFETCH(int, totalMs);
    ServiceHttpServer::Limits limits;
    limits.maxBodySize = 1000 * 1000;
    limits.maxBufferedBodies = 1000 * 1000;
    limits.bodyTimeoutMs = 5000;
    limits.minBodyBytesPerSecond = minRate;
    limits.rateWindowMs = 100;
    limits.bodyTotalTimeoutMs = totalMs;
    serve(limits);
    // Two clients announce the largest bodies that the total allows and
    // send them a byte at a time.
    const QByteArray head = "POST /svc/rpc.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            "Content-Length: 1000000\r\n\r\n{";
    HttpProbe first(m_server->port());
    HttpProbe second(m_server->port());
    first.send(head);
    second.send(head);
    QTRY_COMPARE(m_server->connectionCount(), 2);
    QTRY_COMPARE(m_server->idleConnectionCount(), 0);
    QTimer dripper;
    QObject::connect(&dripper, &QTimer::timeout, [&] {
        first.send(" ");
        second.send(" ");
    });
    dripper.start(20);
    if (minRate == 0 && totalMs > 10000) {
        HttpProbe third(m_server->port());
        third.send(httpPost(rpc("labels_getLabels", {{"isexp", false}})));
        QCOMPARE(third.answer(), 200);
        QCOMPARE(QJsonDocument::fromJson(third.body())
                         .object()
                         .value("result")
                         .toObject()
                         .value("errorcode"),
                 QJsonValue(0));
        QCOMPARE(first.socket().state(), QAbstractSocket::ConnectedState);
        QCOMPARE(second.socket().state(), QAbstractSocket::ConnectedState);
        QVERIFY(m_server->bufferedBodyBytes() < 1000);
        return;
    }
    for (HttpProbe *probe : {&first, &second}) {
        QVERIFY(probe->closedByServer(10000));
        QVERIFY2(probe->received().startsWith("HTTP/1.1 408"), probe->received().constData());
    }
    QTRY_COMPARE(m_server->bufferedBodyBytes(), qint64(0));
}

void TestLocalServiceHttp::largeBodyArrivesWhole()
{
    serve(ServiceHttpServer::Limits());
    // 24 MB of comments in many small chunks, read into one body.
    const QString comments = QString(24 * 1024 * 1024, 'c');
    const QByteArray request = httpPost(
            rpc("cards_addCard",
                {{"fieldsarray", QJsonObject{{"name", "Long"}, {"comments", comments}}}}));
    HttpProbe probe(m_server->port());
    for (int at = 0; at < request.size(); at += 32 * 1024)
        probe.send(request.mid(at, 32 * 1024));
    QCOMPARE(probe.answer(60000), 200);
    QCOMPARE(QJsonDocument::fromJson(probe.body()).object().value("result").toInt(-1), 0);
    const QJsonObject cards = QJsonDocument::fromJson(m_service->handleRpcBody(rpc("cards_getCards",
                                                                                   {{"limit", 5}})))
                                      .object()
                                      .value("result")
                                      .toObject();
    QCOMPARE(
            cards.value("cardslist").toArray().at(0).toObject().value("comments").toString().size(),
            comments.size());
}

void TestLocalServiceHttp::quickCallsDoNotWaitForAnAnalysis()
{
    serve(ServiceHttpServer::Limits());
    // The analysis is held in its queue until the quick calls are done, so
    // that it cannot end before them however fast it is.
    m_server->holdAnalyses(true);
    HttpProbe uploader(m_server->port());
    uploader.send(uploadRequest("Analysed", 1700000000));
    QTRY_VERIFY(uploader.socket().bytesToWrite() == 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->queuedAnalyses(), 1, 30000);
    // While the scan waits for its analysis, list calls and downloads are
    // answered one after the other.
    HttpProbe browser(m_server->port());
    for (int i = 1; i <= 6; ++i) {
        browser.send(i % 2 ? httpPost(rpc("labels_getLabels", {{"isexp", false}})) : httpNews);
        QTRY_COMPARE(browser.received().count("HTTP/1.1 200"), i);
    }
    QVERIFY2(uploader.received().isEmpty(), "the analysis ended before the quick calls");
    m_server->holdAnalyses(false);
    QCOMPARE(uploader.answer(60000), 200);
    QCOMPARE(QJsonDocument::fromJson(uploader.body()).object().value("result").toInt(-1), 0);
}

void TestLocalServiceHttp::picturesAreAnalysedOffTheRequestThreads()
{
    ServiceHttpServer::Limits limits;
    limits.requestThreads = 1;
    limits.analysisThreads = 1;
    serve(limits);
    const int card = m_service->addCard(userLogin, "Scanned", 0, "1970-01-01");
    QVERIFY(card > 0);
    const int expid = startFullScan(card);
    QVERIFY(expid > 0);
    const QVector<ExperimentBuilder::Picture> pictures = LocalServiceFixture::emulatorPictures();
    QCOMPARE(pictures.size(), 10);
    const auto upload = [this](int created) { return uploadRequest("Uploaded", created); };
    const auto bodySize = [](const QByteArray &request) {
        return qint64(request.size() - request.indexOf("\r\n\r\n") - 4);
    };
    QStringList order;
    const auto track = [&order](HttpProbe &probe, const QString &name) {
        QObject::connect(&probe.socket(), &QTcpSocket::readyRead, [&order, name] {
            if (!order.contains(name))
                order << name;
        });
    };
    // Two whole scans wait for the one analysis thread. The analyses are
    // held in their queue until the picture and the quick call are
    // answered, so that no analysis can end before them however fast it is.
    m_server->holdAnalyses(true);
    const QByteArray first = upload(1700000000);
    HttpProbe firstUpload(m_server->port());
    track(firstUpload, "first upload");
    firstUpload.send(first);
    QTRY_COMPARE(m_server->bufferedBodyBytes(), bodySize(first));
    // Its body is parsed in the background before its analysis is queued.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->queuedAnalyses(), 1, 30000);
    const QByteArray second = upload(1700000100);
    HttpProbe secondUpload(m_server->port());
    track(secondUpload, "second upload");
    secondUpload.send(second);
    QTRY_COMPARE(m_server->bufferedBodyBytes(), bodySize(first) + bodySize(second));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->queuedAnalyses(), 2, 30000);
    // A picture of a scan being made comes: its ellipse is fitted on a
    // thread of its own, neither on the request thread nor behind the scans.
    const ExperimentBuilder::Picture &picture = pictures.at(3);
    const QByteArray posted = httpPost(
            rpc("exp_postNewFinger", {{"expid", expid},
                                      {"expfinger", picture.finger},
                                      {"exppic", QString::fromLatin1(picture.png.toBase64())},
                                      {"chipid", "EMU"}}));
    HttpProbe scanner(m_server->port());
    track(scanner, "picture");
    scanner.send(posted);
    QTRY_COMPARE(m_server->bufferedBodyBytes(),
                 bodySize(first) + bodySize(second) + bodySize(posted));
    // The request thread is free for the quick calls meanwhile.
    HttpProbe browser(m_server->port());
    track(browser, "list");
    browser.send(httpPost(rpc("labels_getLabels", {{"isexp", false}})));
    QCOMPARE(browser.answer(), 200);
    QCOMPARE(scanner.answer(60000), 200);
    const QJsonObject fitted
            = QJsonDocument::fromJson(scanner.body()).object().value("result").toObject();
    QCOMPARE(fitted.value("errorcode").toInt(-1), 0);
    QVERIFY(fitted.value("outputstr").toString().startsWith("Ellipse|"));
    QVERIFY(firstUpload.received().isEmpty() && secondUpload.received().isEmpty());
    m_server->holdAnalyses(false);
    QCOMPARE(firstUpload.answer(60000), 200);
    QCOMPARE(secondUpload.answer(60000), 200);
    QCOMPARE(order.size(), 4);
    QVERIFY2(order.indexOf("list") < order.indexOf("first upload"), qPrintable(order.join(',')));
    QVERIFY2(order.indexOf("picture") < order.indexOf("second upload"),
             qPrintable(order.join(',')));
}

void TestLocalServiceHttp::writesCheckInTheirTransaction_data()
{
    QTest::addColumn<bool>("upload");
    // While a scan of a card is analysed, the card is deleted.
    QTest::newRow("upload against a card delete") << true;
    // While the ellipse of a picture is fitted, its scan is deleted.
    QTest::newRow("picture against a scan delete") << false;
}

void TestLocalServiceHttp::writesCheckInTheirTransaction()
{
    QFETCH(bool, upload);
    serve(ServiceHttpServer::Limits());
    const int card = m_service->addCard(userLogin, "Deleted", 0, "1970-01-01");
    QVERIFY(card > 0);
    const QVector<ExperimentBuilder::Picture> pictures = LocalServiceFixture::emulatorPictures();
    QCOMPARE(pictures.size(), 10);
    QByteArray request;
    QByteArray deletion;
    if (upload) {
        request = uploadRequest("Deleted", 1700000000, card);
        deletion = rpc("cards_deleteCard", {{"id", card}});
    } else {
        const int expid = startFullScan(card);
        QVERIFY(expid > 0);
        request = httpPost(rpc("exp_postNewFinger",
                               {{"expid", expid},
                                {"expfinger", 0},
                                {"exppic", QString::fromLatin1(pictures.first().png.toBase64())},
                                {"chipid", "EMU"}}));
        deletion = rpc("exp_deleteExp", {{"expid", expid}});
    }
    const int started = m_service->analysesStarted();
    HttpProbe probe(m_server->port());
    probe.send(request);
    // The call checks, and then analyses; the delete comes once the
    // analysis has begun (in its middle, unless the machine is slow).
    QVERIFY(httpWaitUntil([&] { return m_service->analysesStarted() > started; }, 20000));
    QVERIFY(m_service->handleRpcBody(deletion).contains("\"result\":0"));
    QCOMPARE(probe.answer(60000), 200);
    const QJsonValue result = QJsonDocument::fromJson(probe.body()).object().value("result");
    // Refused as denied: the card or the scan is not the account's any more
    // (or stored before the delete, which then took it).
    const int code = upload ? result.toInt(-1) : result.toObject().value("errorcode").toInt(-1);
    QVERIFY2(code == 6 || code == 0, qPrintable(QString::number(code)));
    // Nothing of it is kept: no experiment without its card, no picture
    // without its experiment.
    QCOMPARE(httpDatabaseCount(m_dir->path(), "SELECT COUNT(*) FROM experiments WHERE cardid NOT IN"
                                              " (SELECT id FROM cards)"),
             0);
    QCOMPARE(httpDatabaseCount(m_dir->path(), "SELECT COUNT(*) FROM pictures WHERE expid NOT IN"
                                              " (SELECT id FROM experiments)"),
             0);
    QCOMPARE(QJsonDocument::fromJson(m_service->handleRpcBody(rpc("exp_getLastExpList", {})))
                     .object()
                     .value("result")
                     .toObject()
                     .value("total")
                     .toInt(-1),
             0);
}

void TestLocalServiceHttp::largeAnswerArrivesWhole_data()
{
    QTest::addColumn<int>("sendBuffer");
    // The system takes the whole answer at once, or only a part of it, and
    // the socket sends the rest.
    QTest::newRow("taken at once") << 0;
    QTest::newRow("taken in part") << 4096;
}

void TestLocalServiceHttp::largeAnswerArrivesWhole()
{
    QFETCH(int, sendBuffer);
    serve(ServiceHttpServer::Limits());
    // A list answer of about 200 KB.
    const QString text = QString(200 * 1024, 'c');
    QVERIFY(m_service->addCard(userLogin, "Long", 0, "1970-01-01", text) > 0);
    HttpProbe probe(m_server->port());
    QTRY_COMPARE(m_server->connectionCount(), 1);
    const QList<QTcpSocket *> sockets = m_server->findChildren<QTcpSocket *>();
    QCOMPARE(sockets.size(), 1);
    QTcpSocket *served = sockets.first();
    // Without the option, the answer's last segment waits for the client's
    // delayed acknowledgement of the one before.
    QCOMPARE(served->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
    if (sendBuffer > 0)
        served->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, sendBuffer);
    for (int call = 0; call < 3; ++call) {
        probe.send(httpPost(rpc("cards_getCards", {{"limit", 5}})));
        QCOMPARE(probe.answer(), 200);
        const QJsonArray cards = QJsonDocument::fromJson(probe.body())
                                         .object()
                                         .value("result")
                                         .toObject()
                                         .value("cardslist")
                                         .toArray();
        QVERIFY2(probe.body().contains(text.toLatin1()), qPrintable(QString::number(call)));
        QVERIFY(!cards.isEmpty());
    }
}

void TestLocalServiceHttp::unreadAnswersHoldBackTheNextRequest()
{
    ServiceHttpServer::Limits limits;
    limits.maxUnsentBytes = 64 * 1024;
    serve(limits);
    QVERIFY(m_service->addCard(userLogin, "Long", 0, "1970-01-01", QString(50 * 1024, 'c')) > 0);
    // 400 requests for answers of 50 KB each, pipelined by a client that
    // reads nothing for now.
    QTcpSocket client;
    client.setReadBufferSize(4096);
    client.connectToHost(QHostAddress::LocalHost, m_server->port());
    QVERIFY(client.waitForConnected(5000));
    const int requests = 400;
    const QByteArray request = httpPost(rpc("cards_getCards", {{"limit", 5}}));
    client.write(request.repeated(requests));
    // The network's buffers fill: then the service keeps at most its limit
    // and one answer beyond it, not the answers of every request it was sent.
    QTRY_VERIFY_WITH_TIMEOUT(m_server->unsentBytes() > 0, 20000);
    const qint64 answer = 51 * 1024 + 512;
    for (int turn = 0; turn < 20; ++turn) {
        QVERIFY2(m_server->unsentBytes() <= limits.maxUnsentBytes + answer,
                 qPrintable(QString::number(m_server->unsentBytes())));
        QCoreApplication::processEvents();
    }
    // Once the client reads, every answer comes, whole and in order.
    client.setReadBufferSize(0);
    QByteArray received;
    QObject::connect(&client, &QTcpSocket::readyRead, [&] { received += client.readAll(); });
    received += client.readAll();
    QTRY_VERIFY_WITH_TIMEOUT(received.count("HTTP/1.1 200 OK") == requests, 30000);
    QCOMPARE(received.count("\"errorcode\":0"), requests);
    QTRY_COMPARE(m_server->unsentBytes(), qint64(0));
}

void TestLocalServiceHttp::slowBodiesLeaveRoomForQuickCalls_data()
{
    QTest::addColumn<bool>("everyPlace");
    // Every place is held by a client that sends a large body slowly.
    QTest::newRow("every place held") << true;
    // The total is held by large bodies that wait for room.
    QTest::newRow("the total held") << false;
}

void TestLocalServiceHttp::slowBodiesLeaveRoomForQuickCalls()
{
    QFETCH(bool, everyPlace);
    ServiceHttpServer::Limits limits;
    limits.maxConnections = 4;
    limits.minBodyBytesPerSecond = 0;
    limits.evictIdleAfterMs = 200;
    limits.maxBodySize = 2 * 1000 * 1000;
    limits.maxBufferedBodies = 4 * 1000 * 1000;
    serve(limits);
    const QByteArray head = "POST /svc/rpc.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            "Content-Length: 2000000\r\n\r\n{\"padding\":\"";
    std::vector<std::unique_ptr<HttpProbe>> slow;
    const auto addSlow = [&] {
        slow.push_back(std::make_unique<HttpProbe>(m_server->port()));
        slow.back()->send(everyPlace ? head : head + QByteArray(1500 * 1000, 'p'));
    };
    // One after the other: the older bodies are taken in first (the larger
    // bodies' share of the total holds 2 MB).
    const qint64 taken[] = {1500 * 1000 + 12, 2000 * 1000, 2000 * 1000};
    for (int i = 0; i < (everyPlace ? 4 : 3); ++i) {
        addSlow();
        QTRY_COMPARE(m_server->connectionCount(), i + 1);
        QTRY_COMPARE(m_server->idleConnectionCount(), 0);
        if (!everyPlace)
            QTRY_VERIFY(m_server->bufferedBodyBytes() >= taken[i]);
    }
    QTimer dripper;
    QObject::connect(&dripper, &QTimer::timeout, [&slow] {
        for (auto &probe : slow)
            probe->send("p");
    });
    // The bodies that hold every place keep coming; those that hold the
    // total wait for room and send nothing meanwhile (a byte more of the
    // oldest would find no room, and the slowest would rightly be told
    // "busy": which one depends on how the machine schedules the drips).
    if (everyPlace)
        dripper.start(20);
    // Quick calls, one after the other, are answered; a slow client that
    // is told to come again comes again.
    for (int round = 0; round < 3; ++round) {
        HttpProbe quick(m_server->port());
        quick.send(httpPost(rpc("labels_getLabels", {{"isexp", false}})));
        QCOMPARE(quick.answer(), 200);
        QCOMPARE(QJsonDocument::fromJson(quick.body())
                         .object()
                         .value("result")
                         .toObject()
                         .value("errorcode"),
                 QJsonValue(0));
        quick.socket().disconnectFromHost();
        if (everyPlace) {
            // The body begun longest ago gave its place.
            QVERIFY(slow.at(size_t(round))->closedByServer());
            QVERIFY(slow.at(size_t(round))->received().startsWith("HTTP/1.1 503"));
            QTRY_COMPARE(m_server->connectionCount(), 3);
            addSlow();
            QTRY_COMPARE(m_server->connectionCount(), 4);
        } else {
            // The quick call's place is free again before the next one comes:
            // otherwise the next would find no place and take a body's.
            QTRY_COMPARE(m_server->connectionCount(), 3);
        }
        QVERIFY(m_server->bufferedBodyBytes() <= limits.maxBufferedBodies);
    }
    if (!everyPlace)
        for (auto &probe : slow)
            QCOMPARE(probe->socket().state(), QAbstractSocket::ConnectedState);
}

void TestLocalServiceHttp::clientsBeyondTheCapWaitTheirTurn()
{
    ServiceHttpServer::Limits limits;
    limits.maxConnections = 3;
    serve(limits);
    // Twice as many clients as places, each making its calls one after the
    // other on its connection: those beyond the cap wait, and those being
    // served are never cut off.
    const QByteArray request = httpPost(rpc("labels_getLabels", {{"isexp", false}}));
    std::vector<std::unique_ptr<HttpKeepAliveClient>> clients;
    for (int i = 0; i < 6; ++i) {
        clients.push_back(std::make_unique<HttpKeepAliveClient>(m_server->port(), request, 40));
        clients.back()->start();
    }
    QVERIFY(httpWaitUntil(
            [&] {
                return std::all_of(clients.begin(), clients.end(),
                                   [](const auto &client) { return client->done(); });
            },
            120000));
    int broken = 0;
    int answered = 0;
    for (const auto &client : clients) {
        broken += client->broken();
        answered += client->answered();
    }
    QCOMPARE(broken, 0);
    QCOMPARE(answered, 6 * 40);
}

void TestLocalServiceHttp::newClientGetsAPlaceBesideClientsThatNeverLeave()
{
    ServiceHttpServer::Limits limits;
    limits.maxConnections = 3;
    serve(limits);
    // Every place is taken by a client that sends its next call as soon as
    // an answer comes, and never leaves.
    const QByteArray request = httpPost(rpc("labels_getLabels", {{"isexp", false}}));
    std::vector<std::unique_ptr<HttpKeepAliveClient>> clients;
    for (int i = 0; i < limits.maxConnections; ++i) {
        clients.push_back(std::make_unique<HttpKeepAliveClient>(m_server->port(), request,
                                                                100 * 1000 * 1000));
        clients.back()->start();
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(clients.begin(), clients.end(),
                                         [](const auto &client) { return client->answered() > 0; }),
                             20000);
    QCOMPARE(m_server->connectionCount(), limits.maxConnections);
    // A new client is answered while they go on.
    HttpProbe newcomer(m_server->port());
    QVERIFY(newcomer.connected());
    newcomer.send(request);
    QCOMPARE(newcomer.answer(20000), 200);
    QCOMPARE(QJsonDocument::fromJson(newcomer.body())
                     .object()
                     .value("result")
                     .toObject()
                     .value("errorcode"),
             QJsonValue(0));
    for (const auto &client : clients)
        QVERIFY(!client->done());
    for (const auto &client : clients)
        client->stop();
    QVERIFY(httpWaitUntil(
            [&] {
                return std::all_of(clients.begin(), clients.end(),
                                   [](const auto &client) { return client->done(); });
            },
            60000));
    // Those asked to make room were told so with their answer: none was cut off.
    for (const auto &client : clients) {
        QCOMPARE(client->broken(), 0);
        QCOMPARE(client->busy(), 0);
    }
}

void TestLocalServiceHttp::unreadAnswersGiveTheirPlaceAndRoom_data()
{
    QTest::addColumn<bool>("beyondTheTotal");
    // The answers together are more than the total of held bytes.
    QTest::newRow("beyond the total") << true;
    // They fit, but every place is held by them when a new client comes.
    QTest::newRow("every place held") << false;
}

void TestLocalServiceHttp::unreadAnswersGiveTheirPlaceAndRoom()
{
    QFETCH(bool, beyondTheTotal);
    ServiceHttpServer::Limits limits;
    limits.maxConnections = 4;
    limits.evictIdleAfterMs = 200;
    if (beyondTheTotal) {
        limits.maxBodySize = 1000 * 1000;
        limits.maxBufferedBodies = 8 * 1000 * 1000;
    }
    serve(limits);
    QVERIFY(m_service->addCard(userLogin, "Long", 0, "1970-01-01", QString(10 * 1000 * 1000, 'c'))
            > 0);
    // Every place asks for an answer of 10 MB and reads nothing (with a
    // small receive buffer: the network takes a few megabytes of each, the
    // rest stays with the service).
    const QByteArray request = httpPost(rpc("cards_getCards", {{"limit", 5}}));
    std::vector<int> readers;
    for (int i = 0; i < limits.maxConnections; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        readers.push_back(fd);
        int buffer = 4096;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(m_server->port());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        QCOMPARE(::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL),
                 ssize_t(request.size()));
    }
    const auto closeReaders = qScopeGuard([&readers] {
        for (const int fd : readers)
            ::close(fd);
    });
    QTRY_COMPARE_WITH_TIMEOUT(m_server->connectionCount(), limits.maxConnections, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(m_server->countedUnsentBytes() > 0, 20000);
    // The answers not taken count in the total, as they are.
    QCOMPARE(m_server->countedUnsentBytes(), m_server->unsentBytes());
    QVERIFY(m_server->bufferedBodyBytes() >= m_server->countedUnsentBytes());
    if (beyondTheTotal) {
        // Those not read go: what is held comes back within the total.
        QTRY_VERIFY_WITH_TIMEOUT(m_server->connectionCount() < limits.maxConnections, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(m_server->bufferedBodyBytes() <= limits.maxBufferedBodies, 20000);
    } else {
        // A new client takes the place of one whose answer is not read.
        HttpProbe newcomer(m_server->port());
        newcomer.send(httpPost(rpc("labels_getLabels", {{"isexp", false}})));
        QCOMPARE(newcomer.answer(20000), 200);
    }
    QCOMPARE(m_server->countedUnsentBytes(), m_server->unsentBytes());
}

void TestLocalServiceHttp::tricklingBodyIsRefusedBeforeTheUpload()
{
    ServiceHttpServer::Limits limits;
    limits.minBodyBytesPerSecond = 1;
    limits.maxBodySize = 60 * 1000;
    limits.quickBodyBytes = 4 * 1000;
    limits.quickBodiesShare = 40 * 1000;
    limits.maxBufferedBodies = 100 * 1000;
    serve(limits);
    // A body that takes most of the large bodies' share and then comes a
    // little at a time.
    HttpProbe holder(m_server->port());
    holder.send("POST /svc/rpc.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 60000\r\n\r\n"
                "{\"padding\":\"");
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, [&holder] { holder.send(QByteArray(1000, 'p')); });
    trickle.start(50);
    QTRY_VERIFY_WITH_TIMEOUT(m_server->bufferedBodyBytes() >= 45 * 1000, 20000);
    trickle.stop();
    // The user's body comes after it, fast, and takes what is left.
    const int card = m_service->addCard(userLogin, "Upload", 0, "1970-01-01");
    const QByteArray upload
            = httpPost(rpc("cards_getCard", {{"id", card}, {"padding", QString(30 * 1000, 'u')}}));
    HttpProbe user(m_server->port());
    user.send(upload);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->bufferedBodyBytes(), limits.maxBodySize, 20000);
    // The trickling body finds no room: it is the one told to come again.
    trickle.start(50);
    QCOMPARE(holder.answer(20000), 503);
    QCOMPARE(user.answer(20000), 200);
    QCOMPARE(QJsonDocument::fromJson(user.body())
                     .object()
                     .value("result")
                     .toObject()
                     .value("errorcode"),
             QJsonValue(0));
    trickle.stop();
}

void TestLocalServiceHttp::fullAnalysisQueueIsBusyAtOnce()
{
    ServiceHttpServer::Limits limits;
    limits.analysisThreads = 1;
    limits.maxQueuedAnalyses = 1;
    serve(limits);
    const auto upload = [this](int created) { return uploadRequest("Queued", created); };
    // One analysis runs, one waits; the third finds the queue full and is
    // told so at once, while the one before it still waits (the analyses
    // are held once the first has begun, so that the second waits however
    // fast the first is done).
    HttpProbe running(m_server->port());
    running.send(upload(1700000000));
    QTRY_VERIFY(m_service->analysesStarted() >= 1);
    m_server->holdAnalyses(true);
    HttpProbe waiting(m_server->port());
    waiting.send(upload(1700000100));
    // Its body is read and parsed in the background before it is queued.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->queuedAnalyses(), 1, 30000);
    HttpProbe refused(m_server->port());
    refused.send(upload(1700000200));
    QCOMPARE(refused.answer(60000), 503);
    QVERIFY(waiting.received().isEmpty());
    QVERIFY(refused.received().contains("Retry-After: 1"));
    // Its connection goes on serving.
    refused.send(httpPost(rpc("labels_getLabels", {{"isexp", false}})));
    QTRY_VERIFY(refused.received().count("HTTP/1.1 ") == 2);
    QVERIFY(refused.received()
                    .mid(refused.received().lastIndexOf("HTTP/1.1 "))
                    .startsWith("HTTP/1.1 200"));
    m_server->holdAnalyses(false);
    QCOMPARE(running.answer(60000), 200);
    QCOMPARE(waiting.answer(60000), 200);
    QCOMPARE(httpDatabaseCount(m_dir->path(), "SELECT COUNT(*) FROM experiments"), 2);
    QTRY_COMPARE(m_server->bufferedBodyBytes(), qint64(0));
}

void TestLocalServiceHttp::picturesAreNotRefusedByAFullCalculationQueue()
{
    ServiceHttpServer::Limits limits;
    limits.analysisThreads = 1;
    limits.maxQueuedAnalyses = 1;
    serve(limits);
    const int card = m_service->addCard(userLogin, "Queue", 0, "1970-01-01");
    const int scan = startFullScan(card);
    QVERIFY(scan > 0);
    const QVector<ExperimentBuilder::Picture> pictures = LocalServiceFixture::emulatorPictures();
    QVERIFY(!pictures.isEmpty());
    // The calculations' queue is full ...
    m_server->holdBackgroundWork(true);
    HttpProbe calculation(m_server->port());
    calculation.send(httpPost(rpc("exp_calcExp", {{"expid", scan}})));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->queuedAnalyses(), 1, 20000);
    HttpProbe refused(m_server->port());
    refused.send(httpPost(rpc("exp_calcExp", {{"expid", scan}})));
    QCOMPARE(refused.answer(), 503);
    // ... and a picture of the scan still has its place.
    HttpProbe picture(m_server->port());
    picture.send(httpPost(rpc("exp_postNewFinger",
                              {{"expid", scan},
                               {"expfinger", 0},
                               {"exppic", QString::fromLatin1(pictures.first().png.toBase64())},
                               {"expcx", 185},
                               {"expcy", 142},
                               {"chipid", "EMU"}})));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->queuedPictures(), 1, 20000);
    m_server->holdBackgroundWork(false);
    QCOMPARE(picture.answer(60000), 200);
    QCOMPARE(QJsonDocument::fromJson(picture.body())
                     .object()
                     .value("result")
                     .toObject()
                     .value("errorcode"),
             QJsonValue(0));
    QCOMPARE(calculation.answer(60000), 200);
}

void TestLocalServiceHttp::calculationKeepsItsShareOfABusyProcessor()
{
    // The service's threads on one processor, the clients and the server's
    // own thread on the others: the calls compete for that processor as on
    // a computer whose every processor is busy.
    cpu_set_t all;
    CPU_ZERO(&all);
    QCOMPARE(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) < 2)
        QSKIP("one processor for the service and another for its clients are needed");
    int cpu = CPU_SETSIZE - 1;
    while (!CPU_ISSET(cpu, &all))
        --cpu;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    ServiceHttpServer::Limits limits;
    limits.analysisThreads = 1;
    limits.pictureThreads = 2;
    limits.requestThreads = 4;
    // The workers' threads take the affinity of the thread that makes them.
    QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
    {
        const auto restore = qScopeGuard([&all] { sched_setaffinity(0, sizeof all, &all); });
        serve(limits);
    }
    const QByteArray upload = uploadRequest("Shared", 1700000000);
    QVERIFY(m_service->handleRpcBody(upload.mid(upload.indexOf("\r\n\r\n") + 4))
                    .contains("\"result\":0"));
    const int expid = httpDatabaseCount(m_dir->path(), "SELECT MAX(id) FROM experiments");
    QVERIFY(expid > 0);
    const QByteArray calculation = httpPost(rpc("exp_calcExp", {{"expid", expid}}));
    // The processor time the calculation took, -1 when it was not answered
    // before the processor had spent more than limit (ns) on the service.
    const auto measured = [&](qint64 limit) {
        const qint64 from = httpProcessorTimeOn(cpu);
        HttpProbe probe(m_server->port());
        probe.send(calculation);
        if (!httpWaitUntil(
                    [&] {
                        return probe.received().contains("\r\n\r\n")
                               || (limit > 0 && httpProcessorTimeOn(cpu) - from > limit);
                    },
                    600000)
            || !probe.received().contains("\r\n\r\n") || probe.answer() != 200)
            return qint64(-1);
        return httpProcessorTimeOn(cpu) - from;
    };
    // What it takes of the processor on its own (after a first one, which
    // fills the caches).
    QVERIFY(measured(0) > 0);
    const qint64 alone = measured(0);
    QVERIFY(alone > 0);

    const int card = m_service->addCard(userLogin, "Busy", 0, "1970-01-01");
    const int scan = startFullScan(card);
    QVERIFY(scan > 0);
    const ExperimentBuilder::Picture picture = LocalServiceFixture::emulatorPictures().value(2);
    const QByteArray posted = httpPost(
            rpc("exp_postNewFinger", {{"expid", scan},
                                      {"expfinger", picture.finger},
                                      {"exppic", QString::fromLatin1(picture.png.toBase64())},
                                      {"expcx", 185},
                                      {"expcy", 142},
                                      {"chipid", "EMU"}}));
    // Scans post their pictures as fast as they are answered, more than the
    // picture threads take, and browsing clients make more quick calls than
    // the request threads take.
    const QByteArray quick = httpPost(rpc("cards_getCards", {{"limit", 20}}));
    std::vector<std::unique_ptr<HttpKeepAliveClient>> load;
    for (int i = 0; i < 4; ++i)
        load.push_back(std::make_unique<HttpKeepAliveClient>(m_server->port(), posted, 1000000));
    for (int i = 0; i < 8; ++i)
        load.push_back(std::make_unique<HttpKeepAliveClient>(m_server->port(), quick, 1000000));
    for (const auto &client : load)
        client->start();
    QVERIFY(httpWaitUntil(
            [&load] {
                return std::all_of(load.begin(), load.end(),
                                   [](const auto &client) { return client->answered() > 0; });
            },
            120000));
    // Beside them the calculation has its share of the processor (a
    // twenty-fifth at least): it is answered before the service's threads
    // have had 25 times what it takes alone. Starved, it would wait until
    // the processor had spent far more on the others.
    const qint64 allowed = 25 * alone;
    const qint64 spent = measured(allowed);
    // The clients end after the calls under way, which the server's thread
    // (this one) answers.
    for (const auto &client : load)
        client->stop();
    QVERIFY(httpWaitUntil(
            [&load] {
                return std::all_of(load.begin(), load.end(),
                                   [](const auto &client) { return client->done(); });
            },
            120000));
    if (spent > 0)
        std::printf("the calculation alone: %.0f ms of the processor; beside the load, answered"
                    " after %.0f ms of it (%.1f times)\n",
                    double(alone) / 1e6, double(spent) / 1e6, double(spent) / double(alone));
    QVERIFY2(spent > 0, "not answered before the processor had spent 25 times its own time");
    for (const auto &client : load)
        QCOMPARE(client->broken(), 0);
}

void TestLocalServiceHttp::analysisQueueHoldsWhatIsAnsweredInTime()
{
    ServiceHttpServer::Limits limits;
    limits.analysisThreads = 1;
    limits.maxQueuedAnalyses = 10;
    // Less than any analysis takes: once one has been timed, no more than
    // one waits.
    limits.answerWithinMs = 1;
    serve(limits);
    const int card = m_service->addCard(userLogin, "Paced", 0, "1970-01-01");
    const int scan = startFullScan(card);
    QVERIFY(scan > 0);
    QCOMPARE(m_server->analysisQueueLimit(), limits.maxQueuedAnalyses);
    HttpProbe first(m_server->port());
    first.send(httpPost(rpc("exp_calcExp", {{"expid", scan}})));
    QCOMPARE(first.answer(60000), 200);
    QCOMPARE(m_server->analysisQueueLimit(), 1);
    m_server->holdBackgroundWork(true);
    HttpProbe waiting(m_server->port());
    waiting.send(httpPost(rpc("exp_calcExp", {{"expid", scan}})));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->queuedAnalyses(), 1, 20000);
    HttpProbe refused(m_server->port());
    refused.send(httpPost(rpc("exp_calcExp", {{"expid", scan}})));
    QCOMPARE(refused.answer(), 503);
    QVERIFY(refused.received().contains("Retry-After: 1"));
    m_server->holdBackgroundWork(false);
    QCOMPARE(waiting.answer(60000), 200);
}

void TestLocalServiceHttp::analysisQueueIsPacedByAnalysesAlone()
{
    ServiceHttpServer::Limits limits;
    limits.analysisThreads = 1;
    limits.maxQueuedAnalyses = 1000000;
    serve(limits);
    // One analysis sets the pace: an upload of a whole scan.
    HttpProbe upload(m_server->port());
    upload.send(uploadRequest("Paced", 1700000000));
    QCOMPARE(upload.answer(60000), 200);
    const int paced = m_server->analysisQueueLimit();
    QVERIFY(paced < limits.maxQueuedAnalyses);
    // Calls of the analysis methods answered without an analysis leave it
    // as it was: a scan not owned, a recalculation of a scan not yet
    // calculated. Counted, a dozen of their few milliseconds would let
    // several times as many analyses wait, the last answered long after
    // the program has given up.
    const int card = m_service->addCard(userLogin, "Not calculated", 0, "1970-01-01");
    const int scan = startFullScan(card);
    QVERIFY(scan > 0);
    const QList<QByteArray> unanalysed{
            rpc("exp_calcExp", {{"expid", 987654}}),
            rpc("exp_uploadExperiment", {{"expid", 987654}}),
            rpc("exp_recalcFingers", {{"expid", 987654}, {"fingernum", 0}}),
            rpc("exp_recalcFingers", {{"expid", scan}, {"fingernum", 0}}),
    };
    for (int round = 0; round < 3; ++round) {
        for (const QByteArray &call : unanalysed) {
            HttpProbe probe(m_server->port());
            probe.send(httpPost(call));
            QCOMPARE(probe.answer(60000), 200);
        }
    }
    QCOMPARE(m_server->analysisQueueLimit(), paced);
}

void TestLocalServiceHttp::largeBodiesWaitingAreCapped()
{
    ServiceHttpServer::Limits limits;
    limits.maxQueuedLargeBodies = 1;
    serve(limits);
    const QByteArray large = httpPost(
            rpc("cards_getCards", {{"limit", 5}, {"padding", QString(100 * 1000, 'p')}}));
    m_server->holdBackgroundWork(true);
    HttpProbe waiting(m_server->port());
    waiting.send(large);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->queuedLargeBodies(), 1, 20000);
    HttpProbe refused(m_server->port());
    refused.send(large);
    QCOMPARE(refused.answer(), 503);
    QVERIFY(refused.received().contains("Retry-After: 1"));
    m_server->holdBackgroundWork(false);
    QCOMPARE(waiting.answer(60000), 200);
    QTRY_COMPARE(m_server->bufferedBodyBytes(), qint64(0));
}

void TestLocalServiceHttp::quickCallsGoAheadOfLargeBodies()
{
    ServiceHttpServer::Limits limits;
    limits.requestThreads = 1;
    serve(limits);
    const int card = m_service->addCard(userLogin, "Read", 0, "1970-01-01");
    QVERIFY(card > 0);
    // A large body is being read (a call with 16 MB of padding); a list
    // call that comes after it is answered first.
    const QByteArray large
            = httpPost(rpc("cards_getCard", {{"id", card}, {"padding", QString(16 << 20, 'p')}}));
    QStringList order;
    HttpProbe big(m_server->port());
    QObject::connect(&big.socket(), &QTcpSocket::readyRead, [&order] { order << "large"; });
    big.send(large);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->bufferedBodyBytes(),
                              qint64(large.size() - large.indexOf("\r\n\r\n") - 4), 20000);
    HttpProbe lister(m_server->port());
    QObject::connect(&lister.socket(), &QTcpSocket::readyRead, [&order] { order << "list"; });
    lister.send(httpPost(rpc("cards_getCards", {{"limit", 5}})));
    QCOMPARE(lister.answer(), 200);
    QCOMPARE(big.answer(60000), 200);
    QCOMPARE(order.first(), QString("list"));
    QCOMPARE(QJsonDocument::fromJson(big.body())
                     .object()
                     .value("result")
                     .toObject()
                     .value("errorcode"),
             QJsonValue(0));
}

void TestLocalServiceHttp::timeLimitsDoNotEndEarly()
{
    ServiceHttpServer::Limits limits;
    limits.headerTimeoutMs = 4000;
    limits.rateWindowMs = 4000;
    limits.minBodyBytesPerSecond = 1;
    serve(limits);
    // A header and a body that stop coming are refused once their limits have
    // run out, and not before: from before their first bytes were sent to the
    // server's answer takes at least the limit. A stall of this thread only
    // makes the time longer, never shorter. The limits begin just after a
    // whole second of the timers' clock, where a coarse timer of 4 s would end
    // up to 200 ms early.
    httpWaitForPhase(150);
    HttpProbe header(m_server->port());
    HttpProbe body(m_server->port());
    QVERIFY(header.connected() && body.connected());
    QElapsedTimer clock;
    qint64 headerAnswered = -1;
    qint64 bodyAnswered = -1;
    const auto noteAnswer = [&clock](HttpProbe &probe, qint64 &at) {
        const auto note = [&clock, &at] {
            if (at < 0)
                at = clock.elapsed();
        };
        QObject::connect(&probe.socket(), &QTcpSocket::readyRead, note);
        QObject::connect(&probe.socket(), &QTcpSocket::disconnected, note);
    };
    noteAnswer(header, headerAnswered);
    noteAnswer(body, bodyAnswered);
    clock.start();
    header.send("GET /gb/get_news_rss.html HTTP/1.1\r\n");
    body.send("POST /svc/rpc.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 40\r\n\r\n");
    QCOMPARE(header.answer(), 408);
    QCOMPARE(body.answer(), 408);
    QVERIFY2(headerAnswered >= limits.headerTimeoutMs,
             qPrintable(QStringLiteral("the header was refused after %1 ms").arg(headerAnswered)));
    QVERIFY2(bodyAnswered >= limits.rateWindowMs,
             qPrintable(QStringLiteral("the body was refused after %1 ms").arg(bodyAnswered)));
}

VELMORA_TEST_MAIN(TestLocalServiceHttp)
#include "tst_localservicehttp.moc"
