#pragma once
// Plays one loaded sound file from its start, once. A generator that is always started: silent until play
// and after the file's end or stop. stop and a new play fade the old sound out over a few frames.
// The file is read at its own rate against the engine's (files are normally decoded at the engine rate).
//
// Threads: load, unload and collect on the main thread (old files are freed there, once the render thread has
// let go of them: a block or two after the change). play, stop, isPlaying and volume from any thread. prepare
// and process_RT: the engine.
//
// stop() here stops playback; it hides Node::stop (bypass), which a player never needs.

#include "platform/audio/BoundedQueue.h"
#include "platform/audio/Node.h"
#include "platform/audio/Parameter.h"
#include "platform/audio/Playhead.h"
#include "platform/audio/SampleExchange.h"

#include <atomic>
#include <memory>

namespace tessarune::audio {

class AudioFilePlayer final : public Node
{
public:
    static constexpr int kFadeFrames = 64;

    AudioFilePlayer();
    ~AudioFilePlayer() override;

    // Amplitude factor 0..1, default 1; ramped.
    Parameter volume;

    // Main thread. False for no file or an empty one (the player keeps its file). A playing file fades out.
    bool load(std::shared_ptr<const SampleData> file);
    // Main thread: drops the file (a playing one fades out); play does nothing until the next load.
    void unload();
    bool hasFile() const { return m_hasFile.load(std::memory_order_relaxed); }
    // Main thread: frees the files the render thread has let go of (load does too). Until then a replaced
    // file stays in memory beside the new one.
    void collect() { m_exchange.collect(); }
    // Main thread: files kept in memory for the render thread, replaced ones not yet collected included.
    std::size_t filesHeld() const { return m_exchange.held(); }
    std::size_t bytesHeld() const { return m_exchange.heldBytes(); }

    // Any thread: play the loaded file from its start (restarting it when it plays), or stop it.
    void play();
    void stop();
    // Any thread: true from play until the end of the file or stop, as seen by the last rendered block.
    bool isPlaying() const { return m_playing.load(std::memory_order_relaxed); }

    void prepare(double sampleRate) override;

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override;

private:
    enum class Command { Play, Stop };

    void takeFile_RT();
    // The playing voices into out, at the volume.
    void mix_RT(const RenderContext &ctx, StereoBlock &out);

    BoundedQueue<Command> m_commands;
    SampleExchange m_exchange;
    std::atomic<bool> m_hasFile{false};
    std::atomic<bool> m_playing{false};

    // Render-thread state.
    const SampleData *m_current = nullptr;
    const SampleData *m_retiring = nullptr;
    Playhead m_main;
    Playhead m_tail;
    std::unique_ptr<float[]> m_mono;
};

} // namespace tessarune::audio
