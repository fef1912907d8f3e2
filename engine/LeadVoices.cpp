// The eight lead sounds, gate mode and the gate retrigger.

#include "engine/AudioManager.h"
#include "engine/Console.h"
#include "engine/model/ScaleManager.h"
#include "engine/model/ScaleType.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/effects/AmplitudeEnvelope.h"
#include "platform/audio/effects/MoogLadderFilter.h"
#include "platform/audio/effects/Reverb.h"
#include "platform/audio/generators/MorphingOscillator.h"
#include "platform/audio/generators/Noise.h"
#include "platform/audio/generators/PulseWidthOscillator.h"
#include "platform/audio/generators/TableOscillator.h"
#include "platform/audio/generators/VocalTract.h"

#include <algorithm>
#include <cmath>

using namespace tessarune::audio;

// Equal temperament around A4: note 69 gives 440 Hz, 81 gives 880 and 57 gives 220. The note is
// not limited to the MIDI range, so callers may add octaves freely.
float noteFrequency(int note)
{
    return 440.0f * std::pow(2.0f, float(note - 69) / 12.0f);
}

namespace {

// MIDI status bytes for the first channel. They are compared whole, so a status carrying another
// channel number matches neither.
constexpr int kNoteOn = 144;
constexpr int kNoteOff = 128;

// Reverb rooms and morph shapes per lead sound.
constexpr std::string_view kLeadReverb[8] = {"cathedral", "plate", "small room", "small room",
                                             "small room", "small room", "small room", "small room"};

// One shape for the three morphing oscillators. The third has no detune here, so it keeps the
// offset of 0 it was built with.
struct MorphShape
{
    float index0, detune0, index1, detune1, index2;
};

} // namespace

// Pushes the whole m_data record each time: the level jumps at once, while the pitches glide over
// rampDuration. The third oscillator follows octaveFrequency, the other two frequency.
void NQAudioManager::applyMorphingVoice()
{
    for (auto &o : m_osc) {
        o->start();
        o->amplitude.rampTo(m_data.amplitude, 0.0f);
    }
    m_osc[0]->frequency.rampTo(m_data.frequency, m_data.rampDuration);
    m_osc[1]->frequency.rampTo(m_data.frequency, m_data.rampDuration);
    m_osc[2]->frequency.rampTo(m_data.octaveFrequency, m_data.rampDuration);
}

void NQAudioManager::applyOscillatorVoice()
{
    for (auto &o : m_osc_2)
        o->start();
    // The first two oscillators have fixed levels and follow octaveFrequency with their own
    // glides, 0.5 s and 0.15 s; the detuned saw pair takes its level, pitch and glide from the
    // record.
    m_osc_2[0]->amplitude.rampTo(0.05f, 0.0f);
    m_osc_2[1]->amplitude.rampTo(0.12f, 0.0f);
    m_osc_2[2]->amplitude.rampTo(m_oscData_2.octaveAmplitude, 0.0f);
    m_osc_2[3]->amplitude.rampTo(m_oscData_2.octaveAmplitude, 0.0f);
    m_osc_2[0]->frequency.rampTo(m_oscData_2.octaveFrequency, 0.5f);
    m_osc_2[1]->frequency.rampTo(m_oscData_2.octaveFrequency, 0.15f);
    m_osc_2[2]->frequency.rampTo(m_oscData_2.frequency, m_oscData_2.rampDuration);
    m_osc_2[3]->frequency.rampTo(m_oscData_2.frequency, m_oscData_2.rampDuration);
}

void NQAudioManager::applyPwmVoice()
{
    m_osc_3->start();
    m_osc_3->amplitude.rampTo(0.2f, 0.0f);
    m_osc_3->frequency.rampTo(m_oscData_3.frequency, 0.01f);
    m_osc_3->pulseWidth.rampTo(m_oscData_3.pulsWidth, 0.01f);
    // The pulse width doubles as the detuning offset, so a width of 0.3 also detunes by 0.3.
    m_osc_3->detuningOffset.rampTo(m_oscData_3.pulsWidth, 0.01f);
}

