/*
 * Measures in rendered audio, sample by sample, where hits triggered from note callbacks land. The
 * track's events go through the callback instrument, whose callback schedules an impulse at the
 * event's stamp plus a fixed latency; the mixer renders both nodes into one output. After each
 * block the test delivers the pending events, so an impulse is requested only once the block
 * holding its event is finished. The positions of the impulses are then compared with positions
 * computed from the beat grid.
 */
#include "StampedImpulse.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/Mixer.h"
#include "platform/sequencer/CallbackInstrument.h"
#include "platform/sequencer/SequencerTrack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace tessarune::sequencer {
namespace {

// A sampler started from the note callback with the event's stamp plus one maximum block lands every hit on its
// grid sample plus that fixed latency, whatever the block size and however the grid falls on the samples.
TEST(HandOff, EveryHitStartsOnItsGridSamplePlusTheFixedLatency)
{
    // An event is delivered only after its block has rendered. In a 128-frame block an event on
    // frame 0 arrives 128 frames late, so a full maximum block of delay always leaves its start in
    // the future.
    constexpr std::int64_t kLatency = audio::kMaxBlockFrames;
    struct Case
    {
        double bpm;
        int blockFrames;
    };
    const Case cases[] = {{120, 128}, {90, 100}, {117, 512}, {133, 37}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.bpm << " BPM in blocks of " << c.blockFrames);
        auto impulse = std::make_shared<StampedImpulse>();
        auto instrument = std::make_shared<CallbackInstrument>(
            [&impulse](const SequenceEvent &e) {
                // The mask drops the low four bits, the MIDI channel. Note-offs come through here
                // too and must not start an impulse.
                if ((e.status & 0xF0) == kNoteOnStatus)
                    impulse->startAt(e.sampleTime + kLatency);
            },
            CallbackInstrument::Delivery::Inline);
        auto track = std::make_shared<SequencerTrack>();
        instrument->setTrack(track);
        audio::AudioEngine engine;
        engine.setOutput(std::make_shared<audio::Mixer>(std::vector<std::shared_ptr<audio::Node>>{instrument, impulse}));

        // Sixteenths on one drum, triplets on another: two grids that fall on different samples.
        std::vector<double> grid;
        for (int i = 0; i < 16; ++i)
            grid.push_back(i / 4.0);
        // Gives beats 1/3, 4/3, 7/3 and 10/3, none of which falls on a sixteenth, so no two hits
        // share a sample.
        for (int i = 1; i < 12; i += 3)
            grid.push_back(i / 3.0);
        track->beginEdits();
        for (std::size_t i = 0; i < grid.size(); ++i)
            track->addNote(i < 16 ? 1 : 2, 127, 0, grid[i], 0.05);
        track->commitEdits();
        track->setLooping(true);
        track->setTempo(c.bpm);
        track->start();

        const double spb = SequencerTrack::samplesPerBeat(c.bpm, engine.sampleRate());
        // Two passes of four beats, the latency, and 1000 frames more, enough to include the first
        // hit of a third pass.
        const auto frames = static_cast<std::int64_t>(2 * 4 * spb) + kLatency + 1000;
        std::vector<float> left;
        while (static_cast<std::int64_t>(left.size()) < frames) {
            const auto block = engine.renderOffline(c.blockFrames);
            // Samples are interleaved left and right, so every second one is the left channel.
            for (std::size_t i = 0; i < block.size(); i += 2)
                left.push_back(block[i]);
            instrument->deliverPending();
        }

        std::vector<std::int64_t> expected;
        for (int pass = 0; pass < 3; ++pass)
            for (double beat : grid) {
                // A hit belongs to the first sample at or after its beat. The small subtraction
                // absorbs rounding error: 24000.0000001 must give 24000, not 24001.
                const auto sample = static_cast<std::int64_t>(std::ceil((pass * 4 + beat) * spb - 1e-6)) + kLatency;
                if (sample < static_cast<std::int64_t>(left.size()))
                    expected.push_back(sample);
            }
        // The grid lists all sixteenths before the triplets, so 3.75 precedes 1/3; the hits are
        // found in time order.
        std::sort(expected.begin(), expected.end());
        std::vector<std::int64_t> hits;
        for (std::size_t i = 0; i < left.size(); ++i)
            if (left[i] > 0.5f)
                hits.push_back(static_cast<std::int64_t>(i));
        EXPECT_EQ(hits, expected);
        EXPECT_EQ(impulse->late(), 0);
    }
}

} // namespace
} // namespace tessarune::sequencer
