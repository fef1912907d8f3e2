#pragma once
// Mono float buffers at one fixed rate, and the small building blocks every sound is made of.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace soundgen {

using Signal = std::vector<float>;

inline constexpr int kSampleRate = 44100;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Equal temperament, A4 = 440 Hz: note 60 is C4, 36 is C2, 24 is C1.
inline double noteHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

inline int framesFor(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }
inline double timeOf(int frame) { return static_cast<double>(frame) / kSampleRate; }

// xorshift64*: the same noise on every machine and every run, one seed per sound.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    std::uint64_t next()
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // Uniform in [-1, 1).
    float bipolar() { return static_cast<float>(static_cast<double>(next() >> 11) * 0x1.0p-52 - 1.0); }
    float unit() { return static_cast<float>(static_cast<double>(next() >> 11) * 0x1.0p-53); }

private:
    std::uint64_t state_;
};

inline Signal whiteNoise(int frames, std::uint64_t seed)
{
    Rng rng(seed);
    Signal out(static_cast<std::size_t>(frames));
    for (float& s : out) s = rng.bipolar();
    return out;
}

inline float expDecay(double t, double tau) { return static_cast<float>(std::exp(-t / tau)); }

} // namespace soundgen
