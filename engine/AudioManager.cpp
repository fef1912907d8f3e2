#include "engine/AudioManager.h"

NQAudioManager::NQAudioManager(QObject *parent)
    : QObject(parent)
{
}

NQAudioManager::~NQAudioManager() = default;
