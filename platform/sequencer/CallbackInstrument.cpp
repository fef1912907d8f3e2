#include "platform/sequencer/CallbackInstrument.h"

namespace tessarune::sequencer {

CallbackInstrument::CallbackInstrument(Callback callback, Delivery delivery, std::size_t queueCapacity)
    : Node(audio::NodeKind::Generator)
    , m_callback(std::move(callback))
    , m_delivery(delivery)
    , m_queue(queueCapacity)
{
    start(); // the track's clock runs from the moment the node is wired
    if (m_delivery == Delivery::BackgroundThread)
        m_thread = std::jthread([this](std::stop_token stop) { deliveryLoop(stop); });
}

CallbackInstrument::~CallbackInstrument()
{
    if (m_thread.joinable()) {
        m_thread.request_stop();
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
    out.clear(ctx.frames);
    if (SequencerTrack *track = m_renderTrack.load(std::memory_order_acquire))
        track->advance_RT(ctx, *this);
}

bool CallbackInstrument::push_RT(const SequenceEvent &event)
{
    return m_queue.push(event);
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
        if (deliverQueued() == 0)
            std::this_thread::sleep_for(kPollInterval);
    }
}

} // namespace tessarune::sequencer
