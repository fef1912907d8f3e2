#include "platform/audio/effects/Reverb.h"

#include "platform/audio/effects/EffectMath.h"
#include "platform/audio/effects/SilenceFloor.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace tessarune::audio::effects {
namespace {

constexpr float kWetLevel = 0.25f;
constexpr double kEarlyFadeSeconds = 0.02;
// While the output is under the floor, how often the whole room is read to see whether its tail has died.
constexpr int kTailCheckBlocks = 16;

} // namespace

Reverb::Reverb(std::shared_ptr<Node> input, float dryWetMix)
    : Node(NodeKind::Effect)
    , dryWet(dryWetMix, 0.0f, 1.0f)
    , m_wet(std::make_unique<StereoBlock>())
{
    addInput(std::move(input));
}

bool Reverb::loadFactoryPreset(std::string_view name)
{
    const int index = findReverbRoom(name);
    if (index < 0) {
        std::fprintf(stderr, "Reverb: no factory preset named \"%s\"\n", std::string(name).c_str());
        return false;
    }
    m_requestedRoom.store(index, std::memory_order_relaxed);
    return true;
}

bool Reverb::loadFactoryPreset(int index)
{
    if (!reverbRoom(index)) {
        std::fprintf(stderr, "Reverb: no factory preset number %d\n", index);
        return false;
    }
    m_requestedRoom.store(index, std::memory_order_relaxed);
    return true;
}

void Reverb::prepare(double sampleRate)
{
    m_sampleRate = sampleRate;
    m_feedFrames = std::max<std::int64_t>(1, std::llround(kEarlyFadeSeconds * sampleRate));
    m_feedFramesLeft = 0;
    for (auto &tank : m_tanks)
        tank.allocate(sampleRate);
    m_prepared = true;
    m_activeRoom = m_requestedRoom.load(std::memory_order_relaxed);
    m_tanks[m_active].load_RT(*reverbRoom(m_activeRoom));
    m_otherRinging = false;
    m_fadeFramesLeft = 0;
    m_resting = false;
}

void Reverb::reset_RT()
{
    m_tanks[m_active].clear_RT();
    m_tanks[1 - m_active].clear_RT();
    m_otherRinging = false;
    m_fadeFramesLeft = 0;
    // The emptied room takes its input in gradually: input starting at once in a room answers with a click.
    m_feedFramesLeft = m_feedFrames;
}

void Reverb::startFadingOther_RT()
{
    if (m_fadeFramesLeft == 0)
        m_fadeFramesLeft = std::max<std::int64_t>(1, std::llround(kEarlyFadeSeconds * m_sampleRate));
}

