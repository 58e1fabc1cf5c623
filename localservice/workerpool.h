#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A fixed number of threads that run the jobs posted to them, in the order
// posted; jobs posted as short go before the others that wait, but not for
// ever: a job that has seen maxPassedOver short jobs go ahead of it goes
// next, so that a steady stream of short jobs does not starve the others.
// The jobs waiting may be bounded: a full queue takes no further job, so that
// the caller can say "busy" at once. Each thread runs threadEnd (when given)
// as its last work: the local service closes that thread's database
// connection there.
class WorkerPool
{
public:
    explicit WorkerPool(int threads, std::function<void()> threadEnd = {});
    ~WorkerPool();
    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    // The jobs that may wait at once, short and others together (0: no bound).
    void setQueueLimit(int jobs);
    // The short jobs that may go ahead of a waiting job before it goes.
    void setMaxPassedOver(int jobs);
    // The threads' scheduling priority as a nice value (0: the process's;
    // higher: they get the processor after the other threads of the
    // process). Applies to the jobs begun after the call.
    void setNiceness(int niceness);

    // While held, no further job begins: the jobs posted wait (within the
    // queue's limit) until the pool is let go.
    void setHeld(bool held);

    // Runs job on one of the threads; false (the job dropped) when the queue
    // is full or the pool is stopping.
    bool post(std::function<void()> job);
    // Runs job before the jobs of post() that have not begun (within the
    // limit of passed-over jobs); false as post().
    bool postShort(std::function<void()> job);
    // Drops the jobs not begun and waits for those running.
    void stop();
    int threadCount() const { return int(m_threads.size()); }
    // The jobs waiting now.
    int queued() const;

private:
    bool enqueue(std::deque<std::function<void()>> &queue, std::function<void()> job);
    void run();

    std::function<void()> m_threadEnd;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::deque<std::function<void()>> m_shortJobs;
    int m_queueLimit = 0;
    int m_maxPassedOver = 4;
    int m_niceness = 0;
    // Short jobs begun since the oldest waiting job was posted or last
    // passed over (its age).
    int m_passedOver = 0;
    bool m_stopping = false;
    bool m_held = false;
    std::vector<std::thread> m_threads;
};
