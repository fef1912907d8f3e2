/*
 * Remembers the latest engine without owning it; an older engine that goes away later leaves the
 * newer one registered.
 */
#include "engine/Conductor.h"

#include "engine/AudioManager.h"

namespace {
NQAudioManager *current = nullptr;
}

NQAudioManager *Conductor::engine()
{
    return current;
}

void Conductor::engineMade(NQAudioManager *engine)
{
    current = engine;
}

void Conductor::engineGone(NQAudioManager *engine)
{
    if (current == engine)
        current = nullptr;
}
