#include "localservice/servicehttpserver.h"

#include "localservice/localservice.h"
#include "localservice/workerpool.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// What the socket buffers ahead of what the server has taken: the header
// lines are read from it, and a client that sends while its answer is being
// made is held back by TCP.
const qint64 socketReadBuffer = 64 * 1024;

QByteArray statusText(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// A header value of digits only that fits in 64 bits; -1 otherwise.
qint64 contentLengthOf(const QByteArray &value)
{
    if (value.isEmpty() || value.size() > 18)
        return -1;
    for (const char c : value)
        if (c < '0' || c > '9')
            return -1;
    return value.toLongLong();
}

bool isToken(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text)
        if (c <= ' ' || c >= 127 || QByteArray("()<>@,;:\\\"/[]?={}").contains(c))
            return false;
    return true;
}

// The bytes that came on the socket and wait in the kernel, not yet read.
qint64 unreadInKernel(const QTcpSocket *socket)
{
    int bytes = 0;
    const qintptr fd = socket->socketDescriptor();
    if (fd < 0 || ::ioctl(int(fd), FIONREAD, &bytes) != 0)
        return 0;
    return bytes;
}

// How long a refused client that is still sending is read (and what it sends
// dropped) after its answer, so that it reads the answer and not a reset.
const int drainMs = 2000;

// Closes a connection whose client may still be sending its request: the
// answer goes out with the end of the stream after it, and what still comes
// is read and dropped for a while. Closed with bytes unread, the connection
// would be reset, and the answer lost with it.
void closeAfterDraining(QTcpSocket *socket)
{
    QObject::connect(socket, &QTcpSocket::readyRead, socket,
                     [socket] { socket->skip(socket->bytesAvailable()); });
    const auto endStream = [socket] {
        if (socket->bytesToWrite() == 0 && socket->state() == QAbstractSocket::ConnectedState)
            ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, endStream);
    endStream();
    socket->skip(socket->bytesAvailable());
    QTimer::singleShot(drainMs, socket, [socket] { socket->abort(); });
}

// An answer's head: status, type, length and whether the connection stays.
QByteArray answerHead(int status, const QByteArray &contentType, qint64 bodySize, bool retry,
                      bool close, const QByteArray &extraHeaders)
{
    QByteArray head;
    head.reserve(256 + extraHeaders.size());
    head += "HTTP/1.1 " + QByteArray::number(status) + ' ' + statusText(status) + "\r\n";
    if (!contentType.isEmpty())
        head += "Content-Type: " + contentType + "\r\n";
    if (status != 204)
        head += "Content-Length: " + QByteArray::number(bodySize) + "\r\n";
    head += extraHeaders;
    if (retry && !extraHeaders.contains("Retry-After"))
        head += "Retry-After: 1\r\n";
    head += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    return head;
}

// Sends what the system takes at once of head and body, in one call and from
// where the bytes are (head and body together: a body sent after its head
// would wait for the head's acknowledgement). The bytes taken; 0 on a
// failure, which the socket meets again and reports.
qint64 sendAtOnce(int descriptor, const QByteArray &head, const QByteArray &body)
{
    iovec parts[2] = {{const_cast<char *>(head.constData()), size_t(head.size())},
                      {const_cast<char *>(body.constData()), size_t(body.size())}};
    msghdr message = {};
    message.msg_iov = parts;
    message.msg_iovlen = body.isEmpty() ? 1 : 2;
    qint64 sent = -1;
    do {
        sent = ::sendmsg(descriptor, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
    } while (sent < 0 && errno == EINTR);
    return qMax<qint64>(0, sent);
}

// Gives the socket what the system did not take, as one piece.
void writeRest(QTcpSocket *socket, const QByteArray &head, const QByteArray &body, qint64 sent)
{
    const qint64 total = qint64(head.size()) + body.size();
    if (sent >= total)
        return;
    if (sent < head.size())
        socket->write(head.mid(int(sent)) + body);
    else
        socket->write(body.constData() + (sent - head.size()), total - sent);
}

// Whether an answer may go out on the socket at once: nothing sent before it
// still waits there.
bool nothingWaitsToGo(const QTcpSocket *socket)
{
    return socket->bytesToWrite() == 0 && socket->state() == QAbstractSocket::ConnectedState;
}

// While new clients wait for a place, how many connections at most are
// asked at once to close after their current answer.
const int leavingAtOnce = 8;
// While the total of held bytes is exceeded, how often connections whose
// answers are not read are looked for.
const int shedCheckMs = 100;

// The method of a JSON-RPC body, when it is named near the start (the
// program's requests name their members in order: "id", "jsonrpc",
// "method", "params"); empty otherwise. Only a hint of where the body is
// read: the call is read from the whole body there.
QByteArray methodNamedEarly(const QByteArray &body)
{
    const QByteArray head = body.left(512);
    int at = head.indexOf("\"method\"");
    if (at < 0)
        return QByteArray();
    at += 8;
    while (at < head.size()
           && (head.at(at) == ' ' || head.at(at) == '\t' || head.at(at) == '\n'
               || head.at(at) == '\r' || head.at(at) == ':'))
        ++at;
    if (at >= head.size() || head.at(at) != '"')
        return QByteArray();
    const int end = head.indexOf('"', at + 1);
    if (end < 0)
        return QByteArray();
    const QByteArray name = head.mid(at + 1, end - at - 1);
    return name.contains('\\') ? QByteArray() : name;
}

// While every place is taken, how often the server looks again for a
// connection that may make room.
const int acceptRetryMs = 100;
// The listen backlog in which new clients wait while every place is taken.
const int listenBacklog = 1024;

} // namespace

