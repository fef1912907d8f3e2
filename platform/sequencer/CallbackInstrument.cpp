#include "platform/sequencer/CallbackInstrument.h"
#include "platform/dispatch/ThreadName.h"

namespace tessarune::sequencer {

CallbackInstrument::CallbackInstrument(Callback callback, Delivery delivery, std::size_t queueCapacity)
    : Node(audio::NodeKind::Generator)
    , m_callback(std::move(callback))
    , m_delivery(delivery)
    , m_queue(queueCapacity)
{
    start(); // the track's clock runs from the moment the node is wired
    if (m_delivery == Delivery::BackgroundThread)
        m_thread = std::jthread([this](std::stop_token stop) {
            nameCurrentThread("note-callback");
            deliveryLoop(stop);
        });
}

CallbackInstrument::~CallbackInstrument()
{
    if (m_thread.joinable()) {
        m_thread.request_stop();
        wakeDelivery();
        m_thread.join();
    }
}

void CallbackInstrument::setTrack(std::shared_ptr<SequencerTrack> track)
{
    if (m_track)
        m_oldTracks.push_back(m_track);
    m_track = std::move(track);
    m_renderTrack.store(m_track.get(), std::memory_order_release);
}

void CallbackInstrument::process_RT(const audio::RenderContext &ctx, audio::StereoBlock &out)
{
    outputSilence_RT(ctx, out);
    SequencerTrack *track = m_renderTrack.load(std::memory_order_acquire);
    if (!track)
        return;
    m_queuedThisBlock = false;
    track->advance_RT(ctx, *this);
    if (m_queuedThisBlock && m_delivery == Delivery::BackgroundThread)
        wakeDelivery();
}

bool CallbackInstrument::push_RT(const SequenceEvent &event)
{
    const bool queued = m_queue.push(event);
    m_queuedThisBlock = m_queuedThisBlock || queued;
    return queued;
}

void CallbackInstrument::wakeDelivery()
{
    // Only the first post since the thread last looked needs the futex wake; later ones find it already due.
    if (m_pending.exchange(1, std::memory_order_release) == 0)
        m_pending.notify_one();
}

std::size_t CallbackInstrument::deliverQueued()
{
    std::size_t delivered = 0;
    SequenceEvent event;
    while (m_queue.pop(event)) {
        if (m_callback)
            m_callback(event);
        ++delivered;
    }
    return delivered;
}

std::size_t CallbackInstrument::deliverPending()
{
    return m_delivery == Delivery::Inline ? deliverQueued() : 0;
}

void CallbackInstrument::deliveryLoop(const std::stop_token &stop)
{
    while (!stop.stop_requested()) {
        m_pending.wait(0, std::memory_order_acquire);
        // Cleared before draining, as a read of the render thread's post so its events are visible here; events
        // queued from here on post again, so none waits for a later block.
        m_pending.exchange(0, std::memory_order_acquire);
        m_wakes.fetch_add(1, std::memory_order_relaxed);
        deliverQueued();
    }
}

} // namespace tessarune::sequencer
