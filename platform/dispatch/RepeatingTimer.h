#pragma once
// A repeating timer on a background thread of its own: the first tick at once, then one every interval, on a
// monotonic clock. Ticks that fall behind are not made up. Construct and destroy on one thread; the tick
// function runs on the timer's thread.

#include <chrono>
#include <functional>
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

    // Seconds on the monotonic clock the timer runs on.
    static double now();

private:
    std::jthread m_thread;
};

} // namespace tessarune
