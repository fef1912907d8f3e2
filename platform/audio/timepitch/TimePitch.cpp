#include "platform/audio/timepitch/TimePitch.h"

#include <rubberband/RubberBandStretcher.h>

#include <algorithm>
#include <cmath>

namespace tessarune::audio {

namespace {
using RubberBand::RubberBandStretcher;

constexpr int kMaxFeed = 512;     // frames per stretcher process() call, fixed up front
constexpr int kSmallestFeed = 64; // keeps process() calls from getting tiny
constexpr int kAheadPull = 64;    // smallest sub-block the stretcher path pulls from the input
constexpr double kMaxStretcherShift = 4.0; // pitch scale left for the stretcher, either way
constexpr int kMaxLoops = 256;    // a stalled stretcher must not hang the render thread

bool isNeutral(float rate, float cents) { return rate == 1.0f && cents == 0.0f; }
} // namespace

TimePitch::TimePitch(std::shared_ptr<Node> input, float rate, float cents, float overlap)
    : Node(NodeKind::Effect)
    , m_rate(rate, kMinRate, kMaxRate)
    , m_pitch(cents, kMinCents, kMaxCents)
    , m_overlap(overlap)
    , m_feed(std::make_unique<StereoBlock>())
    , m_wet(std::make_unique<StereoBlock>())
    , m_dry(std::make_unique<StereoBlock>())
    , m_discard(std::make_unique<StereoBlock>())
{
    addInput(std::move(input));
}

TimePitch::~TimePitch() = default;

void TimePitch::setOverlap(float overlap)
{
    if (std::isfinite(overlap))
        m_overlap.store(overlap, std::memory_order_relaxed);
}

int TimePitch::stretcherOptions()
{
    // R2: R3 costs several times more and misses the deadline at the sweep's end. The short window halves the
    // stretcher's look-ahead and its worst blocks; the high-speed pitch method is the cheapest.
    return RubberBandStretcher::OptionProcessRealTime | RubberBandStretcher::OptionEngineFaster
        | RubberBandStretcher::OptionThreadingNever | RubberBandStretcher::OptionWindowShort
        | RubberBandStretcher::OptionPitchHighSpeed;
}

TimePitch::Settings TimePitch::settingsFor(double rate, double cents)
{
    const double pitchScale = std::pow(2.0, cents / 1200.0);
    const double speed = std::clamp(rate, pitchScale / kMaxStretcherShift, pitchScale * kMaxStretcherShift);
    return {speed, pitchScale / speed, speed / rate};
}

void TimePitch::prepare(double sampleRate)
{
    m_sampleRate = sampleRate;
    const int options = stretcherOptions();
    m_stretcher = std::make_unique<RubberBandStretcher>(static_cast<std::size_t>(sampleRate), kChannelCount,
                                                        options, 1.0, 1.0);
    m_stretcher->setMaxProcessSize(kMaxFeed);
    m_ring.allocate();

    // R2 makes windows and resampler buffers when a setting first needs them and keeps them after that, so
    // visit the corners of what settingsFor() can ask for here, not on the render thread.
    m_feed->clear(kMaxFeed);
    const float *in[2] = {m_feed->left, m_feed->right};
    float *out[2] = {m_discard->left, m_discard->right};
    for (const double pitchScale : {1.0 / kMaxStretcherShift, 0.5, 1.0, 2.0, kMaxStretcherShift}) {
        for (const double timeRatio : {0.15, 0.5, 1.0, 2.0, 3.0}) {
            m_stretcher->setPitchScale(pitchScale);
            m_stretcher->setTimeRatio(timeRatio);
            for (int i = 0; i < 6; ++i) {
                m_stretcher->process(in, kMaxFeed, false);
                for (int available; (available = m_stretcher->available()) > 0;)
                    m_stretcher->retrieve(out, static_cast<std::size_t>(std::min(available, kMaxBlockFrames)));
            }
        }
    }
    // R2's resampler rebuilds its phase tables when the pitch moves and keeps their capacity; awkward ratios
    // need the most phases, so grow them here.
    for (const double pitchScale : {0.2513, 0.3779, 0.7071, 0.9973, 1.0027, 1.4142, 2.7183, 3.9001, 1.0 / 0.9973}) {
        for (int pass = 0; pass < 2; ++pass) {
            m_stretcher->setPitchScale(pitchScale * (pass == 0 ? 1.0 : 1.0001));
            m_stretcher->setTimeRatio(1.0);
            m_stretcher->process(in, kMaxFeed, false);
            for (int available; (available = m_stretcher->available()) > 0;)
                m_stretcher->retrieve(out, static_cast<std::size_t>(std::min(available, kMaxBlockFrames)));
        }
    }
    m_delay = StretcherDelay::measure(*m_stretcher);
    m_stretcher->reset();
    m_appliedPitchScale = 0.0;
    m_appliedTimeRatio = 0.0;

    m_active = false;
    m_leaving = false;
    m_wetGain = 0.0f;
    m_dryPosition = 0;
    m_streamTime = 0;
}

void TimePitch::pullInput_RT(std::int64_t until, int smallestPull)
{
    while (m_ring.end() < until) {
        const auto missing = until - m_ring.end();
        const int frames = static_cast<int>(std::clamp<std::int64_t>(missing, smallestPull, kMaxBlockFrames));
        RenderContext own;
        own.sampleRate = m_sampleRate;
        own.frames = frames;
        own.sampleTime = m_streamTime;
        own.cycle = m_ownCycle++ | kOwnCycleBit;
        if (inputs().empty()) {
            m_discard->clear(frames);
            m_ring.append_RT(m_discard->left, m_discard->right, frames);
        } else {
            const StereoBlock &block = input_RT(0, own);
            m_ring.append_RT(block.left, block.right, frames);
        }
        m_streamTime += frames;
    }
}

void TimePitch::passDry_RT(StereoBlock &out, int frames)
{
    pullInput_RT(m_dryPosition + frames, 1);
    m_ring.read_RT(m_dryPosition, out.left, out.right, frames);
    m_dryPosition += frames;
}

void TimePitch::applySettings_RT(const Settings &settings)
{
    // Each new pitch scale makes R2's resampler rebuild its phase tables, which costs more than a block's
    // worth of stretching, so glides move it in steps of about 2 cents rather than on every block.
    constexpr double kPitchStep = 0.0011552; // 2 cents as a ratio, minus one
    const double change = std::fabs(settings.pitchScale / m_appliedPitchScale - 1.0);
    if (m_appliedPitchScale == 0.0 || change >= kPitchStep
        || (settings.pitchScale == 1.0) != (m_appliedPitchScale == 1.0)) {
        m_stretcher->setPitchScale(settings.pitchScale);
        m_appliedPitchScale = settings.pitchScale;
    }
    if (settings.timeRatio != m_appliedTimeRatio) {
        m_stretcher->setTimeRatio(settings.timeRatio);
        m_appliedTimeRatio = settings.timeRatio;
    }
}

void TimePitch::startStretcher_RT(const Settings &settings)
{
    m_stretcher->reset();
    applySettings_RT(settings);
    // Prime with input already heard instead of the silent start pad, and drop the measured delay, so the
    // stretcher's first frame is the dry path's next one.
    const auto pad = static_cast<std::int64_t>(m_stretcher->getPreferredStartPad());
    const auto delay = static_cast<std::int64_t>(std::lround(m_delay.at(1200.0 * std::log2(settings.pitchScale))));
    const std::int64_t history = pad + std::max<std::int64_t>(0, -delay);
    m_framesToDrop = static_cast<int>(std::max<std::int64_t>(0, delay));
    m_reader.setPosition_RT(static_cast<double>(m_dryPosition) - static_cast<double>(history) * settings.speed);
    m_active = true;
    m_leaving = false;
    m_mayPull = true;
    m_wetGain = 0.0f;
}

void TimePitch::renderStretched_RT(const Settings &settings, StereoBlock &out, int frames)
{
    applySettings_RT(settings);
    int produced = 0;
    for (int loop = 0; produced < frames && loop < kMaxLoops; ++loop) {
        const int available = m_stretcher->available();
        if (available > 0) {
            if (m_framesToDrop > 0) {
                const int drop = std::min({available, m_framesToDrop, kMaxBlockFrames});
                float *sink[2] = {m_discard->left, m_discard->right};
                m_stretcher->retrieve(sink, static_cast<std::size_t>(drop));
                m_framesToDrop -= drop;
                continue;
            }
            const int take = std::min(available, frames - produced);
            float *dest[2] = {out.left + produced, out.right + produced};
            produced += static_cast<int>(m_stretcher->retrieve(dest, static_cast<std::size_t>(take)));
            continue;
        }
        const auto required = static_cast<int>(m_stretcher->getSamplesRequired());
        const int feed = std::clamp(required, kSmallestFeed, kMaxFeed);
        if (m_mayPull)
            pullInput_RT(m_reader.lastFrameNeeded(feed, settings.speed) + 1, kAheadPull);
        m_reader.read_RT(m_ring, settings.speed, m_feed->left, m_feed->right, feed);
        const float *in[2] = {m_feed->left, m_feed->right};
        m_stretcher->process(in, static_cast<std::size_t>(feed), false);
    }
    for (int c = 0; c < kChannelCount; ++c) {
        float *o = out.channel(c);
        std::fill(o + produced, o + frames, 0.0f);
        for (int i = 0; i < produced; ++i)
            if (!std::isfinite(o[i]))
                o[i] = 0.0f;
    }
}

void TimePitch::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    const int frames = ctx.frames;
    m_rate.beginBlock_RT(ctx.sampleRate);
    m_pitch.beginBlock_RT(ctx.sampleRate);
    const float rate = m_rate.advanceBlock_RT(frames);
    const float cents = m_pitch.advanceBlock_RT(frames);
    const bool neutral = isNeutral(rate, cents);

