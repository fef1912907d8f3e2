#pragma once
// When to try a missing device again: at once after a loss (a restarted sound server is often back already),
// then after a wait that starts at `first` and doubles up to `longest`. The first waits stay under a second, so
// a device that comes back soon is reopened soon; a machine with no sound card is asked only twice a minute.
//
// Threads: one owner thread; plain value type.

#include <algorithm>
#include <chrono>

namespace tessarune::audio {

class ReopenBackoff
{
public:
    using Duration = std::chrono::milliseconds;
    static constexpr Duration kDefaultFirst{500};
    static constexpr Duration kDefaultLongest{30000};

    explicit ReopenBackoff(Duration first = kDefaultFirst, Duration longest = kDefaultLongest)
        : m_first(std::max(first, Duration{1}))
        , m_longest(std::max(longest, m_first))
        , m_next(m_first)
    {
    }

    // The wait before the next try, after a try that failed; each call doubles the one after.
    Duration afterFailure()
    {
        const Duration wait = m_next;
        m_next = std::min(m_next * 2, m_longest);
        return wait;
    }
    // The device opened: the next outage starts from the first wait again.
    void reset() { m_next = m_first; }

private:
    Duration m_first;
    Duration m_longest;
    Duration m_next;
};

} // namespace tessarune::audio
