/*
 * Turns taps in the views into reads and writes on the engine passed with each call; the object
 * keeps no state of its own. Which screen, panel or strip comes next is decided by the rule
 * functions in the shell namespace, and the answer is written to the engine here. List properties
 * are changed by copying the list, editing the copy and setting it whole. Every method that takes
 * an engine accepts null and then leaves everything as it was.
 */
#include "shell/ScreenActions.h"

#include "engine/model/PatternTypes.h"
#include "engine/model/RhythmPatterns.h"
#include "engine/model/ScaleType.h"
#include "platform/sequencer/SequencerTrack.h"
#include "shell/MenuRules.h"
#include "shell/StepEditorRules.h"
#include "shell/StripRules.h"

#include <cmath>
#include <cstdint>

namespace {

// Tests the signed index before any subscript, so a negative channel from QML is turned away as
// well as one past the end.
template <typename T>
bool holds(const QList<T> &list, int index)
{
    return index >= 0 && index < list.size();
}

// The screen is set before the handler runs, so the handler can already read the new one.
void showScreen(NQAudioManager &engine, ScreenType screen)
{
    engine.setScreenType(screen);
    engine.handleScreenChange();
}

} // namespace

void ScreenActions::screenToggle(NQAudioManager *engine, int screen) const
{
    if (!engine)
        return;
    showScreen(*engine, shell::screenToggled(engine->screenType(), ScreenType(screen)));
}

void ScreenActions::screenReset(NQAudioManager *engine) const
{
    if (engine && shell::screenResets(engine->screenType()))
        showScreen(*engine, ScreenType::grid);
}

void ScreenActions::panelToggle(NQAudioManager *engine, int panel) const
{
    if (engine)
        engine->setBottomPanel(shell::panelToggled(engine->bottomPanel(), BottomPanel(panel)));
}

// Entering gate mode leaves the mixer for the grid and selects the last channel. Leaving gate mode
// closes the gate screen if it shows; the selected channel stays as it is.
void ScreenActions::gateAction(NQAudioManager *engine) const
{
    if (!engine)
        return;
    engine->setIsGateMode(!engine->isGateMode());
    engine->handleGateModeToggle();
    // Read back from the engine, so the branch follows the mode in force after the handler has
    // run.
    if (engine->isGateMode()) {
        if (engine->screenType() == ScreenType::mixer)
            showScreen(*engine, ScreenType::grid);
        engine->setSelectedChannel(kChannelCount - 1);
    } else if (engine->screenType() == ScreenType::gateView) {
        showScreen(*engine, ScreenType::grid);
    }
}

// Switching play off only clears the flag; the sequencer is neither stopped nor rewound here.
void ScreenActions::playAction(NQAudioManager *engine) const
{
    if (!engine)
        return;
    engine->setIsPlayButtonOn(!engine->isPlayButtonOn());
    // The track runs all along; starting the transport starts the groove at its first beat.
    if (engine->isPlayButtonOn())
        engine->sequencer().rewind();
}

void ScreenActions::tiltAction(NQAudioManager *engine) const
{
    if (!engine)
        return;
    engine->setIsGyroOn(!engine->isGyroOn());
    engine->handleGyroToggle();
}

bool ScreenActions::gateGlows(bool isGateMode, bool isTouching, bool isHold, bool lightTheGateButton) const
{
    return shell::gateGlows(isGateMode, isTouching, isHold, lightTheGateButton);
}

// isOn is the cell's state before the tap, so a step that is on gets switched off.
void ScreenActions::stepTap(NQAudioManager *engine, int row, int index, bool isOn) const
{
    if (!engine)
        return;
    if (isOn)
        engine->stepOff(row, index);
    else
        engine->stepOn(row, index);
}

void ScreenActions::barStepCountTap(NQAudioManager *engine, int barIndex) const
{
    if (!engine)
        return;
    const int channel = engine->selectedChannel();
    PatternStore store = engine->channelsPatternsArr();
    if (channel < 0 || std::size_t(channel) >= store.size() || barIndex < 0
        || std::size_t(barIndex) >= store[std::size_t(channel)].size())
        return; // every channel has four bars; nothing to cycle otherwise
    auto &bar = store[std::size_t(channel)][std::size_t(barIndex)];
    // assign replaces the whole bar, so its hits are lost: a bar of 3 steps becomes 4 zeros, and a
    // bar of 8 becomes a single zero.
    bar.assign(std::size_t(shell::nextStepCount(int(bar.size()))), 0);
    engine->setChannelsPatternsArr(store);
    // Takes no patterns as an argument, so the changed store has to be in the engine before this
    // call.
    engine->writeMidiPatterns();
}

