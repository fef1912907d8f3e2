/*
 * Calls a tick function from a loop on the thread the constructor starts. setPaused() records the
 * change under the mutex and wakes that loop, which alone decides when to tick, re-base its
 * deadline or sleep. The stop token ends either sleep early.
 */
#include "platform/dispatch/RepeatingTimer.h"
#include "platform/dispatch/ThreadName.h"

namespace tessarune {

RepeatingTimer::RepeatingTimer(std::chrono::nanoseconds interval, Tick tick)
    : m_interval(interval)
    , m_tick(std::move(tick))
    , m_thread([this](std::stop_token stop) { run(stop); })
{
}

RepeatingTimer::~RepeatingTimer() = default;

void RepeatingTimer::setPaused(bool paused)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_paused == paused)
            return;
        m_paused = paused;
        m_resumed = m_resumed || !paused;
    }
    m_wake.notify_all();
}

void RepeatingTimer::run(const std::stop_token &stop)
{
    nameCurrentThread("timer");
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::now();
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        if (m_paused && !m_wake.wait(lock, stop, [this] { return !m_paused; }))
            break; // stopped while paused
        if (m_resumed) { // a resume ticks at once, whether or not this thread saw the pause
            m_resumed = false;
            deadline = Clock::now();
        }
        // The tick runs unlocked, so it may call setPaused() itself without deadlocking.
        lock.unlock();
        m_tick();
        lock.lock();
        deadline += m_interval;
        const auto now = Clock::now();
        // With a 10 ms interval, a tick that ends 25 ms after its own deadline moves the next one
        // to 25, not 10.
        if (deadline < now)
            deadline = now; // fell behind: don't burst to catch up
        m_wake.wait_until(lock, stop, deadline, [this] { return m_paused || m_resumed; });
    }
}

double RepeatingTimer::now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace tessarune
