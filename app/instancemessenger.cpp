#include "app/instancemessenger.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

constexpr char AckByte = '\x06';
// A connection that has not delivered its whole text by then is dropped.
constexpr int IdleConnectionTimeout = 10000;
// How long listen() waits for another process that checks the same id.
constexpr int LockTimeout = 5000;

// Milliseconds left until the deadline, at least 0; -1 for no deadline.
int remaining(const QDeadlineTimer &deadline)
{
    if (deadline.isForever())
        return -1;
    return int(qMax<qint64>(0, deadline.remainingTime()));
}

#ifdef Q_OS_UNIX
// Whether the path is a folder (not a link) of this user's that no one else
// may enter; a missing one is made with mode 0700 first.
bool isPrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    if (::lstat(native.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// Whether the path is a socket of this user's: a text is handed to no one else.
bool isOwnSocket(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISSOCK(info.st_mode) && info.st_uid == ::getuid();
}
#else
bool isOwnSocket(const QString &)
{
    return true;
}
#endif

// The folder of the socket; empty when no private one is to be had.
QString userFolder()
{
    static const QString folder = [] {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty())
            return runtime;
#ifdef Q_OS_UNIX
        // Without a runtime folder, a private folder in the user's cache folder:
        // a name in the shared temporary folder could be anyone's.
        const QString cache
                = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        QDir().mkpath(cache);
        const QString fallback = cache + QStringLiteral("/velmora-instance");
        return isPrivateFolder(fallback) ? fallback : QString();
#else
        return QDir::tempPath();
#endif
    }();
    return folder;
}

QString userTag()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return QString::fromLatin1(
            QCryptographicHash::hash(QDir::homePath().toUtf8(), QCryptographicHash::Sha1)
                    .toHex()
                    .left(12));
#endif
}

} // namespace

InstanceMessenger::InstanceMessenger(const QString &id, QObject *parent)
    : QObject(parent)
    , m_path(socketPath(id))
{}

InstanceMessenger::~InstanceMessenger()
{
    if (m_server)
        m_server->close();
}

QString InstanceMessenger::socketPath(const QString &id)
{
    QString name = id;
    const QString key = qEnvironmentVariable("VELMORA_INSTANCE_KEY");
    if (!key.isEmpty()) {
        // Only characters that are safe in a file name.
        QString safeKey;
        for (const QChar c : key)
            safeKey.append(c.isLetterOrNumber() || c == QLatin1Char('-') ? c : QLatin1Char('_'));
        name += QLatin1Char('-') + safeKey;
    }
    // The user's runtime folder, or the fallback, is private to the user.
    const QString folder = userFolder();
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + name + QLatin1Char('-') + userTag();
}

bool InstanceMessenger::listen()
{
    if (isListening())
        return true;
    // Without a private folder there is no channel: this process runs on its
    // own and later starts cannot hand it anything.
    if (m_path.isEmpty())
        return true;

    // Two processes started at the same moment must not both decide that the
    // socket is stale and take it over one after the other.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.tryLock(LockTimeout);

    // With access options the server binds in a private folder and then moves
    // its socket onto the path, replacing whatever lies there; so look for a
    // running instance first.
    if (isAnotherRunning(1000))
        return false;

    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_path)) {
        QLocalServer::removeServer(m_path);
        if (!server->listen(m_path)) {
            delete server;
            return false;
        }
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &InstanceMessenger::acceptConnections);
    return true;
}

bool InstanceMessenger::isListening() const
{
    return m_server && m_server->isListening();
}

bool InstanceMessenger::isAnotherRunning(int timeout) const
{
    if (isListening() || m_path.isEmpty() || !isOwnSocket(m_path))
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_path);
    const bool connected = socket.waitForConnected(timeout);
    socket.abort();
    return connected;
}

bool InstanceMessenger::sendMessage(const QString &message, int timeout) const
{
    if (isListening())
        return false;

    const QByteArray text = message.toUtf8();
    if (quint32(text.size()) > MaxMessageSize)
        return false;

    if (m_path.isEmpty() || !isOwnSocket(m_path))
        return false;

    QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(remaining(deadline)))
        return false;

    QByteArray frame;
    QDataStream stream(&frame, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << quint32(text.size());
    frame.append(text);

    if (socket.write(frame) != frame.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remaining(deadline)))
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(remaining(deadline)))
            return false;
    }
    char answer = 0;
    const bool acknowledged = socket.getChar(&answer) && answer == AckByte;
    socket.disconnectFromServer();
    return acknowledged;
}

void InstanceMessenger::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // A connection that only probes whether we run, or stalls, goes away.
        QTimer::singleShot(IdleConnectionTimeout, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void InstanceMessenger::readFrom(QLocalSocket *socket)
{
    if (socket->property("velmoraDone").toBool())
        return;
    if (socket->bytesAvailable() < 4)
        return;

    QByteArray header = socket->peek(4);
    QDataStream stream(header);
    stream.setByteOrder(QDataStream::BigEndian);
    quint32 size = 0;
    stream >> size;
    if (size > MaxMessageSize) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < qint64(4 + size))
        return;

    socket->read(4);
    const QString message = QString::fromUtf8(socket->read(size));
    socket->setProperty("velmoraDone", true);

    // Acknowledge first, so that the sender can end while we act on the text.
    socket->putChar(AckByte);
    socket->flush();
    socket->disconnectFromServer();

    emit messageReceived(message);
}
