/*
 * Serves prepared answers over HTTP or TLS from the test's own event loop, and runs a client
 * program while that loop turns. A test registers answers by path, starts listening, builds its
 * addresses from the base address and afterwards looks at the recorded requests. Incoming bytes
 * are gathered per socket until the request head is complete, then the answer is looked up and
 * written. Since server and caller share one thread, blocking it for the length of a download
 * would leave the client without an answer.
 */
#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A small HTTP/1.1 server on 127.0.0.1 (an ephemeral port) for the updater's
// downloads: each path (without its query) answers with a fixed status and
// body; one request per connection, closed after the answer.
namespace UpdaterTest {

// Accepts connections as TLS server sockets when a certificate is set.
class UpdateTcpServer : public QTcpServer
{
public:
    QSslCertificate certificate;
    QSslKey key;

protected:
    // Without a certificate the base class makes a plain socket. With one, the socket is made here
    // and queued as pending before the handshake starts; its readyRead later delivers decrypted
    // bytes, so the request code is the same for both kinds.
    void incomingConnection(qintptr descriptor) override
    {
        if (certificate.isNull()) {
            QTcpServer::incomingConnection(descriptor);
            return;
        }
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(certificate);
        socket->setPrivateKey(key);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        addPendingConnection(socket);
        socket->startServerEncryption();
    }
};

struct HttpAnswer
{
    int status = 200;
    QByteArray reason = "OK";
    QByteArray body;
    // Another length makes the header disagree with the body: with 10 bytes of body and 20
    // declared, the client sees the connection close 10 bytes early. 0 counts as a declared
    // length.
    qint64 declaredLength = -1; // -1: the body's size
};

class UpdateHttpServer : public QObject
{
public:
    UpdateHttpServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
                // Deletion waits for the event loop because the socket is still emitting this
                // signal.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    // TLS with the certificate and key (PEM files)
    bool listenTls(const QString &certificateFile, const QString &keyFile)
    {
        QFile certificate(certificateFile);
        QFile key(keyFile);
        if (!QSslSocket::supportsSsl() || !certificate.open(QIODevice::ReadOnly)
            || !key.open(QIODevice::ReadOnly))
            return false;
        // The certificate and key must be in place before listen, since the choice between plain
        // and TLS is made as a connection comes in. The key is read as RSA; another kind gives a
        // null key and false.
        m_server.certificate = QSslCertificate(&certificate, QSsl::Pem);
        m_server.key = QSslKey(&key, QSsl::Rsa, QSsl::Pem);
        m_tls = true;
        return !m_server.certificate.isNull() && !m_server.key.isNull() && listen();
    }
    QString base() const
    {
        return QString(m_tls ? "https" : "http")
               + "://127.0.0.1:" + QString::number(m_server.serverPort());
    }

    void set(const QString &path, const QByteArray &body)
    {
        m_answers[path] = HttpAnswer{200, "OK", body, -1};
    }
    void set(const QString &path, const HttpAnswer &answer) { m_answers[path] = answer; }

    // the request targets in the order received
    QStringList requests;

private:
    void serve(QTcpSocket *socket)
    {
        QByteArray &pending = m_pending[socket];
        pending += socket->readAll();
        // The head may arrive in several pieces; the blank line marks its end, and until then the
        // bytes stay in the map for the next readyRead.
        if (!pending.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> words = pending.left(pending.indexOf("\r\n")).split(' ');
        // This ends the life of the entry that pending refers to, so the request line is split
        // into copies first.
        m_pending.remove(socket);
        const QString target = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
        // Recorded with its query and before the lookup, so requests answered with 404 are listed
        // too. For "/a?x=1" the list holds the whole target, while the answer is looked up under
        // "/a".
        requests.append(target);
        const QString path = target.section('?', 0, 0);
        HttpAnswer answer{404, "Not Found", "not here", -1};
        if (words.value(0) == "GET" && m_answers.contains(path))
            answer = m_answers.value(path);
        const qint64 length
                = answer.declaredLength >= 0 ? answer.declaredLength : answer.body.size();
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + answer.reason
                      + "\r\nContent-Length: " + QByteArray::number(length)
                      + "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n"
                      + answer.body);
        // Closes after the bytes still waiting to be written have gone out.
        socket->disconnectFromHost();
    }

    UpdateTcpServer m_server;
    bool m_tls = false;
    QMap<QString, HttpAnswer> m_answers;
    QMap<QTcpSocket *, QByteArray> m_pending;
};

struct ProgramRun
{
    // -100 stays when the program did not start or was killed at the time limit; -200 means that
    // it crashed.
    int code = -100;
    QString out;
    QString err;
};

// Runs the program while the event loop goes on (the server answers from it);
// bounded to two minutes.
inline ProgramRun runServing(const QString &program, const QStringList &arguments,
                             const QString &home, const QString &folder,
                             const QMap<QString, QString> &variables = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = variables.begin(); it != variables.end(); ++it)
        environment.insert(it.key(), it.value());
    // Set after the caller's variables, so home wins over a HOME among them, and XDG_DATA_HOME is
    // removed even if they contain it.
    environment.insert("HOME", home);
    environment.remove("XDG_DATA_HOME");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    QEventLoop loop;
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    ProgramRun result;
    if (!process.waitForStarted())
        return result;
    // A short program may already have ended inside waitForStarted. Its quit then came before exec
    // and has no effect, so entering the loop would last until the timer.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -200;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace UpdaterTest
