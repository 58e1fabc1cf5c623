#pragma once

#include <QByteArray>
#include <QObject>

#include <deque>
#include <map>
#include <memory>

class LocalService;
class QTcpServer;
class QTcpSocket;
class QTimer;
class WorkerPool;

// The HTTP/1.1 front of the local service: listens on 127.0.0.1 only and
// hands JSON-RPC posts and downloads to the service. Keep-alive and
// Content-Length bodies; nothing else of HTTP is needed by the program.
//
// The connections live on the thread of the server; the calls run on worker
// threads: quick calls and downloads on a few request threads, analyses
// (uploads, calculations, the pictures of a scan) on threads of their own, so
// that a list call never waits behind an analysis; a picture's analysis goes
// before the scans that wait, but a scan that has seen a few pictures go
// ahead of it goes next (a steady stream of pictures does not starve the
// calculations). A connection answers its requests in order and
// reads the next one once the answer is written.
//
// What a client can hold is bounded: connections that send nothing, or send
// their header or body too slowly, are closed after the time-outs below (a
// body must also come at a least rate and within a total time); the
// connections are capped: a new client takes the place of the connection
// idle longest (idle for evictIdleAfterMs at least, with no request of its
// own waiting unread), else of the one longest in its header, else of the
// body begun longest ago; when none of them can go, new clients wait in the
// listen backlog until a place is free, and the clients being served keep
// their connections. A client that sends requests without reading the
// answers gets no further answers made until it takes those unsent (see
// maxUnsentBytes); bodies are held up to a total for all connections
// together, counted as their bytes come and until their call has ended (a
// body that finds no room waits, held back by TCP, until answers make room),
// and read once, straight into their buffer; a share of the total is kept
// for the small bodies of quick calls. Large bodies are read off the request
// threads, so that quick calls never wait behind them. An analysis that
// finds its queue full is told "busy" at once. A request that breaks these
// rules or HTTP's framing gets its status (400, 408, 411, 413, 431, 503) and
// the connection is closed.
class ServiceHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Limits
    {
        int maxConnections = 256;
        // A kept-alive connection without a request; also a client that
        // does not read its answer.
        int idleTimeoutMs = 60000;
        // From the first byte of a request to the end of its header.
        int headerTimeoutMs = 10000;
        // A body of which no further byte came for so long.
        int bodyTimeoutMs = 30000;
        // A body that comes slower than this, over a window of rateWindowMs,
        // or takes longer than bodyTotalTimeoutMs to come (time spent
        // waiting for room not counted) is refused.
        int minBodyBytesPerSecond = 16 * 1024;
        int rateWindowMs = 5000;
        int bodyTotalTimeoutMs = 120000;
        // The answer bytes a connection may have unsent: beyond them, its
        // next request is read once the client has taken them.
        qint64 maxUnsentBytes = 256 * 1024;
        int maxHeaderLine = 8 * 1024;
        int maxHeaderSize = 64 * 1024;
        qint64 maxBodySize = 64 * 1024 * 1024;
        // All bodies held at once: being received (the bytes that came), or
        // with their call until it has ended; never more. A body that finds
        // no room for its further bytes waits at most bodyTimeoutMs for room;
        // when the oldest body being received finds none and no call under
        // way will make any, the youngest body is told "busy", so that the
        // waiting bodies never wait for each other.
        qint64 maxBufferedBodies = 128 * 1024 * 1024;
        // Bodies up to this size are those of quick calls: they may use a
        // share of the total (quickBodiesShare, at most what the largest
        // body leaves of the total) that larger bodies cannot take.
        qint64 quickBodyBytes = 64 * 1024;
        qint64 quickBodiesShare = 16 * 1024 * 1024;
        // A connection between requests makes room for a new client once it
        // has been idle so long; a body once it has been coming so long.
        int evictIdleAfterMs = 1000;
        // The analyses that may wait for a thread; one more is told "busy"
        // (a connection has one call under way at most: at half the
        // connections, a client waits seconds, not minutes).
        int maxQueuedAnalyses = 128;
        int requestThreads = 4;
        // 0: half the processor cores, at least two.
        int analysisThreads = 0;
    };

    explicit ServiceHttpServer(LocalService *service, QObject *parent = nullptr);
    ServiceHttpServer(LocalService *service, const Limits &limits, QObject *parent = nullptr);
    ~ServiceHttpServer() override;

    // Listens on 127.0.0.1 at port (0: a free one); false when that fails.
    bool listen(quint16 port);
    quint16 port() const;
    QString errorString() const;

    int connectionCount() const { return int(m_connections.size()); }
    // The connections between two requests (those that make room first).
    int idleConnectionCount() const;
    // The analyses waiting for a thread.
    int queuedAnalyses() const;
    // The body bytes held now (what the total limit counts).
    qint64 bufferedBodyBytes() const { return m_buffered; }
    // The answer bytes not yet taken by their clients.
    qint64 unsentBytes() const;
    // New clients wait in the listen backlog: every place is taken by a
    // connection that may not be made to go.
    bool isHoldingBackClients() const { return m_acceptPaused; }

private:
    struct Connection;
    struct Answer
    {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
        // A 503 that asks the client to come again.
        bool retry = false;
    };

    void accept();
    Connection *find(quint64 id) const;
    void remove(quint64 id);
    bool closeIdlest();
    void admitWaitingClients();
    // The room for further bytes of the body being received on connection.
    qint64 roomFor(const Connection *connection) const;
    qint64 quickShare() const;
    // Tells the youngest body being received other than keep "busy".
    bool refuseYoungestBody(const Connection *keep);
    // Adds bytes (or takes them away) from the total and its share of large bodies.
    void count(qint64 bytes, bool large);
    void process(Connection *connection);
    bool readHeaderLine(Connection *connection, const QByteArray &line);
    void startBody(Connection *connection);
    void resume(Connection *connection);
    void checkRate(quint64 id);
    bool endBody(Connection *connection);
    bool isOldestBody(const Connection *connection) const;
    void roomMade();
    void dispatch(Connection *connection);
    void timedOut(quint64 id);
    // Runs on a request thread.
    void run(quint64 id, qint64 reserved, const QByteArray &method, const QByteArray &target,
             QByteArray body);
    // From a worker thread to the server's thread.
    void deliver(quint64 id, qint64 reserved, const Answer &answer);
    void finish(quint64 id, qint64 reserved, const Answer &answer);
    void refuse(Connection *connection, int status, const QByteArray &text);
    void write(Connection *connection, const Answer &answer, bool close,
               const QByteArray &extraHeaders = QByteArray());
    void release(Connection *connection);
    void enterWaiting(Connection *connection);

    LocalService *m_service;
    Limits m_limits;
    QTcpServer *m_server;
    std::map<quint64, std::unique_ptr<Connection>> m_connections;
    quint64 m_nextId = 1;
    qint64 m_buffered = 0;
    // Of m_buffered: the bytes of bodies larger than quickBodyBytes; the
    // bytes of calls under way.
    qint64 m_bufferedLarge = 0;
    qint64 m_dispatched = 0;
    bool m_acceptPaused = false;
    QTimer *m_acceptRetry = nullptr;
    std::deque<quint64> m_waitingForRoom;
    // The bodies being received, in the order they began.
    std::map<quint64, quint64> m_bodies;
    quint64 m_nextBodyOrder = 1;
    bool m_admitQueued = false;
    std::unique_ptr<WorkerPool> m_requests;
    // Reads the large bodies (one at a time, so that their parsed forms do
    // not pile up).
    std::unique_ptr<WorkerPool> m_largeBodies;
    std::unique_ptr<WorkerPool> m_analyses;
};
