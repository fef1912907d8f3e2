// Setters of the engine's published properties: publish() stores, signals and notes the change; the change
// handler, where the property has one, runs after it.

#include "engine/AudioManager.h"

using Mirror = NQAudioManager::Mirror;

void NQAudioManager::setLfoValue(double value)
{
    // publish() has to come first: applyLfoToCutoff() is given no value, so the new one must
    // already be in m_lfoValue when it runs.
    publish(m_lfoValue, value, &NQAudioManager::lfoValueChanged);
    // Called on every pass through the setter, because nothing here compares the old and new
    // value. Setting the same number twice therefore runs the handler twice.
    applyLfoToCutoff();
}

// Replaces the whole list rather than one entry. With {3, 7} stored, changing the second channel
// to 9 means passing {3, 9}; passing {9} would leave a list of one entry. The other list setters
// work the same way.
void NQAudioManager::setChannelsSoundNumbers(const QList<int> &value)
{
    publish(m_channelsSoundNumbers, value, &NQAudioManager::channelsSoundNumbersChanged, Mirror::yes);
}

void NQAudioManager::setActiveChannelArray(const QList<bool> &value)
{
    publish(m_activeChannelArray, value, &NQAudioManager::activeChannelArrayChanged, Mirror::yes);
}

void NQAudioManager::setActiveChannelsSideChainArr(const QList<bool> &value)
{
    publish(m_activeChannelsSideChainArr, value, &NQAudioManager::activeChannelsSideChainArrChanged, Mirror::yes);
}

void NQAudioManager::setChannelsPatternIndexs(const QList<int> &value)
{
    // Mirror is left out here, so publish() falls back on its default for that argument, unlike
    // the three list setters above, which pass Mirror::yes. Keep that difference when copying a
    // setter.
    publish(m_channelsPatternIndexs, value, &NQAudioManager::channelsPatternIndexsChanged);
}

void NQAudioManager::setPitch(double value)
{
    publish(m_pitch, value, &NQAudioManager::pitchChanged);
}

void NQAudioManager::setYaw(double value)
{
    publish(m_yaw, value, &NQAudioManager::yawChanged);
}

void NQAudioManager::setRoll(double value)
{
    publish(m_roll, value, &NQAudioManager::rollChanged);
}

void NQAudioManager::setMakeContentDark(bool value)
{
    publish(m_makeContentDark, value, &NQAudioManager::makeContentDarkChanged);
}

void NQAudioManager::setDisplayBarBeat(const DisplayBarBeat &value)
{
    publish(m_displayBarBeat, value, &NQAudioManager::displayBarBeatChanged);
}

void NQAudioManager::setSoloSoundIndex(int value)
{
    publish(m_soloSoundIndex, value, &NQAudioManager::soloSoundIndexChanged, Mirror::yes);
}

void NQAudioManager::setIsDubDelay(bool value)
{
    publish(m_isDubDelay, value, &NQAudioManager::isDubDelayChanged, Mirror::yes);
}

void NQAudioManager::setLfoIndex(float value)
{
    publish(m_lfoIndex, value, &NQAudioManager::lfoIndexChanged, Mirror::yes);
    handleLfoIndexChange();
}

void NQAudioManager::setMuteRecPlayer(bool value)
{
    publish(m_muteRecPlayer, value, &NQAudioManager::muteRecPlayerChanged);
    // Both mute setters share this handler, and the argument tells it which of the two flags has
    // just changed. The number must match the member published above it: 1 goes with
    // m_muteRecPlayer, 2 with m_muteRecPlayer2.
    applyRecPlayerMute(1);
}

void NQAudioManager::setMuteRecPlayer2(bool value)
{
    publish(m_muteRecPlayer2, value, &NQAudioManager::muteRecPlayer2Changed);
    applyRecPlayerMute(2);
}

void NQAudioManager::setVolArr(const QList<float> &value)
{
    publish(m_volArr, value, &NQAudioManager::volArrChanged, Mirror::yes);
}

void NQAudioManager::setScale(ScaleType value)
{
    publish(m_scale, value, &NQAudioManager::scaleChanged, Mirror::yes);
}

void NQAudioManager::setLightTheGateButton(bool value)
{
    publish(m_lightTheGateButton, value, &NQAudioManager::lightTheGateButtonChanged);
}

void NQAudioManager::setGrooveIndex(int value)
{
    publish(m_grooveIndex, value, &NQAudioManager::grooveIndexChanged);
}

void NQAudioManager::setCureent_point(const QPointF &value)
{
    publish(m_cureent_point, value, &NQAudioManager::cureent_pointChanged, Mirror::yes);
}

// Takes a QVariant where setCureent_point() takes a QPointF, so a caller can also pass an invalid
// QVariant that holds no point at all. Readers should check what it contains before converting it.
void NQAudioManager::setSecondary_point(const QVariant &value)
{
    publish(m_secondary_point, value, &NQAudioManager::secondary_pointChanged);
}

void NQAudioManager::setTempo(float value)
{
    publish(m_tempo, value, &NQAudioManager::tempoChanged, Mirror::yes);
    // The signal has already gone out by now, so a slot connected directly to tempoChanged runs
    // before applyTempo() and can't rely on its effects.
    applyTempo();
}

