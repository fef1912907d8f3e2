/*
 * Runs posted work on a fixed set of threads that share one mutex-guarded list. Workers sleep
 * until there is work or a stop, and run each item with the mutex released, so items can overlap
 * and can post more.
 */
#include "platform/dispatch/GlobalQueue.h"
#include "platform/dispatch/ThreadName.h"

namespace tessarune {

GlobalQueue::GlobalQueue(int threads)
{
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] {
            nameCurrentThread("global-queue");
            run();
        });
}

GlobalQueue::~GlobalQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (auto &t : m_threads)
        t.join();
}

GlobalQueue &GlobalQueue::shared()
{
    static GlobalQueue queue;
    return queue;
}

void GlobalQueue::post(Work work)
{
    {
        std::lock_guard lock(m_mutex);
        m_pending.push_back(std::move(work));
    }
    m_wake.notify_one();
}

void GlobalQueue::waitIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_pending.empty() && m_busy == 0; });
}

void GlobalQueue::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_pending.empty(); });
        // Checking the list rather than m_stopping lets the work left at shutdown run first.
        if (m_pending.empty())
            return; // stopping and nothing left
        Work work = std::move(m_pending.front());
        m_pending.pop_front();
        // Counted under the lock that removed the item, so waitIdle() never sees an empty list
        // while one is in hand.
        ++m_busy;
        lock.unlock();
        work();
        // Destroys the captures unlocked, and before the item counts as done.
        work = nullptr;
        lock.lock();
        --m_busy;
        if (m_pending.empty() && m_busy == 0)
            m_idle.notify_all();
    }
}

} // namespace tessarune
