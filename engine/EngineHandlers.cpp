// Change handlers that push published values into the audio graph. The values pass unchanged: callers clamp
// where they must, and every node clamps to its own range.

#include "engine/AudioManager.h"
#include "engine/Console.h"
#include "engine/LfoMath.h"
#include "platform/audio/AudioFilePlayer.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/effects/Delay.h"
#include "platform/audio/effects/MoogLadderFilter.h"
#include "platform/audio/effects/Reverb.h"
#include "platform/audio/timepitch/TimePitch.h"
#include "platform/sequencer/SequencerTrack.h"

void NQAudioManager::applyLfoToCutoff()
{
    // Sets the published cutoff instead of writing to the filters, so the sweep replaces whatever
    // cutoff was there before.
    setCutoff(lfo::cutoffFor(m_lfoValue));
}

void NQAudioManager::handleLfoIndexChange()
{
    // The timer runs from index 1 upwards: 0.9 stops it and 1.0 starts it.
    setIsLfoTimerRunning(m_lfoIndex >= 1.0f);
    notePublished();
}

void NQAudioManager::applyRecPlayerMute(int take)
{
    // Takes count from 1 while player() is given an index from 0, so take 2 mutes player(1); any
    // take other than 1 reads the second flag. Muting only sets the volume to 0 and does not stop
    // the player.
    const bool muted = take == 1 ? m_muteRecPlayer : m_muteRecPlayer2;
    player(take - 1).volume.setValue(muted ? 0.0f : 1.0f);
}

void NQAudioManager::applyTempo()
{
    m_sequencer->setTempo(double(m_tempo));
}

void NQAudioManager::applyBoxTimePitch() { m_boxTimePitchFX->setPitch(m_boxTimePitch); }
void NQAudioManager::applyBoxTimePitchRate() { m_boxTimePitchFX->setRate(m_boxTimePitchRate); }
void NQAudioManager::applyBoxDelayFeedback() { m_boxDelay->feedback.setValue(m_boxDelayFeedback); }
void NQAudioManager::applyBoxDelayTime() { m_boxDelay->time.setValue(m_boxDelayTime); }
void NQAudioManager::applyBoxMixerVolume() { m_boxMixer->volume.setValue(m_boxMixerVolume); }

void NQAudioManager::applyCutoff()
{
    // One cutoff serves both lead branches, the synthesized voices and the solo samplers, which
    // have separate filters; setting just one would make them differ in tone.
    m_filter->cutoff.setValue(m_cutoff);
    m_soloSamplersfilter->cutoff.setValue(m_cutoff);
}

void NQAudioManager::applyResonance()
{
    m_filter->resonance.setValue(m_resonance);
    m_soloSamplersfilter->resonance.setValue(m_resonance);
}

void NQAudioManager::applyDrumsCutoff() { m_drumsFilter->cutoff.setValue(m_drumsCutoff); }
void NQAudioManager::applyDrumsResonance() { m_drumsFilter->resonance.setValue(m_drumsResonance); }

void NQAudioManager::applySoloMixerVolume()
{
    printLine(QStringLiteral("soloMixerVolume: ") + decimal(m_soloMixerVolume));
    m_soloMixer->volume.setValue(m_soloMixerVolume);
}

void NQAudioManager::applyDrumsMixerVolume()
{
    printLine(QStringLiteral("drumsMixerVolume: ") + decimal(m_drumsMixerVolume));
    m_drumsMixer->volume.setValue(m_drumsMixerVolume);
}

void NQAudioManager::applySoloReverb()
{
    // Off still leaves a little reverb, 0.1 against 0.4. Any mix chosen earlier is replaced, and
    // the line below hands the new one to the node.
    publishSkippingHandler(m_reverbDryWet, m_isSoloReverbOn ? 0.4f : 0.1f, &NQAudioManager::reverbDryWetChanged);
    m_soloReverb->dryWet.setValue(m_reverbDryWet);
}

void NQAudioManager::applyDrumsReverbDryWet() { m_drumsReverb->dryWet.setValue(m_drumsReverbDryWet); }
// Writes the same node as applySoloReverb, so the later of the two calls wins.
void NQAudioManager::applySoloReverbDryWet() { m_soloReverb->dryWet.setValue(m_reverbDryWet); }