struct ServiceHttpServer::Connection
{
    // Waiting: between requests; Room: a body that waits until the bodies
    // held leave room for its further bytes.
    enum class State { Waiting, Header, Room, Body, Answering, Closing };

    quint64 id = 0;
    QTcpSocket *socket = nullptr;
    State state = State::Waiting;
    QTimer timer;
    QElapsedTimer idleSince;
    QElapsedTimer headerSince;
    bool gone = false;

    // The request being read.
    bool requestLineRead = false;
    int headerSize = 0;
    QByteArray method;
    QByteArray target;
    bool close = false;
    qint64 contentLength = -1;
    bool transferEncoding = false;
    bool expectContinue = false;
    QByteArray body;
    qint64 received = 0;
    // Counted in the total of buffered bodies while the body is read: the
    // bytes received.
    qint64 reserved = 0;
    // The body's place in the order of the bodies being received (0: none).
    quint64 bodyOrder = 0;
    // The body's rate: the bytes of the current window, checked at its end;
    // the time spent receiving (not waiting for room).
    QTimer rateTimer;
    qint64 windowBytes = 0;
    QElapsedTimer bodySince;
    qint64 bodyMs = 0;
    // The rate of the last whole window, bytes a second (-1: none yet).
    qint64 rate = -1;

    // Asked to close after its current answer: a new client waits for its
    // place.
    bool leaving = false;
    // The answer bytes not yet taken by the client, as counted in the total,
    // and since when the client has taken none of them.
    qint64 unsent = 0;
    QElapsedTimer unreadSince;
    // Waits for the total to leave room for its next request.
    bool held = false;
};

struct ServiceHttpServer::Outlet
{
    int descriptor = -1;
    bool close = false;
    ~Outlet()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
};

ServiceHttpServer::ServiceHttpServer(LocalService *service, QObject *parent)
    : ServiceHttpServer(service, Limits(), parent)
{}

ServiceHttpServer::ServiceHttpServer(LocalService *service, const Limits &limits, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_limits(limits)
    , m_admission(limits)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &ServiceHttpServer::accept);
    m_acceptRetry = new QTimer(this);
    m_acceptRetry->setInterval(acceptRetryMs);
    connect(m_acceptRetry, &QTimer::timeout, this, &ServiceHttpServer::admitWaitingClients);
    // Each worker thread has a database connection of its own, closed as
    // the thread ends.
    const auto threadEnd = [service] { service->closeThreadConnection(); };
    using Pool = ServiceAdmission::Pool;
    const auto pool = [this, &threadEnd](Pool which) {
        auto made = std::make_unique<WorkerPool>(m_admission.threads(which), threadEnd);
        made->setQueueLimit(m_admission.queueLimit(which));
        // The quick calls and the pictures get the processor first when it
        // is short, also while a burst of analyses and large bodies begins.
        made->setNiceness(ServiceAdmission::niceness(which));
        return made;
    };
    m_requests = pool(Pool::Requests);
    m_analyses = pool(Pool::Analyses);
    m_largeBodies = pool(Pool::LargeBodies);
    m_pictures = pool(Pool::Pictures);
    m_shedTimer = new QTimer(this);
    m_shedTimer->setInterval(shedCheckMs);
    connect(m_shedTimer, &QTimer::timeout, this, &ServiceHttpServer::shedUnread);
}

ServiceHttpServer::~ServiceHttpServer()
{
    // The calls that run end first; their answers are dropped.
    m_requests->stop();
    m_largeBodies->stop();
    m_analyses->stop();
    m_pictures->stop();
    for (auto &entry : m_connections) {
        entry.second->socket->disconnect(this);
        entry.second->socket->abort();
        entry.second->socket->deleteLater();
    }
    m_connections.clear();
}

bool ServiceHttpServer::listen(quint16 port)
{
    if (!m_server->listen(QHostAddress::LocalHost, port))
        return false;
    // Room in the backlog for the clients that wait while every place is
    // taken (the socket listens with a short backlog of its own).
    ::listen(int(m_server->socketDescriptor()), listenBacklog);
    return true;
}

quint16 ServiceHttpServer::port() const
{
    return m_server->serverPort();
}

QString ServiceHttpServer::errorString() const
{
    return m_server->errorString();
}

