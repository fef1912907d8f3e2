/*
 * Carries out sequencer taps by reading the engine's current state, working out the new value and
 * writing it back through the engine. List edits change a local copy and hand the whole list to
 * the setter. The class keeps no state: the sound list's visibility comes in as an argument and
 * goes back as the result.
 */
#include "sequencerviews/SequencerViewActions.h"

#include "engine/model/PatternTypes.h"
#include "engine/model/RhythmPatterns.h"
#include "sequencerviews/StepEditorRules.h"
#include "sequencerviews/StripRules.h"

#include <cmath>
#include <cstdint>

namespace {

template <typename T>
bool holds(const QList<T> &list, int index)
{
    // The last valid index is size - 1, so an empty list holds none.
    return index >= 0 && index < list.size();
}

} // namespace

void SequencerViewActions::stepTap(NQAudioManager *engine, int row, int index, bool isOn) const
{
    if (!engine)
        return;
    // isOn comes from the view and alone picks the operation; the engine's pattern is not read
    // here.
    if (isOn)
        engine->stepOff(row, index);
    else
        engine->stepOn(row, index);
}

void SequencerViewActions::barStepCountTap(NQAudioManager *engine, int barIndex) const
{
    if (!engine)
        return;
    const int channel = engine->selectedChannel();
    // A working copy: the edit reaches the engine only through setChannelsPatternsArr below.
    PatternStore store = engine->channelsPatternsArr();
    if (channel < 0 || std::size_t(channel) >= store.size() || barIndex < 0
        || std::size_t(barIndex) >= store[std::size_t(channel)].size())
        return; // every channel has four bars; nothing to cycle otherwise
    auto &bar = store[std::size_t(channel)][std::size_t(barIndex)];
    // assign fills the whole bar with 0, so changing the step count also erases the steps that
    // were set in it.
    bar.assign(std::size_t(sequencerviews::nextStepCount(int(bar.size()))), 0);
    engine->setChannelsPatternsArr(store);
    engine->writeMidiPatterns();
}

QVariantList SequencerViewActions::rhythmPattern(int patternIndex) const
{
    QVariantList rows;
    // The leading :: picks the free function; without it the name would mean this method.
    for (const PatternBar &bar : ::rhythmPattern(patternIndex)) {
        QVariantList steps;
        for (int step : bar)
            steps.append(step);
        // Wrapped in a QVariant so the bar is added as one nested list; appending the QVariantList
        // itself would join its steps onto rows.
        rows.append(QVariant(steps));
    }
    return rows;
}

QString SequencerViewActions::soundName(NQAudioManager *engine, int channel) const
{
    if (!engine || !holds(engine->channelsSoundNumbers(), channel))
        return {};
    const int sound = engine->channelsSoundNumbers()[channel];
    const auto &bank = engine->listSamplers();
    // The channel's sound number is checked against the bank as well, since it is used as an index
    // below.
    if (sound < 0 || std::size_t(sound) >= bank.size())
        return {};
    return bank[std::size_t(sound)]->name;
}

void SequencerViewActions::muteTap(NQAudioManager *engine, int channel) const
{
    if (!engine || !holds(engine->activeChannelArray(), channel))
        return;
    QList<bool> active = engine->activeChannelArray();
    active[channel] = !active[channel];
    engine->setActiveChannelArray(active);
}

void SequencerViewActions::sideChainTap(NQAudioManager *engine, int channel) const
{
    if (!engine || !holds(engine->activeChannelsSideChainArr(), channel))
        return;
    QList<bool> flags = engine->activeChannelsSideChainArr();
    flags[channel] = !flags[channel];
    engine->setActiveChannelsSideChainArr(flags);
}

void SequencerViewActions::clearSideChains(NQAudioManager *engine) const
{
    if (engine)
        engine->setActiveChannelsSideChainArr(QList<bool>(kChannelCount, false));
}

bool SequencerViewActions::soundNameTap(NQAudioManager *engine, int channel, bool showSoundList) const
{
    if (!engine)
        return showSoundList;
    const auto after = sequencerviews::afterSoundNameTap({engine->selectedChannel(), showSoundList}, channel);
    // Written even when the channel is already selected, unlike stripBackgroundTap, which skips an
    // unchanged selection.
    engine->setSelectedChannel(after.selectedChannel);
    return after.showSoundList;
}

bool SequencerViewActions::stripBackgroundTap(NQAudioManager *engine, int channel, bool showSoundList) const
{
    if (!engine)
        return showSoundList;
    const int selected = engine->selectedChannel();
    const auto after = sequencerviews::afterBackgroundTap({selected, showSoundList}, channel);
    if (after.selectedChannel != selected)
        engine->setSelectedChannel(after.selectedChannel);
    return after.showSoundList;
}

bool SequencerViewActions::onOffTap(NQAudioManager *engine, int channel) const
{
    muteTap(engine, channel);
    if (engine)
        engine->setSelectedChannel(channel);
    // The sound list closes whatever its state was.
    return false;
}

void SequencerViewActions::setVolume(NQAudioManager *engine, int channel, double volume) const
{
    if (!engine || !holds(engine->volArr(), channel))
        return;
    QList<float> volumes = engine->volArr();
    volumes[channel] = float(volume);
    engine->setVolArr(volumes);
}

QString SequencerViewActions::wholeNumberText(double value) const
{
    // NaN and infinity have no integer form, so they are caught before the cast. 119.9 gives "119"
    // and -0.5 gives "0".
    if (!std::isfinite(value))
        return QStringLiteral("0");
    return QString::number(static_cast<long long>(std::trunc(value)));
}
