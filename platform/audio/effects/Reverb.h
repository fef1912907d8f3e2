#pragma once
// Stereo reverb over the factory rooms of ReverbPresets.h.
//
// Parameters (public, any thread, at once or by ramp):
//   dryWet  0..1, default 0.5: 0 is the input alone, 1 the reverb alone. At 0 the room is not run at all.
// Room: made with the default room, "medium hall" (number 3). loadFactoryPreset (any thread) takes a name or
// the room's number; loading the room already playing changes nothing. A new room takes the input at once
// while the old one rings out on its own (fading out early only if yet another room is asked for), so a
// load while sounding neither clicks nor cuts the tail; nothing is allocated after prepare.
// Silence: once the input is silent and the room holds nothing that can reach -120 dBFS, the block is silent
// and the room is not run until input comes again.
//
// Threads: construct, addInput, prepare (allocates two rooms' worth of lines for the largest room) on the
// main thread; parameters, loadFactoryPreset and start/stop (stop = bypass) from any thread; process_RT on
// the render thread.

#include "platform/audio/Node.h"
#include "platform/audio/Parameter.h"
#include "platform/audio/effects/ReverbTank.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>

namespace tessarune::audio::effects {

class Reverb final : public Node
{
public:
    explicit Reverb(std::shared_ptr<Node> input, float dryWetMix = 0.5f);

    Parameter dryWet;

    // Any thread. False (and a log line) when there is no such room; the room playing stays.
    bool loadFactoryPreset(std::string_view name);
    bool loadFactoryPreset(int index);
    int factoryPreset() const { return m_requestedRoom.load(std::memory_order_relaxed); } // last asked for

    void prepare(double sampleRate) override;

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override;

private:
    void reset_RT() override;
    void startFadingOther_RT();
    // After a block: whether the tail has died under the floor, looked at now and then while the input is silent.
    void watchTail_RT(bool inputSilent, const StereoBlock &out, int frames);

    std::atomic<int> m_requestedRoom{kDefaultReverbRoom};

    // Render-thread state.
    double m_sampleRate = 48000.0;
    ReverbTank m_tanks[2];
    int m_active = 0;
    int m_activeRoom = kDefaultReverbRoom;
    bool m_prepared = false;
    bool m_resting = false;     // not run while dry/wet was 0; emptied before it runs again
    bool m_otherRinging = false; // the previous room still sounding out
    std::int64_t m_ringFramesLeft = 0;
    std::int64_t m_fadeFramesLeft = 0; // > 0 while the previous room fades out
    float m_otherGain = 0.0f;
    std::int64_t m_feedFrames = 1;     // how long the input takes to move to a new room
    std::int64_t m_feedFramesLeft = 0;
    std::unique_ptr<StereoBlock> m_wet;
    bool m_tailDied = false; // while the input stays silent
    int m_blocksSinceTailCheck = 0;
};

} // namespace tessarune::audio::effects
