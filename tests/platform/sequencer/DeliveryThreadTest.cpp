#include "platform/audio/AudioEngine.h"
#include "platform/sequencer/CallbackInstrument.h"
#include "platform/sequencer/SequencerTrack.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tessarune::sequencer {
namespace {

constexpr int kBlockFrames = 128;

// Seven drums on every sixty-fourth at the fastest tempo: events in nearly every block.
void writeDenseSequence(SequencerTrack &track)
{
    track.beginEdits();
    for (int step = 0; step < 64; ++step)
        for (int drum = 1; drum <= 7; ++drum)
            track.addNote(drum, 127, 0, step / 16.0, 0.03);
    track.commitEdits();
    track.setLooping(true);
    track.setTempo(SequencerTrack::kMaxTempoBpm);
    track.start();
}

struct Rendered
{
    std::vector<SequenceEvent> events;
    int blocksWithEvents = 0;
};

// The reference: inline delivery, drained after every block.
Rendered renderInline(int blocks)
{
    Rendered out;
    audio::AudioEngine engine;
    auto track = std::make_shared<SequencerTrack>();
    auto instrument = std::make_shared<CallbackInstrument>(
        [&out](const SequenceEvent &e) { out.events.push_back(e); }, CallbackInstrument::Delivery::Inline);
    instrument->setTrack(track);
    engine.setOutput(instrument);
    writeDenseSequence(*track);
    for (int i = 0; i < blocks; ++i) {
        engine.renderOffline(kBlockFrames);
        out.blocksWithEvents += instrument->deliverPending() > 0 ? 1 : 0;
    }
    return out;
}

bool sameEvent(const SequenceEvent &a, const SequenceEvent &b)
{
    return a.sampleTime == b.sampleTime && a.status == b.status && a.note == b.note && a.velocity == b.velocity;
}

// The delivery thread hands over every event of a dense sequence in order, and wakes only for blocks that
// queued events: while nothing is queued it sleeps, however long the engine renders.
TEST(DeliveryThread, DeliversADenseSequenceInOrderAndWakesOnlyForQueuedEvents)
{
    constexpr int kBlocks = 3 * 90; // three passes of the loop
    const Rendered expected = renderInline(kBlocks);
    ASSERT_GT(expected.events.size(), 1000u);

    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<SequenceEvent> seen;
    audio::AudioEngine engine;
    auto track = std::make_shared<SequencerTrack>();
    auto instrument = std::make_shared<CallbackInstrument>(
        [&](const SequenceEvent &e) {
            std::lock_guard lock(mutex);
            seen.push_back(e);
            arrived.notify_all();
        },
        CallbackInstrument::Delivery::BackgroundThread);
    instrument->setTrack(track);
    engine.setOutput(instrument);
    writeDenseSequence(*track);
    for (int i = 0; i < kBlocks; ++i)
        engine.renderOffline(kBlockFrames);
    {
        std::unique_lock lock(mutex);
        arrived.wait_for(lock, std::chrono::seconds(10), [&] { return seen.size() >= expected.events.size(); });
    }

    // An idle stretch: the track stands still, the engine keeps rendering, and the thread has time to poll if
    // it did.
    track->setTempo(0);
    engine.renderOffline(kBlockFrames); // may still end the notes of the last pass
    {
        std::unique_lock lock(mutex);
        arrived.wait_for(lock, std::chrono::seconds(10), [&] { return seen.size() >= expected.events.size(); });
    }
    const auto wakesBeforeIdle = instrument->deliveryWakes();
    const auto seenBeforeIdle = [&] {
        std::lock_guard lock(mutex);
        return seen.size();
    }();
    for (int i = 0; i < 200; ++i)
        engine.renderOffline(kBlockFrames);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const auto wakesAfterIdle = instrument->deliveryWakes();

    std::lock_guard lock(mutex);
    EXPECT_EQ(track->droppedEvents(), 0u);
    ASSERT_GE(seen.size(), expected.events.size());
    for (std::size_t i = 0; i < expected.events.size(); ++i)
        ASSERT_TRUE(sameEvent(seen[i], expected.events[i])) << "event " << i;
    EXPECT_GE(instrument->deliveryWakes(), 1u);
    EXPECT_LE(wakesBeforeIdle, static_cast<std::uint64_t>(expected.blocksWithEvents) + 1);
    EXPECT_EQ(seen.size(), seenBeforeIdle);
    EXPECT_EQ(wakesAfterIdle, wakesBeforeIdle);
}

} // namespace
} // namespace tessarune::sequencer
