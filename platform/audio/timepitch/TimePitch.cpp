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
constexpr int kMaxLoops = 256;    // a stalled stretcher must not hang the render thread
// Stretcher work per block while priming, in frames fed or made, whichever is more: about half a millisecond.
constexpr int kPrimeWorkPerBlock = 512;

bool isNeutral(float rate, float cents) { return rate == 1.0f && cents == 0.0f; }

// Rubber Band writes even expected reallocations to stderr; the render thread must do no I/O, and prepare()
// visits those reallocations on purpose, so its messages are dropped.
struct QuietLog final : RubberBandStretcher::Logger
{
    void log(const char *) override {}
    void log(const char *, double) override {}
    void log(const char *, double, double) override {}
};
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
    // R3 with its short window. R2 loses level on steady tones at many time ratios (a sine whose bins drift
    // out of phase with each other, up to several dB down for good, at any of its window and transient
    // options) and smears attacks when it stretches; R3 keeps both, and with the short window it costs less
    // than R2 at most ratios, with no worse than about a fifth of a block's time at the worst. The transient
    // option only matters to R2 and the pitch option only if the pitch scale ever leaves 1.
    return RubberBandStretcher::OptionProcessRealTime | RubberBandStretcher::OptionEngineFiner
        | RubberBandStretcher::OptionThreadingNever | RubberBandStretcher::OptionWindowShort
        | RubberBandStretcher::OptionTransientsMixed | RubberBandStretcher::OptionPitchHighSpeed;
}

TimePitch::Settings TimePitch::settingsFor(double rate, double cents)
{
    const double speed = std::pow(2.0, cents / 1200.0);
    const double timeRatio = std::clamp(speed / rate, kMinTimeRatio, kMaxTimeRatio);
    // Fed frames advance the input by speed; they come out as timeRatio frames, which must advance it by rate.
    return {speed, timeRatio, timeRatio * rate - speed};
}

void TimePitch::prepare(double sampleRate)
{
    m_sampleRate = sampleRate;
    m_stretcher = std::make_unique<RubberBandStretcher>(static_cast<std::size_t>(sampleRate), kChannelCount,
                                                        std::make_shared<QuietLog>(), stretcherOptions(), 1.0, 1.0);
    m_stretcher->setMaxProcessSize(kMaxFeed);
    m_ring.allocate();
    m_soundUntil = m_ring.end();

    // The stretcher may size buffers for the time ratios it meets; meet both limits here, not on the render thread.
    m_feed->clear(kMaxFeed);
    const float *in[2] = {m_feed->left, m_feed->right};
    float *out[2] = {m_discard->left, m_discard->right};
    for (const double timeRatio : {kMinTimeRatio, kMaxTimeRatio}) {
        m_stretcher->setTimeRatio(timeRatio);
        for (int i = 0; i < 4; ++i) {
            m_stretcher->process(in, kMaxFeed, false);
            for (int available; (available = m_stretcher->available()) > 0;)
                m_stretcher->retrieve(out, static_cast<std::size_t>(std::min(available, kMaxBlockFrames)));
        }
    }
    m_delay = StretcherDelay::measure(*m_stretcher);
    m_stretcher->reset();
    m_appliedTimeRatio = 0.0;

    m_active = false;
    m_priming = false;
    m_leaving = false;
    m_wetGain = 0.0f;
    m_dryPosition = 0;
    m_dryCycle = ~std::uint64_t{0};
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
            if (!inputIsSilent_RT(0))
                m_soundUntil = m_ring.end();
        }
        m_streamTime += frames;
    }
}

void TimePitch::passDry_RT(std::uint64_t cycle, StereoBlock &out, int frames)
{
    // Asked twice in one cycle (the block that fades into or out of bypass), the dry frames are the same.
    if (cycle != m_dryCycle) {
        m_dryCycle = cycle;
        m_dryStart = m_dryPosition;
        pullInput_RT(m_dryPosition + frames, 1);
        m_dryPosition += frames;
    }
    m_ring.read_RT(m_dryStart, out.left, out.right, frames);
}

void TimePitch::renderBypassed_RT(const RenderContext &ctx, StereoBlock &out)
{
    if (ctx.cycle != m_dryCycle) {
        // From the stretcher, go to the live input as leaving it does; the fade hides the skipped look-ahead.
        if (m_active)
            m_dryPosition = m_ring.end();
        m_streamTime = ctx.sampleTime + (m_ring.end() - m_dryPosition);
    }
    passDry_RT(ctx.cycle, out, ctx.frames);
    // After the bypass the stretcher starts afresh, primed from the ring.
    m_active = false;
    m_priming = false;
    m_leaving = false;
    m_wetGain = 0.0f;
}

void TimePitch::markDrySilence_RT(const RenderContext &ctx, StereoBlock &out)
{
    if (m_dryStart >= m_soundUntil)
        outputSilence_RT(ctx, out);
}

void TimePitch::applySettings_RT(const Settings &settings)
{
    if (settings.timeRatio != m_appliedTimeRatio) {
        m_stretcher->setTimeRatio(settings.timeRatio);
        m_appliedTimeRatio = settings.timeRatio;
    }
}