void ServiceHttpServer::accept()
{
    while (m_server->hasPendingConnections()) {
        if (int(m_connections.size()) >= m_limits.maxConnections && !closeIdlest()) {
            // Every place is taken by a connection that may not go: the new
            // clients wait in the backlog (those that came already, unread)
            // until a place is free; the connections served longest close
            // after their current answers to make one.
            if (!m_acceptPaused) {
                m_acceptPaused = true;
                m_server->pauseAccepting();
                m_acceptRetry->start();
            }
            askLongestServedToLeave();
            return;
        }
        QTcpSocket *socket = m_server->nextPendingConnection();
        if (!socket)
            break;
        auto connection = std::make_unique<Connection>();
        Connection *c = connection.get();
        c->id = m_nextId++;
        c->socket = socket;
        socket->setReadBufferSize(socketReadBuffer);
        // Answers go out at once: a small last segment held back for the
        // client's delayed acknowledgement costs a call about 40 ms.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        c->timer.setSingleShot(true);
        // The time-outs are limits a client is told of: they end neither
        // early nor late (a coarse timer may end 5 % early).
        c->timer.setTimerType(Qt::PreciseTimer);
        c->rateTimer.setTimerType(Qt::PreciseTimer);
        const quint64 id = c->id;
        connect(&c->timer, &QTimer::timeout, this, [this, id] { timedOut(id); });
        connect(&c->rateTimer, &QTimer::timeout, this, [this, id] { checkRate(id); });
        connect(socket, &QTcpSocket::readyRead, this, [this, id] {
            if (Connection *found = find(id))
                process(found);
        });
        // A client that reads its answer slowly keeps its connection while
        // the answer moves.
        connect(socket, &QTcpSocket::bytesWritten, this, [this, id] {
            Connection *found = find(id);
            if (!found)
                return;
            // The client reads: what it took leaves the total.
            found->unreadSince.start();
            countUnsent(found);
            if (found->state != Connection::State::Waiting)
                return;
            found->timer.start(m_limits.idleTimeoutMs);
            // A request held back while the answers before it were unsent.
            if (found->socket->bytesAvailable() > 0)
                process(found);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, id] {
            // Removed on the next turn: the connection may be in use further
            // up the stack.
            if (Connection *found = find(id)) {
                found->gone = true;
                QMetaObject::invokeMethod(
                        this, [this, id] { remove(id); }, Qt::QueuedConnection);
            }
        });
        m_connections.emplace(id, std::move(connection));
        enterWaiting(c);
        if (socket->bytesAvailable() > 0)
            process(c);
    }
}

void ServiceHttpServer::admitWaitingClients()
{
    if (!m_acceptPaused)
        return;
    if (int(m_connections.size()) >= m_limits.maxConnections && !closeIdlest()) {
        askLongestServedToLeave();
        return;
    }
    m_acceptPaused = false;
    m_acceptRetry->stop();
    m_server->resumeAccepting();
    // Those taken from the backlog already; the others come with the
    // listening socket's next notice.
    QMetaObject::invokeMethod(this, &ServiceHttpServer::accept, Qt::QueuedConnection);
}

int ServiceHttpServer::queuedAnalyses() const
{
    return m_analyses ? m_analyses->queued() : 0;
}

int ServiceHttpServer::queuedPictures() const
{
    return m_pictures ? m_pictures->queued() : 0;
}

int ServiceHttpServer::queuedLargeBodies() const
{
    return m_largeBodies ? m_largeBodies->queued() : 0;
}

void ServiceHttpServer::holdBackgroundWork(bool held)
{
    m_analyses->setHeld(held);
    m_pictures->setHeld(held);
    m_largeBodies->setHeld(held);
}

void ServiceHttpServer::holdAnalyses(bool held)
{
    m_analyses->setHeld(held);
}

int ServiceHttpServer::idleConnectionCount() const
{
    int count = 0;
    for (const auto &entry : m_connections)
        count += entry.second->state == Connection::State::Waiting && !entry.second->gone ? 1 : 0;
    return count;
}

qint64 ServiceHttpServer::unsentBytes() const
{
    qint64 bytes = 0;
    for (const auto &entry : m_connections)
        bytes += entry.second->socket->bytesToWrite();
    return bytes;
}

ServiceHttpServer::Connection *ServiceHttpServer::find(quint64 id) const
{
    const auto found = m_connections.find(id);
    return found == m_connections.end() ? nullptr : found->second.get();
}

void ServiceHttpServer::remove(quint64 id)
{
    const auto found = m_connections.find(id);
    if (found == m_connections.end())
        return;
    Connection *c = found->second.get();
    release(c);
    c->socket->disconnect(this);
    c->socket->deleteLater();
    c->gone = true;
    countUnsent(c);
    m_connections.erase(found);
    admitWaitingClients();
}

