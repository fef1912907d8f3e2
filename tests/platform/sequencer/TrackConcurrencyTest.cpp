/*
 * Stresses a track by editing it at random on one thread while a second renders it and a third
 * receives its events. The receiving side keeps a small model of which notes sound and counts
 * events that break the rules: time running backwards, a note started twice, or one ended that was
 * not on. Shutdown is ordered: the render thread is joined, one last block is rendered from the
 * test thread, and the engine is destroyed to stop the callback thread. Only then are the plain
 * counters read.
 */
#include "platform/audio/AudioEngine.h"
#include "platform/sequencer/CallbackInstrument.h"
#include "platform/sequencer/SequencerTrack.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <thread>
#include <vector>

namespace tessarune::sequencer {
namespace {

// What the callback thread saw. Written there only; read by the test after that thread has stopped, except for
// the atomics.
struct Observed
{
    std::array<bool, 128> sounding{};
    // The lowest possible value, so the first event can never count as out of order.
    std::int64_t lastSample = std::numeric_limits<std::int64_t>::min();
    int outOfOrder = 0;
    int doubleOn = 0;
    int orphanOff = 0;
    std::atomic<int> soundingCount{0};
    std::atomic<int> delivered{0};

    void see(const SequenceEvent &e)
    {
        // Equal times are allowed, since several notes may start or end on one sample.
        if (e.sampleTime < lastSample)
            ++outOfOrder;
        lastSample = e.sampleTime;
        // The mask keeps the index inside the 128 entries whatever the note byte holds.
        bool &on = sounding[e.note & 127];
        if ((e.status & 0xF0) == kNoteOnStatus) {
            doubleOn += on ? 1 : 0;
            on = true;
            soundingCount.fetch_add(1);
        } else {
            // Any status other than note-on is taken as a note-off. One for a silent note is
            // counted here and leaves the sounding count alone, so that count cannot go below
            // zero.
            orphanOff += on ? 0 : 1;
            if (on)
                soundingCount.fetch_sub(1);
            on = false;
        }
        delivered.fetch_add(1);
    }
};

// One thread edits while another renders, as the app's main and audio threads do; runs under ThreadSanitizer.
TEST(TrackConcurrency, MainThreadEditsNeverDisturbARenderingTrack)
{
    Observed seen;
    auto engine = std::make_unique<audio::AudioEngine>();
    auto track = std::make_shared<SequencerTrack>();
    {
        // The inner scope drops the test's own reference to the instrument. The engine's output
        // then keeps it alive, which is why resetting the engine later ends the callback thread.
        auto instrument = std::make_shared<CallbackInstrument>([&seen](const SequenceEvent &e) { seen.see(e); },
                                                               CallbackInstrument::Delivery::BackgroundThread,
                                                               1 << 14);
        instrument->setTrack(track);
        engine->setOutput(instrument);
    }
    track->setLooping(true);
    track->start();

    std::atomic<bool> stop{false};
    std::atomic<int> blocks{0};
    std::thread audio([&] {
        // Two floats for each of the 256 frames, one per channel.
        std::vector<float> buffer(2 * 256);
        while (!stop.load()) {
            engine->render_RT(buffer.data(), 256);
            blocks.fetch_add(1);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });

    const double lengths[] = {4, 2, 1, 0.5, 0.25, 0.125};
    // Zero, negative, NaN and very high tempos are included on purpose: the position check below
    // must hold after each of them.
    const double tempos[] = {120, 90, 240, 60, 0, -5, std::numeric_limits<double>::quiet_NaN(), 1000};
    // A fixed seed repeats the same edits from run to run; only their interleaving with the render
    // thread varies.
    std::minstd_rand random(7);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int i = 0; i < 3000; ++i) {
        switch (pick(8)) {
        case 0:
            track->clear();
            break;
        case 1: // a whole rebuild, as the pattern store does it
            track->beginEdits();
            track->clear();
            // Starts run from 0 to 3.875 beats and durations from 0.05 to 0.75, so notes can
            // overlap on one drum or lie beyond the end of a shortened loop.
            for (int n = 0; n < 20; ++n)
                track->addNote(1 + pick(12), 127, 0, pick(32) / 8.0, 0.05 + pick(8) / 10.0);
            track->setLengthBeats(lengths[pick(6)]);
            track->commitEdits();
            break;
        case 2:
            track->setLengthBeats(lengths[pick(6)]);
            break;
        case 3:
            track->setTempo(tempos[pick(8)]);
            break;
        case 4:
            track->rewind();
            break;
        // Covers 5, 6 and 7, so three edits in eight add a note. Its duration may be zero.
        default:
            track->addNote(1 + pick(12), 127, 0, pick(32) / 8.0, pick(10) / 10.0);
            break;
        }
        const double position = track->positionBeats();
        // Four beats is the longest length used. A NaN position fails as well, because both
        // comparisons are false for it.
        ASSERT_TRUE(position >= 0.0 && position <= 4.0) << position;
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    // The edits may finish quickly, so this makes sure that at least 200 blocks were rendered
    // before stopping.
    while (blocks.load() < 200)
        std::this_thread::yield();
    stop.store(true);
    // The join has to come before the offline render below, so that two threads never render the
    // engine at once.
    audio.join();

    // A rewind ends every sounding note; wait (bounded) for the callback thread to see those note-offs.
    track->clear();
    // The last random tempo may have been zero or NaN; a known one keeps the final block
    // independent of it.
    track->setTempo(120);
    track->rewind();
    engine->renderOffline(128);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (seen.soundingCount.load() != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Must precede the checks: the out-of-order, double and orphan counters are not atomic and may
    // be read only once their writer is gone.
    engine.reset(); // stops the callback thread

    EXPECT_GT(seen.delivered.load(), 100);
    EXPECT_EQ(track->droppedEvents(), 0u);
    EXPECT_EQ(seen.outOfOrder, 0);
    EXPECT_EQ(seen.doubleOn, 0);
    EXPECT_EQ(seen.orphanOff, 0);
    EXPECT_EQ(seen.soundingCount.load(), 0);
}

} // namespace
} // namespace tessarune::sequencer
