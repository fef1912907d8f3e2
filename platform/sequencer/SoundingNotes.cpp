/*
 * Keeps the live entries packed in the first m_size slots in the order they were added: add
 * appends, removeAt closes the gap, and both searches scan from the front, so the oldest match
 * wins.
 */
#include "platform/sequencer/SoundingNotes.h"

namespace tessarune::sequencer {

bool SoundingNotes::add(const Entry &entry)
{
    if (m_size == kCapacity)
        return false;
    m_entries[static_cast<std::size_t>(m_size++)] = entry;
    return true;
}

void SoundingNotes::removeAt(int index)
{
    for (int i = index + 1; i < m_size; ++i)
        m_entries[static_cast<std::size_t>(i - 1)] = m_entries[static_cast<std::size_t>(i)];
    --m_size;
}

int SoundingNotes::find(std::uint8_t channel, std::uint8_t note) const
{
    for (int i = 0; i < m_size; ++i) {
        const Entry &e = m_entries[static_cast<std::size_t>(i)];
        if (e.channel == channel && e.note == note)
            return i;
    }
    return -1;
}

int SoundingNotes::earliest() const
{
    int best = -1;
    for (int i = 0; i < m_size; ++i) {
        // Strict less-than keeps the older entry on a tie: off-beats 2, 1, 1 give index 1.
        if (best < 0 || m_entries[static_cast<std::size_t>(i)].offBeat < m_entries[static_cast<std::size_t>(best)].offBeat)
            best = i;
    }
    return best;
}

} // namespace tessarune::sequencer
