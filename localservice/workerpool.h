#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A fixed number of threads that run the jobs posted to them, in the order
// posted; jobs posted as short go before the others that wait. Each thread runs threadEnd (when
// given) as its last work: the local service closes that thread's database connection there.
class WorkerPool
{
public:
    explicit WorkerPool(int threads, std::function<void()> threadEnd = {});
    ~WorkerPool();
    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    // Runs job on one of the threads; dropped once the pool is stopping.
    void post(std::function<void()> job);
    // Runs job before the jobs of post() that have not begun.
    void postShort(std::function<void()> job);
    // Drops the jobs not begun and waits for those running.
    void stop();
    int threadCount() const { return int(m_threads.size()); }

private:
    void enqueue(std::deque<std::function<void()>> &queue, std::function<void()> job);
    void run();

    std::function<void()> m_threadEnd;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::deque<std::function<void()>> m_shortJobs;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};
