/*
 * Sorts the notes once, in the constructor, which is what lets firstAtOrAfter() use a binary
 * search.
 */
#include "platform/sequencer/NoteList.h"

#include <algorithm>

namespace tessarune::sequencer {

NoteList::NoteList(std::vector<SequenceNote> notes, double lengthBeats)
    : m_notes(std::move(notes))
    , m_lengthBeats(lengthBeats)
{
    std::stable_sort(m_notes.begin(), m_notes.end(), [](const SequenceNote &a, const SequenceNote &b) {
        return a.positionBeats < b.positionBeats;
    });
}

std::size_t NoteList::firstAtOrAfter(double beat) const
{
    // With notes at 0, 1, 1 and 2, beat 1 gives index 1, the first of the pair, and beat 3 gives
    // 4.
    const auto it = std::lower_bound(m_notes.begin(), m_notes.end(), beat,
                                     [](const SequenceNote &n, double b) { return n.positionBeats < b; });
    return static_cast<std::size_t>(it - m_notes.begin());
}

} // namespace tessarune::sequencer
