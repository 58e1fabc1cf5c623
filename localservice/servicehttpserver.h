#pragma once

#include "localservice/serviceadmission.h"

#include <QByteArray>
#include <QObject>

#include <deque>
#include <functional>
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
// threads: quick calls and downloads on a few request threads, the ellipse of
// a scan's picture (what a person at the camera waits on after every finger)
// on threads of their own at the process's priority, and the analyses
// (uploads, calculations) on threads of their own: a picture takes the
// processor first, and the analyses always keep a share of it beside the
// pictures and the quick calls (see ServiceAdmission). A connection answers
// its requests in order and reads the next one once the answer is written.
//
// What a client can hold is bounded: connections that send nothing, or send
// their header or body too slowly, are closed after the time-outs below (a
// body must also come at a least rate and within a total time); the
// connections are capped: a new client takes the place of a connection whose
// answer has not been read for evictIdleAfterMs, else of the one idle longest
// (idle for evictIdleAfterMs at least, with no request of its own waiting
// unread), else of the one longest in its header, else of the body begun
// longest ago. When none of them can go, new clients wait in the listen
// backlog, and the connections served longest are asked to leave: each
// closes after its current answer, so that a new client gets a place within
// about a call's time however busy the clients being served keep it. A
// client that sends requests without reading the answers gets no further
// answers made until it takes those unsent (see maxUnsentBytes). Bodies and
// unsent answers are held up to a total for all connections together (bodies
// counted as their bytes come and until their call has ended, answers until
// their client has taken them): a body that finds no room waits, held back by
// TCP, until answers make room, a request waits to be read while the total is
// full, and answers nobody takes are dropped with their connection once the
// total is full; bodies are read once, straight into their buffer, and a
// share of the total is kept for the small bodies of quick calls. Large
// bodies are read off the request threads, so that quick calls never wait
// behind them. An analysis (or a large body) that finds its queue full is
// told "busy" at once; the analyses' queue holds what can be answered within
// half the program's wait at the pace they have recently gone, measured from
// their acceptance to their answers. A request that breaks these rules or
// HTTP's framing gets its status (400, 408, 411, 413, 431, 503) and the
// connection is closed.
class ServiceHttpServer : public QObject
{
    Q_OBJECT
public:
    using Limits = ServiceAdmission::Limits;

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
    // The analyses waiting for a thread; the pictures.
    int queuedAnalyses() const;
    int queuedPictures() const;
    // The large bodies waiting to be read.
    int queuedLargeBodies() const;
    // While held, the calls that run apart (analyses, pictures, large
    // bodies) wait in their queues and begin once let go; the queues' limits
    // hold meanwhile. Lets a queue be filled on purpose, to see what its
    // clients are told.
    void holdBackgroundWork(bool held);
    // The same for the analyses alone: their bodies are still read.
    void holdAnalyses(bool held);
    // The bytes held now (what the total limit counts): bodies, and the
    // answers not yet taken.
    qint64 bufferedBodyBytes() const { return m_admission.buffered(); }
    // Of them, the answers' bytes.
    qint64 countedUnsentBytes() const { return m_admission.unsent(); }
    // The analyses that may wait now (see answerWithinMs).
    int analysisQueueLimit() const;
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

    // Where a worker sends the answer it made itself: a descriptor of the
    // connection of its own, given when nothing else waits to be sent there,
    // and whether the answer closes the connection, decided as the call was
    // dispatched.
    struct Outlet;
    // What a worker sent of its answer: the head it made and the bytes of
    // head and body that the system took.
    struct Sent
    {
        bool byWorker = false;
        QByteArray head;
        bool close = false;
        qint64 bytes = 0;
    };

    void accept();
    Connection *find(quint64 id) const;
    void remove(quint64 id);
    bool closeIdlest();
    // Closes the connection at once, dropping what it has not sent.
    void drop(Connection *connection);
    void admitWaitingClients();
    // The room for further bytes of the body being received on connection.
    qint64 roomFor(const Connection *connection) const;
    // Tells the body being received that comes slowest "busy" (of those
    // equally slow, the one that has held its bytes longest); false when no
    // body holds bytes.
    bool refuseSlowestBody();
    // The rate of a body being received, bytes a second.
    qint64 bodyRate(const Connection *connection) const;
    // Asks the connections served longest to close after their current
    // answer: new clients wait for a place.
    void askLongestServedToLeave();
    // Takes the unsent bytes of the connection's answers into the total.
    void countUnsent(Connection *connection);
    // Closes connections whose answers are not being read while the total
    // is exceeded; reads the requests held while it was full.
    void shedUnread();
    void resumeHeld();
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
             QByteArray body, ServiceAdmission::Pool readOn, qint64 acceptedAt,
             const std::shared_ptr<Outlet> &outlet);
    WorkerPool *workers(ServiceAdmission::Pool pool) const;
    // Runs a call of an analysis method and, when it ran an analysis, notes
    // how long it took from its acceptance (ServiceAdmission::now()) to its
    // answer.
    QByteArray timedAnalysis(qint64 acceptedAt, int waitingAhead,
                             const std::function<QByteArray()> &work);
    // From a worker thread to the server's thread: the worker sends what the
    // system takes of the answer at once, the server's thread the rest.
    void deliver(quint64 id, qint64 reserved, const Answer &answer,
                 const std::shared_ptr<Outlet> &outlet);
    void finish(quint64 id, qint64 reserved, const Answer &answer, const Sent &sent);
    void refuse(Connection *connection, int status, const QByteArray &text);
    void write(Connection *connection, const Answer &answer, bool close,
               const QByteArray &extraHeaders = QByteArray());
    // After an answer was sent or given to the socket: the next request, or
    // the end of the connection.
    void answered(Connection *connection, bool close);
    void release(Connection *connection);
    void enterWaiting(Connection *connection);

    LocalService *m_service;
    Limits m_limits;
    // The memory total, the pools' sizes and the analyses' queue.
    ServiceAdmission m_admission;
    QTcpServer *m_server;
    std::map<quint64, std::unique_ptr<Connection>> m_connections;
    quint64 m_nextId = 1;
    // Connections whose next request waits until the total leaves room.
    std::deque<quint64> m_heldForRoom;
    QTimer *m_shedTimer = nullptr;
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
    std::unique_ptr<WorkerPool> m_pictures;
};