// Plays on the same four oscillators as applyOscillatorVoice but with its own record and levels,
// so the two sounds cannot be heard together.
void NQAudioManager::applyMixVoice()
{
    for (auto &o : m_osc_2)
        o->start();
    m_osc_2[0]->amplitude.rampTo(0.25f, 0.0f);
    m_osc_2[1]->amplitude.rampTo(0.32f, 0.0f);
    m_osc_2[2]->amplitude.rampTo(0.02f, 0.0f);
    m_osc_2[3]->amplitude.rampTo(0.02f, 0.0f);
    m_osc_2[0]->frequency.rampTo(m_oscData_4_mix.octaveFrequency, 0.1f);
    m_osc_2[1]->frequency.rampTo(m_oscData_4_mix.octaveFrequency, 0.03f);
    m_osc_2[2]->frequency.rampTo(m_oscData_4_mix.frequency, m_oscData_4_mix.rampDuration);
    m_osc_2[3]->frequency.rampTo(m_oscData_4_mix.frequency, m_oscData_4_mix.rampDuration);
}

void NQAudioManager::applyVocalVoice()
{
    m_voc->start();
    m_voc->frequency.rampTo(m_vocalData.frequency, 0.07f);
    m_voc->tonguePosition.rampTo(m_vocalData.tonguePosition, 0.01f);
    m_voc->tongueDiameter.rampTo(m_vocalData.tongueDiameter, 0.01f);
    m_voc->tenseness.rampTo(m_vocalData.tenseness, 0.01f);
    m_voc->nasality.rampTo(m_vocalData.nasality, 0.01f);
}

void NQAudioManager::applySawVoice()
{
    // Index 3 is the undetuned centre saw, at full level immediately; the pairs around it are
    // quieter and take longer the further out they lie. All seven get the same frequency, and the
    // width comes from their detuning offsets.
    static constexpr float kAmplitude[7] = {0.0125f, 0.025f, 0.05f, 0.2f, 0.05f, 0.025f, 0.0125f};
    static constexpr float kSeconds[7] = {0.3f, 0.2f, 0.1f, 0.0f, 0.1f, 0.2f, 0.3f};
    for (std::size_t i = 0; i < m_saw.size(); ++i) {
        auto &o = m_saw[i];
        o->start();
        // Every note swells the outer saws up from the same quiet level, wherever the last note left them.
        o->amplitude.rampTo(kAmplitude[i], kSeconds[i], 0.0125f);
        o->frequency.rampTo(m_sawData.frequency, m_sawData.rampDuration);
    }
}

void NQAudioManager::noteOn(int note)
{
    // Notes can start from more than one thread, and the voice records are plain fields, so one
    // note must finish updating them before the next begins.
    std::lock_guard lock(m_voiceMutex);
    startLeadNote(note);
}

