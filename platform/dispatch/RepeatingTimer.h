#pragma once
// A repeating timer on a background thread of its own: the first tick at once, then one every interval, on a
// monotonic clock. Ticks that fall behind are not made up. While paused its thread sleeps; resumed, it ticks at
// once and then every interval from there. Construct and destroy on one thread; setPaused() from any thread;
// the tick function runs on the timer's thread.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tessarune {

class RepeatingTimer
{
public:
    using Tick = std::function<void()>;

    RepeatingTimer(std::chrono::nanoseconds interval, Tick tick);
    ~RepeatingTimer(); // stops and joins
    RepeatingTimer(const RepeatingTimer &) = delete;
    RepeatingTimer &operator=(const RepeatingTimer &) = delete;

    void setPaused(bool paused);

    // Seconds on the monotonic clock the timer runs on.
    static double now();

private:
    void run(const std::stop_token &stop);

    const std::chrono::nanoseconds m_interval;
    const Tick m_tick;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    bool m_paused = false;
    bool m_resumed = false; // a resume not yet ticked for
    std::jthread m_thread; // last: it stops before anything it uses goes
};

} // namespace tessarune
