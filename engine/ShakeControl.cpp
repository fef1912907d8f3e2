// The shake: a run of random changes, each enabled in the shake menu, in a fixed order.

#include "engine/AudioManager.h"
#include "engine/model/ScaleType.h"
#include "platform/audio/effects/AmplitudeEnvelope.h"

namespace {

constexpr int kGateChannel = 6;
constexpr int kShakeGrooveSlots = 5;

// Box delay times as fractions of a four-beat bar (1 bar down to 1/16), with the feedbacks paired by index.
constexpr float kDelayFractions[] = {1.0f, 0.5f, 0.25f, 0.125f, 0.0625f};
constexpr float kLongFeedbacks[] = {90.0f, 92.0f, 89.0f, 86.0f, 83.0f};
constexpr float kShortFeedbacks[] = {30.0f, 50.0f, 45.0f, 40.0f, 35.0f};
constexpr int kDelayChoices = int(std::size(kDelayFractions));

// No drum channel side-chained; the lead channel flagged.
QList<bool> sideChainReset()
{
    return {false, false, false, false, false, false, true};
}

} // namespace

int NQAudioManager::randomBelow(int n)
{
    return m_randomSource->below(n);
}

void NQAudioManager::handleShake()
{
    if (m_isGyroLeadPatternButtonOn)
        setChannelPattern(kGateChannel, randomBelow(m_patternsCount - 2) + 3);

    if (m_isGyroChangeScaleButtonOn)
        setScale(ScaleType(randomBelow(kScaleTypeCount)));

    if (m_isGyroToggleGrooveButtonOn) {
        setActiveChannelsSideChainArr(sideChainReset());
        setIsPlayButtonOn(!m_isPlayButtonOn);
    }

    if (m_isGyroMenuGateModeButtonOn) {
        setIsGateMode(!m_isGateMode);
        handleGateModeToggle();
    }

    if (m_isGyroLeadSoundButtonOn) {
        if (randomBelow(10) >= 4 && m_isGateMode) {
            // The gate steps play a lead sampler in tilt mode; the synth lead falls silent.
            m_env->noteOff();
            m_gyroExtraSoloSoundIndex.store(randomBelow(int(m_soloSamplers.size())));
        } else {
            m_gyroExtraSoloSoundIndex.store(-1);
            setSoloSoundIndex(randomBelow(m_soloSoundsCount + 1));
            applySoloSound();
        }
    }

    if (m_isGyroChangeGrooveButtonOn) {
        setActiveChannelsSideChainArr(sideChainReset());
        setGroove(randomBelow(kShakeGrooveSlots));
    }

    if (m_isGyroActiveSolosButtonOn) {
        QList<bool> flags = m_activeChannelsSideChainArr;
        for (int flip = 0; flip < 6; ++flip) { // the same channel may come up twice
            const int channel = randomBelow(6);
            if (channel < flags.size())
                flags[channel] = !flags[channel];
        }
        setActiveChannelsSideChainArr(flags);
    } else {
        setActiveChannelsSideChainArr(sideChainReset());
    }

    // Runs on every shake: with "Rand LFO" off the shake switches the LFO off. The lfoIndex handler sets
    // isLfoTimerRunning from the new step.
    setLfoIndex(m_isGyroLFOButtonOn ? float(randomBelow(8)) : 0.0f);

    if (randomBelow(11) <= 4)
        setIsSoloReverbOn(!m_isSoloReverbOn); // its handler applies the reverb

    if (m_isGyroRandVoiceButtonOn) {
        if (randomBelow(11) <= 6) {
            const int i = randomBelow(kDelayChoices);
            const float bar = 60.0f / m_tempo * 4.0f;
            setBoxDelayTime(kDelayFractions[i] * bar);
            setBoxDelayFeedback(randomBelow(11) <= 4 ? kShortFeedbacks[i] : kLongFeedbacks[i]);
            if (randomBelow(11) <= 4) {
                setIsDubDelay(true);
                resetBoxTimePitch();
            }
        }
        m_boxListSamplers[std::size_t(randomBelow(int(m_boxListSamplers.size())))]->play(60, 100);
    } else {
        setBoxDelayTime(0.0f);
        setIsDubDelay(false);
        resetBoxTimePitch();
    }
}
