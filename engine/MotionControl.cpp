// Tilt mode and the shake actions.

#include "engine/AudioManager.h"
#include "platform/audio/effects/AmplitudeEnvelope.h"

void NQAudioManager::handleGyroToggle()
{
    if (m_isGyroOn)
        return; // motion updates start here once the motion layer is in
    m_gyroExtraSoloSoundIndex.store(-1);
    if (!m_isGateMode)
        m_env->noteOff();
}

void NQAudioManager::startMotionUpdates() {}
void NQAudioManager::handleAcceleration(double, double, double) {}
void NQAudioManager::applyTilt(double, double, double) {}
void NQAudioManager::handleShake() {}
