#include "platform/audio/generators/Noise.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>

namespace tessarune::audio {

namespace {
constexpr float kColouredRms = 0.2f;
constexpr double kWhiteVariance = 1.0 / 3.0; // uniform in [-1, 1)
} // namespace

NoiseGenerator::NoiseGenerator(float initial, std::uint32_t seed)
    : Node(NodeKind::Generator)
    , amplitude(initial, 0.0f, 10.0f)
    , m_state(seed != 0 ? seed : 1u) // xorshift sticks at zero
{
}

template <typename Shape> void NoiseGenerator::render_RT(const RenderContext &ctx, StereoBlock &out, Shape &&shape)
{
    amplitude.beginBlock_RT(ctx.sampleRate);
    if (amplitude.isRamping_RT()) {
        for (int i = 0; i < ctx.frames; ++i)
            out.left[i] = shape(white_RT()) * amplitude.next_RT();
    } else {
        const float gain = amplitude.current_RT();
        for (int i = 0; i < ctx.frames; ++i)
            out.left[i] = shape(white_RT()) * gain;
    }
    std::memcpy(out.right, out.left, sizeof(float) * static_cast<std::size_t>(ctx.frames));
}

WhiteNoise::WhiteNoise(float initial, std::uint32_t seed) : NoiseGenerator(initial, seed) {}

void WhiteNoise::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    render_RT(ctx, out, [](float w) { return w; });
}

PinkNoise::PinkNoise(float initial, std::uint32_t seed) : NoiseGenerator(initial, seed)
{
    design(48000.0);
}

void PinkNoise::prepare(double sampleRate)
{
    design(sampleRate);
}

void PinkNoise::design(double sampleRate)
{
    // A pole every two octaves from 10 Hz with a zero an octave above it: each pair drops 6 dB over two
    // octaves, -3 dB per octave on average. Bilinear with both corners prewarped.
    const double k = 2.0 * sampleRate;
    double pole = 10.0;
    for (Section &s : m_sections) {
        const double zero = std::min(pole * 2.0, 0.45 * sampleRate);
        const double wp = k * std::tan(std::numbers::pi * std::min(pole, 0.45 * sampleRate) / sampleRate);
        const double wz = k * std::tan(std::numbers::pi * zero / sampleRate);
        s = Section{};
        s.b0 = static_cast<float>((k + wz) / (k + wp));
        s.b1 = static_cast<float>((wz - k) / (k + wp));
        s.a1 = static_cast<float>((wp - k) / (k + wp));
        pole *= 4.0;
    }
    // Scale to the target RMS from the cascade's power response.
    constexpr int kPoints = 8192;
    double power = 0.0;
    for (int i = 0; i < kPoints; ++i) {
        const double w = std::numbers::pi * (i + 0.5) / kPoints;
        const std::complex<double> z1 = std::polar(1.0, -w);
        std::complex<double> h = 1.0;
        for (const Section &s : m_sections)
            h *= (static_cast<double>(s.b0) + static_cast<double>(s.b1) * z1) / (1.0 + static_cast<double>(s.a1) * z1);
        power += std::norm(h);
    }
    power /= kPoints;
    m_gain = static_cast<float>(kColouredRms / std::sqrt(power * kWhiteVariance));
}

void PinkNoise::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    render_RT(ctx, out, [this](float w) {
        float x = w;
        for (Section &s : m_sections) {
            const float y = s.b0 * x + s.b1 * s.x1 - s.a1 * s.y1;
            s.x1 = x;
            s.y1 = y;
            x = y;
        }
        return std::clamp(x * m_gain, -1.0f, 1.0f);
    });
}

BrownianNoise::BrownianNoise(float initial, std::uint32_t seed) : NoiseGenerator(initial, seed)
{
    design(48000.0);
}

void BrownianNoise::prepare(double sampleRate)
{
    design(sampleRate);
}

void BrownianNoise::design(double sampleRate)
{
    constexpr double kCornerHz = 10.0;
    const double leak = std::exp(-2.0 * std::numbers::pi * kCornerHz / sampleRate);
    // y = leak * y + g * w has variance g^2 var(w) / (1 - leak^2).
    m_leak = static_cast<float>(leak);
    m_gain = static_cast<float>(kColouredRms * std::sqrt((1.0 - leak * leak) / kWhiteVariance));
    m_level = 0.0f;
}

void BrownianNoise::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    render_RT(ctx, out, [this](float w) {
        m_level = m_leak * m_level + m_gain * w;
        return std::clamp(m_level, -1.0f, 1.0f);
    });
}

} // namespace tessarune::audio