QVariantList ScreenActions::rhythmPattern(int patternIndex) const
{
    QVariantList rows;
    // Without the leading :: the name would find this method instead of the free function, and it
    // would call itself.
    for (const PatternBar &bar : ::rhythmPattern(patternIndex)) {
        QVariantList steps;
        for (int step : bar)
            steps.append(step);
        // The QVariant wrapper keeps the bar as one nested element. Appending the bare list would
        // add its steps to rows one by one, and the bars would run together.
        rows.append(QVariant(steps));
    }
    return rows;
}

// Looks up twice: the channel gives a sound number, and that number gives the sampler in the bank.
// A miss at either stage returns an empty string.
QString ScreenActions::soundName(NQAudioManager *engine, int channel) const
{
    if (!engine || !holds(engine->channelsSoundNumbers(), channel))
        return {};
    const int sound = engine->channelsSoundNumbers()[channel];
    const auto &bank = engine->listSamplers();
    if (sound < 0 || std::size_t(sound) >= bank.size())
        return {};
    return bank[std::size_t(sound)]->name;
}

void ScreenActions::muteTap(NQAudioManager *engine, int channel) const
{
    if (!engine || !holds(engine->activeChannelArray(), channel))
        return;
    QList<bool> active = engine->activeChannelArray();
    active[channel] = !active[channel];
    engine->setActiveChannelArray(active);
}

void ScreenActions::sideChainTap(NQAudioManager *engine, int channel) const
{
    if (!engine || !holds(engine->activeChannelsSideChainArr(), channel))
        return;
    QList<bool> flags = engine->activeChannelsSideChainArr();
    flags[channel] = !flags[channel];
    engine->setActiveChannelsSideChainArr(flags);
}

void ScreenActions::clearSideChains(NQAudioManager *engine) const
{
    // A fresh list replaces the old one whatever its length, so no index check is needed.
    if (engine)
        engine->setActiveChannelsSideChainArr(QList<bool>(kChannelCount, false));
}

// The caller owns the list's open state: it passes the state in and must keep what comes back.
// Without an engine that is the same value.
bool ScreenActions::soundNameTap(NQAudioManager *engine, int channel, bool showSoundList) const
{
    if (!engine)
        return showSoundList;
    const auto after = shell::afterSoundNameTap({engine->selectedChannel(), showSoundList}, channel);
    engine->setSelectedChannel(after.selectedChannel);
    return after.showSoundList;
}

bool ScreenActions::stripBackgroundTap(NQAudioManager *engine, int channel, bool showSoundList) const
{
    if (!engine)
        return showSoundList;
    const int selected = engine->selectedChannel();
    const auto after = shell::afterBackgroundTap({selected, showSoundList}, channel);
    // A tap on the strip already selected writes nothing to the engine.
    if (after.selectedChannel != selected)
        engine->setSelectedChannel(after.selectedChannel);
    return after.showSoundList;
}

bool ScreenActions::onOffTap(NQAudioManager *engine, int channel) const
{
    muteTap(engine, channel);
    if (engine)
        engine->setSelectedChannel(channel);
    // Hides the sound list whatever its state was, also when there is no engine.
    return false;
}

void ScreenActions::setVolume(NQAudioManager *engine, int channel, double volume) const
{
    if (!engine || !holds(engine->volArr(), channel))
        return;
    QList<float> volumes = engine->volArr();
    volumes[channel] = float(volume);
    engine->setVolArr(volumes);
}

QString ScreenActions::wholeNumberText(double value) const
{
    // NaN and infinity have no whole-number value and read as 0. Otherwise 119.9 gives 119 and
    // -0.5 gives 0.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    return QString::number(static_cast<long long>(std::trunc(value)));
}

QString ScreenActions::scaleName(NQAudioManager *engine) const
{
    return engine ? displayName(engine->scale()) : QString();
}
