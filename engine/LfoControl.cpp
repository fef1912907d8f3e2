// The engine's own 60 Hz clock: the LFO sweep of the lead cutoff and the dub-delay run of the pad box.

#include "engine/AudioManager.h"
#include "engine/LfoMath.h"
#include "platform/audio/timepitch/TimePitch.h"
#include "platform/dispatch/RepeatingTimer.h"

void NQAudioManager::startLfoTimer()
{
    if (m_lfoTimer)
        return;
    std::weak_ptr<Anchor> anchor = m_anchor;
    m_lfoTimer = std::make_unique<tessarune::RepeatingTimer>(std::chrono::nanoseconds(1'000'000'000 / 60), [anchor] {
        if (const auto alive = anchor.lock())
            alive->engine->lfoTick();
    });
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
            const double value = lfo::valueAt(tessarune::RepeatingTimer::now(), *period);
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
    m_boxTimePitch = next.pitch;
    m_boxTimePitchFX->setPitch(next.pitch);
    emit boxTimePitchChanged();
    if (next.rate != m_boxTimePitchRate) {
        m_boxTimePitchRate = next.rate;
        m_boxTimePitchFX->setRate(next.rate);
        emit boxTimePitchRateChanged();
    }
    if (next.finished) {
        m_isDubDelay = false;
        mirrorToCallbackState();
        emit isDubDelayChanged();
        resetBoxTimePitch();
    }
    emit publishedChanged();
}

void NQAudioManager::resetBoxTimePitch()
{
    m_boxTimePitch = 0.0f;
    m_boxTimePitchFX->setPitch(0.0f);
    m_boxTimePitchRate = 1.0f;
    m_boxTimePitchFX->setRate(1.0f);
    emit boxTimePitchChanged();
    emit boxTimePitchRateChanged();
    emit publishedChanged();
}
