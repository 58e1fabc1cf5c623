// Load on the local service: browsing clients (lists, a card, labels,
// document downloads) beside clients that run analyses (uploads of a whole
// scan and calculations of a stored one) and clients that make scans picture
// by picture (each picture's ellipse fitted as it comes, then the scan
// calculated), all over keep-alive HTTP/1.1 connections of their own. Prints
// the requests per second and the median, 99th percentile and longest time
// of each call with the calls that failed and those told "busy", what each
// analysing client got done (calculations, uploads, calls told "busy"), how
// long the calculations under way as the run ended took, then the calls of one connection that asks
// for the last experiments (an answer of about 50 kB) one after the other, and the service's peak
// memory (its peak resident set). The list calls are also given for the first second, when every
// client starts at once, and without the first three seconds. Before the load, one client makes
// three scans on its own: the pictures' median then and under the load are printed beside the list
// calls' (a picture is what a person at the camera waits on), also without
// the first three seconds. Measures only;
// nothing is checked.
//
//   bench_localserviceload [--clients N] [--seconds S] [--analysts-every K]
//                          [--capture-ms M]
//                          [--slow-clients 0|1] [--large-bodies N]
//                          [--slow-bodies N] [--slow-seconds S]
//                          [--flood N] [--flood-seconds S]
//                          [--service EXECUTABLE] [--service-cpus LIST]
//
// --flood N holds, after the load, N connections that each send their next
// quick call as soon as an answer comes, for --flood-seconds (20), made
// again when the service closes them (more than the service has places),
// beside a new client every 250 ms: how long each waits for its answer.
//
// --large-bodies N sends, after the load, N bodies of 63 MB at once (the
// service's peak memory before and after); --slow-bodies N holds N
// connections that each announce a body of 64 MB and send it at 17 kB/s
// (coming again when refused) for --slow-seconds (20), beside a probe client
// that makes a quick call on a new connection every 100 ms.
//
// --service-cpus LIST (such as 2,3) runs the service on those processors and
// the clients on the others the benchmark may use, as when the clients are
// other computers; without it both share every processor.
//
// Every K-th client is an analyst and the one after it makes scans (K = 4: a
// quarter of them each). A scanning client posts each finger's picture once
// the camera has taken it: before each post it waits a time drawn between
// M/2 and 3M/2 ms (M = 500 unless --capture-ms says otherwise; a real
// capture takes longer), so that the scans do not keep in step. With
// --capture-ms 0 each picture follows the last answer at once, and the
// scanners' pictures wait for each other on the service's processors. The
// one client alone posts its pictures one after the other in either case.
// The service is the one built beside the benchmark unless another
// executable is named. --slow-clients 1 adds, after the load,
// clients that hold what they can: two bodies of 64 MB sent a byte every
// 5 s beside nine quick calls, 400 pipelined downloads that are not read
// (the service's memory before and after), and 300 headers sent a byte every
// 0.5 s beside ten new clients.

#include "cloud/stringcipher.h"
#include "localservice/localservice.h"
#include "tests/localservice/localservicefixture.h"
#include "tests/localservice/loopbacksocket.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <poll.h>
#include <sched.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// The number a call answered with ("retid" in its result).
int benchRetId(const QByteArray &answer)
{
    return QJsonDocument::fromJson(answer)
            .object()
            .value(QStringLiteral("result"))
            .toObject()
            .value(QStringLiteral("retid"))
            .toInt();
}

const quint64 benchKey = Q_UINT64_C(0x0123456789abcdef);

// One keep-alive HTTP/1.1 connection with blocking reads and writes.
class BenchConnection
{
public:
    explicit BenchConnection(quint16 port)
        : m_port(port)
    {}
    ~BenchConnection() { drop(); }

