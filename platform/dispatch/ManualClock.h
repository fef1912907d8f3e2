#pragma once
// A clock for tests: time stands still until the test moves it. Moving it fires what falls due in time order:
// a one-shot timer's work goes onto the clock's own main queue, a repeating tick runs at once on the calling
// thread. The main queue runs only when the test asks, one item at a time or all of them.
//
// Threads: post() and now() from any thread (the note callback posts from its own); everything else from the
// test's thread.

#include "platform/dispatch/Clock.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace tessarune {

class ManualClock final : public Clock
{
public:
    explicit ManualClock(double start = 0.0) : m_now(start) {}
    ~ManualClock() override;

    double now() const override { return m_now.load(); }
    TimerHandle singleShot(std::chrono::nanoseconds delay, Work work) override;
    void post(Work work) override;
    std::unique_ptr<Ticker> startRepeating(std::chrono::nanoseconds interval, Work tick) override;

    // Moves time forward by `seconds` (or to `time`), firing everything due on the way in time order; a timer
    // and a tick due at the same moment fire in the order they were started.
    void advance(double seconds);
    void setNow(double time);

    // Runs the oldest posted item; false when there was none.
    bool runMainQueueItem();
    // Runs posted items, including those they post, until none is left; returns how many ran.
    int runMainQueue();
    std::size_t pendingMainQueue() const;
    // Repeating ticks run so far, of every ticker (a paused one runs none).
    std::size_t ticksRun() const { return m_ticksRun; }

private:
    struct Repeat;
    struct Due
    {
        double time;
        std::uint64_t order;
        std::shared_ptr<std::atomic<bool>> pending; // one-shot timers
        std::shared_ptr<Repeat> repeat;            // repeating ticks
        Work work;
    };
    class ManualTicker;
    friend class ManualTicker;

    void schedule(Due due);

    std::atomic<double> m_now;
    std::uint64_t m_order = 0;
    std::vector<Due> m_due; // test thread only
    std::size_t m_ticksRun = 0; // test thread only
    mutable std::mutex m_queueMutex;
    std::deque<Work> m_mainQueue;
};

} // namespace tessarune