    if (!m_stretcher) {
        m_streamTime = ctx.sampleTime;
        passDry_RT(out, frames);
        return;
    }
    if (!m_active) {
        if (neutral) {
            m_streamTime = ctx.sampleTime + (m_ring.end() - m_dryPosition);
            passDry_RT(out, frames);
            return;
        }
        startStretcher_RT(settingsFor(rate, cents));
    }

    if (neutral && !m_leaving) {
        // Fade to the live input: the dry path skips the stretcher's look-ahead, which the fade hides.
        m_leaving = true;
        m_mayPull = false;
        m_dryPosition = m_ring.end();
    } else if (!neutral && m_leaving) {
        m_leaving = false;
        m_mayPull = true;
    }

    const bool needDry = m_leaving || m_wetGain < 1.0f;
    if (needDry && m_leaving)
        passDry_RT(*m_dry, frames); // first, so the stretcher reads what the live path pulled
    renderStretched_RT(settingsFor(rate, cents), *m_wet, frames);
    if (!needDry) {
        out.copyFrom(*m_wet, frames);
        return;
    }
    if (!m_leaving)
        passDry_RT(*m_dry, frames);

    const float target = m_leaving ? 0.0f : 1.0f;
    const float step = (target > m_wetGain ? 1.0f : -1.0f) / static_cast<float>(kFadeFrames);
    for (int i = 0; i < frames; ++i) {
        m_wetGain = step > 0.0f ? std::min(target, m_wetGain + step) : std::max(target, m_wetGain + step);
        for (int c = 0; c < kChannelCount; ++c)
            out.channel(c)[i] = m_wet->channel(c)[i] * m_wetGain + m_dry->channel(c)[i] * (1.0f - m_wetGain);
    }
    if (m_leaving && m_wetGain == 0.0f) {
        m_active = false;
        m_leaving = false;
    }
}

} // namespace tessarune::audio
