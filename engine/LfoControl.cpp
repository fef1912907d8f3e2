// The engine's own 60 Hz clock: the LFO sweep of the lead cutoff and the dub-delay run of the pad box.

#include "engine/AudioManager.h"
#include "engine/LfoMath.h"
#include "platform/audio/timepitch/TimePitch.h"

void NQAudioManager::startLfoTimer()
{
    if (m_lfoTimer)
        return;
    std::weak_ptr<Anchor> anchor = m_anchor;
    m_lfoTimer = m_clock->startRepeating(std::chrono::nanoseconds(1'000'000'000 / 60), [anchor] {
        if (const auto alive = anchor.lock())
            alive->engine->lfoTick();
    });
    pauseIdleLfoTimer();
}

void NQAudioManager::setIsLfoTimerRunning(bool value)
{
    m_isLfoTimerRunning.store(value);
    pauseIdleLfoTimer();
}

void NQAudioManager::pauseIdleLfoTimer()
{
    if (m_lfoTimer)
        m_lfoTimer->setPaused(!m_isLfoTimerRunning.load() && !m_callback.isDubDelay.load());
}

void NQAudioManager::stopLfoTimer()
{
    m_lfoTimer.reset();
}

// Timer thread: reads only atomics and posts every write to the main queue.
void NQAudioManager::lfoTick()
{
    if (m_isLfoTimerRunning.load()) {
        const auto period = lfo::periodSeconds(m_callback.lfoIndex.load(), m_callback.tempo.load());
        if (period) { // no usable tempo: the cutoff stays where it is
            const double value = lfo::valueAt(m_clock->now(), *period);
            postToMain([value](NQAudioManager &engine) { engine.setLfoValue(value); });
        }
    }
    // Steps still queued when the sweep ends (or a shake stops it) are dropped: they would start it again.
    if (m_callback.isDubDelay.load())
        postToMain([](NQAudioManager &engine) {
            if (engine.isDubDelay())
                engine.stepDubDelay();
        });
}

void NQAudioManager::stepDubDelay()
{
    const lfo::DubDelayState next = lfo::stepDubDelay(m_boxTimePitch, m_boxTimePitchRate);
    // The sweep sets the node itself, so the setters' handlers are not run.
    publishSkippingHandler(m_boxTimePitch, next.pitch, &NQAudioManager::boxTimePitchChanged);
    m_boxTimePitchFX->setPitch(next.pitch);
    if (next.rate != m_boxTimePitchRate) {
        publishSkippingHandler(m_boxTimePitchRate, next.rate, &NQAudioManager::boxTimePitchRateChanged);
        m_boxTimePitchFX->setRate(next.rate);
    }
    if (next.finished) {
        publishSkippingHandler(m_isDubDelay, false, &NQAudioManager::isDubDelayChanged, Mirror::yes);
        resetBoxTimePitch();
    }
}

void NQAudioManager::resetBoxTimePitch()
{
    publishSkippingHandler(m_boxTimePitch, 0.0f, &NQAudioManager::boxTimePitchChanged);
    m_boxTimePitchFX->setPitch(0.0f);
    publishSkippingHandler(m_boxTimePitchRate, 1.0f, &NQAudioManager::boxTimePitchRateChanged);
    m_boxTimePitchFX->setRate(1.0f);
}
