#pragma once
// How many times operator new ran in this process (counted by the benchmark main).

#include <atomic>

namespace performancebench {
extern std::atomic<long> allocations;
}
