#include "localservice/serviceadmission.h"

#include <QThread>

#include <sched.h>

namespace {

// The processors the service may run on (those it is given, not all the
// machine has).
int usableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
    return QThread::idealThreadCount();
}

// The nice values of the threads. The pictures of a scan keep the process's
// (a person at the camera waits on each): a picture that comes takes the
// processor from any other call, and while pictures keep the picture
// threads busy they get most of it. The analyses (and the large bodies,
// uploads among them, read before their analysis) always keep a share of
// it, whatever else waits: a person who pressed Analyze waits on them too.
// With as many analysis threads as request threads, all busy, the analyses
// get more than a third of the processor beside pictures that keep two
// picture threads busy, and about 70 % beside the quick calls, which keep
// the rest.
const int requestNiceness = 8;
const int analysisNiceness = 4;

} // namespace

ServiceAdmission::ServiceAdmission(const Limits &limits, int processors)
    : m_limits(limits)
    , m_processors(processors > 0 ? processors : usableProcessors())
{
    m_clock.start();
}

int ServiceAdmission::threads(Pool pool) const
{
    switch (pool) {
    case Pool::Requests:
        return qMax(1, m_limits.requestThreads);
    case Pool::Pictures:
        return m_limits.pictureThreads > 0 ? m_limits.pictureThreads : qMax(2, m_processors / 2);
    case Pool::LargeBodies:
        // One at a time, so that their parsed forms do not pile up.
        return 1;
    case Pool::Analyses:
        // As many as the request threads at least: their share of the
        // processor beside the quick calls is set by their priority alone.
        return m_limits.analysisThreads > 0 ? m_limits.analysisThreads
                                            : qMax(threads(Pool::Requests), m_processors / 2);
    }
    return 1;
}

int ServiceAdmission::queueLimit(Pool pool) const
{
    switch (pool) {
    case Pool::Requests:
        return 0;
    case Pool::Pictures:
        return qMax(1, m_limits.maxQueuedPictures);
    case Pool::LargeBodies:
        return qMax(1, m_limits.maxQueuedLargeBodies);
    case Pool::Analyses:
        return m_limits.maxQueuedAnalyses;
    }
    return 0;
}

int ServiceAdmission::niceness(Pool pool)
{
    switch (pool) {
    case Pool::Requests:
        return requestNiceness;
    case Pool::Pictures:
        return 0;
    case Pool::LargeBodies:
    case Pool::Analyses:
        return analysisNiceness;
    }
    return 0;
}

ServiceAdmission::Pool ServiceAdmission::readOn(bool picture, qint64 contentLength) const
{
    if (picture)
        return Pool::Pictures;
    return isLarge(contentLength) ? Pool::LargeBodies : Pool::Requests;
}

ServiceAdmission::Pool ServiceAdmission::runOn(bool picture, bool analysis, Pool readOn) const
{
    if (picture)
        return Pool::Pictures;
    return analysis ? Pool::Analyses : readOn;
}

void ServiceAdmission::count(qint64 bytes, bool large)
{
    m_buffered += bytes;
    if (large)
        m_bufferedLarge += bytes;
}

void ServiceAdmission::countUnsent(qint64 change)
{
    m_unsent += change;
    count(change, true);
}

qint64 ServiceAdmission::quickShare() const
{
    return qBound<qint64>(0, m_limits.maxBufferedBodies - m_limits.maxBodySize,
                          m_limits.quickBodiesShare);
}

qint64 ServiceAdmission::roomFor(qint64 contentLength) const
{
    const qint64 total = m_limits.maxBufferedBodies;
    const qint64 free = total - m_buffered;
    if (contentLength <= m_limits.quickBodyBytes) {
        // A quick call's body has its share, whatever the large ones hold.
        const qint64 quickHeld = m_buffered - m_bufferedLarge;
        return qMax<qint64>(0, qMax(free, quickShare() - quickHeld));
    }
    return qMax<qint64>(0, qMin(free, total - quickShare() - m_bufferedLarge));
}

void ServiceAdmission::noteAnalysis(qint64 tookMs, int waitingAhead)
{
    // From acceptance to answer an analysis waited for those ahead of it,
    // the threads taking them side by side, and for one of its own: what a
    // place in the queue costs, whatever made it wait (the quick calls and
    // pictures beside it, the reading of its body, the stores before its
    // own).
    const qint64 threads = this->threads(Pool::Analyses);
    const qint64 took = qMax<qint64>(1, tookMs);
    const qint64 ms = qMax<qint64>(1, took * threads / (qMax(0, waitingAhead) + threads));
    // Mostly the recent ones: the pace changes with the load.
    qint64 before = m_analysisMs.load();
    while (!m_analysisMs.compare_exchange_weak(before, before == 0 ? ms : (before * 3 + ms) / 4)) {
    }
}

int ServiceAdmission::analysisQueueLimit() const
{
    const qint64 ms = m_analysisMs.load();
    if (ms <= 0)
        return m_limits.maxQueuedAnalyses;
    // A new analysis is answered after those waiting and one of its own, the
    // threads taking them side by side.
    const qint64 threads = this->threads(Pool::Analyses);
    const qint64 fits = threads * qint64(m_limits.answerWithinMs) / ms - threads;
    return int(qBound<qint64>(1, fits, qMax(1, m_limits.maxQueuedAnalyses)));
}
