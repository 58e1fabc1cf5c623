#include "tests/support/testmain.h"

#include "app/debuglogger.h"
#include "cloud/stringcipher.h"
#include "localservice/localservice.h"
#include "tests/localservice/localservicefixture.h"
#include "tests/localservice/loopbacksocket.h"
#include "tests/localservice/serviceprocess.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using LocalServiceFixture::ServiceProcess;
using LocalServiceFixture::userLogin;
using LocalServiceFixture::userPassword;

// The most memory the process has held since it began (its peak resident
// set), in bytes; -1 when it cannot be read.
qint64 memoryPeakOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Sends request on a connection of its own and reads the answer's status
// (0 when the connection ended first); blocking, within 60 s.
int memoryExchange(quint16 port, const QByteArray &request)
{
    const int fd = connectLoopback(port, 60, false);
    if (fd < 0)
        return 0;
    int status = 0;
    {
        qint64 sent = 0;
        while (sent < request.size()) {
            const ssize_t n = ::send(fd, request.constData() + sent, size_t(request.size() - sent),
                                     MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += n;
        }
        QByteArray received;
        char chunk[4096];
        while (received.indexOf("\r\n") < 0) {
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0)
                break;
            received.append(chunk, int(n));
        }
        status = received.split(' ').value(1).toInt();
    }
    ::close(fd);
    return status;
}

} // namespace

class TestLocalServiceMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parallelLargeBodiesStayWithinTheTotal();

private:
    QTemporaryDir m_dir;
};

void TestLocalServiceMemory::initTestCase()
{
    DebugLogger::instance()->init("logs");
    QVERIFY(m_dir.isValid());
}

void TestLocalServiceMemory::parallelLargeBodiesStayWithinTheTotal()
{
    const QString folder = m_dir.filePath("memory");
    int card = -1;
    {
        LocalService seeding;
        QVERIFY(seeding.open(folder));
        QVERIFY(seeding.addAccount(userLogin, userPassword, "Anna", "Berg"));
        card = seeding.addCard(userLogin, "Held", 0, "1970-01-01");
    }
    QVERIFY(card > 0);
    ServiceProcess service(folder, {"--no-demo"});
    QVERIFY(service.start());
    const qint64 pid = service.process().processId();
    const qint64 before = memoryPeakOf(pid);
    QVERIFY(before > 0);

    // Eight clients at once, each with a body of 40 MB (a quick call with a
    // long parameter): the service holds what the total of 128 MB allows
    // and tells the others to come again, whatever is being read or
    // answered meanwhile.
    StringCipher cipher(Q_UINT64_C(0x0123456789abcdef));
    cipher.setCompressionMode(StringCipher::Never);
    const QString loginData = cipher.encryptToString(
            userLogin + "|||" + LocalService::passwordDigest(userPassword) + "|||ostrela");
    const QByteArray body
            = QJsonDocument(QJsonObject{{"jsonrpc", "2.0"},
                                        {"id", 1},
                                        {"method", "cards_getCard"},
                                        {"params", QJsonObject{{"id", card},
                                                               {"padding", QString(40 << 20, 'p')},
                                                               {"logindata", loginData}}}})
                      .toJson(QJsonDocument::Compact);
    const QByteArray request = "POST /svc/rpc.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
                               + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    std::atomic<int> answered{0};
    std::atomic<int> busy{0};
    std::atomic<int> ended{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < 8; ++i)
        clients.emplace_back([&] {
            const int status = memoryExchange(quint16(service.port()), request);
            answered += status == 200 ? 1 : 0;
            busy += status == 503 ? 1 : 0;
            ++ended;
        });
    for (std::thread &client : clients)
        client.join();
    const qint64 after = memoryPeakOf(pid);
    std::printf("peak of the service: %.0f MB before, %.0f MB after (%d answered, %d told busy)\n",
                double(before) / (1 << 20), double(after) / (1 << 20), answered.load(),
                busy.load());
    QCOMPARE(ended.load(), 8);
    QVERIFY(answered.load() >= 1);
    QCOMPARE(answered.load() + busy.load(), 8);
    // The bodies held (128 MB at most) and the parameters of the one being
    // read, with room for what the allocator keeps; not a body's worth more
    // for every client.
    QVERIFY2(after - before < qint64(240) << 20,
             qPrintable(QString("the peak grew by %1 MB").arg((after - before) >> 20)));
    QVERIFY(service.stop());
}

VELMORA_TEST_MAIN(TestLocalServiceMemory)
#include "tst_localservicememory.moc"
