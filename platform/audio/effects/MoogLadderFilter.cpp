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
    // Grouped so that the step adds three multiplies' latency, not four.
    const Lanes r = std::bit_cast<Lanes>(_mm_rsqrt_ps(std::bit_cast<__m128>(a)));
    const Lanes half = 0.5f * a;
    return 1.5f * r - (half * r) * (r * r);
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
        // Stage n is y_n = (g t_(n-1) y_(n-1) + s_n) / D_n with D_n = 1 + g t_n, y_0 = u the loop's input.
        // Written over the common denominators D_1 ... D_n, every stage is y_n = (alpha_n u + beta_n) / D_1..D_n,
        // and u = x - k y_4 solves to A / E with E = P + k alpha_4, P = D_1..D_4. Then every y_n is a numerator
        // over the one product P E: the per-sample recursion holds a single division and no chain through
        // the stages.
        const Lanes t0 = saturationGain(x - k * s4);
        const Lanes gt0 = g * t0;
        const Lanes gt1 = g * saturationGain(s1);
        const Lanes gt2 = g * saturationGain(s2);
        const Lanes gt3 = g * saturationGain(s3);
        const Lanes d1 = 1.0f + gt1;
        const Lanes d2 = 1.0f + gt2;
        const Lanes d3 = 1.0f + gt3;
        const Lanes d4 = 1.0f + g * saturationGain(s4);
        const Lanes d12 = d1 * d2;
        const Lanes d34 = d3 * d4;
        const Lanes product = d12 * d34;
        const Lanes alpha2 = gt0 * gt1;
        const Lanes alpha3 = alpha2 * gt2;
        const Lanes alpha4 = alpha2 * (gt2 * gt3);
        const Lanes beta2 = s2 * d1 + gt1 * s1;
        const Lanes beta3 = s3 * d12 + gt2 * beta2;
        const Lanes beta4 = s4 * (d12 * d3) + gt3 * beta3;
        // The loop input's saturation t0 comes last on the path from one sample to the next, so P E is
        // written as P^2 + t0 (P k g^4 t1 t2 t3): t0 meets it through one multiply and one add.
        const Lanes kLoop = (k * g) * (gt1 * (gt2 * gt3)) * product;
        const Lanes e = product + k * alpha4;
        const Lanes a = x * product - k * beta4;
        const Lanes w = 2.0f / (product * product + t0 * kLoop); // twice: the states take 2 y_n
        const Lanes twoY1 = (gt0 * a + s1 * e) * (d2 * d34) * w;
        const Lanes twoY2 = (alpha2 * a + beta2 * e) * d34 * w;
        const Lanes twoY3 = (alpha3 * a + beta3 * e) * d4 * w;
        const Lanes twoY4 = (alpha4 * x + beta4) * product * w;
        s1 = twoY1 - s1;
        s2 = twoY2 - s2;
        s3 = twoY3 - s3;
        s4 = twoY4 - s4;
        const Lanes y4 = 0.5f * twoY4;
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
