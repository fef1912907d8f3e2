#pragma once
// Counts heap allocations (malloc and everything built on it, libraries included) made on the calling thread
// while a CountAllocations lives. Sanitizer builds own malloc, so there the counter is unavailable.
#include <cstdint>

namespace tessarune::audio::test {

bool allocationCountingAvailable();

class CountAllocations
{
public:
    CountAllocations();
    ~CountAllocations();
    std::int64_t count() const;
};

} // namespace tessarune::audio::test
