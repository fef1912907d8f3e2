#include "platform/audio/effects/MoogLadderFilter.h"

#include "platform/audio/effects/EffectMath.h"
#include "platform/audio/effects/SilenceFloor.h"
#include "platform/audio/Lanes.h"

#include <algorithm>
#include <bit>
#include <cmath>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace tessarune::audio::effects {
namespace {

constexpr float kFeedbackPerResonance = 4.2f; // the loop oscillates from k = 4, resonance ~0.95
constexpr float kMinCutoff = 20.0f;
constexpr float kMaxCutoffFraction = 0.45f; // of the sample rate
constexpr float kSelfOscillation = 4.0f;      // loop feedback from which the ladder rings on by itself
constexpr float kRestLevel = kSilenceFloor / 16.0f; // stage states under this, fed silence, stay inaudible

inline Lanes inverseSqrt(Lanes a)
{
#if defined(__SSE__)
    // Estimate plus one Newton step: about 22 bits, plenty for a gain.
    const Lanes r = std::bit_cast<Lanes>(_mm_rsqrt_ps(std::bit_cast<__m128>(a)));
    return r * (1.5f - 0.5f * a * r * r);
#else
    Lanes r;
    for (int i = 0; i < 4; ++i)
        r[i] = 1.0f / std::sqrt(a[i]);
    return r;
#endif
}

// tanh(x)/x of the saturator x / sqrt(1 + x^2): the stage's gain at its present level.
inline Lanes saturationGain(Lanes x) { return inverseSqrt(1.0f + x * x); }

} // namespace

MoogLadderFilter::MoogLadderFilter(std::shared_ptr<Node> input, float cutoffHz, float resonanceAmount)
    : Node(NodeKind::Effect)
    , cutoff(cutoffHz, kMinCutoff, 20000.0f)
    , resonance(resonanceAmount, 0.0f, 1.0f)
{
    addInput(std::move(input));
}

void MoogLadderFilter::prepare(double sampleRate)
{
    m_sampleRate = sampleRate;
    m_haveCoefficients = false;
    reset_RT();
}

void MoogLadderFilter::reset_RT()
{
    for (auto &stage : m_state)
        stage[0] = stage[1] = 0.0f;
}

bool MoogLadderFilter::settle_RT(float kEnd)
{
    // Fed zeros, the stages fall to the smallest floats and then keep trading a few of them forever, so
    // "at rest" is under the floor with margin, and only below the feedback that would oscillate by itself
    // (which grows a tone out of any remnant).
    if (std::max(m_k, kEnd) >= kSelfOscillation)
        return isAtRest_RT();
    for (const auto &stage : m_state)
        if (std::fabs(stage[0]) >= kRestLevel || std::fabs(stage[1]) >= kRestLevel)
            return false;
    reset_RT();
    return true;
}

bool MoogLadderFilter::isAtRest_RT() const
{
    for (const auto &stage : m_state)
        if (stage[0] != 0.0f || stage[1] != 0.0f)
            return false;
    return true;
}

float MoogLadderFilter::warpedGain(float hz) const
{
    const double top = kMaxCutoffFraction * m_sampleRate;
    const double f = std::clamp(static_cast<double>(hz), static_cast<double>(kMinCutoff), top);
    return static_cast<float>(std::tan(M_PI * f / m_sampleRate));
}

void MoogLadderFilter::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    const int frames = ctx.frames;
    if (inputs().empty()) {
        out.clear(frames);
        return;
    }
    const StereoBlock &in = input_RT(0, ctx);

    cutoff.beginBlock_RT(ctx.sampleRate);
    resonance.beginBlock_RT(ctx.sampleRate);
    const float gEnd = warpedGain(cutoff.advanceBlock_RT(frames));
    const float kEnd = kFeedbackPerResonance * resonance.advanceBlock_RT(frames);
    if (!m_haveCoefficients) {
        m_g = gEnd;
        m_k = kEnd;
        m_haveCoefficients = true;
    }
    if (inputIsSilent_RT(0) && settle_RT(kEnd)) {
        // Silence into a ladder at rest stays silence, at any setting: nothing to compute.
        m_g = gEnd;
        m_k = kEnd;
        outputSilence_RT(ctx, out);
        return;
    }
    const float gStep = (gEnd - m_g) / static_cast<float>(frames);
    const float kStep = (kEnd - m_k) / static_cast<float>(frames);
    float g = m_g;
    float k = m_k;

    // Both channels run through the same arithmetic side by side: lanes 0 and 1, the other two stay zero.
    Lanes s1 = {m_state[0][0], m_state[0][1], 0.0f, 0.0f};
    Lanes s2 = {m_state[1][0], m_state[1][1], 0.0f, 0.0f};
    Lanes s3 = {m_state[2][0], m_state[2][1], 0.0f, 0.0f};
    Lanes s4 = {m_state[3][0], m_state[3][1], 0.0f, 0.0f};

    for (int i = 0; i < frames; ++i) {
        g += gStep;
        k += kStep;
        const Lanes x = {in.left[i], in.right[i], 0.0f, 0.0f};

        // Each stage's saturation is taken at its present state, which makes every stage linear for this
        // sample; the loop is then solved exactly (no unit delay), so tuning and resonance hold up high.
        const Lanes t0 = saturationGain(x - k * s4);
        const Lanes t1 = saturationGain(s1);
        const Lanes t2 = saturationGain(s2);
        const Lanes t3 = saturationGain(s3);
        const Lanes t4 = saturationGain(s4);
        const Lanes d1 = 1.0f / (1.0f + g * t1);
        const Lanes d2 = 1.0f / (1.0f + g * t2);
        const Lanes d3 = 1.0f / (1.0f + g * t3);
        const Lanes d4 = 1.0f / (1.0f + g * t4);
        // Stage n: y = a * input + b.
        const Lanes a1 = g * t0 * d1, b1 = s1 * d1;
        const Lanes a2 = g * t1 * d2, b2 = s2 * d2;
        const Lanes a3 = g * t2 * d3, b3 = s3 * d3;
        const Lanes a4 = g * t3 * d4, b4 = s4 * d4;
        const Lanes chainA = a1 * a2 * a3 * a4;
        const Lanes chainB = ((b1 * a2 + b2) * a3 + b3) * a4 + b4;
        const Lanes u = (x - k * chainB) / (1.0f + k * chainA);

        const Lanes y1 = a1 * u + b1;
        const Lanes y2 = a2 * y1 + b2;
        const Lanes y3 = a3 * y2 + b3;
        const Lanes y4 = a4 * y3 + b4;
        s1 = 2.0f * y1 - s1;
        s2 = 2.0f * y2 - s2;
        s3 = 2.0f * y3 - s3;
        s4 = 2.0f * y4 - s4;
        out.left[i] = y4[0];
        out.right[i] = y4[1];
    }

    m_g = gEnd;
    m_k = kEnd;
    const Lanes *states[4] = {&s1, &s2, &s3, &s4};
    for (int n = 0; n < 4; ++n) {
        m_state[n][0] = (*states[n])[0];
        m_state[n][1] = (*states[n])[1];
    }
    if (!isFinite_RT(out, frames) || !std::isfinite(s1[0] + s1[1] + s2[0] + s2[1] + s3[0] + s3[1] + s4[0] + s4[1])) {
        reset_RT();
        out.clear(frames);
    }
}

} // namespace tessarune::audio::effects