void Reverb::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    const int frames = ctx.frames;
    if (inputs().empty() || !m_prepared) {
        out.clear(frames);
        return;
    }
    const StereoBlock &in = input_RT(0, ctx);
    dryWet.beginBlock_RT(ctx.sampleRate);
    BlockRamp mix = rampAcrossBlock_RT(dryWet, frames);
    const int requested = m_requestedRoom.load(std::memory_order_relaxed);

    if (mix.value == 0.0f && !mix.moving()) {
        // Nothing of the room is heard: skip it, and start it empty when it is heard again.
        out.copyFrom(in, frames);
        if (requested != m_activeRoom) {
            m_activeRoom = requested;
            m_tanks[m_active].load_RT(*reverbRoom(m_activeRoom));
        }
        m_resting = true;
        if (inputIsSilent_RT(0))
            outputSilence_RT(ctx, out);
        return;
    }
    if (m_resting) {
        reset_RT();
        m_resting = false;
    }
    const bool inputSilent = inputIsSilent_RT(0);
    if (inputSilent && m_tailDied && requested == m_activeRoom) {
        outputSilence_RT(ctx, out);
        return;
    }

    if (requested != m_activeRoom) {
        if (!m_otherRinging) {
            // The new room takes the input from now on; the old one rings out beside it.
            m_active = 1 - m_active;
            m_tanks[m_active].load_RT(*reverbRoom(requested));
            m_otherRinging = true;
            m_otherGain = kWetLevel;
            m_ringFramesLeft = std::llround(reverbRoom(m_activeRoom)->rt60Seconds * m_sampleRate);
            m_fadeFramesLeft = 0;
            m_feedFramesLeft = m_feedFrames;
            m_activeRoom = requested;
        } else {
            startFadingOther_RT(); // make room for the request; it is taken once the fade ends
        }
    }

    StereoBlock &wet = *m_wet;
    wet.clear(frames);
    // The input moves from the old room to the new one over a few blocks: a room whose input starts or stops
    // at once answers with a click.
    float feed = 1.0f, feedStep = 0.0f;
    if (m_feedFramesLeft > 0) {
        const std::int64_t n = std::min<std::int64_t>(m_feedFramesLeft, frames);
        feed = 1.0f - static_cast<float>(m_feedFramesLeft) / static_cast<float>(m_feedFrames);
        feedStep = static_cast<float>(n) / static_cast<float>(m_feedFrames) / static_cast<float>(frames);
        m_feedFramesLeft -= n;
    }
    m_tanks[m_active].process_RT(in.left, in.right, wet.left, wet.right, frames, feed, feedStep, kWetLevel, 0.0f);
    if (m_otherRinging) {
        float step = 0.0f;
        if (m_fadeFramesLeft > 0) {
            const std::int64_t n = std::min<std::int64_t>(m_fadeFramesLeft, frames);
            // Reach zero after the fade's frames, rounded up to this block's end.
            step = -m_otherGain * static_cast<float>(n) / static_cast<float>(m_fadeFramesLeft) / static_cast<float>(frames);
            m_fadeFramesLeft -= n;
        }
        m_tanks[1 - m_active].process_RT(in.left, in.right, wet.left, wet.right, frames, 1.0f - feed, -feedStep,
                                         m_otherGain, step);
        m_otherGain += step * static_cast<float>(frames);
        m_ringFramesLeft -= frames;
        if (m_otherGain <= 0.0f || (m_fadeFramesLeft == 0 && step != 0.0f)) {
            m_otherRinging = false;
            m_fadeFramesLeft = 0;
        } else if (m_ringFramesLeft <= 0) {
            startFadingOther_RT(); // 60 dB down: let the rest go smoothly
        }
    }

    const auto blend = [&](auto mixAt) {
        for (int i = 0; i < frames; ++i) {
            const float m = mixAt();
            out.left[i] = in.left[i] + m * (wet.left[i] - in.left[i]);
            out.right[i] = in.right[i] + m * (wet.right[i] - in.right[i]);
        }
    };
    if (mix.moving())
        blend([&] { return std::exchange(mix.value, mix.value + mix.step); });
    else
        blend([m = mix.value] { return m; }); // a plain loop that vectorises

    if (!m_tanks[0].isFinite_RT() || !m_tanks[1].isFinite_RT() || !isFinite_RT(out, frames)) {
        reset_RT();
        out.clear(frames);
    }
    watchTail_RT(inputSilent, out, frames);
}

void Reverb::watchTail_RT(bool inputSilent, const StereoBlock &out, int frames)
{
    m_tailDied = false;
    if (!inputSilent || m_otherRinging || m_feedFramesLeft > 0) {
        m_blocksSinceTailCheck = 0;
        return;
    }
    const auto n = static_cast<std::size_t>(frames);
    if (++m_blocksSinceTailCheck < kTailCheckBlocks || std::max(peak(out.left, n), peak(out.right, n)) >= kSilenceFloor)
        return;
    m_blocksSinceTailCheck = 0;
    // The output sums the eight lines at a quarter each: under half the floor in the room keeps it under the
    // floor.
    m_tailDied = m_tanks[m_active].heldPeak_RT() < 0.5f * kSilenceFloor;
}

} // namespace tessarune::audio::effects
