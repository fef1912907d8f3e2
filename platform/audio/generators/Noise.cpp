/*
 * Every generator here draws from the white source in the base class, shapes it into the left
 * channel, then ends with applyAmplitude_RT, which scales that channel and copies it to the right.
 * Pink runs a bank of one-pole filters side by side, Brownian a single one. Their design steps
 * compute coefficients for a sample rate, scale the result to a common RMS and clear the filter
 * memory, so they belong before rendering, not during it.
 */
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
    , m_state(seed)
{
}

void NoiseGenerator::applyAmplitude_RT(const RenderContext &ctx, StereoBlock &out)
{
    amplitude.beginBlock_RT(ctx.sampleRate);
    if (amplitude.isRamping_RT()) {
        for (int i = 0; i < ctx.frames; ++i)
            out.left[i] *= amplitude.next_RT();
    } else {
        const float gain = amplitude.current_RT();
        for (int i = 0; i < ctx.frames; ++i)
            out.left[i] *= gain;
    }
    std::memcpy(out.right, out.left, sizeof(float) * static_cast<std::size_t>(ctx.frames));
}

WhiteNoise::WhiteNoise(float initial, std::uint32_t seed) : NoiseGenerator(initial, seed) {}

void WhiteNoise::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    fillWhite_RT(out.left, ctx.frames);
    applyAmplitude_RT(ctx, out);
}

PinkNoise::PinkNoise(float initial, std::uint32_t seed) : NoiseGenerator(initial, seed)
{
    // Makes the filter usable at once; prepare replaces it for the real rate.
    design(48000.0);
}

void PinkNoise::prepare(double sampleRate)
{
    design(sampleRate);
}

void PinkNoise::design(double sampleRate)
{
    // A pole every two octaves from 10 Hz with a zero an octave above it: each pair drops 6 dB over two
    // octaves, -3 dB per octave on average. Bilinear with both corners prewarped; in q = z^-1 each section
    // is b (1 + zero q) / (1 + pole q).
    const double k = 2.0 * sampleRate;
    std::array<double, kSections> zeros{}, poles{};
    double gain = 1.0;
    double poleHz = 10.0;
    for (int i = 0; i < kSections; ++i) {
        // The limit keeps tan clear of its pole at half the sample rate. At 22.05 kHz it is 9922.5
        // Hz, so the last pole and zero (10240 and 20480 Hz) both land there, cancel, and leave a
        // residue of 0.
        const double zeroHz = std::min(poleHz * 2.0, 0.45 * sampleRate);
        const double wp = k * std::tan(std::numbers::pi * std::min(poleHz, 0.45 * sampleRate) / sampleRate);
        const double wz = k * std::tan(std::numbers::pi * zeroHz / sampleRate);
        zeros[i] = (wz - k) / (k + wz);
        poles[i] = (wp - k) / (k + wp);
        gain *= (k + wz) / (k + wp);
        poleHz *= 4.0;
    }
    // Partial fractions: H(q) = direct + sum residue_i / (1 + pole_i q).
    double direct = gain;
    std::array<double, kSections> residues{};
    // Each residue is the rest of the product evaluated at q = -1 / pole_i, where section i blows
    // up, hence the zero_j / pole_i terms. The poles must differ, or the division hits zero.
    for (int i = 0; i < kSections; ++i) {
        direct *= zeros[i] / poles[i];
        double r = gain;
        for (int j = 0; j < kSections; ++j) {
            r *= 1.0 - zeros[j] / poles[i];
            if (j != i)
                r /= 1.0 - poles[j] / poles[i];
        }
        residues[i] = r;
    }
    // Scale to the target RMS from the power response.
    constexpr int kPoints = 8192;
    double power = 0.0;
    for (int p = 0; p < kPoints; ++p) {
        // Points sit mid-bin on half of the unit circle; the power response of a real filter is
        // symmetric, so half is enough.
        const std::complex<double> q = std::polar(1.0, -std::numbers::pi * (p + 0.5) / kPoints);
        std::complex<double> h = direct;
        for (int i = 0; i < kSections; ++i)
            h += residues[i] / (1.0 + poles[i] * q);
        power += std::norm(h);
    }
    power /= kPoints;
    const double scale = kColouredRms / std::sqrt(power * kWhiteVariance);
    m_direct = static_cast<float>(direct * scale);
    for (int g = 0; g < kLaneGroups; ++g) {
        for (int lane = 0; lane < 4; ++lane) {
            const int i = g * 4 + lane;
            // The sign flips because 1 / (1 + pole q) is the recursion s = -pole s + w.
            m_decay[g][lane] = i < kSections ? static_cast<float>(-poles[i]) : 0.0f;
            m_residue[g][lane] = i < kSections ? static_cast<float>(residues[i] * scale) : 0.0f;
            m_state[g][lane] = 0.0f;
        }
    }
}

void PinkNoise::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    static_assert(kSections <= 4 * kLaneGroups);
    Lanes s0 = m_state[0], s1 = m_state[1];
    const Lanes d0 = m_decay[0], d1 = m_decay[1], r0 = m_residue[0], r1 = m_residue[1];
    const float direct = m_direct;
    for (int n = 0; n < ctx.frames; ++n) {
        const float w = white_RT();
        s0 = d0 * s0 + w;
        s1 = d1 * s1 + w;
        const Lanes t = r0 * s0 + r1 * s1;
        // Only the output is clipped; the lane states keep their true values, and the spare lanes
        // add nothing because their residue is 0.
        out.left[n] = std::clamp(direct * w + ((t[0] + t[1]) + (t[2] + t[3])), -1.0f, 1.0f);
    }
    m_state[0] = s0;
    m_state[1] = s1;
    applyAmplitude_RT(ctx, out);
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
    // At 48 kHz leak is about 0.99869 and this gain about 0.0177, small because the integrator
    // adds up many past samples.
    m_gain = static_cast<float>(kColouredRms * std::sqrt((1.0 - leak * leak) / kWhiteVariance));
    m_level = 0.0f;
}

void BrownianNoise::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    float level = m_level;
    const float leak = m_leak, gain = m_gain;
    for (int i = 0; i < ctx.frames; ++i) {
        level = leak * level + gain * white_RT();
        out.left[i] = std::clamp(level, -1.0f, 1.0f);
    }
    m_level = level;
    applyAmplitude_RT(ctx, out);
}

} // namespace tessarune::audio
