#pragma once
// The band-limited playback form of one waveform cycle: one table per octave of playback pitch, each holding
// only the harmonics that stay below Nyquist anywhere in its octave, so nothing ever folds back.
//
// A phase is a 32-bit fixed-point fraction of a cycle (2^32 = one cycle) and a phase increment is the same
// per sample; the level for an increment picks the table. Each level is long enough that linear
// interpolation adds no image above -100 dB of the strongest harmonic (low octaves, with many harmonics, get
// longer tables).
//
// build() runs on the main thread (it allocates and does FFTs); read_RT and levelFor are render-thread safe.

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace tessarune::audio {

class BandLimitedTable
{
public:
    // Level l plays increments in [2^(30-l), 2^(31-l)) and holds harmonics 1..2^l; the last level takes
    // everything slower and every harmonic the source has.
    static constexpr int kLevels = 12;

    BandLimitedTable() = default;
    BandLimitedTable(const BandLimitedTable &) = delete; // its levels point into its own storage
    BandLimitedTable &operator=(const BandLimitedTable &) = delete;

    void build(std::span<const float> cycle);

    // Level for a signed increment whose magnitude is below half a cycle.
    static int levelFor(std::int32_t increment)
    {
        const auto magnitude = static_cast<std::uint32_t>(increment < 0 ? -increment : increment);
        const int level = std::countl_zero(magnitude) - 1;
        return level < kLevels - 1 ? level : kLevels - 1;
    }

    // One level, held by value in a render loop so its fields stay in registers while samples are written.
    struct Level
    {
        const float *data = nullptr; // size + 1 samples: the first repeats at the end
        std::uint32_t shift = 32;
        std::uint32_t mask = 0;
        float fracScale = 0.0f;

        float read_RT(std::uint32_t phase) const
        {
            const std::uint32_t index = phase >> shift;
            const float frac = static_cast<float>(phase & mask) * fracScale;
            const float a = data[index];
            return a + frac * (data[index + 1] - a);
        }
    };

    Level level(int index) const { return m_levels[static_cast<std::size_t>(index)]; }
    float read_RT(std::uint32_t phase, int index) const { return level(index).read_RT(phase); }

private:
    std::vector<float> m_storage;
    std::array<Level, kLevels> m_levels{};
};

} // namespace tessarune::audio
