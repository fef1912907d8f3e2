// The pattern store and the looping sequence built from it.

#include "engine/AudioManager.h"
#include "engine/Console.h"
#include "engine/SequenceBuilder.h"
#include "engine/model/RhythmPatterns.h"
#include "platform/sequencer/SequencerTrack.h"

namespace {

// Channels, bars and steps the store must hold for an edit to land; anything else is ignored.
bool holdsStep(const PatternStore &store, int channel, int bar, int step)
{
    // The order of the tests matters: each index is checked for sign and size before the next test
    // uses it to reach into the store. A channel without bars or a bar without steps therefore
    // gives false.
    return channel >= 0 && std::size_t(channel) < store.size() && bar >= 0 &&
           std::size_t(bar) < store[std::size_t(channel)].size() && step >= 0 &&
           std::size_t(step) < store[std::size_t(channel)][std::size_t(bar)].size();
}

} // namespace

// Replaces everything on the track with notes built from the current store and beat-repeat level,
// so callers must have updated both before calling.
void NQAudioManager::writeMidiPatterns()
{
    printLine(QStringLiteral("writeMidiPatterns"));
    const sequence::Sequence built = sequence::buildSequence(m_channelsPatternsArr, m_beatLoopIndex);
    // One batch: the render thread never plays a half-built sequence.
    m_sequencer->beginEdits();
    m_sequencer->clear();
    for (const auto &note : built.notes)
        m_sequencer->addNote(note.number, sequence::kVelocity, 0, note.position, note.duration);
    m_sequencer->setLengthBeats(built.lengthBeats);
    m_sequencer->commitEdits();
}

// Only adds notes: nothing is cleared, so what the track already holds stays, and the loop length
// is left alone. The bars come from the caller, not from the store.
void NQAudioManager::writeChannelMidiPattern(int channel, const std::vector<std::vector<int>> &bars)
{
    std::vector<sequence::Note> notes;
    sequence::appendChannelNotes(notes, channel, bars, sequence::loopLength(m_beatLoopIndex));
    m_sequencer->beginEdits();
    for (const auto &note : notes)
        m_sequencer->addNote(note.number, sequence::kVelocity, 0, note.position, note.duration);
    m_sequencer->commitEdits();
}

void NQAudioManager::setChannelPattern(int channel, int patternIndex)
{
    // The channel must exist both in the list of chosen patterns and in the store, as both are
    // written below.
    if (channel < 0 || channel >= m_channelsPatternIndexs.size() || std::size_t(channel) >= m_channelsPatternsArr.size())
        return;
    const ChannelPattern pattern = rhythmPattern(patternIndex);
    if (pattern.empty())
        return; // no such pattern: the channel keeps its steps
    // The change is made on a copy and goes through the setter, not straight into the member.
    QList<int> indexes = m_channelsPatternIndexs;
    indexes[channel] = patternIndex;
    setChannelsPatternIndexs(indexes);
    m_channelsPatternsArr[std::size_t(channel)] = pattern;
    patternsEdited();
    writeMidiPatterns();
}

// The common tail of every edit here. Call it after the store has its new steps, since it tells
// the step model and the observers that the store has changed; it does not touch the sequencer,
// which each caller updates itself afterwards.
void NQAudioManager::patternsEdited()
{
    m_steps->storeChanged();
    mirrorToCallbackState();
    emit channelsPatternsArrChanged();
    notePublished();
}

void NQAudioManager::stepOn(int bar, int step)
{
    if (!holdsStep(m_channelsPatternsArr, m_selectedChannel, bar, step))
        return;
    auto &steps = m_channelsPatternsArr[std::size_t(m_selectedChannel)][std::size_t(bar)];
    steps[std::size_t(step)] = 1;
    // Read before patternsEdited, whose signal may run handlers that change the store and leave
    // the reference to the steps dangling.
    const int n = int(steps.size());
    patternsEdited();
    // The one edit that adds to the running sequence instead of rebuilding it.
    const sequence::Note note = sequence::stepNote(m_selectedChannel, bar, step, n);
    m_sequencer->beginEdits();
    m_sequencer->addNote(note.number, sequence::kVelocity, 0, note.position, note.duration);
    m_sequencer->setLengthBeats(4.0);
    m_sequencer->commitEdits();
}

void NQAudioManager::stepOff(int bar, int step)
{
    if (!holdsStep(m_channelsPatternsArr, m_selectedChannel, bar, step))
        return;
    m_channelsPatternsArr[std::size_t(m_selectedChannel)][std::size_t(bar)][std::size_t(step)] = 0;
    patternsEdited();
    // Taking a note away goes through a full clear and rebuild, unlike adding one in stepOn.
    writeMidiPatterns();
}

// Expects m_beatLoopIndex to hold the new level already. Setting the same level again, as a moving
// finger often does, costs no rebuild.
void NQAudioManager::handleBeatLoopIndexChange(int previous)
{
    if (m_beatLoopIndex != previous)
        writeMidiPatterns();
}