bool ServiceHttpServer::closeIdlest()
{
    // A connection whose answer its client has not taken for a while (it
    // holds a place and the answer's bytes without reading); else the
    // connection idle longest; else the one whose header has come in for
    // longest (a client that sends its header byte by byte holds a place
    // without making a request); else the body that began longest ago (a
    // client that sends a large body slowly holds a place for long).
    // A connection between requests whose client has sent its next one
    // (still unread in the kernel) is not idle: closed, it would be reset,
    // and the client would come back for another place. Nor is one that
    // was idle only for a moment: its client is reading its answer.
    Connection *unread = nullptr;
    Connection *idlest = nullptr;
    Connection *slowest = nullptr;
    Connection *oldestBody = nullptr;
    for (const auto &entry : m_connections) {
        Connection *c = entry.second.get();
        if (c->gone)
            continue;
        if ((c->state == Connection::State::Waiting || c->state == Connection::State::Closing)
            && c->unsent > 0 && c->unreadSince.isValid()
            && c->unreadSince.elapsed() >= m_limits.evictIdleAfterMs
            && (!unread || c->unreadSince.elapsed() > unread->unreadSince.elapsed()))
            unread = c;
        if (c->state == Connection::State::Waiting && c->socket->bytesToWrite() == 0
            && c->socket->bytesAvailable() == 0
            && c->idleSince.elapsed() >= m_limits.evictIdleAfterMs
            && (!idlest || c->idleSince.elapsed() > idlest->idleSince.elapsed())
            && unreadInKernel(c->socket) == 0)
            idlest = c;
        if (c->state == Connection::State::Header
            && (!slowest || c->headerSince.elapsed() > slowest->headerSince.elapsed()))
            slowest = c;
        // A body waiting for room has its receiving time in bodyMs only.
        const qint64 bodyAge = c->bodyMs
                               + (c->state == Connection::State::Body && c->bodySince.isValid()
                                          ? c->bodySince.elapsed()
                                          : 0);
        if ((c->state == Connection::State::Body || c->state == Connection::State::Room)
            && c->bodyOrder != 0 && bodyAge >= m_limits.evictIdleAfterMs
            && (!oldestBody || c->bodyOrder < oldestBody->bodyOrder))
            oldestBody = c;
    }
    if (unread) {
        // Its answer is dropped with it: nobody reads it.
        drop(unread);
        return true;
    }
    if (!idlest)
        idlest = slowest;
    const bool draining = !idlest && oldestBody;
    if (draining) {
        // Told to come again; its place is taken at once.
        write(oldestBody, Answer{503, "text/plain", "busy", true}, true);
        idlest = oldestBody;
    }
    if (!idlest)
        return false;
    release(idlest);
    const quint64 id = idlest->id;
    idlest->socket->disconnect(this);
    if (!draining)
        idlest->socket->disconnectFromHost();
    QTcpSocket *socket = idlest->socket;
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
    else
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // What it still sends goes out, but no longer counts.
    idlest->gone = true;
    countUnsent(idlest);
    m_connections.erase(id);
    return true;
}

void ServiceHttpServer::drop(Connection *c)
{
    release(c);
    c->socket->disconnect(this);
    c->socket->abort();
    c->socket->deleteLater();
    c->gone = true;
    countUnsent(c);
    m_connections.erase(c->id);
}

void ServiceHttpServer::askLongestServedToLeave()
{
    int leaving = 0;
    for (const auto &entry : m_connections)
        leaving += !entry.second->gone && entry.second->leaving ? 1 : 0;
    // In the order they came: the connection served longest first.
    for (const auto &entry : m_connections) {
        if (leaving >= leavingAtOnce)
            return;
        Connection *c = entry.second.get();
        if (c->gone || c->leaving || c->state == Connection::State::Closing)
            continue;
        c->leaving = true;
        ++leaving;
    }
}

void ServiceHttpServer::countUnsent(Connection *c)
{
    const qint64 now = c->gone ? 0 : c->socket->bytesToWrite();
    const qint64 change = now - c->unsent;
    if (change == 0)
        return;
    if (c->unsent == 0)
        c->unreadSince.start();
    c->unsent = now;
    m_admission.countUnsent(change);
    if (change > 0) {
        if (m_admission.isExceeded() && !m_shedTimer->isActive())
            m_shedTimer->start();
        return;
    }
    roomMade();
}

void ServiceHttpServer::shedUnread()
{
    const auto pressed = [this] {
        return m_admission.isPressed(!m_heldForRoom.empty(), !m_waitingForRoom.empty());
    };
    if (!pressed() || m_admission.unsent() == 0) {
        m_shedTimer->stop();
        resumeHeld();
        return;
    }
    // The answers not taken for longest go first, while they hold the room.
    std::vector<std::pair<qint64, quint64>> unread;
    for (const auto &entry : m_connections) {
        const Connection *c = entry.second.get();
        if (!c->gone && c->unsent > 0 && c->unreadSince.isValid()
            && (c->state == Connection::State::Waiting || c->state == Connection::State::Closing)
            && c->unreadSince.elapsed() >= m_limits.evictIdleAfterMs)
            unread.emplace_back(c->unreadSince.elapsed(), c->id);
    }
    std::sort(unread.begin(), unread.end(), std::greater<>());
    for (const auto &entry : unread) {
        if (!pressed())
            break;
        if (Connection *c = find(entry.second))
            drop(c);
    }
    admitWaitingClients();
    resumeHeld();
}

void ServiceHttpServer::resumeHeld()
{
    while (!m_heldForRoom.empty() && m_admission.leavesRoom()) {
        const quint64 id = m_heldForRoom.front();
        m_heldForRoom.pop_front();
        Connection *c = find(id);
        if (!c || c->gone || !c->held)
            continue;
        c->held = false;
        process(c);
    }
}

void ServiceHttpServer::enterWaiting(Connection *c)
{
    c->state = Connection::State::Waiting;
    c->requestLineRead = false;
    c->headerSize = 0;
    c->method.clear();
    c->target.clear();
    c->close = false;
    c->contentLength = -1;
    c->transferEncoding = false;
    c->expectContinue = false;
    c->body = QByteArray();
    c->received = 0;
    c->idleSince.start();
    c->timer.start(m_limits.idleTimeoutMs);
}

qint64 ServiceHttpServer::roomFor(const Connection *c) const
{
    return m_admission.roomFor(c->contentLength);
}

