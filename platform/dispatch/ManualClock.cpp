/*
 * Simulates time with a list of due entries that setNow() works through, earliest first, moving
 * the clock to each entry's time before handling it. Repeating ticks run inside that loop and are
 * scheduled again, while one-shot work only moves to the queue, where it waits for
 * runMainQueueItem() or runMainQueue().
 */
#include "platform/dispatch/ManualClock.h"

#include <algorithm>
#include <cmath>

namespace tessarune {

// Shared by the ticker handle and its entry in m_due, so the handle can go while the entry is
// still scheduled.
struct ManualClock::Repeat
{
    double interval;
    Clock::Work tick;
    std::atomic<bool> running{true};
    std::atomic<bool> paused{false};
};

class ManualClock::ManualTicker final : public Ticker
{
public:
    explicit ManualTicker(std::shared_ptr<Repeat> repeat) : m_repeat(std::move(repeat)) {}
    ~ManualTicker() override { m_repeat->running.store(false); }
    void setPaused(bool paused) override { m_repeat->paused.store(paused); }

private:
    std::shared_ptr<Repeat> m_repeat;
};

ManualClock::~ManualClock() = default;

void ManualClock::schedule(Due due)
{
    // Breaks ties between equal times; a repeat takes a new number each time it is rescheduled.
    due.order = m_order++;
    m_due.push_back(std::move(due));
}

TimerHandle ManualClock::singleShot(std::chrono::nanoseconds delay, Work work)
{
    auto pending = std::make_shared<std::atomic<bool>>(true);
    schedule({now() + std::chrono::duration<double>(delay).count(), 0, pending, nullptr, std::move(work)});
    return TimerHandle(pending);
}

void ManualClock::post(Work work)
{
    std::lock_guard lock(m_queueMutex);
    m_mainQueue.push_back(std::move(work));
}

std::unique_ptr<Ticker> ManualClock::startRepeating(std::chrono::nanoseconds interval, Work tick)
{
    auto repeat = std::make_shared<Repeat>();
    // The lower limit keeps a zero interval from coming due at the same time over and over in
    // setNow().
    repeat->interval = std::max(1e-9, std::chrono::duration<double>(interval).count());
    repeat->tick = std::move(tick);
    // The first tick at once, as the real timer does.
    repeat->tick();
    ++m_ticksRun;
    schedule({now() + repeat->interval, 0, nullptr, repeat, nullptr});
    return std::make_unique<ManualTicker>(repeat);
}

void ManualClock::advance(double seconds)
{
    setNow(now() + seconds);
}

void ManualClock::setNow(double time)
{
    for (;;) {
        const auto next = std::min_element(m_due.begin(), m_due.end(), [](const Due &a, const Due &b) {
            return a.time != b.time ? a.time < b.time : a.order < b.order;
        });
        if (next == m_due.end() || next->time > time)
            break;
        // Taken out of m_due before anything runs, because a tick may start timers and so
        // invalidate the iterator.
        Due due = std::move(*next);
        m_due.erase(next);
        // A tick reads its own due time from now(): advance(1.0) from 0 with a 0.25 s interval
        // ticks at 0.25, 0.5, 0.75 and 1.0.
        m_now.store(std::max(now(), due.time));
        if (due.repeat) {
            // An entry whose ticker was destroyed is dropped here, when it next comes due.
            if (!due.repeat->running.load())
                continue;
            if (!due.repeat->paused.load()) { // paused, it keeps its cadence but does not tick
                due.repeat->tick();
                ++m_ticksRun;
            }
            due.time += due.repeat->interval;
            schedule(std::move(due));
        } else if (due.pending->load()) {
            post([pending = due.pending, work = std::move(due.work)] {
                // Tested again because cancel() may come between falling due and running; the
                // exchange also makes the handle inactive before the work starts.
                if (pending->exchange(false))
                    work();
            });
        }
    }
    // An earlier time leaves the clock where it is.
    m_now.store(std::max(now(), time));
}

bool ManualClock::runMainQueueItem()
{
    Work next;
    {
        std::lock_guard lock(m_queueMutex);
        if (m_mainQueue.empty())
            return false;
        next = std::move(m_mainQueue.front());
        m_mainQueue.pop_front();
    }
    // Runs with the mutex released, so the item may post.
    next();
    return true;
}

int ManualClock::runMainQueue()
{
    int ran = 0;
    while (runMainQueueItem())
        ++ran;
    return ran;
}

std::size_t ManualClock::pendingMainQueue() const
{
    std::lock_guard lock(m_queueMutex);
    return m_mainQueue.size();
}

} // namespace tessarune
