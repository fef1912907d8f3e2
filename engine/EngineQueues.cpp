// The engine's hand-offs to the main queue: work from other threads, and the coalesced notice of plain fields.

#include "engine/AudioManager.h"

void NQAudioManager::postToMain(std::function<void(NQAudioManager &)> work)
{
    m_clock->post([anchor = m_weakAnchor, work = std::move(work)] {
        if (const auto alive = anchor.lock())
            work(*alive->engine);
    });
}

void NQAudioManager::notePublished()
{
    // Main thread only, like every published write; the flag keeps a burst of setters to one notice.
    if (m_publishedPending)
        return;
    m_publishedPending = true;
    postToMain([](NQAudioManager &engine) {
        engine.m_publishedPending = false;
        emit engine.publishedChanged();
    });
}