qint64 ServiceHttpServer::bodyRate(const Connection *c) const
{
    if (c->rate >= 0)
        return c->rate;
    // Before its first whole window: what came in the time spent receiving.
    const qint64 ms = c->bodyMs
                      + (c->state == Connection::State::Body && c->bodySince.isValid()
                                 ? c->bodySince.elapsed()
                                 : 0);
    return c->received * 1000 / qMax<qint64>(1, ms);
}

bool ServiceHttpServer::refuseSlowestBody()
{
    Connection *slowest = nullptr;
    qint64 slowestRate = 0;
    // m_bodies is in the order the bodies began: of equal rates, the first
    // found has held its bytes longest.
    for (const auto &entry : m_bodies) {
        Connection *c = find(entry.second);
        if (!c || c->gone || c->reserved == 0)
            continue;
        const qint64 rate = bodyRate(c);
        if (!slowest || rate < slowestRate) {
            slowest = c;
            slowestRate = rate;
        }
    }
    if (!slowest)
        return false;
    write(slowest, Answer{503, "text/plain", "busy", true}, true);
    return true;
}

void ServiceHttpServer::release(Connection *c)
{
    m_admission.count(-c->reserved, m_admission.isLarge(c->contentLength));
    const bool made = c->reserved > 0 || endBody(c);
    c->reserved = 0;
    c->body = QByteArray();
    c->rateTimer.stop();
    if (made)
        roomMade();
}

bool ServiceHttpServer::endBody(Connection *c)
{
    if (c->bodyOrder == 0)
        return false;
    const bool wasOldest = !m_bodies.empty() && m_bodies.begin()->first == c->bodyOrder;
    m_bodies.erase(c->bodyOrder);
    c->bodyOrder = 0;
    // Another body is the oldest now, and may go beyond the total.
    return wasOldest && !m_bodies.empty();
}

bool ServiceHttpServer::isOldestBody(const Connection *c) const
{
    return c->bodyOrder != 0 && !m_bodies.empty() && m_bodies.begin()->first == c->bodyOrder;
}

void ServiceHttpServer::process(Connection *c)
{
    while (!c->gone) {
        QTcpSocket *socket = c->socket;
        switch (c->state) {
        case Connection::State::Waiting:
            if (socket->bytesAvailable() == 0)
                return;
            // A pipelining client that does not read gets no more answers
            // made for it: they would pile up here.
            if (socket->bytesToWrite() > m_limits.maxUnsentBytes)
                return;
            // The total is full with answers not yet taken: the request is
            // read once they are taken (or dropped with connections that do
            // not read them).
            if (m_admission.holdsRequests()) {
                if (!c->held) {
                    c->held = true;
                    m_heldForRoom.push_back(c->id);
                }
                if (!m_shedTimer->isActive())
                    m_shedTimer->start();
                return;
            }
            // The header's time runs from the request's first byte: a client
            // that sends it a byte at a time gets no more time for it.
            c->state = Connection::State::Header;
            c->headerSince.start();
            c->timer.start(m_limits.headerTimeoutMs);
            break;
        case Connection::State::Header: {
            // Header lines are taken whole; a line longer than the limit is
            // refused however it arrives.
            while (c->state == Connection::State::Header && socket->canReadLine()) {
                const QByteArray line = socket->readLine(m_limits.maxHeaderLine + 3);
                if (!line.endsWith('\n') || line.size() > m_limits.maxHeaderLine + 2) {
                    refuse(c, 431, "header line too long");
                    return;
                }
                c->headerSize += line.size();
                if (c->headerSize > m_limits.maxHeaderSize) {
                    refuse(c, 431, "header too long");
                    return;
                }
                if (!readHeaderLine(c, line))
                    return;
            }
            if (c->state != Connection::State::Header)
                break;
            if (socket->bytesAvailable() > m_limits.maxHeaderLine + 2) {
                refuse(c, 431, "header line too long");
                return;
            }
            // The socket stops reading once its buffer is full and starts
            // again only when the buffer is emptied; a line begun at its end
            // (pipelined requests) needs the rest, which it is told to fetch.
            if (socket->bytesAvailable() > 0) {
                socket->setReadBufferSize(0);
                socket->setReadBufferSize(socketReadBuffer);
            }
            return;
        }
        case Connection::State::Body: {
            const qint64 wanted = c->contentLength - c->received;
            const qint64 available = socket->bytesAvailable();
            if (wanted > 0 && available == 0)
                return;
            // The total counts the bytes that came; it is never exceeded.
            // The oldest body that finds no room gets it from the bodies
            // when no call under way and no answer being taken will free
            // any: the one coming slowest (this one, it may be) is told
            // "busy", so that the bodies never wait for each other and one
            // that trickles does not keep out those that come.
            qint64 room = roomFor(c);
            while (room == 0 && wanted > 0 && isOldestBody(c) && m_admission.noRoomComing()
                   && refuseSlowestBody()) {
                if (c->gone || c->state != Connection::State::Body)
                    return;
                room = roomFor(c);
            }
            const qint64 take = qMin(wanted, qMin(available, room));
            if (wanted > 0 && take == 0) {
                // The client waits (TCP holds its body back) until answers
                // or other bodies leave room, in the order the bodies came.
                c->state = Connection::State::Room;
                c->bodyMs += c->bodySince.elapsed();
                if (c->rate < 0)
                    c->rate = c->received * 1000 / qMax<qint64>(1, c->bodyMs);
                c->rateTimer.stop();
                c->timer.start(m_limits.bodyTimeoutMs);
                m_waitingForRoom.push_back(c->id);
                return;
            }
            if (take > 0) {
                c->body.resize(int(c->received + take));
                const qint64 got = socket->read(c->body.data() + c->received, take);
                if (got < 0) {
                    refuse(c, 400, "unreadable body");
                    return;
                }
                c->body.resize(int(c->received + got));
                c->received += got;
                c->reserved += got;
                m_admission.count(got, m_admission.isLarge(c->contentLength));
                c->windowBytes += got;
                c->timer.start(m_limits.bodyTimeoutMs);
            }
            if (c->received < c->contentLength)
                break;
            dispatch(c);
            return;
        }
        case Connection::State::Room:
        case Connection::State::Answering:
        case Connection::State::Closing:
            return;
        }
    }
}

