#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <atomic>

// The rules by which the HTTP front of the local service admits work and
// shares its threads, apart from the framing and the sockets: what a body
// may hold of the total of buffered bytes (and the share kept for the quick
// calls), when a request waits to be read, when the slowest body is told
// "busy" and unread answers are shed, which pool reads a call and which runs
// it, the pools' sizes and priorities, and how many analyses may wait.
//
// Used on the server's thread, but for the analyses' pace, which the workers
// note as each analysis ends.
class ServiceAdmission
{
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
        // with their call until it has ended, with the answers not yet taken
        // by their clients; never more bodies than that. A body that finds
        // no room for its further bytes waits at most bodyTimeoutMs for room;
        // when the oldest body being received finds none and no call under
        // way will make any, the body coming slowest (of those equally slow,
        // the one that has held its bytes longest) is told "busy", so that
        // the waiting bodies never wait for each other and a body that
        // trickles cannot keep the others out.
        qint64 maxBufferedBodies = 128 * 1024 * 1024;
        // Bodies up to this size are those of quick calls: they may use a
        // share of the total (quickBodiesShare, at most what the largest
        // body leaves of the total) that larger bodies cannot take.
        qint64 quickBodyBytes = 64 * 1024;
        qint64 quickBodiesShare = 16 * 1024 * 1024;
        // A connection between requests makes room for a new client once it
        // has been idle so long; a body once it has been coming so long.
        int evictIdleAfterMs = 1000;
        // The analyses that may wait for a thread at most; one more is told
        // "busy". Fewer wait once the time they take is known: no more than
        // can be answered within answerWithinMs at the pace of the last ones,
        // measured from their acceptance (their body read) to their answer,
        // so that every wait counts (half the program's wait of 60 s: the
        // answer comes before it has given up, also when the analyses slow
        // down meanwhile).
        int maxQueuedAnalyses = 128;
        int answerWithinMs = 30000;
        // The pictures of scans that may wait for a thread (apart from the
        // analyses: a queue of calculations does not refuse them).
        int maxQueuedPictures = 128;
        // The large bodies that may wait to be read.
        int maxQueuedLargeBodies = 64;
        int requestThreads = 4;
        // 0: half the processors the service may run on, at least two; the
        // analyses at least as many as the request threads.
        int analysisThreads = 0;
        int pictureThreads = 0;
    };

    // The pools of worker threads: the quick calls and downloads; the
    // pictures of scans (what a person at the camera waits on after every
    // finger); the large bodies, read apart one at a time; the analyses
    // nobody waits on at once (uploads, calculations).
    enum class Pool { Requests, Pictures, LargeBodies, Analyses };

    // usableProcessors: those the service may run on (0: ask the system).
    explicit ServiceAdmission(const Limits &limits, int usableProcessors = 0);

    const Limits &limits() const { return m_limits; }

    // The pools' sizes, queue limits (0: none) and nice values.
    int threads(Pool pool) const;
    int queueLimit(Pool pool) const;
    static int niceness(Pool pool);

    // Where a request is read once its body has come: a scan's picture
    // where its ellipse is fitted (so that it waits behind no upload), a
    // large body apart (the request threads stay free for the quick
    // calls), anything else on the request threads.
    Pool readOn(bool picture, qint64 contentLength) const;
    // Where a call read on a request thread or with the large bodies runs:
    // pictures and analyses go to their pools, anything else runs where it
    // was read.
    Pool runOn(bool picture, bool analysis, Pool readOn) const;

    // Whether a body of this size is a large one (counted apart from the
    // quick calls' share).
    bool isLarge(qint64 contentLength) const { return contentLength > m_limits.quickBodyBytes; }
    // A body announced larger than it may be.
    bool isTooLarge(qint64 contentLength) const
    {
        return contentLength > m_limits.maxBodySize || contentLength > m_limits.maxBufferedBodies;
    }

    // The total of held bytes: bodies (as their bytes come, and with their
    // call until it has ended) and answers not yet taken.
    void count(qint64 bytes, bool large);
    // A call takes its body's bytes along (reserved > 0), or gives them back
    // (reserved < 0) as it ends.
    void dispatched(qint64 reserved) { m_dispatched += reserved; }
    // The change of the unsent answers' bytes (counted in the total too).
    void countUnsent(qint64 change);
    qint64 buffered() const { return m_buffered; }
    qint64 unsent() const { return m_unsent; }
    qint64 underWay() const { return m_dispatched; }
    // The share of the total kept for the quick calls' bodies.
    qint64 quickShare() const;
    // The room for further bytes of a body of this announced size.
    qint64 roomFor(qint64 contentLength) const;
    // The total is beyond its limit (answers are being shed).
    bool isExceeded() const { return m_buffered > m_limits.maxBufferedBodies; }
    // The total leaves room for a held request to be read.
    bool leavesRoom() const { return m_buffered < m_limits.maxBufferedBodies; }
    // A request waits to be read: the total is full with answers not yet
    // taken (it is read once they are taken, or dropped with connections
    // that do not read them).
    bool holdsRequests() const { return m_unsent > 0 && m_buffered >= m_limits.maxBufferedBodies; }
    // The oldest body that finds no room may take it from the others: no
    // call under way and no answer being taken will free any.
    bool noRoomComing() const { return m_dispatched == 0 && m_unsent == 0; }
    // Unread answers are shed (as long as there are answers not taken)
    // while the total is exceeded or requests and bodies wait for room.
    bool isPressed(bool requestsHeld, bool bodiesWaiting) const
    {
        return isExceeded() || requestsHeld || bodiesWaiting;
    }

    // The service's clock, milliseconds (any thread).
    qint64 now() const { return m_clock.elapsed(); }
    // An analysis has been answered tookMs after its acceptance (its body
    // read), with waitingAhead analyses waiting before it as it was queued
    // (any thread).
    void noteAnalysis(qint64 tookMs, int waitingAhead);
    // What a place in the analyses' queue has cost recently, from
    // acceptance to answer (0: none answered yet), milliseconds: an analysis
    // with none waiting before it is answered after this long.
    qint64 analysisMs() const { return m_analysisMs.load(); }
    // The analyses that may wait now (see answerWithinMs).
    int analysisQueueLimit() const;
    // Whether one more analysis may wait, with queued waiting already.
    bool admitsAnalysis(int queued) const { return queued < analysisQueueLimit(); }

private:
    Limits m_limits;
    int m_processors = 1;
    qint64 m_buffered = 0;
    // Of m_buffered: the bytes of bodies larger than quickBodyBytes; the
    // bytes of calls under way (counted as they are dispatched).
    qint64 m_bufferedLarge = 0;
    qint64 m_dispatched = 0;
    // Of m_buffered: the bytes of answers not yet taken by their clients.
    qint64 m_unsent = 0;
    QElapsedTimer m_clock;
    std::atomic<qint64> m_analysisMs{0};
};
