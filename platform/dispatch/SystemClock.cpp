// The real clock: the monotonic clock of the repeating timers, the main queue and Qt's timers.

#include "platform/dispatch/Clock.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/dispatch/RepeatingTimer.h"

namespace tessarune {

namespace {

// Destroying the ticker joins the timer's thread, so it waits for a tick in progress.
class RepeatingTicker final : public Ticker
{
public:
    RepeatingTicker(std::chrono::nanoseconds interval, Clock::Work tick) : m_timer(interval, std::move(tick)) {}
    void setPaused(bool paused) override { m_timer.setPaused(paused); }

private:
    RepeatingTimer m_timer;
};

class SystemClock final : public Clock
{
public:
    double now() const override { return RepeatingTimer::now(); }

    TimerHandle singleShot(std::chrono::nanoseconds delay, Work work) override
    {
        // The handle and the queued closure share this flag; once it is false, the closure does
        // nothing when it comes due.
        auto pending = std::make_shared<std::atomic<bool>>(true);
        // Rounded up, so 1.2 ms waits 2 ms and rounding never makes the work early.
        MainQueue::shared().postAfter(std::chrono::ceil<std::chrono::milliseconds>(delay),
                                      [pending, work = std::move(work)] {
                                          if (pending->exchange(false))
                                              work();
                                      });
        return TimerHandle(pending);
    }

    void post(Work work) override { MainQueue::shared().post(std::move(work)); }

    std::unique_ptr<Ticker> startRepeating(std::chrono::nanoseconds interval, Work tick) override
    {
        // Ticks run on the timer's own thread, whereas singleShot() and post() go through the main
        // queue.
        return std::make_unique<RepeatingTicker>(interval, std::move(tick));
    }
};

} // namespace

Clock &Clock::system()
{
    static SystemClock clock;
    return clock;
}

std::shared_ptr<Clock> Clock::systemShared()
{
    // The clock has static storage, so the deleter does nothing; deleting it would be undefined
    // behaviour.
    return std::shared_ptr<Clock>(&system(), [](Clock *) {});
}

} // namespace tessarune
