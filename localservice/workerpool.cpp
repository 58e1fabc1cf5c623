#include "localservice/workerpool.h"

#include <utility>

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

void WorkerPool::post(std::function<void()> job)
{
    enqueue(m_jobs, std::move(job));
}

void WorkerPool::postShort(std::function<void()> job)
{
    enqueue(m_shortJobs, std::move(job));
}

void WorkerPool::enqueue(std::deque<std::function<void()>> &queue, std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_stopping)
            return;
        queue.push_back(std::move(job));
    }
    m_wake.notify_one();
}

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
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> guard(m_lock);
            m_wake.wait(guard,
                        [this] { return m_stopping || !m_jobs.empty() || !m_shortJobs.empty(); });
            if (m_stopping)
                break;
            std::deque<std::function<void()>> &queue = m_shortJobs.empty() ? m_jobs : m_shortJobs;
            job = std::move(queue.front());
            queue.pop_front();
        }
        job();
    }
    if (m_threadEnd)
        m_threadEnd();
}
