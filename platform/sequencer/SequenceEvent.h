#pragma once
// One note event of the sequence as it leaves the render thread, and the sink the track writes events into.

#include <cstdint>

namespace tessarune::sequencer {

// MIDI status bytes; the MIDI channel (0-15) is in the low four bits.
inline constexpr std::uint8_t kNoteOnStatus = 144;
inline constexpr std::uint8_t kNoteOffStatus = 128;

struct SequenceEvent
{
    std::int64_t sampleTime = 0; // engine sample on which the event falls
    std::uint8_t status = 0;
    std::uint8_t note = 0;
    std::uint8_t velocity = 0; // 0 for note-offs
};

// Where the track puts the events of a block, in time order. Render thread only.
class EventSink
{
public:
    // False when the event could not be taken (a full queue); the track counts it as dropped.
    virtual bool push_RT(const SequenceEvent &event) = 0;

protected:
    ~EventSink() = default;
};

} // namespace tessarune::sequencer
