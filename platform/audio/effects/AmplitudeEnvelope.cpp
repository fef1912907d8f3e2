/*
 * Shapes the volume of its input with an attack, decay, sustain and release curve. noteOn and
 * noteOff only change two atomics, which process_RT reads once per block to pick the stage. It
 * then walks through the block stage by stage, so one block can span several, and multiplies both
 * channels by a level that carries over in m_level. The attack is a straight ramp, while decay and
 * release shrink the distance to a target by a constant factor per frame.
 */
#include "platform/audio/effects/AmplitudeEnvelope.h"

#include "platform/audio/effects/EffectMath.h"

#include <algorithm>
#include <cmath>

namespace tessarune::audio::effects {
namespace {

constexpr float kMaxStageSeconds = 30.0f;
constexpr double kMinStageSeconds = 0.001; // shortest ramp: anything faster clicks
constexpr double kCurveEnd = 0.001;        // an exponential stage ends 60 dB into its way

std::int64_t stageFrames(float seconds, double sampleRate)
{
    return std::max<std::int64_t>(1, std::llround(std::max<double>(seconds, kMinStageSeconds) * sampleRate));
}

// The per-frame multiplier that, applied frames times, leaves kCurveEnd of the starting distance:
// about 0.866 for 48 frames.
float curveFactor(std::int64_t frames) { return static_cast<float>(std::pow(kCurveEnd, 1.0 / static_cast<double>(frames))); }

} // namespace

AmplitudeEnvelope::AmplitudeEnvelope(std::shared_ptr<Node> input, float attackSeconds, float decaySeconds,
                                     float sustainLevel, float releaseSeconds)
    : Node(NodeKind::Effect)
    , attack(attackSeconds, 0.0f, kMaxStageSeconds, 0.0f)
    , decay(decaySeconds, 0.0f, kMaxStageSeconds, 0.0f)
    , sustain(sustainLevel, 0.0f, 1.0f)
    , release(releaseSeconds, 0.0f, kMaxStageSeconds, 0.0f)
{
    addInput(std::move(input));
}

// The gate is stored before the count, and process_RT loads them in the opposite order, so a
// render that sees the new note also sees its gate. A count, unlike the gate alone, shows a new
// note while the last one is still held.
void AmplitudeEnvelope::noteOn()
{
    m_gateOpen.store(true, std::memory_order_relaxed);
    m_noteOnCount.fetch_add(1, std::memory_order_release);
}

void AmplitudeEnvelope::noteOff()
{
    m_gateOpen.store(false, std::memory_order_release);
}

// m_seenNoteOns is left alone, so a noteOn made before this call still starts the attack in the
// first block.
void AmplitudeEnvelope::prepare(double sampleRate)
{
    m_sampleRate = sampleRate;
    m_stage = Stage::Idle;
    m_level = 0.0f;
}

void AmplitudeEnvelope::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    const int frames = ctx.frames;
    if (inputs().empty()) {
        out.clear(frames);
        return;
    }
    const double rate = ctx.sampleRate;
    attack.beginBlock_RT(rate);
    decay.beginBlock_RT(rate);
    sustain.beginBlock_RT(rate);
    release.beginBlock_RT(rate);
    // These three are advanced by a whole block even at rest, so their smoothing keeps pace with
    // time.
    const float attackNow = attack.advanceBlock_RT(frames);
    const float decayNow = decay.advanceBlock_RT(frames);
    const float releaseNow = release.advanceBlock_RT(frames);

    // Falls from the present level, whichever stage it was in, and remembers the level 60 dB below
    // as the end of the fall.
    const auto startRelease = [&] {
        m_stage = Stage::Release;
        m_curveTarget = 0.0f;
        m_curveFramesLeft = stageFrames(releaseNow, rate);
        m_curveFactor = curveFactor(m_curveFramesLeft);
        m_releaseSeconds = releaseNow;
        m_releaseEnd = m_level * static_cast<float>(kCurveEnd);
    };

