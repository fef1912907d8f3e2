/*
 * Plays one file at a time with two playheads: the main one plays, the tail carries a sound that a
 * command has cut short. Control calls only post files and commands; process_RT first takes a new
 * file, then drains the commands, mixes, and gives a replaced file back once neither playhead
 * points at it.
 */
#include "platform/audio/AudioFilePlayer.h"

#include "platform/audio/Mixer.h"

#include <algorithm>

namespace tessarune::audio {

AudioFilePlayer::AudioFilePlayer()
    : Node(NodeKind::Generator)
    , volume(1.0f, 0.0f, 1.0f)
    , m_commands(16)
    , m_mono(std::make_unique<float[]>(kMaxBlockFrames))
{
    // A generator is made bypassed, and while it stays so process_RT is not called, so files and
    // commands would never be taken.
    Node::start();
}

AudioFilePlayer::~AudioFilePlayer() = default;

void AudioFilePlayer::prepare(double) {}

bool AudioFilePlayer::load(std::shared_ptr<const SampleData> file)
{
    // The rate test is a negated comparison so that NaN is refused too.
    if (!file || file->frames() <= 0 || !(file->sampleRate > 0.0))
        return false;
    if (!m_exchange.post(std::move(file)))
        return false;
    m_hasFile.store(true, std::memory_order_relaxed);
    return true;
}

void AudioFilePlayer::unload()
{
    if (m_exchange.post(nullptr))
        m_hasFile.store(false, std::memory_order_relaxed);
}

void AudioFilePlayer::play()
{
    // Set ahead of the render thread, so isPlaying is true at once; the next block overwrites it
    // with the main playhead's state.
    m_playing.store(true, std::memory_order_relaxed);
    m_commands.tryPush(Command::Play);
}

void AudioFilePlayer::stop()
{
    m_commands.tryPush(Command::Stop);
}

void AudioFilePlayer::takeFile_RT()
{
    const SampleData *next = nullptr;
    if (!m_exchange.take_RT(next))
        return;
    // The playing file fades out and becomes the retiring one; a tail still on the file before it is cut,
    // so only the current and one retiring file are ever read.
    m_main.fadeOut(0, kFadeFrames);
    if (m_tail.isActive() && m_tail.sample != m_current)
        m_tail.sample = nullptr;
    if (m_retiring)
        m_exchange.giveBack_RT(m_retiring);
    m_retiring = m_current;
    m_current = next;
}

void AudioFilePlayer::mix_RT(const RenderContext &ctx, StereoBlock &out)
{
    out.clear(ctx.frames);
    float *mono = m_mono.get();
    // Mono sound is gathered apart, then added equally to both sides before the volume.
    std::fill_n(mono, ctx.frames, 0.0f);
    m_tail.mix_RT(mono, out.left, out.right, ctx.frames);
    m_main.mix_RT(mono, out.left, out.right, ctx.frames);
    for (int i = 0; i < ctx.frames; ++i) {
        out.left[i] += mono[i];
        out.right[i] += mono[i];
    }
    applyGain_RT(volume, ctx, out);
}

void AudioFilePlayer::process_RT(const RenderContext &ctx, StereoBlock &out)
{
    takeFile_RT();
    Command command;
    while (m_commands.tryPop(command)) {
        if (m_main.isActive()) {
            m_tail = m_main;
            m_tail.fadeOut(0, kFadeFrames);
            m_main.sample = nullptr;
        }
        // After unload m_current is null, and Play only fades the old sound. A 44100 Hz file in a
        // 48000 Hz engine gets the ratio 0.91875.
        if (command == Command::Play && m_current)
            m_main.begin(m_current, m_current->sampleRate / ctx.sampleRate, 1.0f, 0);
    }

    if (!m_main.isActive() && !m_tail.isActive()) {
        skipGain_RT(volume, ctx);
        outputSilence_RT(ctx, out);
    } else {
        mix_RT(ctx, out);
    }
    if (m_retiring && m_tail.sample != m_retiring && m_main.sample != m_retiring) {
        m_exchange.giveBack_RT(m_retiring);
        m_retiring = nullptr;
    }
    m_playing.store(m_main.isActive(), std::memory_order_relaxed);
}

} // namespace tessarune::audio
