// Setters of the engine's published properties: store, signal, then the change handler.

#include "engine/AudioManager.h"

void NQAudioManager::setLfoValue(double value)
{
    m_lfoValue = value;
    emit lfoValueChanged();
    emit publishedChanged();
    applyLfoToCutoff();
}

void NQAudioManager::setChannelsSoundNumbers(const QList<int> &value)
{
    m_channelsSoundNumbers = value;
    mirrorToCallbackState();
    emit channelsSoundNumbersChanged();
    emit publishedChanged();
}

void NQAudioManager::setActiveChannelArray(const QList<bool> &value)
{
    m_activeChannelArray = value;
    mirrorToCallbackState();
    emit activeChannelArrayChanged();
    emit publishedChanged();
}

void NQAudioManager::setActiveChannelsSideChainArr(const QList<bool> &value)
{
    m_activeChannelsSideChainArr = value;
    mirrorToCallbackState();
    emit activeChannelsSideChainArrChanged();
    emit publishedChanged();
}

void NQAudioManager::setChannelsPatternIndexs(const QList<int> &value)
{
    m_channelsPatternIndexs = value;
    emit channelsPatternIndexsChanged();
    emit publishedChanged();
}

void NQAudioManager::setPitch(double value)
{
    m_pitch = value;
    emit pitchChanged();
    emit publishedChanged();
}

void NQAudioManager::setYaw(double value)
{
    m_yaw = value;
    emit yawChanged();
    emit publishedChanged();
}

void NQAudioManager::setRoll(double value)
{
    m_roll = value;
    emit rollChanged();
    emit publishedChanged();
}

void NQAudioManager::setMakeContentDark(bool value)
{
    m_makeContentDark = value;
    emit makeContentDarkChanged();
    emit publishedChanged();
}

void NQAudioManager::setDisplayBarBeat(const DisplayBarBeat &value)
{
    m_displayBarBeat = value;
    emit displayBarBeatChanged();
    emit publishedChanged();
}

void NQAudioManager::setSoloSoundIndex(int value)
{
    m_soloSoundIndex = value;
    mirrorToCallbackState();
    emit soloSoundIndexChanged();
    emit publishedChanged();
}

void NQAudioManager::setIsDubDelay(bool value)
{
    m_isDubDelay = value;
    mirrorToCallbackState();
    emit isDubDelayChanged();
    emit publishedChanged();
}

void NQAudioManager::setLfoIndex(float value)
{
    m_lfoIndex = value;
    mirrorToCallbackState();
    emit lfoIndexChanged();
    emit publishedChanged();
    handleLfoIndexChange();
}

void NQAudioManager::setMuteRecPlayer(bool value)
{
    m_muteRecPlayer = value;
    emit muteRecPlayerChanged();
    emit publishedChanged();
    applyRecPlayerMute(1);
}

void NQAudioManager::setMuteRecPlayer2(bool value)
{
    m_muteRecPlayer2 = value;
    emit muteRecPlayer2Changed();
    emit publishedChanged();
    applyRecPlayerMute(2);
}

void NQAudioManager::setVolArr(const QList<float> &value)
{
    m_volArr = value;
    mirrorToCallbackState();
    emit volArrChanged();
    emit publishedChanged();
}

void NQAudioManager::setScale(ScaleType value)
{
    m_scale = value;
    mirrorToCallbackState();
    emit scaleChanged();
    emit publishedChanged();
}

void NQAudioManager::setLightTheGateButton(bool value)
{
    m_lightTheGateButton = value;
    emit lightTheGateButtonChanged();
    emit publishedChanged();
}

void NQAudioManager::setGrooveIndex(int value)
{
    m_grooveIndex = value;
    emit grooveIndexChanged();
    emit publishedChanged();
}

void NQAudioManager::setCureent_point(const QPointF &value)
{
    m_cureent_point = value;
    mirrorToCallbackState();
    emit cureent_pointChanged();
    emit publishedChanged();
}

void NQAudioManager::setSecondary_point(const QVariant &value)
{
    m_secondary_point = value;
    emit secondary_pointChanged();
    emit publishedChanged();
}

void NQAudioManager::setTempo(float value)
{
    m_tempo = value;
    mirrorToCallbackState();
    emit tempoChanged();
    emit publishedChanged();
    applyTempo();
}

