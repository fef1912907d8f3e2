#pragma once
// Test rig for effect nodes: a signal source, block-wise offline rendering and measurements on the result.

#include "platform/audio/AudioEngine.h"
#include "platform/audio/Node.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace tessarune::audio::effects::testing {

inline constexpr double kRate = 48000.0;

// Plays signal(frame) on both channels, or left/right from stereo when given.
class SignalSource final : public Node
{
public:
    using Mono = std::function<float(std::int64_t)>;
    explicit SignalSource(Mono signal) : Node(NodeKind::Generator), m_signal(std::move(signal)) { start(); }

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override
    {
        for (int i = 0; i < ctx.frames; ++i)
            out.left[i] = out.right[i] = m_signal(ctx.sampleTime + i);
    }

private:
    Mono m_signal;
};

struct Rendered
{
    std::vector<float> left;
    std::vector<float> right;
};

// Renders frames in blocks of blockFrames; beforeBlock(firstFrame) runs before each block.
inline Rendered render(AudioEngine &engine, std::int64_t frames, int blockFrames = 128,
                       const std::function<void(std::int64_t)> &beforeBlock = {})
{
    Rendered r;
    r.left.reserve(static_cast<std::size_t>(frames));
    r.right.reserve(static_cast<std::size_t>(frames));
    for (std::int64_t done = 0; done < frames;) {
        const int n = static_cast<int>(std::min<std::int64_t>(blockFrames, frames - done));
        if (beforeBlock)
            beforeBlock(done);
        const auto block = engine.renderOffline(n);
        for (int i = 0; i < n; ++i) {
            r.left.push_back(block[2 * static_cast<std::size_t>(i)]);
            r.right.push_back(block[2 * static_cast<std::size_t>(i) + 1]);
        }
        done += n;
    }
    return r;
}

inline SignalSource::Mono sine(double hz, float amplitude)
{
    return [=](std::int64_t t) { return amplitude * static_cast<float>(std::sin(2.0 * M_PI * hz * t / kRate)); };
}

// Amplitude of the component at hz in x[from, to).
inline double amplitudeAt(const std::vector<float> &x, double hz, std::size_t from, std::size_t to)
{
    double c = 0.0, s = 0.0;
    for (std::size_t n = from; n < to; ++n) {
        const double phase = 2.0 * M_PI * hz * static_cast<double>(n) / kRate;
        c += x[n] * std::cos(phase);
        s += x[n] * std::sin(phase);
    }
    return 2.0 * std::hypot(c, s) / static_cast<double>(to - from);
}

inline double rms(const std::vector<float> &x, std::size_t from, std::size_t to)
{
    double e = 0.0;
    for (std::size_t n = from; n < to; ++n)
        e += static_cast<double>(x[n]) * x[n];
    return std::sqrt(e / static_cast<double>(to - from));
}

// Largest jump between neighbouring samples in x[from, to): a click shows up here.
inline float largestStep(const std::vector<float> &x, std::size_t from, std::size_t to)
{
    float worst = 0.0f;
    for (std::size_t n = std::max<std::size_t>(from, 1); n < to; ++n)
        worst = std::max(worst, std::fabs(x[n] - x[n - 1]));
    return worst;
}

// Largest second difference in x[from, to): near zero for low tones, large at any corner or jump.
inline float largestBend(const std::vector<float> &x, std::size_t from, std::size_t to)
{
    float worst = 0.0f;
    for (std::size_t n = std::max<std::size_t>(from, 2); n < to; ++n)
        worst = std::max(worst, std::fabs(x[n] - 2.0f * x[n - 1] + x[n - 2]));
    return worst;
}

inline std::size_t frameAt(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }

inline double toDb(double ratio) { return 20.0 * std::log10(ratio); }

} // namespace tessarune::audio::effects::testing