void NQAudioManager::setRootNote(int value)
{
    publish(m_rootNote, value, &NQAudioManager::rootNoteChanged, Mirror::yes);
    logRootNote();
}

void NQAudioManager::setIsGyroOn(bool value)
{
    publish(m_isGyroOn, value, &NQAudioManager::isGyroOnChanged, Mirror::yes);
}

void NQAudioManager::setIsHold(bool value)
{
    publish(m_isHold, value, &NQAudioManager::isHoldChanged, Mirror::yes);
}

void NQAudioManager::setIsGateMode(bool value)
{
    publish(m_isGateMode, value, &NQAudioManager::isGateModeChanged, Mirror::yes);
}

void NQAudioManager::setIsPlayButtonOn(bool value)
{
    publish(m_isPlayButtonOn, value, &NQAudioManager::isPlayButtonOnChanged, Mirror::yes);
}

void NQAudioManager::setScreenType(ScreenType value)
{
    publish(m_screenType, value, &NQAudioManager::screenTypeChanged);
    // Receives neither the old nor the new screen. By this point m_screenType holds the new one,
    // so a handler that needed the screen being left would have to be given a copy, as
    // setBeatLoopIndex() does.
    handleScreenChange();
}

void NQAudioManager::setBottomPanel(BottomPanel value)
{
    publish(m_bottomPanel, value, &NQAudioManager::bottomPanelChanged);
}

// The setters for these gyro buttons differ only in the member and the signal they name. Both must
// be changed together when adding another: a mixed pair would store one button's state and notify
// the listeners of a different one.
void NQAudioManager::setIsGyroChangeScaleButtonOn(bool value)
{
    publish(m_isGyroChangeScaleButtonOn, value, &NQAudioManager::isGyroChangeScaleButtonOnChanged);
}

void NQAudioManager::setIsGyroChangeGrooveButtonOn(bool value)
{
    publish(m_isGyroChangeGrooveButtonOn, value, &NQAudioManager::isGyroChangeGrooveButtonOnChanged);
}

void NQAudioManager::setIsGyroLeadSoundButtonOn(bool value)
{
    publish(m_isGyroLeadSoundButtonOn, value, &NQAudioManager::isGyroLeadSoundButtonOnChanged);
}

void NQAudioManager::setIsGyroToggleGrooveButtonOn(bool value)
{
    publish(m_isGyroToggleGrooveButtonOn, value, &NQAudioManager::isGyroToggleGrooveButtonOnChanged);
}

void NQAudioManager::setIsGyroMenuGateModeButtonOn(bool value)
{
    publish(m_isGyroMenuGateModeButtonOn, value, &NQAudioManager::isGyroMenuGateModeButtonOnChanged);
}

void NQAudioManager::setIsGyroLeadPatternButtonOn(bool value)
{
    publish(m_isGyroLeadPatternButtonOn, value, &NQAudioManager::isGyroLeadPatternButtonOnChanged);
}

void NQAudioManager::setIsGyroActiveSolosButtonOn(bool value)
{
    publish(m_isGyroActiveSolosButtonOn, value, &NQAudioManager::isGyroActiveSolosButtonOnChanged);
}

void NQAudioManager::setIsGyroLFOButtonOn(bool value)
{
    publish(m_isGyroLFOButtonOn, value, &NQAudioManager::isGyroLFOButtonOnChanged);
}

void NQAudioManager::setIsGyroRandVoiceButtonOn(bool value)
{
    publish(m_isGyroRandVoiceButtonOn, value, &NQAudioManager::isGyroRandVoiceButtonOnChanged);
}

void NQAudioManager::setBoxTimePitch(float value)
{
    publish(m_boxTimePitch, value, &NQAudioManager::boxTimePitchChanged);
    applyBoxTimePitch();
}

void NQAudioManager::setBoxTimePitchRate(float value)
{
    publish(m_boxTimePitchRate, value, &NQAudioManager::boxTimePitchRateChanged);
    applyBoxTimePitchRate();
}

void NQAudioManager::setBoxDelayFeedback(float value)
{
    publish(m_boxDelayFeedback, value, &NQAudioManager::boxDelayFeedbackChanged);
    applyBoxDelayFeedback();
}

void NQAudioManager::setBoxDelayTime(float value)
{
    publish(m_boxDelayTime, value, &NQAudioManager::boxDelayTimeChanged);
    applyBoxDelayTime();
}

void NQAudioManager::setBoxDelayDryWet(float value)
{
    publish(m_boxDelayDryWet, value, &NQAudioManager::boxDelayDryWetChanged);
}

void NQAudioManager::setBoxMixerVolume(float value)
{
    publish(m_boxMixerVolume, value, &NQAudioManager::boxMixerVolumeChanged);
    applyBoxMixerVolume();
}

void NQAudioManager::setCutoff(float value)
{
    publish(m_cutoff, value, &NQAudioManager::cutoffChanged);
    applyCutoff();
}

