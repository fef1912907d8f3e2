// Change handlers that push published values into the audio graph.

#include "engine/AudioManager.h"

void NQAudioManager::applyLfoToCutoff() {}
void NQAudioManager::handleLfoIndexChange() {}
void NQAudioManager::applyRecPlayerMute(int) {}
void NQAudioManager::applyTempo() {}
void NQAudioManager::applyBoxTimePitch() {}
void NQAudioManager::applyBoxTimePitchRate() {}
void NQAudioManager::applyBoxDelayFeedback() {}
void NQAudioManager::applyBoxDelayTime() {}
void NQAudioManager::applyBoxMixerVolume() {}
void NQAudioManager::applyCutoff() {}
void NQAudioManager::applyResonance() {}
void NQAudioManager::applyDrumsCutoff() {}
void NQAudioManager::applyDrumsResonance() {}
void NQAudioManager::applySoloMixerVolume() {}
void NQAudioManager::applyDrumsMixerVolume() {}
void NQAudioManager::applySoloReverb() {}
void NQAudioManager::applyDrumsReverbDryWet() {}
void NQAudioManager::applySoloReverbDryWet() {}
void NQAudioManager::handleBeatLoopIndexChange(int) {}
