/*
 * Renders a mono voice into both channels. Each block starts its parameters' glides, moves the
 * tract's shape once from the block-rate controls, then drives the tube sample by sample from the
 * glottal source. The glottis gets its sample rate from prepare while the glides use the block's
 * own, so the two rates must agree.
 */
#include "platform/audio/generators/VocalTract.h"

#include <cmath>
#include <cstring>

namespace tessarune::audio {

namespace {
constexpr int kStepsPerSample = 2;
constexpr float kOutputGain = 1.0f;
constexpr float kMaxVelum = 0.4f; // a velum this open makes a full nasal
} // namespace

VocalTract::VocalTract()
    : Node(NodeKind::Generator)
    , frequency(160.0f, 0.0f, 20000.0f)
    , tonguePosition(0.5f, 0.0f, 1.0f)
    , tongueDiameter(1.0f, 0.0f, 1.0f)
    , tenseness(0.6f, 0.0f, 1.0f)
    , nasality(0.0f, 0.0f, 1.0f)
{
    prepare(48000.0);
}

void VocalTract::prepare(double sampleRate)
{
    m_glottis.prepare(sampleRate);
    m_tract.reset();
}

void VocalTract::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    const double rate = ctx.sampleRate;
    frequency.beginBlock_RT(rate);
    tenseness.beginBlock_RT(rate);
    tonguePosition.beginBlock_RT(rate);
    tongueDiameter.beginBlock_RT(rate);
    nasality.beginBlock_RT(rate);

    const int frames = ctx.frames;
    const float position = tonguePosition.advanceBlock_RT(frames);
    const float diameter = tongueDiameter.advanceBlock_RT(frames);
    const float nasal = nasality.advanceBlock_RT(frames);
    // Position 0.5 maps to cell 12 + 0.5 * 17 = 20.5. The step count must match the loop below,
    // since the reflections are spread over it.
    m_tract.shape_RT(Tract::kTongueIndexMin + position * (Tract::kTongueIndexMax - Tract::kTongueIndexMin),
                     Tract::kTongueDiameterMin + diameter * (Tract::kTongueDiameterMax - Tract::kTongueDiameterMin),
                     0.01f + nasal * (kMaxVelum - 0.01f), static_cast<float>(frames / rate),
                     frames * kStepsPerSample);

    for (int i = 0; i < frames; ++i) {
        // Pitch and tenseness advance every sample, unlike the three shape controls.
        const float source = m_glottis.next_RT(frequency.next_RT(), tenseness.next_RT());
        float sum = 0.0f;
        for (int s = 0; s < kStepsPerSample; ++s)
            sum += m_tract.step_RT(source);
        out.left[i] = sum * kOutputGain;
    }
    // The waveguide is lossy and stable; this only guards the chain if something ever went wrong.
    for (int i = 0; i < frames; ++i) {
        if (!std::isfinite(out.left[i])) {
            // The tube carries its waves from block to block, so a non-finite one must be cleared
            // here or it could return in the next block.
            m_tract.reset();
            std::memset(out.left, 0, sizeof(float) * static_cast<std::size_t>(frames));
            break;
        }
    }
    std::memcpy(out.right, out.left, sizeof(float) * static_cast<std::size_t>(frames));
}

} // namespace tessarune::audio