    const std::uint32_t noteOns = m_noteOnCount.load(std::memory_order_acquire);
    const bool gateOpen = m_gateOpen.load(std::memory_order_acquire);
    if (noteOns != m_seenNoteOns) {
        m_seenNoteOns = noteOns;
        m_stage = Stage::Attack; // from the present level: no jump
    }
    if (!gateOpen && m_stage != Stage::Idle && m_stage != Stage::Release)
        startRelease();
    else if (m_stage == Stage::Release && releaseNow != m_releaseSeconds && m_level > m_releaseEnd) {
        // A new release time applies to what is left of the fall, which still ends at the same depth.
        m_releaseSeconds = releaseNow;
        // If a release that began at level 1 stands at 0.1 and the time becomes 1 s at 48000 Hz,
        // two thirds of the 60 dB remain, so 32000 frames are left. The test for a level above
        // m_releaseEnd keeps the logarithm from being taken of zero or of 0/0.
        m_curveFactor = curveFactor(stageFrames(releaseNow, rate));
        m_curveFramesLeft = std::max<std::int64_t>(
            1, std::llround(std::log(m_releaseEnd / m_level) / std::log(m_curveFactor)));
    }
    if (m_stage == Stage::Idle) {
        // At rest nothing of the input is heard, so it is not rendered at all: the chain above pauses and
        // goes on from where it stood at the next note.
        sustain.advanceBlock_RT(frames);
        outputSilence_RT(ctx, out);
        return;
    }
    const StereoBlock &in = input_RT(0, ctx);
    m_attackStep = static_cast<float>(1.0 / static_cast<double>(stageFrames(attackNow, rate)));
    // A sustain level that moved since the last block redirects the rest of the decay. The level
    // does not jump, since the distance is measured again from m_level.
    if (m_stage == Stage::Decay)
        m_curveTarget = sustain.current_RT();

    int i = 0;
    // A stage that ends inside the block leaves i where it stopped, and the next pass carries on
    // from there in the new stage.
    while (i < frames) {
        const int left = frames - i;
        switch (m_stage) {
        case Stage::Idle:
            std::fill_n(out.left + i, left, 0.0f);
            std::fill_n(out.right + i, left, 0.0f);
            for (; i < frames; ++i)
                sustain.next_RT();
            break;
        case Stage::Attack: {
            float level = m_level;
            // The step is fixed, so a note restarted at level 0.5 peaks in half the attack time.
            // At a level of 1 the loop is skipped and the decay begins on the same frame.
            for (; i < frames && level < 1.0f; ++i) {
                sustain.next_RT();
                level = std::min(1.0f, level + m_attackStep);
                out.left[i] = in.left[i] * level;
                out.right[i] = in.right[i] * level;
            }
            m_level = level;
            if (level >= 1.0f) {
                m_stage = Stage::Decay;
                m_curveTarget = sustain.current_RT();
                m_curveFramesLeft = stageFrames(decayNow, rate);
                m_curveFactor = curveFactor(m_curveFramesLeft);
            }
            break;
        }
        case Stage::Decay:
        case Stage::Release: {
            const int n = static_cast<int>(std::min<std::int64_t>(left, m_curveFramesLeft));
            const float target = m_curveTarget;
            const float factor = m_curveFactor;
            float distance = m_level - target;
            for (int j = 0; j < n; ++j, ++i) {
                // Sustain moves one frame at a time here although its value is not used, so its
                // smoothing is up to date when the sustain stage begins.
                sustain.next_RT();
                distance *= factor;
                const float level = target + distance;
                out.left[i] = in.left[i] * level;
                out.right[i] = in.right[i] * level;
            }
            m_level = target + distance;
            m_curveFramesLeft -= n;
            // The curve never quite reaches its target, so the last thousandth is dropped: release
            // goes to exact zero, and decay hands over to the sustain level.
            if (m_curveFramesLeft <= 0) {
                if (m_stage == Stage::Decay) {
                    m_stage = Stage::Sustain;
                } else {
                    m_stage = Stage::Idle;
                    m_level = 0.0f;
                }
            }
            break;
        }
        case Stage::Sustain:
            // A steady sustain level is read once for the rest of the block; only a moving one
            // needs a step per frame.
            if (!sustain.isRamping_RT()) {
                const float level = sustain.current_RT();
                for (; i < frames; ++i) {
                    out.left[i] = in.left[i] * level;
                    out.right[i] = in.right[i] * level;
                }
                m_level = level;
            } else {
                for (; i < frames; ++i) {
                    m_level = sustain.next_RT();
                    out.left[i] = in.left[i] * m_level;
                    out.right[i] = in.right[i] * m_level;
                }
            }
            break;
        }
    }
    // A NaN or infinity would otherwise stay in m_level and spoil later blocks. The block is
    // silenced and the envelope rests until the next noteOn.
    if (!std::isfinite(m_level) || !isFinite_RT(out, frames)) {
        m_level = 0.0f;
        m_stage = Stage::Idle;
        out.clear(frames);
    }
}

} // namespace tessarune::audio::effects
