#pragma once
// The one clock the engine and the views read time from and start timers on, so tests can replace it with a
// ManualClock and step time by hand. Clock::system() is the real one: a monotonic clock, the main queue and
// Qt timers on the main thread, and repeating ticks on a thread of their own.
//
// Threads: now() and post() from any thread except the render thread; singleShot() and postAfter() on the main
// thread; startRepeating() on one thread, which also destroys the returned ticker.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace tessarune {

// A one-shot timer's handle: cancel() keeps its work from running. Copies share the timer; a default handle is
// inactive. Main thread.
class TimerHandle
{
public:
    TimerHandle() = default;
    explicit TimerHandle(std::shared_ptr<std::atomic<bool>> pending) : m_pending(std::move(pending)) {}

    void cancel()
    {
        if (m_pending)
            m_pending->store(false);
    }
    bool isActive() const { return m_pending && m_pending->load(); }

private:
    std::shared_ptr<std::atomic<bool>> m_pending;
};

// A running repeating tick; destroying it stops the ticks (and waits for one in progress). An owner whose ticks
// would have nothing to do pauses it, so its thread stops waking; resumed, it ticks at once (on the real
// clock) and then every interval. setPaused() from any thread.
class Ticker
{
public:
    virtual ~Ticker() = default;
    virtual void setPaused(bool paused) = 0;
};

class Clock
{
public:
    using Work = std::function<void()>;

    virtual ~Clock() = default;

    // Seconds on a monotonic clock. Any thread.
    virtual double now() const = 0;
    // Runs `work` on the main queue after `delay`, unless cancelled first. Main thread.
    virtual TimerHandle singleShot(std::chrono::nanoseconds delay, Work work) = 0;
    // Runs `work` on the main queue, after what was posted before it. Any thread but the render thread.
    virtual void post(Work work) = 0;
    // Calls `tick` every `interval` on a background thread, the first at once; ticks that fall behind are not
    // made up.
    virtual std::unique_ptr<Ticker> startRepeating(std::chrono::nanoseconds interval, Work tick) = 0;

    // Main thread: work for the main queue, later.
    void postAfter(std::chrono::nanoseconds delay, Work work) { singleShot(delay, std::move(work)); }

    static Clock &system();
    // system() as a shared pointer that never deletes it, for owners that hold a clock by shared_ptr.
    static std::shared_ptr<Clock> systemShared();
};

} // namespace tessarune