// Under m_voiceMutex.
void NQAudioManager::startLeadNote(int note)
{
    printLine(QStringLiteral("noteOn : %1").arg(note));
    const auto f = [](int n) { return noteFrequency(n); };
    // Each value is loaded on its own, so x and y may come from two neighbouring touch positions.
    const double x = m_callback.pointX.load(std::memory_order_relaxed);
    const double y = m_callback.pointY.load(std::memory_order_relaxed);
    const bool gyro = m_callback.isGyroOn.load(std::memory_order_relaxed);

    switch (m_callback.soloSoundIndex.load(std::memory_order_relaxed)) {
    // The voice is pushed after each field changes, so the first push still carries the previous
    // note's pitches and the last one leaves every field current. For note 69 the pair ends at 440
    // Hz and the third oscillator at 220 Hz.
    case 0:
        m_data.amplitude = 0.2f;
        applyMorphingVoice();
        m_data.frequency = f(note);
        applyMorphingVoice();
        m_data.octaveFrequency = f(note - 12);
        applyMorphingVoice();
        break;
    case 1:
        m_oscData_2.frequency = f(note);
        applyOscillatorVoice();
        // Three octaves up: note 60 puts the sine and triangle on note 96 above the saws.
        m_oscData_2.octaveFrequency = f(note + 36);
        applyOscillatorVoice();
        m_oscData_2.octaveAmplitude = 0.2f;
        applyOscillatorVoice();
        break;
    case 2:
        m_oscData_3.frequency = f(note);
        applyPwmVoice();
        // Tilt mode steers the width with x and touch with y; the clamp turns 0.95 into 0.9 and
        // keeps the pulse from closing completely.
        m_oscData_3.pulsWidth = std::clamp(float(gyro ? x : y), 0.1f, 0.9f);
        applyPwmVoice();
        break;
    case 3:
        m_oscData_4_mix.frequency = f(note);
        applyMixVoice();
        m_oscData_4_mix.octaveFrequency = f(note + 12);
        applyMixVoice();
        m_oscData_4_mix.octaveAmplitude = 0.03f;
        applyMixVoice();
        break;
    case 4:
        m_sawData.frequency = f(note);
        applySawVoice();
        break;
    case 5: {
        m_vocalData.frequency = f(note + 12);
        applyVocalVoice();
        m_vocalData.tonguePosition = std::clamp(float(x), 0.0f, 0.95f);
        applyVocalVoice();
        // Folds y into a zigzag: 0, 0.5 and 1 give 1, while 0.25 and 0.75 give 0. The tongue thus
        // opens and closes twice across the full height.
        const float fold = std::abs(2.0f * std::abs(2.0f * float(y) - 1.0f) - 1.0f);
        printLine(QStringLiteral("🧤 p is: ") + decimal(fold));
        if (gyro) {
            m_vocalData.tongueDiameter = std::clamp(fold, 0.1f, 0.75f);
            applyVocalVoice();
            const float z = std::abs(float(m_callback.accelerationZ.load(std::memory_order_relaxed)));
            // The magnitude is used, so -0.5 and 0.5 sound alike. NaN needs its own test because
            // std::min(z, 0.7f) would return it unchanged.
            m_vocalData.tenseness = std::isnan(z) ? 0.0f : std::min(z, 0.7f);
            applyVocalVoice();
        } else {
            m_vocalData.tongueDiameter = std::clamp(fold, 0.1f, 0.85f);
            applyVocalVoice();
            m_vocalData.tenseness = std::clamp(float(y), 0.0f, 0.7f);
            applyVocalVoice();
        }
        m_vocalData.nasality = float(x);
        applyVocalVoice();
        break;
    }
    // All three oscillators play the same note here, unlike sounds 0 and 7, which put the third
    // one lower.
    case 6:
        m_data.amplitude = 0.15f;
        applyMorphingVoice();
        m_data.frequency = f(note);
        applyMorphingVoice();
        m_data.octaveFrequency = f(note);
        applyMorphingVoice();
        break;
    case 7:
        m_data.amplitude = 0.1f;
        applyMorphingVoice();
        m_data.frequency = f(note + 12);
        applyMorphingVoice();
        m_data.octaveFrequency = f(note - 12);
        applyMorphingVoice();
        break;
    default:
        break;
    }
    // Triggered after the generators have their settings, as the envelope opens the one path they
    // all share. An unknown sound index changes no generator but still gets here.
    m_env->noteOn();
}

