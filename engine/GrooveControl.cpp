// Switching groove grooveSlots and loading grooves into the engine's published state.

#include "engine/AudioManager.h"
#include "engine/Console.h"
#include "engine/model/GrooveLoad.h"
#include "engine/model/GrooveManager.h"

namespace {

template <typename T>
QList<T> toList(const std::vector<T> &values)
{
    return QList<T>(values.begin(), values.end());
}

template <typename T>
std::vector<T> toVector(const QList<T> &values)
{
    return std::vector<T>(values.begin(), values.end());
}

} // namespace

void NQAudioManager::setGroove(int slot)
{
    printLine(QStringLiteral("🐚 SetGrove"));
    // A reference, not a copy: what is saved into the old slot below stays in the shared manager.
    auto &grooveSlots = GrooveManager::shared().grooveArr;
    if (!isGrooveSwitch(slot, m_grooveIndex, int(grooveSlots.size())))
        return;

    // The slot being left keeps what was played in it; its name stays.
    if (m_grooveIndex >= 0 && std::size_t(m_grooveIndex) < grooveSlots.size()) {
        // Must happen before setGrooveIndex, while m_grooveIndex still names the slot being left;
        // afterwards the old patterns would land in the new slot.
        Groove &left = *grooveSlots[std::size_t(m_grooveIndex)];
        left.channelsPatternsArr = m_channelsPatternsArr;
        left.volArr = toVector(m_volArr);
        left.muteArr = toVector(m_activeChannelArray);
        left.soundNumbersArr = toVector(m_channelsSoundNumbers);
    }
    setGrooveIndex(slot);

    // The pattern index of channel 6 goes into the load, with 4 standing in when the list has
    // fewer than seven entries.
    const GrooveLoad next = grooveSwitch(*grooveSlots[std::size_t(slot)], m_channelsPatternIndexs.value(6, 4));
    // Each pass copies the live store, replaces one drum channel and publishes the result, so the
    // other channels keep their contents until their turn. A channel absent from either side is
    // left as it is.
    for (std::size_t channel = 0; channel < 6 && channel < next.channelsPatternsArr.size(); ++channel) {
        PatternStore store = m_channelsPatternsArr;
        if (channel < store.size())
            store[channel] = next.channelsPatternsArr[channel];
        setChannelsPatternsArr(store);
    }
    PatternStore store = m_channelsPatternsArr;
    if (store.size() > 6 && next.channelsPatternsArr.size() > 6)
        store[6] = next.channelsPatternsArr[6];
    setChannelsPatternsArr(store);

    setVolArr(toList(next.volArr));
    setActiveChannelArray(toList(next.activeChannelArray));
    setGrooveName(next.grooveName);
    setActiveChannelsSideChainArr(toList(next.activeChannelsSideChainArr));
    setChannelsSoundNumbers(toList(next.channelsSoundNumbers));
    // Comes last, so that the new groove's patterns, volumes, mutes and sounds have all been set
    // by then.
    writeMidiPatterns();
}

void NQAudioManager::loadGroove(const Groove &groove)
{
    // Unlike setGroove, this saves nothing back, leaves m_grooveIndex alone and replaces the whole
    // pattern store at once.
    const GrooveLoad next = grooveLoad(groove);
    setChannelsPatternsArr(next.channelsPatternsArr);
    setVolArr(toList(next.volArr));
    setActiveChannelArray(toList(next.activeChannelArray));
    setGrooveName(next.grooveName);
    setActiveChannelsSideChainArr(toList(next.activeChannelsSideChainArr));
    setChannelsSoundNumbers(toList(next.channelsSoundNumbers));
    writeMidiPatterns();
}
