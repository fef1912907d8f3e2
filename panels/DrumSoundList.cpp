/*
 * Reads the sampler names when the engine changes, and signals once the new list is in place.
 */
#include "panels/DrumSoundList.h"

#include "engine/AudioManager.h"

void DrumSoundList::setEngine(NQAudioManager *engine)
{
    if (engine == m_engine)
        return;
    m_engine = engine;
    m_names.clear();
    if (engine) {
        for (const auto &sampler : engine->listSamplers())
            m_names << sampler->name;
    }
    emit engineChanged();
}