    // The status of the answer, its body in body; 0 when the exchange failed.
    // A paced request goes out in chunks of 64 kB, one a millisecond, as
    // from a client that is slower than the service.
    int exchange(const QByteArray &request, QByteArray *body, bool paced = false)
    {
        if (paced) {
            if (m_fd < 0 && !connectNow())
                return 0;
            for (int at = 0; at < request.size(); at += 64 * 1024) {
                if (!sendAll(request.mid(at, 64 * 1024)))
                    return 0;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return readAnswer(body);
        }
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (m_fd < 0 && !connectNow())
                return 0;
            if (sendAll(request)) {
                const int status = readAnswer(body);
                if (status > 0)
                    return status;
            }
            drop();
        }
        return 0;
    }

private:
    bool connectNow()
    {
        m_fd = connectLoopback(m_port, 0, true);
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

    bool sendAll(const QByteArray &data)
    {
        qint64 sent = 0;
        while (sent < data.size()) {
            const ssize_t n = ::send(m_fd, data.constData() + sent, size_t(data.size() - sent),
                                     MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += n;
        }
        return true;
    }

    bool fill()
    {
        char chunk[65536];
        const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        m_buffer.append(chunk, int(n));
        return true;
    }

    int readAnswer(QByteArray *body)
    {
        int headerEnd;
        while ((headerEnd = m_buffer.indexOf("\r\n\r\n")) < 0)
            if (!fill())
                return 0;
        const QList<QByteArray> lines = m_buffer.left(headerEnd).split('\n');
        const int status = lines.value(0).split(' ').value(1).toInt();
        qint64 length = 0;
        bool close = false;
        for (const QByteArray &line : lines) {
            const QByteArray lower = line.trimmed().toLower();
            if (lower.startsWith("content-length:"))
                length = lower.mid(15).trimmed().toLongLong();
            else if (lower.startsWith("connection:"))
                close = lower.contains("close");
        }
        m_buffer.remove(0, headerEnd + 4);
        while (m_buffer.size() < length)
            if (!fill())
                return 0;
        *body = m_buffer.left(int(length));
        m_buffer.remove(0, int(length));
        if (close)
            drop();
        return status;
    }

    quint16 m_port;
    int m_fd = -1;
    QByteArray m_buffer;
};

struct BenchCall
{
    std::string name;
    QByteArray request;
    // Uploads carry a new creation time each time, so that none is a retry.
    bool upload = false;
    // A scan picture by picture: the start, ten pictures and the calculation.
    bool scan = false;
};

QByteArray rpcRequest(const QString &method, QJsonObject params, const QString &loginData)
{
    params.insert(QStringLiteral("logindata"), loginData);
    static std::atomic<int> ids{1};
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("jsonrpc"), "2.0"},
                                                      {QStringLiteral("method"), method},
                                                      {QStringLiteral("params"), params},
                                                      {QStringLiteral("id"), ids++}})
                                    .toJson(QJsonDocument::Compact);
    return "POST /svc/rpc.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
           "Content-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray getRequest(const QString &target)
{
    return "GET " + target.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

QString uploadData(const QVector<ExperimentBuilder::Picture> &pictures)
{
    QString expdata;
    for (const ExperimentBuilder::Picture &picture : pictures)
        expdata += QStringLiteral("!expdatasplitter!%1!expdatasplitter_int!185"
                                  "!expdatasplitter_int!142!expdatasplitter_int!%2"
                                  "!expdatasplitter_int!")
                           .arg(picture.finger)
                           .arg(QString::fromLatin1(picture.png.toBase64()));
    return expdata;
}

struct BenchSamples
{
    std::mutex lock;
    std::map<std::string, std::vector<double>> millis;
    std::map<std::string, int> failures;
    // Of the failures: the calls told "busy" (503).
    std::map<std::string, int> refusals;
    // The calculations under way as the run ended, answered after it: how
    // long each took.
    std::vector<double> lateCalculations;
    // Each analysing client's calculations and uploads done, and its calls
    // told "busy".
    struct Analyst
    {
        int client = 0;
        int calculations = 0;
        int uploads = 0;
        int refused = 0;
    };
    std::vector<Analyst> analysts;
};

// A blocking connection to the service; -1 when it cannot be made.
int benchConnect(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool benchSend(int fd, const QByteArray &data)
{
    qint64 sent = 0;
    while (sent < data.size()) {
        const ssize_t n
                = ::send(fd, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

// The status of the first answer on fd within timeoutMs; 0 when none came.
int benchStatus(int fd, int timeoutMs)
{
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    while (received.indexOf("\r\n") < 0) {
        const int left = timeoutMs - int(clock.elapsed());
        pollfd waiting{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&waiting, 1, left) <= 0)
            return 0;
        char chunk[4096];
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            return 0;
        received.append(chunk, int(n));
    }
    return received.split(' ').value(1).toInt();
}

// The service's resident memory in MB (VmRSS), or its peak so far (VmHWM).
double benchResidentMb(qint64 pid, const char *field = "VmRSS:")
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

double benchPeakMb(qint64 pid)
{
    return benchResidentMb(pid, "VmHWM:");
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(fraction * double(values.size())));
    return values.at(index);
}

// The processors named in a list such as "2,3" or "2-3".
cpu_set_t benchCpus(const QString &list)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const QString &part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(QLatin1Char('-'));
        const int first = ends.first().toInt();
        const int last = ends.last().toInt();
        for (int cpu = first; cpu <= last && cpu < CPU_SETSIZE; ++cpu)
            CPU_SET(cpu, &set);
    }
    return set;
}

// The service, started on the processors given (all when none are).
class BenchServiceProcess : public QProcess
{
public:
    explicit BenchServiceProcess(const cpu_set_t *cpus)
        : m_cpus(cpus)
    {}

protected:
    void setupChildProcess() override
    {
        if (m_cpus)
            sched_setaffinity(0, sizeof(cpu_set_t), m_cpus);
    }

private:
    const cpu_set_t *m_cpus;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int clients = 8;
    double seconds = 20.0;
    int analystsEvery = 4;
    int captureMs = 500;
    bool slowClients = false;
    int largeBodies = 0;
    int slowBodies = 0;
    double slowSeconds = 20.0;
    int flood = 0;
    double floodSeconds = 20.0;
    QString executable = QStringLiteral(VELMORA_LOCALSERVICE_EXECUTABLE);
    QString serviceCpuList;
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == QLatin1String("--clients"))
            clients = qMax(1, arguments.at(i + 1).toInt());
        else if (arguments.at(i) == QLatin1String("--seconds"))
            seconds = qMax(0.1, arguments.at(i + 1).toDouble());
        else if (arguments.at(i) == QLatin1String("--analysts-every"))
            analystsEvery = qMax(1, arguments.at(i + 1).toInt());
        else if (arguments.at(i) == QLatin1String("--capture-ms"))
            captureMs = qMax(0, arguments.at(i + 1).toInt());
        else if (arguments.at(i) == QLatin1String("--slow-clients"))
            slowClients = arguments.at(i + 1).toInt() != 0;
        else if (arguments.at(i) == QLatin1String("--service"))
            executable = arguments.at(i + 1);
        else if (arguments.at(i) == QLatin1String("--service-cpus"))
            serviceCpuList = arguments.at(i + 1);
        else if (arguments.at(i) == QLatin1String("--large-bodies"))
            largeBodies = qMax(0, arguments.at(i + 1).toInt());
        else if (arguments.at(i) == QLatin1String("--slow-bodies"))
            slowBodies = qMax(0, arguments.at(i + 1).toInt());
        else if (arguments.at(i) == QLatin1String("--slow-seconds"))
            slowSeconds = qMax(1.0, arguments.at(i + 1).toDouble());
        else if (arguments.at(i) == QLatin1String("--flood"))
            flood = qMax(0, arguments.at(i + 1).toInt());
        else if (arguments.at(i) == QLatin1String("--flood-seconds"))
            floodSeconds = qMax(1.0, arguments.at(i + 1).toDouble());
    }

    // The service with its demonstration data, as a user starts it.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("service"));
    const QString portFile = dir.filePath(QStringLiteral("port"));
    cpu_set_t serviceCpus = benchCpus(serviceCpuList);
    if (!serviceCpuList.isEmpty()) {
        // The clients keep the processors the service does not have.
        cpu_set_t clientCpus;
        CPU_ZERO(&clientCpus);
        sched_getaffinity(0, sizeof(cpu_set_t), &clientCpus);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &serviceCpus))
                CPU_CLR(cpu, &clientCpus);
        if (CPU_COUNT(&serviceCpus) == 0 || CPU_COUNT(&clientCpus) == 0) {
            std::fprintf(stderr, "--service-cpus leaves the service or the clients no processor\n");
            return 1;
        }
        sched_setaffinity(0, sizeof(cpu_set_t), &clientCpus);
        std::printf("the service on %d processors (%s), the clients on %d others\n",
                    CPU_COUNT(&serviceCpus), qPrintable(serviceCpuList), CPU_COUNT(&clientCpus));
    }
    BenchServiceProcess service(serviceCpuList.isEmpty() ? nullptr : &serviceCpus);
    service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    service.start(executable, {QStringLiteral("--key"), QString::number(benchKey, 16),
                               QStringLiteral("--port-file"), portFile, folder});
    if (!service.waitForStarted(10000)) {
        std::fprintf(stderr, "the service did not start\n");
        return 1;
    }
    QElapsedTimer waiting;
    waiting.start();
    while (QFile(portFile).size() == 0 && service.state() == QProcess::Running
           && waiting.elapsed() < 120000)
        service.waitForReadyRead(50);
    QFile file(portFile);
    const quint16 port
            = file.open(QIODevice::ReadOnly) ? quint16(file.readAll().trimmed().toUInt()) : 0;
    if (port == 0) {
        std::fprintf(stderr, "the service gave no port\n");
        return 1;
    }

    StringCipher cipher(benchKey);
    cipher.setCompressionMode(StringCipher::Never);
    const QString digest = LocalService::passwordDigest(QLatin1String(LocalService::DemoPassword));
    const QString loginData
            = cipher.encryptToString(QLatin1String(LocalService::DemoLogin) + QStringLiteral("|||")
                                     + digest + QStringLiteral("|||ostrela"));

    // The ids the calls use.
    BenchConnection setup(port);
    QByteArray body;
    setup.exchange(rpcRequest(QStringLiteral("exp_getLastExpList"), {{"limit", 5}}, loginData),
                   &body);
    const QJsonArray experiments = QJsonDocument::fromJson(body)
                                           .object()
                                           .value(QStringLiteral("result"))
                                           .toObject()
                                           .value(QStringLiteral("explist"))
                                           .toArray();
    const int expid = experiments.at(0).toObject().value(QStringLiteral("id")).toInt();
    const int cardid = experiments.at(0).toObject().value(QStringLiteral("cardid")).toInt();
    if (expid <= 0) {
        std::fprintf(stderr, "the demonstration data hold no experiment\n");
        return 1;
    }
    const QVector<ExperimentBuilder::Picture> pictures = LocalServiceFixture::emulatorPictures();
    const QString expdata = uploadData(pictures);

    const QString download = QStringLiteral("/svc/expget.php?login=%1&pass=%2&expid=%3")
                                     .arg(QLatin1String(LocalService::DemoLogin), digest)
                                     .arg(expid);
    const std::vector<BenchCall> browsing{
            {"cards_getCards", rpcRequest("cards_getCards", {{"limit", 20}}, loginData)},
            {"exp_getLastExpList", rpcRequest("exp_getLastExpList", {{"limit", 20}}, loginData)},
            {"labels_getLabels", rpcRequest("labels_getLabels", {{"isexp", false}}, loginData)},
            {"cards_getCard", rpcRequest("cards_getCard", {{"id", cardid}}, loginData)},
            {"expget.php", getRequest(download)},
    };
    const std::vector<BenchCall> analysing{
            {"exp_uploadExperiment", QByteArray(), true},
            {"exp_calcExp", rpcRequest("exp_calcExp", {{"expid", expid}}, loginData)},
    };
    const std::vector<BenchCall> scanning{{"scan", QByteArray(), false, true}};
    std::vector<QByteArray> pictureRequests;
    for (const ExperimentBuilder::Picture &picture : pictures)
        pictureRequests.push_back(
                rpcRequest(QStringLiteral("exp_postNewFinger"),
                           {{"expid", QStringLiteral("%EXPID%")},
                            {"expfinger", picture.finger},
                            {"exppic", QString::fromLatin1(picture.png.toBase64())},
                            {"expcx", 185},
                            {"expcy", 142},
                            {"chipid", "EMU"}},
                           loginData));
    const QByteArray startRequest = rpcRequest(
            QStringLiteral("exp_startExperiment"),
            {{"cardid", cardid}, {"exptype", 2}, {"comments", "scan"}, {"chipid", "EMU"}},
            loginData);

    // One client alone makes three scans: the pictures' time unloaded.
    const auto withScan = [](const QByteArray &picture, int scanId) {
        const QByteArray body = picture.mid(picture.indexOf("\r\n\r\n") + 4)
                                        .replace("\"%EXPID%\"", QByteArray::number(scanId));
        return "POST /svc/rpc.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
               "Content-Type: application/json\r\nContent-Length: "
               + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    };
    std::vector<double> unloadedPictures;
    {
        BenchConnection alone(port);
        for (int round = 0; round < 3; ++round) {
            QByteArray answer;
            if (alone.exchange(startRequest, &answer) != 200)
                break;
            const int scanId = benchRetId(answer);
            for (const QByteArray &picture : pictureRequests) {
                QElapsedTimer one;
                one.start();
                if (alone.exchange(withScan(picture, scanId), &answer) == 200
                    && answer.contains("\"errorcode\":0"))
                    unloadedPictures.push_back(double(one.nsecsElapsed()) / 1e6);
            }
            alone.exchange(
                    rpcRequest(QStringLiteral("exp_calcExp"), {{"expid", scanId}}, loginData),
                    &answer);
        }
    }

    BenchSamples samples;
    // The list calls with the moment each began (s since the clients began).
    std::vector<std::pair<double, double>> listTimeline;
    QElapsedTimer begun;
    begun.start();
    std::atomic<bool> stop{false};
    std::atomic<int> uploads{0};
    std::atomic<long> total{0};
    // The scans' pictures: when each post began and ended (ns since the
    // clients began).
    std::mutex pictureLock;
    std::vector<std::pair<qint64, qint64>> pictureSpans;
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        const bool analyst = c % analystsEvery == 0;
        const bool scanner = analystsEvery > 1 && c % analystsEvery == 1;
        threads.emplace_back([&, analyst, scanner, c] {
            BenchConnection connection(port);
            const std::vector<BenchCall> &calls
                    = analyst ? analysing : (scanner ? scanning : browsing);
            std::map<std::string, std::vector<double>> mine;
            std::map<std::string, int> failed;
            std::map<std::string, int> refused;
            std::vector<double> late;
            std::vector<std::pair<double, double>> myList;
            // The camera's time for each finger.
            std::mt19937 captures{unsigned(c)};
            std::uniform_int_distribution<int> captureTime(captureMs / 2, captureMs * 3 / 2);
            const auto capture = [&] {
                QElapsedTimer taking;
                taking.start();
                const qint64 ms = captureMs > 0 ? captureTime(captures) : 0;
                while (!stop.load() && taking.elapsed() < ms)
                    std::this_thread::sleep_for(
                            std::chrono::milliseconds(qMin<qint64>(10, ms - taking.elapsed())));
                return !stop.load();
            };
            for (size_t turn = size_t(c); !stop.load(); ++turn) {
                const BenchCall &call = calls.at(turn % calls.size());
                QByteArray request = call.request;
                if (call.scan) {
                    // Each step of the scan is a call of its own.
                    const auto timed = [&](const std::string &name, const QByteArray &step,
                                           QByteArray *answer) {
                        QElapsedTimer timer;
                        timer.start();
                        const qint64 began = begun.nsecsElapsed();
                        const int status = connection.exchange(step, answer);
                        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
                        if (stop.load()) {
                            if (name == "exp_calcExp (scan)" && status == 200)
                                late.push_back(elapsed);
                            return false;
                        }
                        ++total;
                        // The result is the code, or an object with it.
                        if (status != 200 || answer->contains("\"error\"")
                            || !(answer->contains("\"errorcode\":0")
                                 || answer->contains("\"result\":0"))) {
                            ++failed[name];
                            if (status == 503)
                                ++refused[name];
                            return false;
                        }
                        mine[name].push_back(elapsed);
                        if (name == "exp_postNewFinger") {
                            std::lock_guard<std::mutex> guard(pictureLock);
                            pictureSpans.emplace_back(began, begun.nsecsElapsed());
                        }
                        return true;
                    };
                    QByteArray answer;
                    if (!timed("exp_startExperiment", startRequest, &answer))
                        continue;
                    const int scanId = benchRetId(answer);
                    bool whole = true;
                    for (const QByteArray &picture : pictureRequests) {
                        if (!(whole
                              = capture()
                                && timed("exp_postNewFinger", withScan(picture, scanId), &answer)))
                            break;
                    }
                    if (whole)
                        timed("exp_calcExp (scan)",
                              rpcRequest(QStringLiteral("exp_calcExp"), {{"expid", scanId}},
                                         loginData),
                              &answer);
                    continue;
                }
                if (call.upload)
                    request = rpcRequest(
                            QStringLiteral("exp_uploadExperiment"),
                            {{"fieldsarray", QJsonObject{{"name", "Load"}, {"sex", 0}}},
                             {"exptype", 2},
                             {"comments", "load"},
                             {"chipid", "EMU"},
                             {"created", 1700000000 + uploads++},
                             {"explength", 60},
                             {"expdata", expdata},
                             {"cardid", -1}},
                            loginData);
                QElapsedTimer timer;
                timer.start();
                const double at = double(begun.nsecsElapsed()) / 1e9;
                QByteArray answer;
                const int status = connection.exchange(request, &answer);
                const double elapsed = double(timer.nsecsElapsed()) / 1e6;
                if (stop.load()) {
                    if (call.name == "exp_calcExp" && status == 200)
                        late.push_back(elapsed);
                    break;
                }
                if (status != 200 || answer.contains("\"error\""))
                    ++failed[call.name];
                else
                    mine[call.name].push_back(elapsed);
                if (status == 503)
                    ++refused[call.name];
                if (status == 200 && call.name == "exp_getLastExpList")
                    myList.emplace_back(at, elapsed);
                ++total;
            }
            std::lock_guard<std::mutex> guard(samples.lock);
            for (auto &entry : mine)
                samples.millis[entry.first].insert(samples.millis[entry.first].end(),
                                                   entry.second.begin(), entry.second.end());
            for (auto &entry : failed)
                samples.failures[entry.first] += entry.second;
            for (auto &entry : refused)
                samples.refusals[entry.first] += entry.second;
            samples.lateCalculations.insert(samples.lateCalculations.end(), late.begin(),
                                            late.end());
            if (analyst) {
                BenchSamples::Analyst mineDone;
                mineDone.client = c;
                mineDone.calculations = int(mine["exp_calcExp"].size());
                mineDone.uploads = int(mine["exp_uploadExperiment"].size());
                for (const auto &entry : refused)
                    mineDone.refused += entry.second;
                samples.analysts.push_back(mineDone);
            }
            listTimeline.insert(listTimeline.end(), myList.begin(), myList.end());
        });
    }
    QElapsedTimer run;
    run.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(qint64(seconds * 1000)));
    stop = true;
    const double elapsed = double(run.elapsed()) / 1000.0;
    for (std::thread &thread : threads)
        thread.join();

    // One request of 63 MB on its own, paced: how long it takes to be taken
    // in and answered (a quick call with a long parameter), beside the time
    // its chunks take to be sent.
    const QByteArray large = rpcRequest(
            QStringLiteral("cards_getCard"),
            {{"id", cardid}, {"padding", QString(63 * 1024 * 1024, QLatin1Char('p'))}}, loginData);
    BenchConnection single(port);
    QElapsedTimer timer;
    timer.start();
    const int largeStatus = single.exchange(large, &body, true);
    const double largeSeconds = double(timer.elapsed()) / 1000.0;

    // One connection that asks for the last experiments, one call after the
    // other, for a second (at most 2,000 calls).
    const QByteArray list
            = rpcRequest(QStringLiteral("exp_getLastExpList"), {{"limit", 50}}, loginData);
    std::vector<double> listMillis;
    int listBytes = 0;
    {
        BenchConnection lister(port);
        QElapsedTimer listing;
        listing.start();
        while (listing.elapsed() < 1000 && listMillis.size() < 2000) {
            QElapsedTimer one;
            one.start();
            if (lister.exchange(list, &body) != 200)
                break;
            listMillis.push_back(double(one.nsecsElapsed()) / 1e6);
            listBytes = body.size();
        }
    }
    const double listRate
            = double(listMillis.size())
              / std::max(0.001,
                         std::accumulate(listMillis.begin(), listMillis.end(), 0.0) / 1000.0);

    QStringList slowLines;
    if (largeBodies > 0) {
        // Bodies of 63 MB, all at once: what the service holds.
        const double before = benchPeakMb(service.processId());
        std::atomic<int> ok{0};
        std::atomic<int> busy{0};
        std::vector<std::thread> senders;
        for (int i = 0; i < largeBodies; ++i)
            senders.emplace_back([&] {
                const int fd = benchConnect(port);
                const int status = benchSend(fd, large) ? benchStatus(fd, 120000) : 0;
                ok += status == 200 ? 1 : 0;
                busy += status == 503 ? 1 : 0;
                ::close(fd);
            });
        for (std::thread &sender : senders)
            sender.join();
        slowLines << QStringLiteral("%1 bodies of 63 MB at once: %2 answered, %3 told busy; the"
                                    " service's peak memory %4 MB before, %5 MB after")
                             .arg(largeBodies)
                             .arg(ok.load())
                             .arg(busy.load())
                             .arg(before, 0, 'f', 0)
                             .arg(benchPeakMb(service.processId()), 0, 'f', 0);
    }
    if (slowBodies > 0) {
        // Connections that announce 64 MB and send 1,740 bytes every 100 ms
        // (17 kB/s), made again when the service closes them.
        const QByteArray head = "POST /svc/rpc.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                "Content-Length: 67108864\r\n\r\n{\"padding\":\"";
        const QByteArray chunk(1740, 'p');
        const QByteArray quick
                = rpcRequest(QStringLiteral("cards_getCards"), {{"limit", 5}}, loginData);
        std::atomic<bool> held{true};
        std::atomic<long> reconnects{0};
        std::thread holder([&] {
            std::vector<int> fds(size_t(slowBodies), -1);
            while (held.load()) {
                for (int &fd : fds) {
                    if (fd >= 0) {
                        // Drop what the service says; a closed connection is made again.
                        char sink[4096];
                        const ssize_t n = ::recv(fd, sink, sizeof sink, MSG_DONTWAIT);
                        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                            || ::send(fd, chunk.constData(), size_t(chunk.size()),
                                      MSG_NOSIGNAL | MSG_DONTWAIT)
                                       < 0) {
                            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                                ::close(fd);
                                fd = -1;
                            }
                        }
                    }
                    if (fd < 0 && held.load()) {
                        fd = benchConnect(port);
                        if (fd >= 0 && !benchSend(fd, head)) {
                            ::close(fd);
                            fd = -1;
                        }
                        ++reconnects;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            for (const int fd : fds)
                if (fd >= 0)
                    ::close(fd);
        });
        std::vector<double> probeMillis;
        int probes = 0;
        int busy = 0;
        QElapsedTimer slowRun;
        slowRun.start();
        while (slowRun.elapsed() < qint64(slowSeconds * 1000)) {
            QElapsedTimer one;
            one.start();
            const int fd = benchConnect(port);
            const int status = fd >= 0 && benchSend(fd, quick) ? benchStatus(fd, 20000) : 0;
            if (fd >= 0)
                ::close(fd);
            ++probes;
            if (status == 200)
                probeMillis.push_back(double(one.nsecsElapsed()) / 1e6);
            busy += status == 503 ? 1 : 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        held = false;
        holder.join();
        slowLines << QStringLiteral("beside %1 bodies of 64 MB at 17 kB/s for %2 s: %3 of %4"
                                    " probe calls answered (%5 told 503), p50 %6 ms, p99 %7 ms;"
                                    " %8 connections made; peak memory %9 MB")
                             .arg(slowBodies)
                             .arg(slowSeconds, 0, 'f', 0)
                             .arg(probeMillis.size())
                             .arg(probes)
                             .arg(busy)
                             .arg(percentile(probeMillis, 0.5), 0, 'f', 1)
                             .arg(percentile(probeMillis, 0.99), 0, 'f', 1)
                             .arg(reconnects.load())
                             .arg(benchPeakMb(service.processId()), 0, 'f', 0);
    }
    if (slowClients) {
        const QByteArray quick
                = rpcRequest(QStringLiteral("cards_getCards"), {{"limit", 5}}, loginData);
        // Two bodies of 64 MB sent a byte every 5 s, beside nine quick calls.
        {
            std::vector<int> holders;
            for (int i = 0; i < 2; ++i) {
                const int fd = benchConnect(port);
                benchSend(fd, "POST /svc/rpc.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                              "Content-Length: 67108864\r\n\r\n{");
                holders.push_back(fd);
            }
            std::atomic<bool> held{true};
            std::thread dripper([&] {
                for (int tick = 0; held.load(); ++tick) {
                    if (tick % 50 == 0)
                        for (const int fd : holders)
                            benchSend(fd, " ");
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::vector<std::thread> callers;
            std::atomic<int> answered{0};
            std::mutex lock;
            std::vector<double> millis;
            for (int i = 0; i < 9; ++i)
                callers.emplace_back([&] {
                    QElapsedTimer clock;
                    clock.start();
                    const int fd = benchConnect(port);
                    if (benchSend(fd, quick) && benchStatus(fd, 20000) == 200) {
                        ++answered;
                        std::lock_guard<std::mutex> guard(lock);
                        millis.push_back(double(clock.nsecsElapsed()) / 1e6);
                    }
                    ::close(fd);
                });
            for (std::thread &caller : callers)
                caller.join();
            held = false;
            dripper.join();
            for (const int fd : holders)
                ::close(fd);
            slowLines << QStringLiteral("beside two bodies of 64 MB a byte every 5 s: %1 of 9"
                                        " quick calls answered within 20 s (median %2 ms)")
                                 .arg(answered.load())
                                 .arg(percentile(millis, 0.5), 0, 'f', 1);
        }
        // 400 pipelined downloads that are not read for 5 s.
        {
            BenchConnection probe(port);
            probe.exchange(getRequest(download), &body);
            const int downloadKb = body.size() / 1024;
            const double before = benchResidentMb(service.processId());
            const int fd = benchConnect(port);
            int buffer = 4096;
            ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
            benchSend(fd, getRequest(download).repeated(400));
            double most = before;
            for (int i = 0; i < 50; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                most = std::max(most, benchResidentMb(service.processId()));
            }
            ::close(fd);
            slowLines << QStringLiteral("400 pipelined downloads (%1 kB each) not read for 5 s:"
                                        " the service's memory %2 MB before, at most %3 MB")
                                 .arg(downloadKb)
                                 .arg(before, 0, 'f', 0)
                                 .arg(most, 0, 'f', 0);
        }
        // 300 headers sent a byte every 0.5 s, beside ten new clients.
        {
            std::vector<int> slow;
            for (int i = 0; i < 300; ++i) {
                const int fd = benchConnect(port);
                if (fd >= 0 && benchSend(fd, "GET /gb/get_news_rss"))
                    slow.push_back(fd);
            }
            std::atomic<bool> held{true};
            std::thread dripper([&] {
                while (held.load()) {
                    for (const int fd : slow)
                        benchSend(fd, "_");
                    std::this_thread::sleep_for(std::chrono::milliseconds(500));
                }
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            int ok = 0;
            int busy = 0;
            for (int i = 0; i < 10; ++i) {
                const int fd = benchConnect(port);
                const int status
                        = benchSend(fd, getRequest(QStringLiteral("/gb/get_news_rss.html")))
                                  ? benchStatus(fd, 5000)
                                  : 0;
                ok += status == 200 ? 1 : 0;
                busy += status == 503 ? 1 : 0;
                ::close(fd);
            }
            held = false;
            dripper.join();
            for (const int fd : slow)
                ::close(fd);
            slowLines << QStringLiteral("beside 300 headers a byte every 0.5 s: of 10 new"
                                        " clients %1 answered, %2 told 503")
                                 .arg(ok)
                                 .arg(busy);
        }
    }
    if (flood > 0) {
        const QByteArray quick
                = rpcRequest(QStringLiteral("cards_getCards"), {{"limit", 5}}, loginData);
        std::atomic<bool> flooding{true};
        std::atomic<long> floodCalls{0};
        std::vector<std::thread> flooders;
        for (int i = 0; i < flood; ++i)
            flooders.emplace_back([&] {
                BenchConnection connection(port);
                QByteArray answer;
                while (flooding.load()) {
                    if (connection.exchange(quick, &answer) == 200)
                        ++floodCalls;
                    else
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            });
        // The flood takes every place first.
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        std::mutex lock;
        std::vector<double> probeMillis;
        std::atomic<int> probes{0};
        std::vector<std::thread> probers;
        QElapsedTimer floodRun;
        floodRun.start();
        while (floodRun.elapsed() < qint64(floodSeconds * 1000)) {
            probers.emplace_back([&] {
                QElapsedTimer one;
                one.start();
                const int fd = benchConnect(port);
                const int status = fd >= 0 && benchSend(fd, quick) ? benchStatus(fd, 65000) : 0;
                if (fd >= 0)
                    ::close(fd);
                ++probes;
                if (status == 200) {
                    std::lock_guard<std::mutex> guard(lock);
                    probeMillis.push_back(double(one.nsecsElapsed()) / 1e6);
                }
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        for (std::thread &prober : probers)
            prober.join();
        flooding = false;
        for (std::thread &flooder : flooders)
            flooder.join();
        const long withinSecond = std::count_if(probeMillis.begin(), probeMillis.end(),
                                                [](double ms) { return ms <= 1000.0; });
        slowLines << QStringLiteral("beside %1 clients that never leave for %2 s (%3 calls"
                                    " answered): of %4 new clients %5 answered, %6 within 1 s;"
                                    " p50 %7 ms, p99 %8 ms, longest %9 ms")
                             .arg(flood)
                             .arg(floodSeconds, 0, 'f', 0)
                             .arg(floodCalls.load())
                             .arg(probes.load())
                             .arg(probeMillis.size())
                             .arg(withinSecond)
                             .arg(percentile(probeMillis, 0.5), 0, 'f', 1)
                             .arg(percentile(probeMillis, 0.99), 0, 'f', 1)
                             .arg(probeMillis.empty() ? 0.0
                                                      : *std::max_element(probeMillis.begin(),
                                                                          probeMillis.end()),
                                  0, 'f', 1);
    }
    const double peakMb = benchPeakMb(service.processId());
    service.terminate();
    service.waitForFinished(10000);

    long answered = 0;
    for (const auto &entry : samples.millis)
        answered += long(entry.second.size());
    std::printf("%d clients (%d analysing, %d scanning, %d-%d ms for a finger's capture),"
                " %.1f s: %.1f requests/s answered\n",
                clients, (clients + analystsEvery - 1) / analystsEvery,
                analystsEvery > 1 ? (clients + analystsEvery - 2) / analystsEvery : 0,
                captureMs / 2, captureMs * 3 / 2, elapsed, double(answered) / elapsed);
    std::printf("%-22s %8s %9s %9s %9s %8s %8s\n", "call", "count", "p50 ms", "p99 ms", "most ms",
                "failed", "busy");
    for (const auto &entry : samples.millis)
        std::printf(
                "%-22s %8zu %9.1f %9.1f %9.1f %8d %8d\n", entry.first.c_str(), entry.second.size(),
                percentile(entry.second, 0.50), percentile(entry.second, 0.99),
                entry.second.empty() ? 0.0
                                     : *std::max_element(entry.second.begin(), entry.second.end()),
                samples.failures[entry.first], samples.refusals[entry.first]);
    for (const auto &entry : samples.failures)
        if (!samples.millis.count(entry.first))
            std::printf("%-22s %8d %9s %9s %9s %8d %8d\n", entry.first.c_str(), 0, "-", "-", "-",
                        entry.second, samples.refusals[entry.first]);
    int refusals = 0;
    for (const auto &entry : samples.refusals)
        refusals += entry.second;
    // What each analysing client got done: a person who pressed Analyze
    // waits on each calculation.
    std::sort(samples.analysts.begin(), samples.analysts.end(),
              [](const BenchSamples::Analyst &a, const BenchSamples::Analyst &b) {
                  return a.client < b.client;
              });
    int withoutCalculation = 0;
    QStringList perAnalyst;
    for (const BenchSamples::Analyst &analyst : samples.analysts) {
        withoutCalculation += analyst.calculations == 0 ? 1 : 0;
        perAnalyst << QStringLiteral("%1/%2/%3")
                              .arg(analyst.calculations)
                              .arg(analyst.uploads)
                              .arg(analyst.refused);
    }
    std::printf("calls told busy: %d; analysing clients without a calculation done: %d of %zu\n",
                refusals, withoutCalculation, samples.analysts.size());
    std::printf("calculations under way as the run ended: %zu, answered after at most %.1f ms\n",
                samples.lateCalculations.size(),
                samples.lateCalculations.empty()
                        ? 0.0
                        : *std::max_element(samples.lateCalculations.begin(),
                                            samples.lateCalculations.end()));
    std::printf("each analysing client's calculations/uploads done/calls told busy: %s\n",
                qPrintable(perAnalyst.join(QLatin1Char(' '))));
    std::printf("a request of %.0f MB in chunks of 64 kB a millisecond (%.2f s to send):"
                " status %d in %.2f s\n",
                double(large.size()) / 1e6, double(large.size() / (64 * 1024)) / 1000.0,
                largeStatus, largeSeconds);
    std::printf("one connection of exp_getLastExpList (%d bytes an answer): %zu calls,"
                " %.0f calls/s, p50 %.1f ms\n",
                listBytes, listMillis.size(), listRate, percentile(listMillis, 0.5));
    std::vector<double> firstSecond;
    std::vector<double> afterThree;
    for (const auto &sample : listTimeline) {
        if (sample.first < 1.0)
            firstSecond.push_back(sample.second);
        if (sample.first >= 3.0)
            afterThree.push_back(sample.second);
    }
    std::printf("exp_getLastExpList p99: %.1f ms in the first second (%zu calls), %.1f ms"
                " without the first 3 s (%zu calls)\n",
                percentile(firstSecond, 0.99), firstSecond.size(), percentile(afterThree, 0.99),
                afterThree.size());
    const auto loaded = samples.millis.find("exp_postNewFinger");
    const auto lists = samples.millis.find("exp_getLastExpList");
    const double unloadedP50 = percentile(unloadedPictures, 0.5);
    const double loadedP50 = loaded == samples.millis.end() ? 0.0 : percentile(loaded->second, 0.5);
    std::printf("exp_postNewFinger p50: %.1f ms alone (%zu pictures), %.1f ms beside %d clients"
                " (%.2f times); exp_getLastExpList p50 %.1f ms beside them\n",
                unloadedP50, unloadedPictures.size(), loadedP50, clients,
                unloadedP50 > 0 ? loadedP50 / unloadedP50 : 0.0,
                lists == samples.millis.end() ? 0.0 : percentile(lists->second, 0.5));
    // As for the list calls: when every client starts at once, the scanners'
    // first pictures come in the same instant as each other and as every
    // other client's first call.
    std::vector<double> pictureAfterThree;
    for (const auto &span : pictureSpans)
        if (span.first >= Q_INT64_C(3000000000))
            pictureAfterThree.push_back(double(span.second - span.first) / 1e6);
    const double afterThreeP50 = percentile(pictureAfterThree, 0.5);
    std::printf("exp_postNewFinger p50 without the first 3 s: %.1f ms (%zu pictures, %.2f times"
                " alone)\n",
                afterThreeP50, pictureAfterThree.size(),
                unloadedP50 > 0 ? afterThreeP50 / unloadedP50 : 0.0);
    for (const QString &line : slowLines)
        std::printf("%s\n", qPrintable(line));
    std::printf("the service's peak memory: %.0f MB\n", peakMb);
    return 0;
}
