#pragma once
// A one-sample sampler: every note plays the loaded sound once, from its start to its end, at pitch ratio
// 2^((note - 60) / 12). Velocity gain is (velocity / 127)^2 (velocity 0 is silent, 127 and above are unity),
// a curve close to a MIDI sampler's, so the very quiet warm-up hits stay near silent.
// 16 voices; when all sound, the oldest one is stolen with a 64-frame fade.
//
// It is a generator that is always started: it outputs silence while no voice sounds.
//
// Threads:
// - load, hasSample: main thread (the old sound is handed back and freed there, never on the render thread).
// - noteOn: any thread (main, the note callback); lock-free, it returns false only when the command queue
//   is full. atSampleTime is an engine sample time (AudioEngine::sampleTime, RenderContext::sampleTime):
//   the note starts on exactly that frame; a time already passed, or -1, starts it at the next block.
//   To get a constant latency, pass the event's time plus one block.
// - prepare, process_RT: the engine.

#include "platform/audio/BoundedQueue.h"
#include "platform/audio/Node.h"
#include "platform/audio/Playhead.h"
#include "platform/audio/SampleExchange.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace tessarune::audio {

class Sampler final : public Node
{
public:
    static constexpr int kVoiceCount = 16;
    static constexpr int kStealFadeFrames = 64;
    static constexpr std::size_t kCommandCapacity = 256;
    static constexpr int kPendingCapacity = 64;

    Sampler();
    ~Sampler() override;

    // Main thread. False (and nothing changes) for no sound, an empty one, or while the render thread still
    // holds several earlier sounds. Notes sounding from the old sound fade out at the next block.
    bool load(std::shared_ptr<const SampleData> sample);
    bool hasSample() const { return m_hasSample.load(std::memory_order_relaxed); }

    // Any thread. note 0-255 and velocity 0-255 (clamped); the MIDI channel is always 0.
    bool noteOn(int note, int velocity, std::int64_t atSampleTime = -1);

    static double pitchRatio(int note);
    static float velocityGain(int velocity);

    void prepare(double sampleRate) override;

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override;

private:
    struct Command
    {
        std::int16_t note = 60;
        std::int16_t velocity = 0;
        std::int64_t at = -1;
    };
    struct Voice
    {
        Playhead main;
        Playhead tail; // a stolen note fading out under the new one
        std::uint64_t serial = 0;
    };

    void takeSample_RT();
    void startNote_RT(const Command &command, const RenderContext &ctx);
    void retireUnused_RT();

    BoundedQueue<Command> m_commands;
    SampleExchange m_exchange;
    std::atomic<bool> m_hasSample{false};
    std::atomic<double> m_sampleRate{48000.0};
    std::atomic<bool> m_mail{false}; // a command or a sound was posted since the render thread last looked

    // Render-thread state; what an idle block reads comes first, together.
    bool m_sounding = false; // some voice was left playing after the last block
    int m_pendingCount = 0;
    const SampleData *m_current = nullptr;
    std::array<const SampleData *, SampleExchange::kCapacity> m_retiring{};
    std::array<Voice, kVoiceCount> m_voices;
    std::array<Command, kPendingCapacity> m_pending;
    std::uint64_t m_serial = 0;
    std::unique_ptr<float[]> m_mono;
};

} // namespace tessarune::audio