bool ServiceHttpServer::readHeaderLine(Connection *c, const QByteArray &raw)
{
    QByteArray line = raw;
    line.chop(line.endsWith("\r\n") ? 2 : 1);
    if (!c->requestLineRead) {
        // Empty lines before a request are allowed.
        if (line.isEmpty())
            return true;
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 3 || !isToken(parts.at(0)) || !parts.at(1).startsWith('/')
            || (parts.at(2) != "HTTP/1.1" && parts.at(2) != "HTTP/1.0")) {
            refuse(c, 400, "bad request line");
            return false;
        }
        c->method = parts.at(0);
        c->target = parts.at(1);
        // HTTP/1.0 closes after each answer unless it asks to keep alive.
        c->close = parts.at(2) == "HTTP/1.0";
        c->requestLineRead = true;
        return true;
    }
    if (line.isEmpty()) {
        startBody(c);
        return true;
    }
    const int colon = line.indexOf(':');
    const QByteArray name = line.left(colon).toLower();
    if (colon <= 0 || !isToken(name)) {
        refuse(c, 400, "bad header line");
        return false;
    }
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-length") {
        // A second length, even an equal one, leaves the framing open to
        // two readings: refused.
        if (c->contentLength >= 0) {
            refuse(c, 400, "two Content-Length headers");
            return false;
        }
        c->contentLength = contentLengthOf(value);
        if (c->contentLength < 0) {
            refuse(c, 400, "bad Content-Length");
            return false;
        }
    } else if (name == "transfer-encoding") {
        c->transferEncoding = true;
    } else if (name == "connection") {
        const QByteArray token = value.toLower();
        if (token.contains("close"))
            c->close = true;
        else if (token.contains("keep-alive"))
            c->close = false;
    } else if (name == "expect") {
        c->expectContinue = value.toLower() == "100-continue";
    }
    return true;
}

void ServiceHttpServer::startBody(Connection *c)
{
    if (c->transferEncoding) {
        refuse(c, 411, "length required");
        return;
    }
    if (c->contentLength < 0) {
        if (c->method == "POST") {
            refuse(c, 411, "length required");
            return;
        }
        c->contentLength = 0;
    }
    if (m_admission.isTooLarge(c->contentLength)) {
        refuse(c, 413, "too large");
        return;
    }
    // The body is read once, straight into its buffer, as its bytes come:
    // only what came is held, so that a client that announces a large body
    // and sends it slowly holds little.
    c->body = QByteArray();
    c->received = 0;
    c->reserved = 0;
    c->windowBytes = 0;
    c->bodyMs = 0;
    c->rate = -1;
    c->bodySince.start();
    if (c->contentLength > 0) {
        c->bodyOrder = m_nextBodyOrder++;
        m_bodies.emplace(c->bodyOrder, c->id);
        c->rateTimer.start(m_limits.rateWindowMs);
    }
    c->state = Connection::State::Body;
    c->timer.start(m_limits.bodyTimeoutMs);
    if (c->expectContinue && c->contentLength > 0) {
        c->socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        countUnsent(c);
    }
}

void ServiceHttpServer::resume(Connection *c)
{
    c->state = Connection::State::Body;
    c->windowBytes = 0;
    c->bodySince.start();
    c->rateTimer.start(m_limits.rateWindowMs);
    c->timer.start(m_limits.bodyTimeoutMs);
}

void ServiceHttpServer::checkRate(quint64 id)
{
    Connection *c = find(id);
    if (!c || c->gone || c->state != Connection::State::Body)
        return;
    // A body that comes too slowly, or for too long, holds a connection
    // and its bytes without end: it is refused.
    const qint64 least = qint64(m_limits.minBodyBytesPerSecond) * m_limits.rateWindowMs / 1000;
    if (c->windowBytes < least
        || c->bodyMs + c->bodySince.elapsed() > m_limits.bodyTotalTimeoutMs) {
        refuse(c, 408, "body too slow");
        return;
    }
    c->rate = c->windowBytes * 1000 / qMax(1, m_limits.rateWindowMs);
    c->windowBytes = 0;
}

