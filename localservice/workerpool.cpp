/*
 * Runs posted jobs on a fixed set of threads fed from two queues, one for short jobs and one for
 * the rest. Posting appends under m_lock and wakes a thread; each thread loops in run(), choosing
 * a queue, taking its front job and running it with the lock released. The settings, both queues
 * and the stop and hold flags are shared under that same lock. Stopping is final: later posts are
 * refused and the threads end.
 */
#include "localservice/workerpool.h"

#include <utility>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

WorkerPool::WorkerPool(int threads, std::function<void()> threadEnd)
    : m_threadEnd(std::move(threadEnd))
{
    for (int i = 0; i < qMax(1, threads); ++i)
        m_threads.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool()
{
    stop();
}

void WorkerPool::setQueueLimit(int jobs)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_queueLimit = qMax(0, jobs);
}

void WorkerPool::setNiceness(int niceness)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_niceness = qBound(0, niceness, 19);
}

void WorkerPool::setHeld(bool held)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_held = held;
    }
    m_wake.notify_all();
}

void WorkerPool::setMaxPassedOver(int jobs)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_maxPassedOver = qMax(0, jobs);
}

bool WorkerPool::post(std::function<void()> job)
{
    return enqueue(m_jobs, std::move(job));
}

bool WorkerPool::postShort(std::function<void()> job)
{
    return enqueue(m_shortJobs, std::move(job));
}

int WorkerPool::queued() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return int(m_jobs.size() + m_shortJobs.size());
}

bool WorkerPool::enqueue(std::deque<std::function<void()>> &queue, std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_stopping)
            return false;
        // Only waiting jobs count, since a job leaves its queue when it begins: with a limit of 3,
        // three may wait besides those running.
        if (m_queueLimit > 0 && int(m_jobs.size() + m_shortJobs.size()) >= m_queueLimit)
            return false;
        // The count belongs to the oldest waiting job, so a job that enters an empty queue starts
        // with none passed over.
        if (&queue == &m_jobs && m_jobs.empty())
            m_passedOver = 0;
        queue.push_back(std::move(job));
    }
    m_wake.notify_one();
    return true;
}

// Must not be called from a job, as a thread cannot join itself. The joinable() check lets the
// destructor call it again after an explicit stop.
void WorkerPool::stop()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stopping = true;
        m_jobs.clear();
        m_shortJobs.clear();
    }
    m_wake.notify_all();
    for (std::thread &thread : m_threads)
        if (thread.joinable())
            thread.join();
}

void WorkerPool::run()
{
    int niceness = 0;
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> guard(m_lock);
            m_wake.wait(guard, [this] {
                // m_stopping is tested ahead of m_held, so a held pool can still be stopped.
                return m_stopping || (!m_held && (!m_jobs.empty() || !m_shortJobs.empty()));
            });
            if (m_stopping)
                break;
            // Taken up before each job: the pool may have been set while the
            // thread waited.
            if (m_niceness != niceness) {
                // On Linux a thread's own priority, by its thread id.
                niceness = m_niceness;
                setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), niceness);
            }
            // A short job goes first unless the oldest other job has waited
            // behind enough of them.
            const bool takeShort
                    = !m_shortJobs.empty() && (m_jobs.empty() || m_passedOver < m_maxPassedOver);
            std::deque<std::function<void()>> &queue = takeShort ? m_shortJobs : m_jobs;
            // With m_maxPassedOver at 4, four short jobs go ahead of a waiting job, raising the
            // count from 0 to 4; then that job goes and the count returns to 0.
            if (takeShort && !m_jobs.empty())
                ++m_passedOver;
            else if (!takeShort)
                m_passedOver = 0;
            job = std::move(queue.front());
            queue.pop_front();
        }
        // Run outside the lock, so that other threads can take jobs and a job can itself post to
        // the pool.
        job();
    }
    if (m_threadEnd)
        m_threadEnd();
}