void NQAudioManager::setRootNote(int value)
{
    m_rootNote = value;
    mirrorToCallbackState();
    emit rootNoteChanged();
    emit publishedChanged();
    logRootNote();
}

void NQAudioManager::setIsGyroOn(bool value)
{
    m_isGyroOn = value;
    mirrorToCallbackState();
    emit isGyroOnChanged();
    emit publishedChanged();
}

void NQAudioManager::setIsHold(bool value)
{
    m_isHold = value;
    mirrorToCallbackState();
    emit isHoldChanged();
    emit publishedChanged();
}

void NQAudioManager::setIsGateMode(bool value)
{
    m_isGateMode = value;
    mirrorToCallbackState();
    emit isGateModeChanged();
    emit publishedChanged();
}

void NQAudioManager::setIsPlayButtonOn(bool value)
{
    m_isPlayButtonOn = value;
    mirrorToCallbackState();
    emit isPlayButtonOnChanged();
    emit publishedChanged();
}

void NQAudioManager::setScreenType(ScreenType value)
{
    m_screenType = value;
    emit screenTypeChanged();
    emit publishedChanged();
    handleScreenChange();
}

void NQAudioManager::setBottomPanel(BottomPanel value)
{
    m_bottomPanel = value;
    emit bottomPanelChanged();
    emit publishedChanged();
}

void NQAudioManager::setIsGyroChangeScaleButtonOn(bool value)
{
    m_isGyroChangeScaleButtonOn = value;
    emit isGyroChangeScaleButtonOnChanged();
    emit publishedChanged();
}

void NQAudioManager::setIsGyroChangeGrooveButtonOn(bool value)
{
    m_isGyroChangeGrooveButtonOn = value;
    emit isGyroChangeGrooveButtonOnChanged();
    emit publishedChanged();
}

void NQAudioManager::setIsGyroLeadSoundButtonOn(bool value)
{
    m_isGyroLeadSoundButtonOn = value;
    emit isGyroLeadSoundButtonOnChanged();
    emit publishedChanged();
}

void NQAudioManager::setIsGyroToggleGrooveButtonOn(bool value)
{
    m_isGyroToggleGrooveButtonOn = value;
    emit isGyroToggleGrooveButtonOnChanged();
    emit publishedChanged();
}

void NQAudioManager::setIsGyroMenuGateModeButtonOn(bool value)
{
    m_isGyroMenuGateModeButtonOn = value;
    emit isGyroMenuGateModeButtonOnChanged();
    emit publishedChanged();
}

void NQAudioManager::setIsGyroLeadPatternButtonOn(bool value)
{
    m_isGyroLeadPatternButtonOn = value;
    emit isGyroLeadPatternButtonOnChanged();
    emit publishedChanged();
}

void NQAudioManager::setIsGyroActiveSolosButtonOn(bool value)
{
    m_isGyroActiveSolosButtonOn = value;
    emit isGyroActiveSolosButtonOnChanged();
    emit publishedChanged();
}

void NQAudioManager::setIsGyroLFOButtonOn(bool value)
{
    m_isGyroLFOButtonOn = value;
    emit isGyroLFOButtonOnChanged();
    emit publishedChanged();
}

void NQAudioManager::setIsGyroRandVoiceButtonOn(bool value)
{
    m_isGyroRandVoiceButtonOn = value;
    emit isGyroRandVoiceButtonOnChanged();
    emit publishedChanged();
}

void NQAudioManager::setBoxTimePitch(float value)
{
    m_boxTimePitch = value;
    emit boxTimePitchChanged();
    emit publishedChanged();
    applyBoxTimePitch();
}

void NQAudioManager::setBoxTimePitchRate(float value)
{
    m_boxTimePitchRate = value;
    emit boxTimePitchRateChanged();
    emit publishedChanged();
    applyBoxTimePitchRate();
}

void NQAudioManager::setBoxDelayFeedback(float value)
{
    m_boxDelayFeedback = value;
    emit boxDelayFeedbackChanged();
    emit publishedChanged();
    applyBoxDelayFeedback();
}