void TimePitch::startStretcher_RT(const Settings &settings, int frames)
{
    m_stretcher->reset();
    m_appliedTimeRatio = 0.0;
    applySettings_RT(settings);
    // Prime with input already heard instead of the silent start pad, and drop the measured delay, so the
    // stretcher's first kept frame is the dry frame at m_alignAt.
    const double r = settings.timeRatio;
    const auto pad = static_cast<double>(m_stretcher->getPreferredStartPad());
    const double delay = m_delay.at(r);
    const double extra = delay < 0.0 ? std::ceil(-delay / r) : 0.0;
    const double history = pad + extra;
    m_framesToDrop = static_cast<int>(std::lround(std::max(0.0, delay + extra * r)));
    // Work to reach the first kept frame, and so how many blocks the priming takes at its budget.
    const double fed = history + m_framesToDrop / r;
    const double work = fed * std::max(1.0, r);
    const auto blocks = static_cast<std::int64_t>(std::ceil(work / kPrimeWorkPerBlock));
    m_alignAt = m_dryPosition + std::max<std::int64_t>(1, blocks) * frames;
    m_reader.setPosition_RT(static_cast<double>(m_alignAt) - history * settings.speed);
    m_primeSettings = settings;
    m_active = true;
    m_priming = true;
    m_leaving = false;
    m_mayPull = true;
    m_wetGain = 0.0f;
}

bool TimePitch::dropStretched_RT()
{
    const int available = m_stretcher->available();
    if (available <= 0 || m_framesToDrop <= 0)
        return false;
    const int drop = std::min({available, m_framesToDrop, kMaxBlockFrames});
    float *sink[2] = {m_discard->left, m_discard->right};
    m_stretcher->retrieve(sink, static_cast<std::size_t>(drop));
    m_framesToDrop -= drop;
    return true;
}

int TimePitch::feedStretcher_RT(const Settings &settings, int most)
{
    const auto required = static_cast<int>(m_stretcher->getSamplesRequired());
    const int feed = std::clamp(std::min(required, most), kSmallestFeed, kMaxFeed);
    if (m_mayPull)
        pullInput_RT(m_reader.lastFrameNeeded(feed, settings.speed) + 1, kAheadPull);
    m_reader.read_RT(m_ring, settings.speed, m_feed->left, m_feed->right, feed);
    m_reader.setPosition_RT(m_reader.position() + settings.skip * feed);
    const float *in[2] = {m_feed->left, m_feed->right};
    m_stretcher->process(in, static_cast<std::size_t>(feed), false);
    return feed;
}

void TimePitch::primeStep_RT()
{
    const double workPerFed = std::max(1.0, m_primeSettings.timeRatio);
    double work = 0.0;
    for (int loop = 0; m_framesToDrop > 0 && work < kPrimeWorkPerBlock && loop < kMaxLoops; ++loop) {
        if (dropStretched_RT())
            continue;
        const int most = static_cast<int>((kPrimeWorkPerBlock - work) / workPerFed);
        work += feedStretcher_RT(m_primeSettings, most) * workPerFed;
    }
}

void TimePitch::renderStretched_RT(const Settings &settings, StereoBlock &out, int frames)
{
    applySettings_RT(settings);
    int produced = 0;
    for (int loop = 0; produced < frames && loop < kMaxLoops; ++loop) {
        if (dropStretched_RT())
            continue;
        const int available = m_stretcher->available();
        if (available > 0) {
            const int take = std::min(available, frames - produced);
            float *dest[2] = {out.left + produced, out.right + produced};
            produced += static_cast<int>(m_stretcher->retrieve(dest, static_cast<std::size_t>(take)));
            continue;
        }
        feedStretcher_RT(settings, kMaxFeed);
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
        passDry_RT(ctx.cycle, out, frames);
        markDrySilence_RT(ctx, out);
        return;
    }
    if (!m_active) {
        if (neutral) {
            m_streamTime = ctx.sampleTime + (m_ring.end() - m_dryPosition);
            passDry_RT(ctx.cycle, out, frames);
            markDrySilence_RT(ctx, out);
            return;
        }
        startStretcher_RT(settingsFor(rate, cents), frames);
    }
    if (m_priming) {
        if (neutral) { // back before it was heard
            m_active = false;
            m_priming = false;
            passDry_RT(ctx.cycle, out, frames);
            return;
        }
        primeStep_RT();
        passDry_RT(ctx.cycle, out, frames);
        if (m_framesToDrop == 0 && m_dryPosition >= m_alignAt) {
            // Blocks longer than planned overshoot the point lined up with; drop what the dry sound played.
            m_framesToDrop = static_cast<int>(std::min<std::int64_t>(m_dryPosition - m_alignAt, kMaxBlockFrames));
            m_priming = false;
        }
        return;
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
        passDry_RT(ctx.cycle, *m_dry, frames); // first, so the stretcher reads what the live path pulled
    renderStretched_RT(settingsFor(rate, cents), *m_wet, frames);
    if (!needDry) {
        out.copyFrom(*m_wet, frames);
        return;
    }
    if (!m_leaving)
        passDry_RT(ctx.cycle, *m_dry, frames);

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
