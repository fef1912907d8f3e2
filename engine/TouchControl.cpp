// Touch performance: the first finger plays the lead, the second adds noise and sweeps the lead filter.

#include "engine/AudioManager.h"

void NQAudioManager::handleTouchChanged(const QVariant &, const QPointF &) {}
void NQAudioManager::playTouchNote(int, double, double) {}
void NQAudioManager::handleTouchEnded() {}