void NQAudioManager::setBoxDelayTime(float value)
{
    m_boxDelayTime = value;
    emit boxDelayTimeChanged();
    emit publishedChanged();
    applyBoxDelayTime();
}

void NQAudioManager::setBoxDelayDryWet(float value)
{
    m_boxDelayDryWet = value;
    emit boxDelayDryWetChanged();
    emit publishedChanged();
}

void NQAudioManager::setBoxMixerVolume(float value)
{
    m_boxMixerVolume = value;
    emit boxMixerVolumeChanged();
    emit publishedChanged();
    applyBoxMixerVolume();
}

void NQAudioManager::setCutoff(float value)
{
    m_cutoff = value;
    emit cutoffChanged();
    emit publishedChanged();
    applyCutoff();
}

void NQAudioManager::setResonance(float value)
{
    m_resonance = value;
    emit resonanceChanged();
    emit publishedChanged();
    applyResonance();
}

void NQAudioManager::setDrumsCutoff(float value)
{
    m_drumsCutoff = value;
    emit drumsCutoffChanged();
    emit publishedChanged();
    applyDrumsCutoff();
}

void NQAudioManager::setDrumsResonance(float value)
{
    m_drumsResonance = value;
    emit drumsResonanceChanged();
    emit publishedChanged();
    applyDrumsResonance();
}

void NQAudioManager::setSoloMixerVolume(float value)
{
    m_soloMixerVolume = value;
    emit soloMixerVolumeChanged();
    emit publishedChanged();
    applySoloMixerVolume();
}

void NQAudioManager::setDrumsMixerVolume(float value)
{
    m_drumsMixerVolume = value;
    emit drumsMixerVolumeChanged();
    emit publishedChanged();
    applyDrumsMixerVolume();
}

void NQAudioManager::setIsSoloReverbOn(bool value)
{
    m_isSoloReverbOn = value;
    emit isSoloReverbOnChanged();
    emit publishedChanged();
    applySoloReverb();
}

void NQAudioManager::setDrumsReverbDryWet(float value)
{
    m_drumsReverbDryWet = value;
    emit drumsReverbDryWetChanged();
    emit publishedChanged();
    applyDrumsReverbDryWet();
}

void NQAudioManager::setReverbDryWet(float value)
{
    m_reverbDryWet = value;
    emit reverbDryWetChanged();
    emit publishedChanged();
    applySoloReverbDryWet();
}

void NQAudioManager::setAccelerationData(const QVector3D &value)
{
    m_accelerationData = value;
    mirrorToCallbackState();
    emit accelerationDataChanged();
    emit publishedChanged();
}

void NQAudioManager::setBeatLoopIndex(int value)
{
    const auto previous = m_beatLoopIndex;
    m_beatLoopIndex = value;
    emit beatLoopIndexChanged();
    emit publishedChanged();
    handleBeatLoopIndexChange(previous);
}

void NQAudioManager::setSelectedChannel(int value)
{
    m_selectedChannel = value;
    mirrorToCallbackState();
    emit selectedChannelChanged();
    emit publishedChanged();
}

void NQAudioManager::setChannelsPatternsArr(const PatternStore &value)
{
    m_channelsPatternsArr = value;
    mirrorToCallbackState();
    emit channelsPatternsArrChanged();
    emit publishedChanged();
}

void NQAudioManager::setGrooveName(const QString &value)
{
    m_grooveName = value;
    emit grooveNameChanged();
    emit publishedChanged();
}

QVariantList NQAudioManager::channelsPatternsArrVariant() const
{
    QVariantList channels;
    for (const auto &bars : m_channelsPatternsArr) {
        QVariantList barList;
        for (const auto &steps : bars) {
            QVariantList stepList;
            for (int step : steps)
                stepList.append(step);
            barList.append(QVariant(stepList));
        }
        channels.append(QVariant(barList));
    }
    return channels;
}

void NQAudioManager::setChannelsPatternsArrVariant(const QVariantList &value)
{
    PatternStore store;
    for (const QVariant &bars : value) {
        auto &channel = store.emplace_back();
        for (const QVariant &steps : bars.toList()) {
            auto &bar = channel.emplace_back();
            for (const QVariant &step : steps.toList())
                bar.push_back(step.toInt());
        }
    }
    setChannelsPatternsArr(store);
}
