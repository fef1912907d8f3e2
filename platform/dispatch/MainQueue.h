#pragma once
// The main queue: work posted from any thread runs on the Qt main thread, in the order posted.
//
// Work travels through our own mutex-guarded list rather than inside Qt events, so the hand-over is visible to
// ThreadSanitizer; Qt only gets a payload-free wake-up. post() is safe from any thread except the render
// thread (it may allocate and lock). drain() runs on the main thread.

#include <QObject>

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>

namespace tessarune {

class MainQueue final : public QObject
{
public:
    using Work = std::function<void()>;

    // The queue of the application's main thread; made on first use from the main thread, after the application
    // object, and gone with it.
    static MainQueue &shared();

    // Any thread but the render thread.
    void post(Work work);
    // Main thread: runs `work` after `delay`.
    void postAfter(std::chrono::milliseconds delay, Work work);

    // Main thread: runs everything posted so far (tests call it to settle; the event loop calls it too).
    // Returns how many items ran.
    int drain();

private:
    MainQueue();

    std::mutex m_mutex;
    std::deque<Work> m_pending;
    bool m_wakeScheduled = false;
};

} // namespace tessarune
