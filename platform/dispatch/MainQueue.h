#pragma once
// The main queue: work posted from any thread runs on the Qt main thread, in the order posted.
//
// Work travels through our own mutex-guarded list rather than inside Qt events, so the hand-over is visible to
// ThreadSanitizer. The wake-up is a byte on a pipe that a socket notifier on the main thread watches: a queued
// Qt call would carry a slot object made on the posting thread and read on the main thread through Qt's own
// locks, which ThreadSanitizer cannot see. post() is safe from any thread except the render thread (it may
// allocate and lock). drain() runs on the main thread.

#include <QObject>

class QSocketNotifier;

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>

namespace tessarune {

class MainQueue final : public QObject
{
public:
    using Work = std::function<void()>;

    // The queue of the application's main thread; made on first use, after the application object, and gone
    // with it. Work posted before the main thread first uses it waits for that use.
    static MainQueue &shared();

    // Any thread but the render thread.
    void post(Work work);
    // Main thread: runs `work` after `delay`.
    void postAfter(std::chrono::milliseconds delay, Work work);

    // Main thread: runs everything posted so far (tests call it to settle; the event loop calls it too).
    // Returns how many items ran.
    int drain();

    ~MainQueue() override;

private:
    MainQueue();
    void wake();
    // Main thread: watches the wake-up pipe from the first use on this thread.
    void listenOnMainThread();

    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    QSocketNotifier *m_notifier = nullptr; // main thread
    std::mutex m_mutex;
    std::deque<Work> m_pending;
    bool m_wakeScheduled = false;
};

} // namespace tessarune
