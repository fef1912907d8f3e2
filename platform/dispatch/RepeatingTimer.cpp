#include "platform/dispatch/RepeatingTimer.h"
#include "platform/dispatch/ThreadName.h"

#include <condition_variable>
#include <mutex>

namespace tessarune {

RepeatingTimer::RepeatingTimer(std::chrono::nanoseconds interval, Tick tick)
    : m_thread([interval, tick = std::move(tick)](std::stop_token stop) {
          nameCurrentThread("timer");
          std::mutex mutex;
          std::condition_variable_any wake;
          auto deadline = std::chrono::steady_clock::now();
          while (!stop.stop_requested()) {
              tick();
              deadline += interval;
              const auto now = std::chrono::steady_clock::now();
              if (deadline < now)
                  deadline = now; // fell behind: don't burst to catch up
              std::unique_lock lock(mutex);
              wake.wait_until(lock, stop, deadline, [] { return false; });
          }
      })
{
}

RepeatingTimer::~RepeatingTimer() = default;

double RepeatingTimer::now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace tessarune