void NQAudioManager::applySoloSound()
{
    const int sound = m_soloSoundIndex;
    // Opens the lead filters fully for every sound but 0, which keeps the cutoff already set.
    if (sound != 0) {
        setCutoff(20000.0f);
    }
    if (sound >= 0 && sound < 8)
        m_soloReverb->loadFactoryPreset(kLeadReverb[sound]);

    static constexpr MorphShape kShapeA{0.75f, -0.5f, 0.75f, 0.5f, 2.75f};
    static constexpr MorphShape kShapeB{3.0f, -0.5f, 3.0f, 0.5f, 2.0f};
    static constexpr MorphShape kShapeC{1.0f, -1.5f, 1.0f, 1.5f, 0.75f};
    // Only sounds 0, 6 and 7 play on the morphing oscillators, so only they need a shape; each
    // sets it anew because the last one used may have left another.
    const MorphShape *shape = sound == 0 ? &kShapeA : sound == 6 ? &kShapeB : sound == 7 ? &kShapeC : nullptr;
    if (shape) {
        m_osc[0]->morphIndex.setValue(shape->index0);
        m_osc[0]->detuningOffset.setValue(shape->detune0);
        m_osc[1]->morphIndex.setValue(shape->index1);
        m_osc[1]->detuningOffset.setValue(shape->detune1);
        m_osc[2]->morphIndex.setValue(shape->index2);
    }

    // Silences every generator, whichever sound was playing. They all feed one envelope, so a
    // voice left running would be heard beneath the new sound; the next note starts just the ones
    // it needs.
    for (auto &o : m_osc_2)
        o->stop();
    for (auto &o : m_osc)
        o->stop();
    m_osc_3->stop();
    m_voc->stop();
    for (auto &o : m_saw)
        o->stop();
    m_brownNoise->stop();
    m_pinkNoise->stop();
    m_whiteNoise->stop();
}

void NQAudioManager::handleGateModeToggle()
{
    // Gate mode wants short pulses: a low sustain and a 0.01 s release, against 0.8 and 0.5 s for
    // normal playing.
    m_env->sustain.setValue(m_isGateMode ? 0.1f : 0.8f);
    m_env->release.setValue(m_isGateMode ? 0.01f : 0.5f);
    if (m_isGateMode) {
        // Hold lets retriggerGateNote keep playing with no finger down. Leaving gate mode drops it
        // and releases the envelope, so a held note does not ring on.
        setIsHold(true);
    } else {
        setIsHold(false);
        m_env->noteOff();
    }
}

void NQAudioManager::retriggerGateNote(int status)
{
    if (status == kNoteOn) {
        setLightTheGateButton(true);
        const bool touching = isTouching();
        // Tilt mode plays on its own, even outside gate mode; otherwise gate mode must be on with
        // a touch or hold.
        if ((m_isGateMode && (touching || m_isHold)) || m_isGyroOn) {
            // Averages x with the inverted y, so the position runs along a diagonal: (0, 1) gives
            // 0, (1, 0) gives 1, and (0.8, 0.4) gives 0.7.
            const double x = (m_cureent_point.x() + (1.0 - m_cureent_point.y())) * 0.5;
            const int d = ScaleManager::shared().noteForPosition(m_scale, x);
            // Picks a solo sampler in place of the synthesized voice, only in tilt mode; an index
            // such as -1 falls back to noteOn.
            const int extra = m_gyroExtraSoloSoundIndex.load();
            if (extra >= 0 && std::size_t(extra) < m_soloSamplers.size() && m_isGyroOn)
                m_soloSamplers[std::size_t(extra)]->play(std::clamp(d + m_rootNote, 0, 255), 100);
            else
                noteOn(d + m_rootNote);
        }
        if (touching || m_isHold || m_isGyroOn) {
            // Drums flagged for side-chaining strike with the gate pulse, whether or not gate mode
            // is on. Channels beyond the end of the list count as unflagged.
            for (int channel = 0; channel < 6; ++channel)
                if (channel < m_activeChannelsSideChainArr.size() && m_activeChannelsSideChainArr[channel])
                    playDrumChannel(channel);
        }
    } else if (status == kNoteOff) {
        // Outside gate mode the pulse's end only turns the light off, so a sounding note is not
        // cut short.
        if (m_isGateMode)
            m_env->noteOff();
        setLightTheGateButton(false);
    }
}

void NQAudioManager::logRootNote()
{
    printLine(rootNoteLogLine(m_rootNote));
}
