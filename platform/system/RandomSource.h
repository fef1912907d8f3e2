#pragma once
// The one source of chance (the shake's draws), so a test can seed it or script it. Main thread.

#include <cstdint>
#include <random>

namespace tessarune {

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A uniform integer from 0 to n - 1; 0 when n < 1.
    virtual int below(int n) = 0;
};

// Mersenne twister draws; seeded from the system's entropy unless a seed is given, so a run can be replayed.
class SeededRandom final : public RandomSource
{
public:
    SeededRandom() : m_engine(std::random_device{}()) {}
    explicit SeededRandom(std::uint32_t seed) : m_engine(seed) {}

    int below(int n) override { return n < 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
    void seed(std::uint32_t seed) { m_engine.seed(seed); }

private:
    std::mt19937 m_engine;
};

} // namespace tessarune
