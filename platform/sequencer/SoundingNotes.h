#pragma once
// The notes whose note-on has gone out and whose note-off is still due, each with the beat of the current loop
// pass at which its note-off falls. Keeping the note-offs here, not in the note list, is what lets every
// note-on get its note-off when the list is cleared, edited or shortened under a sounding note.
//
// Threads: render thread only. Fixed capacity; a full list refuses.

#include <array>
#include <cstdint>

namespace tessarune::sequencer {

class SoundingNotes
{
public:
    static constexpr int kCapacity = 256;

    struct Entry
    {
        double offBeat = 0.0;
        std::uint8_t channel = 0;
        std::uint8_t note = 0;
    };

    bool add(const Entry &entry);
    void removeAt(int index); // later entries keep their order
    const Entry &at(int index) const { return m_entries[static_cast<std::size_t>(index)]; }
    int size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    // Index of the entry for this key, or -1.
    int find(std::uint8_t channel, std::uint8_t note) const;
    // Index of the entry whose note-off is due first (the oldest among equals), or -1 when empty.
    int earliest() const;

private:
    std::array<Entry, kCapacity> m_entries{};
    int m_size = 0;
};

} // namespace tessarune::sequencer