void NQAudioManager::setResonance(float value)
{
    publish(m_resonance, value, &NQAudioManager::resonanceChanged);
    applyResonance();
}

// Publishes its own member and calls its own handler, so this setter leaves m_cutoff and
// applyCutoff() alone. The drums resonance is kept apart from m_resonance in the same way.
void NQAudioManager::setDrumsCutoff(float value)
{
    publish(m_drumsCutoff, value, &NQAudioManager::drumsCutoffChanged);
    applyDrumsCutoff();
}

void NQAudioManager::setDrumsResonance(float value)
{
    publish(m_drumsResonance, value, &NQAudioManager::drumsResonanceChanged);
    applyDrumsResonance();
}

void NQAudioManager::setSoloMixerVolume(float value)
{
    publish(m_soloMixerVolume, value, &NQAudioManager::soloMixerVolumeChanged);
    applySoloMixerVolume();
}

void NQAudioManager::setDrumsMixerVolume(float value)
{
    publish(m_drumsMixerVolume, value, &NQAudioManager::drumsMixerVolumeChanged);
    applyDrumsMixerVolume();
}

void NQAudioManager::setIsSoloReverbOn(bool value)
{
    publish(m_isSoloReverbOn, value, &NQAudioManager::isSoloReverbOnChanged);
    applySoloReverb();
}

void NQAudioManager::setDrumsReverbDryWet(float value)
{
    publish(m_drumsReverbDryWet, value, &NQAudioManager::drumsReverbDryWetChanged);
    applyDrumsReverbDryWet();
}

void NQAudioManager::setReverbDryWet(float value)
{
    publish(m_reverbDryWet, value, &NQAudioManager::reverbDryWetChanged);
    // The property has no prefix, but its handler is the solo one; the drums counterpart is
    // setDrumsReverbDryWet().
    applySoloReverbDryWet();
}

void NQAudioManager::setAccelerationData(const Acceleration &value)
{
    publish(m_accelerationData, value, &NQAudioManager::accelerationDataChanged, Mirror::yes);
}

void NQAudioManager::setBeatLoopIndex(int value)
{
    // Must be copied before publish(), which overwrites the member. Going from 2 to 5, the handler
    // receives 2 as its argument while m_beatLoopIndex already reads 5. Taken after publish(),
    // both would be 5 and the change could not be recognised.
    const auto previous = m_beatLoopIndex;
    publish(m_beatLoopIndex, value, &NQAudioManager::beatLoopIndexChanged);
    handleBeatLoopIndexChange(previous);
}

void NQAudioManager::setSelectedChannel(int value)
{
    publish(m_selectedChannel, value, &NQAudioManager::selectedChannelChanged, Mirror::yes);
}

void NQAudioManager::setChannelsPatternsArr(const PatternStore &value)
{
    publish(m_channelsPatternsArr, value, &NQAudioManager::channelsPatternsArrChanged, Mirror::yes);
    // m_steps is told only after the new store is in place, so whatever it reads from
    // m_channelsPatternsArr in response is the new content. It is dereferenced without a check, so
    // it must be set before the first call.
    m_steps->storeChanged();
}

void NQAudioManager::setGrooveName(const QString &value)
{
    publish(m_grooveName, value, &NQAudioManager::grooveNameChanged);
}

// Builds a fresh nested list of channels, bars and steps in stored order. Empty channels and bars
// stay as empty lists, so positions are kept. The result is a copy: editing it changes nothing
// until it is passed back through setChannelsPatternsArrVariant().
QVariantList NQAudioManager::channelsPatternsArrVariant() const
{
    QVariantList channels;
    for (const auto &bars : m_channelsPatternsArr) {
        QVariantList barList;
        for (const auto &steps : bars) {
            QVariantList stepList;
            for (int step : steps)
                stepList.append(step);
            // The explicit QVariant keeps the bar as a single element. QList::append() given a
            // bare list would add its items one by one, so bars {1, 0} and {0, 1} would become 1,
            // 0, 0, 1 instead of two lists.
            barList.append(QVariant(stepList));
        }
        // Wrapped for the same reason, otherwise the bars of all channels would run together at
        // the top level.
        channels.append(QVariant(barList));
    }
    return channels;
}

// Converts leniently: an entry that is not a list becomes an empty channel or bar, and a step that
// can't be read as a number becomes 0. For example, [[[1, "x"]], 7] gives a first channel with one
// bar {1, 0} and a second channel without bars.
void NQAudioManager::setChannelsPatternsArrVariant(const QVariantList &value)
{
    PatternStore store;
    for (const QVariant &bars : value) {
        // Bound by reference so the bars are added to the element inside the store; a plain auto
        // would fill a copy and leave the channel empty.
        auto &channel = store.emplace_back();
        for (const QVariant &steps : bars.toList()) {
            auto &bar = channel.emplace_back();
            for (const QVariant &step : steps.toList())
                bar.push_back(step.toInt());
        }
    }
    // Goes through the typed setter instead of publishing here, so both routes send the same
    // signal and also reach m_steps. The store is complete by then, so no half-converted pattern
    // is published.
    setChannelsPatternsArr(store);
}
