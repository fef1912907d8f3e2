#pragma once
// Noise generators: white, pink (-3 dB per octave) and Brownian (-6 dB per octave), the same signal on both
// channels (the lead they colour is mono). Made stopped, like every generator.
//
// Levels before the amplitude: white is uniform in [-1, 1); pink and Brownian are scaled to an RMS of 0.2
// and clipped to [-1, 1], so every kind stays within +-amplitude whatever runs long.
// Pink is white through pole-zero pairs spaced two octaves apart (within 0.5 dB of -3 dB/oct from 10 Hz to
// 20 kHz); Brownian is white through a leaky integrator with its corner at 10 Hz, so it never drifts away.
//
// Parameters (any thread, at once with a 5 ms glide or by ramp; per sample):
//   amplitude  gain, 0..10, default 1
// prepare on the main thread (designs the filters for the rate); process_RT on the render thread.

#include "platform/audio/Lanes.h"
#include "platform/audio/Node.h"
#include "platform/audio/Parameter.h"

#include <array>
#include <cstdint>

namespace tessarune::audio {

class NoiseGenerator : public Node
{
public:
    Parameter amplitude;

protected:
    NoiseGenerator(float amplitude, std::uint32_t seed);

    // Uniform in [-1, 1). A 32-bit LCG: its short dependency chain keeps noise cheap, and its top bits, which
    // carry the level, are well mixed; the period is a day at 48 kHz.
    float white_RT()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<float>(static_cast<std::int32_t>(m_state)) * (1.0f / 2147483648.0f);
    }
    void fillWhite_RT(float *samples, int frames)
    {
        for (int i = 0; i < frames; ++i)
            samples[i] = white_RT();
    }
    // Scales the left channel by the amplitude and copies it to the right.
    void applyAmplitude_RT(const RenderContext &ctx, StereoBlock &out);

private:
    std::uint32_t m_state;
};

class WhiteNoise final : public NoiseGenerator
{
public:
    explicit WhiteNoise(float amplitude = 1.0f, std::uint32_t seed = 0x1234567u);

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override;
};

class PinkNoise final : public NoiseGenerator
{
public:
    explicit PinkNoise(float amplitude = 1.0f, std::uint32_t seed = 0x2345678u);
    void prepare(double sampleRate) override;

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override;

private:
    static constexpr int kSections = 6;
    void design(double sampleRate);
    // The cascade in parallel form: y = direct w + sum of residue_i s_i, with s_i = decay_i s_i + w.
    // Four lanes at a time; unused lanes stay zero.
    static constexpr int kLaneGroups = 2;
    Lanes m_decay[kLaneGroups] = {}, m_residue[kLaneGroups] = {}, m_state[kLaneGroups] = {};
    float m_direct = 0.0f;
};

class BrownianNoise final : public NoiseGenerator
{
public:
    explicit BrownianNoise(float amplitude = 1.0f, std::uint32_t seed = 0x3456789u);
    void prepare(double sampleRate) override;

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override;

private:
    void design(double sampleRate);
    float m_leak = 0.0f;
    float m_gain = 0.0f;
    float m_level = 0.0f;
};

} // namespace tessarune::audio
