#pragma once
// The callback instrument: a silent graph node that keeps a SequencerTrack in time and hands every event of the
// track to a callback, off the render thread.
//
// The node must be in the graph (reachable from the engine's output) for the track to move: each render cycle it
// advances the track over the block, outputs silence, and queues the block's events, stamped with their engine
// sample time, in a fixed-capacity lock-free FIFO. The events reach the callback in order:
// - Delivery::BackgroundThread: one thread of the instrument's own drains the FIFO. It sleeps until a block
//   queued events: that block's render posts a wake (an atomic store and a futex wake, which neither blocks nor
//   allocates), so an idle sequencer costs no wake-ups at all.
// - Delivery::Inline: nothing runs by itself; deliverPending() hands over whatever the renders so far queued.
//   Tests call it right after rendering a block, so delivery is deterministic to the sample.
// A consumer that must act on the exact sample (a sampler) schedules at sampleTime + a fixed latency of at least
// one block, so a callback that runs a little late never misses its sample.
//
// The node is made started; stopping it (Node::stop) stops the track's clock until it is started again.
//
// Threads: construction, setTrack and destruction on the main thread, with setTrack before the graph renders (as
// for Node::addInput). deliverPending on one thread at a time, in Inline mode only. The callback runs on the
// delivery thread (BackgroundThread) or inside deliverPending (Inline). process_RT: render thread.

#include "platform/audio/Node.h"
#include "platform/sequencer/SequenceEvent.h"
#include "platform/sequencer/SequencerTrack.h"
#include "platform/sequencer/SpscFifo.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace tessarune::sequencer {

class CallbackInstrument final : public audio::Node, private EventSink
{
public:
    using Callback = std::function<void(const SequenceEvent &event)>;
    enum class Delivery { BackgroundThread, Inline };

    static constexpr std::size_t kDefaultQueueCapacity = 4096;

    explicit CallbackInstrument(Callback callback, Delivery delivery = Delivery::BackgroundThread,
                                std::size_t queueCapacity = kDefaultQueueCapacity);
    ~CallbackInstrument() override;

    // Main thread: the track this node plays. The node keeps it alive.
    void setTrack(std::shared_ptr<SequencerTrack> track);
    const std::shared_ptr<SequencerTrack> &track() const { return m_track; }

    // Inline delivery: calls the callback for every queued event, in order; returns how many. 0 otherwise.
    std::size_t deliverPending();

    // Any thread: how many times the delivery thread has woken to drain the queue (at most once per block that
    // queued events).
    std::uint64_t deliveryWakes() const { return m_wakes.load(std::memory_order_relaxed); }

protected:
    void process_RT(const audio::RenderContext &ctx, audio::StereoBlock &out) override;

private:
    bool push_RT(const SequenceEvent &event) override;
    std::size_t deliverQueued();
    void deliveryLoop(const std::stop_token &stop);
    void wakeDelivery();

    const Callback m_callback;
    const Delivery m_delivery;
    SpscFifo<SequenceEvent> m_queue;
    std::shared_ptr<SequencerTrack> m_track;                  // main thread
    std::vector<std::shared_ptr<SequencerTrack>> m_oldTracks; // kept alive for a render in flight
    std::atomic<SequencerTrack *> m_renderTrack{nullptr};
    bool m_queuedThisBlock = false;         // render thread
    std::atomic<std::uint32_t> m_pending{0}; // 1 once the render thread queued events the thread has not seen
    std::atomic<std::uint64_t> m_wakes{0};
    std::jthread m_thread; // last: it stops before anything it uses goes
};

} // namespace tessarune::sequencer