void ServiceHttpServer::roomMade()
{
    if (!m_heldForRoom.empty())
        QMetaObject::invokeMethod(this, &ServiceHttpServer::resumeHeld, Qt::QueuedConnection);
    if (m_waitingForRoom.empty() || m_admitQueued)
        return;
    // On the next turn: the room is made deep inside the handling of
    // another connection.
    m_admitQueued = true;
    QMetaObject::invokeMethod(
            this,
            [this] {
                m_admitQueued = false;
                // The oldest body first.
                for (auto at = m_waitingForRoom.begin(); at != m_waitingForRoom.end(); ++at) {
                    Connection *c = find(*at);
                    if (c && !c->gone && c->state == Connection::State::Room && isOldestBody(c)) {
                        std::rotate(m_waitingForRoom.begin(), at, std::next(at));
                        break;
                    }
                }
                while (!m_waitingForRoom.empty()) {
                    const quint64 id = m_waitingForRoom.front();
                    Connection *c = find(id);
                    if (!c || c->gone || c->state != Connection::State::Room) {
                        m_waitingForRoom.pop_front();
                        continue;
                    }
                    if (roomFor(c) == 0 && !(isOldestBody(c) && m_admission.noRoomComing())) {
                        // A quick call's body further on may still have room.
                        bool resumed = false;
                        for (auto at = std::next(m_waitingForRoom.begin());
                             at != m_waitingForRoom.end(); ++at) {
                            Connection *quick = find(*at);
                            if (quick && !quick->gone && quick->state == Connection::State::Room
                                && !m_admission.isLarge(quick->contentLength)
                                && roomFor(quick) > 0) {
                                m_waitingForRoom.erase(at);
                                resume(quick);
                                process(quick);
                                resumed = true;
                                break;
                            }
                        }
                        if (!resumed)
                            return;
                        continue;
                    }
                    m_waitingForRoom.pop_front();
                    resume(c);
                    process(c);
                    if (c->state == Connection::State::Room) {
                        // Room ran out again: it keeps its place in the order.
                        m_waitingForRoom.pop_back();
                        m_waitingForRoom.push_front(id);
                        return;
                    }
                }
            },
            Qt::QueuedConnection);
}

