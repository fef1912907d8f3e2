#pragma once
// The global queue: background work (a touch note, a timer tick's computation) run on a small pool of worker
// threads, in no guaranteed order between items. post() is safe from any thread except the render thread.
// Built on std threads so that ThreadSanitizer sees every hand-over.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tessarune {

class GlobalQueue
{
public:
    using Work = std::function<void()>;

    explicit GlobalQueue(int threads = 2);
    ~GlobalQueue(); // finishes the work already posted, then joins
    GlobalQueue(const GlobalQueue &) = delete;
    GlobalQueue &operator=(const GlobalQueue &) = delete;

    static GlobalQueue &shared();

    void post(Work work);
    // Blocks until everything posted so far has run (tests).
    void waitIdle();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Work> m_pending;
    int m_busy = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace tessarune
