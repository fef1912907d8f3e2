/*
 * Plays one shared sound through a fixed set of voices. load and noteOn queue their item first and
 * raise m_mail after it; process_RT clears that flag before it reads the queues, so a post racing
 * with it is found in the next block at the latest. A block takes a new sound first, then starts
 * the notes that are due and mixes, and last hands back replaced sounds that no voice refers to.
 */
#include "platform/audio/Sampler.h"

#include <algorithm>
#include <cmath>

namespace tessarune::audio {

Sampler::Sampler()
    : Node(NodeKind::Generator)
    , m_commands(kCommandCapacity)
    , m_mono(std::make_unique<float[]>(kMaxBlockFrames))
{
    start(); // silent when idle, so it never needs starting by its owner
}

Sampler::~Sampler() = default;

double Sampler::pitchRatio(int note)
{
    // Twelve semitones double the rate: note 72 gives 2.0, note 48 gives 0.5.
    return std::exp2((std::clamp(note, 0, 255) - 60) / 12.0);
}

float Sampler::velocityGain(int velocity)
{
    // Velocity 64 gives about 0.254; noteOn lets 128 to 255 through, and they end at full gain
    // here.
    const float v = static_cast<float>(std::clamp(velocity, 0, 127)) / 127.0f;
    return v * v;
}

void Sampler::prepare(double sampleRate)
{
    if (sampleRate > 0.0)
        m_sampleRate.store(sampleRate, std::memory_order_relaxed);
}

bool Sampler::load(std::shared_ptr<const SampleData> sample)
{
    // The negated comparison also refuses NaN, which startNote_RT would otherwise multiply into
    // the playback rate.
    if (!sample || sample->frames() <= 0 || !(sample->sampleRate > 0.0))
        return false;
    if (!m_exchange.post(std::move(sample)))
        return false;
    m_hasSample.store(true, std::memory_order_relaxed);
    m_mail.store(true, std::memory_order_release);
    return true;
}

bool Sampler::noteOn(int note, int velocity, std::int64_t atSampleTime)
{
    Command command;
    command.note = static_cast<std::int16_t>(std::clamp(note, 0, 255));
    command.velocity = static_cast<std::int16_t>(std::clamp(velocity, 0, 255));
    command.at = atSampleTime;
    if (!m_commands.tryPush(command))
        return false;
    m_mail.store(true, std::memory_order_release);
    return true;
}

void Sampler::takeSample_RT()
{
    const SampleData *next = nullptr;
    if (!m_exchange.take_RT(next))
        return;
    // Fading voices go on reading the old sound, so its pointer waits in m_retiring until
    // retireUnused_RT finds no playhead on it.
    if (m_current) {
        for (Voice &voice : m_voices) {
            voice.main.fadeOut(0, kStealFadeFrames);
            voice.tail.fadeOut(0, kStealFadeFrames);
        }
        auto slot = std::find(m_retiring.begin(), m_retiring.end(), nullptr);
        if (slot != m_retiring.end())
            *slot = m_current;
        else
            m_exchange.giveBack_RT(m_current); // cannot happen: the exchange bounds the sounds in play
    }
    m_current = next;
}

void Sampler::retireUnused_RT()
{
    for (auto &retiring : m_retiring) {
        if (!retiring)
            continue;
        const bool inUse = std::any_of(m_voices.begin(), m_voices.end(), [&](const Voice &v) {
            return v.main.sample == retiring || v.tail.sample == retiring;
        });
        if (!inUse) {
            m_exchange.giveBack_RT(retiring);
            retiring = nullptr;
        }
    }
}

void Sampler::startNote_RT(const Command &command, const RenderContext &ctx)
{
    if (!m_current || command.velocity <= 0)
        return;
    // For a block of 512 frames at 48000, time 48100 gives offset 100, a past time 0, and a time
    // beyond the block (m_pending was full) 511.
    const int offset = command.at < 0
        ? 0
        : static_cast<int>(std::clamp<std::int64_t>(command.at - ctx.sampleTime, 0, ctx.frames - 1));

    // A free voice, else the oldest, whose note fades out from the new note's first frame.
    Voice *chosen = nullptr;
    for (Voice &voice : m_voices) {
        if (!voice.main.isActive()) {
            chosen = &voice;
            break;
        }
        if (!chosen || voice.serial < chosen->serial)
            chosen = &voice;
    }
    if (chosen->main.isActive()) {
        chosen->tail = chosen->main;
        // A stolen note may itself start later in this block, so its fade begins no earlier than
        // its own startAt.
        chosen->tail.fadeOut(std::max(offset, chosen->tail.startAt), kStealFadeFrames);
    }
    // Source frames per output frame: a 44100 Hz sound in a 48000 Hz engine gives 0.91875 at note
    // 60.
    const double rate = pitchRatio(command.note) * m_current->sampleRate / ctx.sampleRate;
    chosen->main.begin(m_current, rate, velocityGain(command.velocity), offset);
    chosen->serial = ++m_serial;
    m_sounding = true;
}

void Sampler::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    // The queues are read only when something was posted: an idle sampler touches one flag per block.
    const bool mail = m_mail.load(std::memory_order_relaxed) && m_mail.exchange(false, std::memory_order_acquire);
    // Comes before any note starts, so a note posted after load plays the new sound; notes already
    // waiting in m_pending will use it too.
    if (mail)
        takeSample_RT();

    const std::int64_t blockEnd = ctx.sampleTime + ctx.frames;
    for (int i = 0; i < m_pendingCount;) {
        if (m_pending[i].at < blockEnd) {
            startNote_RT(m_pending[i], ctx);
            // The last entry fills the gap, so i stays put to test it next; waiting notes keep no
            // order.
            m_pending[i] = m_pending[--m_pendingCount];
        } else {
            ++i;
        }
    }
    Command command;
    while (mail && m_commands.tryPop(command)) {
        if (command.at >= blockEnd && m_pendingCount < kPendingCapacity)
            m_pending[m_pendingCount++] = command;
        else
            startNote_RT(command, ctx); // due now, or no room to wait: sound it at once
    }

    // startNote_RT sets the flag too, so a note begun above gets past this check. The idle path
    // still retires, or a sound replaced during silence would stay held.
    if (!m_sounding) {
        outputSilence_RT(ctx, out);
        retireUnused_RT();
        return;
    }
    out.clear(ctx.frames);
    float *mono = m_mono.get();
    std::fill_n(mono, ctx.frames, 0.0f);
    m_sounding = false;
    for (Voice &voice : m_voices) {
        voice.tail.mix_RT(mono, out.left, out.right, ctx.frames);
        voice.main.mix_RT(mono, out.left, out.right, ctx.frames);
        m_sounding = m_sounding || voice.main.isActive() || voice.tail.isActive();
    }
    for (int i = 0; i < ctx.frames; ++i) {
        out.left[i] += mono[i];
        out.right[i] += mono[i];
    }
    retireUnused_RT();
}

} // namespace tessarune::audio