void ServiceHttpServer::dispatch(Connection *c)
{
    c->state = Connection::State::Answering;
    c->timer.stop();
    c->rateTimer.stop();
    if (endBody(c))
        roomMade();
    // From here the call holds the body and its share of the total.
    const quint64 id = c->id;
    const qint64 reserved = c->reserved;
    c->reserved = 0;
    QByteArray body = std::move(c->body);
    c->body = QByteArray();
    m_admission.dispatched(reserved);
    const bool picture
            = c->method == "POST"
              && m_service->runsPictureAnalysis(QString::fromLatin1(methodNamedEarly(body)));
    const ServiceAdmission::Pool readOn = m_admission.readOn(picture, c->contentLength);
    WorkerPool *pool = workers(readOn);
    // The worker sends its answer itself when nothing else waits to go out on
    // the connection: the answers' bytes do not all pass through this
    // thread, which reads every connection's requests. A connection asked to
    // leave later closes after the answer that follows.
    auto outlet = std::make_shared<Outlet>();
    outlet->close = c->close || c->leaving;
    if (nothingWaitsToGo(c->socket))
        outlet->descriptor = ::fcntl(int(c->socket->socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    // The time from here to the answer is what an analysis's place in its
    // queue is measured by.
    const qint64 acceptedAt = m_admission.now();
    const bool queued
            = pool->post([this, id, reserved, readOn, acceptedAt, outlet, method = c->method,
                          target = c->target, body = std::move(body)]() mutable {
                  run(id, reserved, method, target, std::move(body), readOn, acceptedAt, outlet);
              });
    // Enough wait to be read: the client is told at once.
    if (!queued)
        finish(id, reserved, Answer{503, "text/plain", "busy", true}, Sent());
}

QByteArray ServiceHttpServer::timedAnalysis(qint64 acceptedAt, int waitingAhead,
                                            const std::function<QByteArray()> &work)
{
    // Only a call that ran an analysis tells what a place in the queue
    // costs: the quick refusals and calls with nothing to calculate would
    // make the queue look far cheaper than the analyses it holds.
    const int begun = LocalService::analysesBegunOnThisThread();
    QByteArray reply = work();
    if (LocalService::analysesBegunOnThisThread() != begun)
        m_admission.noteAnalysis(m_admission.now() - acceptedAt, waitingAhead);
    return reply;
}

int ServiceHttpServer::analysisQueueLimit() const
{
    return m_admission.analysisQueueLimit();
}

WorkerPool *ServiceHttpServer::workers(ServiceAdmission::Pool pool) const
{
    switch (pool) {
    case ServiceAdmission::Pool::Requests:
        return m_requests.get();
    case ServiceAdmission::Pool::Pictures:
        return m_pictures.get();
    case ServiceAdmission::Pool::LargeBodies:
        return m_largeBodies.get();
    case ServiceAdmission::Pool::Analyses:
        return m_analyses.get();
    }
    return m_requests.get();
}

void ServiceHttpServer::run(quint64 id, qint64 reserved, const QByteArray &method,
                            const QByteArray &target, QByteArray body,
                            ServiceAdmission::Pool readOn, qint64 acceptedAt,
                            const std::shared_ptr<Outlet> &outlet)
{
    const QUrl url(QString::fromLatin1(target));
    const QString path = url.path();
    if (path == QLatin1String("/svc/rpc.php")) {
        if (method != "POST") {
            deliver(id, reserved, Answer{405, "text/plain", "POST only"}, outlet);
            return;
        }
        const LocalService::RpcRequest request = LocalService::readRpcBody(body);
        body = QByteArray();
        const auto answered = [this, id, reserved, outlet](const QByteArray &reply) {
            deliver(id, reserved,
                    reply.isEmpty() ? Answer{204, QByteArray(), QByteArray()}
                                    : Answer{200, "application/json", reply},
                    outlet);
        };
        const bool picture
                = request.refusal.isEmpty() && m_service->runsPictureAnalysis(request.method);
        const bool analysis = request.refusal.isEmpty() && m_service->runsAnalysis(request.method);
        const ServiceAdmission::Pool runOn = m_admission.runOn(picture, analysis, readOn);
        if (runOn == readOn) {
            answered(m_service->answerRpc(request));
            return;
        }
        // Every thread is taken and enough wait: the client is told at once,
        // not after the others.
        bool queued = false;
        if (runOn == ServiceAdmission::Pool::Pictures) {
            queued = m_pictures->post(
                    [this, request, answered] { answered(m_service->answerRpc(request)); });
        } else {
            const int waiting = m_analyses->queued();
            if (m_admission.admitsAnalysis(waiting))
                queued = m_analyses->post([this, request, answered, acceptedAt, waiting] {
                    answered(timedAnalysis(acceptedAt, waiting, [this, &request] {
                        return m_service->answerRpc(request);
                    }));
                });
        }
        if (!queued)
            deliver(id, reserved, Answer{503, "text/plain", "busy", true}, outlet);
        return;
    }
    if (method != "GET") {
        deliver(id, reserved, Answer{405, "text/plain", "GET only"}, outlet);
        return;
    }
    const LocalService::Download download = m_service->download(path, QUrlQuery(url));
    deliver(id, reserved, Answer{download.status, download.contentType, download.body}, outlet);
}

void ServiceHttpServer::deliver(quint64 id, qint64 reserved, const Answer &answer,
                                const std::shared_ptr<Outlet> &outlet)
{
    Sent sent;
    if (outlet && outlet->descriptor >= 0) {
        sent.byWorker = true;
        sent.close = outlet->close;
        sent.head = answerHead(answer.status, answer.contentType, answer.body.size(), answer.retry,
                               sent.close, QByteArray());
        sent.bytes = sendAtOnce(outlet->descriptor, sent.head, answer.body);
        ::close(outlet->descriptor);
        outlet->descriptor = -1;
    }
    QMetaObject::invokeMethod(
            this, [this, id, reserved, answer, sent] { finish(id, reserved, answer, sent); },
            Qt::QueuedConnection);
}

void ServiceHttpServer::finish(quint64 id, qint64 reserved, const Answer &answer, const Sent &sent)
{
    m_admission.count(-reserved, m_admission.isLarge(reserved));
    m_admission.dispatched(-reserved);
    if (reserved > 0)
        roomMade();
    Connection *c = find(id);
    if (!c || c->gone || c->state != Connection::State::Answering)
        return;
    if (sent.byWorker) {
        writeRest(c->socket, sent.head, answer.body, sent.bytes);
        answered(c, sent.close);
    } else {
        // A call told "busy" has had its body read: the connection goes on.
        write(c, answer, c->close);
    }
    if (c->state == Connection::State::Waiting)
        process(c);
}

void ServiceHttpServer::refuse(Connection *c, int status, const QByteArray &text)
{
    write(c, Answer{status, "text/plain", text}, true);
}

void ServiceHttpServer::write(Connection *c, const Answer &answer, bool close,
                              const QByteArray &extraHeaders)
{
    // Asked to leave: a new client waits for its place.
    close = close || c->leaving;
    const QByteArray head = answerHead(answer.status, answer.contentType, answer.body.size(),
                                       answer.retry, close, extraHeaders);
    // Bytes the socket still holds go first.
    writeRest(c->socket, head, answer.body,
              nothingWaitsToGo(c->socket)
                      ? sendAtOnce(int(c->socket->socketDescriptor()), head, answer.body)
                      : 0);
    answered(c, close);
}

void ServiceHttpServer::answered(Connection *c, bool close)
{
    countUnsent(c);
    if (!close) {
        enterWaiting(c);
        return;
    }
    // A client refused in the middle of its request may still be sending.
    const bool mayStillSend = c->state == Connection::State::Header
                              || c->state == Connection::State::Body
                              || c->state == Connection::State::Room;
    release(c);
    c->state = Connection::State::Closing;
    // The answer still goes out; a client that does not take it is cut off
    // after the idle time.
    c->timer.start(m_limits.idleTimeoutMs);
    if (mayStillSend)
        closeAfterDraining(c->socket);
    else
        c->socket->disconnectFromHost();
}

void ServiceHttpServer::timedOut(quint64 id)
{
    Connection *c = find(id);
    if (!c || c->gone)
        return;
    switch (c->state) {
    case Connection::State::Waiting:
    case Connection::State::Closing:
        c->socket->abort();
        return;
    case Connection::State::Header:
    case Connection::State::Body:
        refuse(c, 408, "request timed out");
        return;
    case Connection::State::Room:
        write(c, Answer{503, "text/plain", "busy", true}, true);
        return;
    case Connection::State::Answering:
        return;
    }
}
