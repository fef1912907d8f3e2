#pragma once
// An immutable list of notes with its loop length: what the render thread plays. The main thread builds a new
// list for every edit and swaps it in whole, so a render never sees one half-edited.
//
// Threads: built on the main thread; once published it is only read, from any thread.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessarune::sequencer {

struct SequenceNote
{
    double positionBeats = 0.0;
    double durationBeats = 0.0;
    std::uint8_t note = 0;
    std::uint8_t velocity = 0;
    std::uint8_t channel = 0; // MIDI channel 0-15
};

class NoteList
{
public:
    // Sorts the notes by position; notes at the same position keep the order they were added in.
    NoteList(std::vector<SequenceNote> notes, double lengthBeats);

    const std::vector<SequenceNote> &notes() const { return m_notes; }
    double lengthBeats() const { return m_lengthBeats; }

    // Index of the first note at or after beat (notes().size() when there is none).
    std::size_t firstAtOrAfter(double beat) const;

private:
    std::vector<SequenceNote> m_notes;
    double m_lengthBeats;
};

} // namespace tessarune::sequencer
