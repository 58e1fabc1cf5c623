// Load on the local service: browsing clients (lists, a card, labels,
// document downloads) beside clients that run analyses (uploads of a whole
// scan and calculations of a stored one), all over keep-alive HTTP/1.1
// connections of their own. Prints the requests per second and the median
// and 99th percentile of each call. Measures only; nothing is checked.
//
//   bench_localserviceload [--clients N] [--seconds S] [--analysts-every K]
//                          [--service EXECUTABLE]
//
// Every K-th client is an analyst (K = 4: a quarter of them); the service is
// the one built beside the benchmark unless another executable is named.

#include "cloud/stringcipher.h"
#include "localservice/localservice.h"
#include "tests/localservice/localservicefixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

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
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_fd < 0)
            return false;
        int one = 1;
        ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(m_port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            drop();
            return false;
        }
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
};

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(fraction * double(values.size())));
    return values.at(index);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int clients = 8;
    double seconds = 20.0;
    int analystsEvery = 4;
    QString executable = QStringLiteral(VELMORA_LOCALSERVICE_EXECUTABLE);
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == QLatin1String("--clients"))
            clients = qMax(1, arguments.at(i + 1).toInt());
        else if (arguments.at(i) == QLatin1String("--seconds"))
            seconds = qMax(0.1, arguments.at(i + 1).toDouble());
        else if (arguments.at(i) == QLatin1String("--analysts-every"))
            analystsEvery = qMax(1, arguments.at(i + 1).toInt());
        else if (arguments.at(i) == QLatin1String("--service"))
            executable = arguments.at(i + 1);
    }

    // The service with its demonstration data, as a user starts it.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("service"));
    const QString portFile = dir.filePath(QStringLiteral("port"));
    QProcess service;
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
    const QString expdata = uploadData(LocalServiceFixture::emulatorPictures());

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

    BenchSamples samples;
    std::atomic<bool> stop{false};
    std::atomic<int> uploads{0};
    std::atomic<long> total{0};
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        const bool analyst = c % analystsEvery == 0;
        threads.emplace_back([&, analyst, c] {
            BenchConnection connection(port);
            const std::vector<BenchCall> &calls = analyst ? analysing : browsing;
            std::map<std::string, std::vector<double>> mine;
            std::map<std::string, int> failed;
            for (size_t turn = size_t(c); !stop.load(); ++turn) {
                const BenchCall &call = calls.at(turn % calls.size());
                QByteArray request = call.request;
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
                QByteArray answer;
                const int status = connection.exchange(request, &answer);
                const double elapsed = double(timer.nsecsElapsed()) / 1e6;
                if (stop.load())
                    break;
                if (status != 200 || answer.contains("\"error\""))
                    ++failed[call.name];
                else
                    mine[call.name].push_back(elapsed);
                ++total;
            }
            std::lock_guard<std::mutex> guard(samples.lock);
            for (auto &entry : mine)
                samples.millis[entry.first].insert(samples.millis[entry.first].end(),
                                                   entry.second.begin(), entry.second.end());
            for (auto &entry : failed)
                samples.failures[entry.first] += entry.second;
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
    service.terminate();
    service.waitForFinished(10000);

    long answered = 0;
    for (const auto &entry : samples.millis)
        answered += long(entry.second.size());
    std::printf("%d clients (%d analysing), %.1f s: %.1f requests/s answered\n", clients,
                (clients + analystsEvery - 1) / analystsEvery, elapsed, double(answered) / elapsed);
    std::printf("%-22s %8s %9s %9s %8s\n", "call", "count", "p50 ms", "p99 ms", "failed");
    for (const auto &entry : samples.millis)
        std::printf("%-22s %8zu %9.1f %9.1f %8d\n", entry.first.c_str(), entry.second.size(),
                    percentile(entry.second, 0.50), percentile(entry.second, 0.99),
                    samples.failures[entry.first]);
    for (const auto &entry : samples.failures)
        if (!samples.millis.count(entry.first))
            std::printf("%-22s %8d %9s %9s %8d\n", entry.first.c_str(), 0, "-", "-", entry.second);
    std::printf("a request of %.0f MB in chunks of 64 kB a millisecond (%.2f s to send):"
                " status %d in %.2f s\n",
                double(large.size()) / 1e6, double(large.size() / (64 * 1024)) / 1000.0,
                largeStatus, largeSeconds);
    return 0;
}
