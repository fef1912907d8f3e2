// Touch performance: the first finger plays the lead and sets the beat-repeat level along the diagonal, the
// second adds noise, raises the lead an octave and sweeps the lead filter.

#include "engine/AudioManager.h"
#include "engine/Console.h"
#include "engine/PerformanceMath.h"
#include "engine/model/ScaleManager.h"
#include "platform/audio/effects/AmplitudeEnvelope.h"
#include "platform/audio/generators/Noise.h"
#include "platform/dispatch/GlobalQueue.h"

namespace {

constexpr float kNoiseAmplitude = 0.08f;

std::optional<QPointF> pointOf(const QVariant &value)
{
    if (value.isNull() || !value.canConvert<QPointF>())
        return std::nullopt;
    return value.toPointF();
}

} // namespace

QList<QColor> NQAudioManager::defaultPlayHeadColors()
{
    return {QColor(0xaf52de), QColor(0x5856d6), QColor(0xff3b30), QColor(0x34c759), QColor(0x007aff), QColor(0xff9500),
            QColor(0x32ade6), QColor(0xff3b30), QColor(0xffcc00), QColor(0x00c7be), QColor(0xff2d55)};
}

void NQAudioManager::setIsTouching(bool value)
{
    m_callback.isTouching.store(value, std::memory_order_relaxed);
    notePublished();
}

void NQAudioManager::handleTouchChanged(const QVariant &second, const QPointF &first)
{
    setCureent_point(first);

    int octave = 0;
    if (const std::optional<QPointF> p = pointOf(second)) {
        setSecondary_point(QVariant(*p));
        m_whiteNoise->start();
        m_whiteNoise->amplitude.rampTo(kNoiseAmplitude, 0.0f);
        m_pinkNoise->start();
        m_pinkNoise->amplitude.rampTo(kNoiseAmplitude, 0.0f);
        if (!isLfoTimerRunning()) { // the LFO owns the resonance while it runs
            const float resonance = performance::touchResonance(*p);
            postToMain([resonance](NQAudioManager &engine) { engine.setResonance(resonance); });
        }
        const float cutoff = performance::touchCutoff(*p);
        postToMain([cutoff](NQAudioManager &engine) { engine.setCutoff(cutoff); });
        octave = 12;
    } else {
        m_whiteNoise->stop();
        m_pinkNoise->stop();
    }

    const performance::Level level = performance::touchLevel(performance::touchDiagonal(first));
    if (level.logEmptyLine)
        printLine(QString());
    setBeatLoopIndex(level.beatLoopIndex); // rebuilds the sequence only when the level changes

    const std::uint64_t touch = currentTouch();
    tessarune::GlobalQueue::shared().post([anchor = m_weakAnchor, octave, x = first.x(), y = first.y(), touch] {
        if (const auto alive = anchor.lock())
            alive->engine->playTouchNote(octave, x, y, touch);
    });
}

std::uint64_t NQAudioManager::currentTouch()
{
    std::lock_guard lock(m_voiceMutex);
    return m_touch;
}

// Global queue: reads only the atomic mirror of the published fields.
void NQAudioManager::playTouchNote(int octave, double x, double y, std::uint64_t touch)
{
    const bool gateMode = m_callback.isGateMode.load(std::memory_order_relaxed);
    if (!gateMode) { // in gate mode the sequencer's gate steps play the lead
        const auto scale = ScaleType(m_callback.scale.load(std::memory_order_relaxed));
        const int degree = ScaleManager::shared().noteForPosition(scale, x);
        std::lock_guard lock(m_voiceMutex);
        if (touch != m_touch)
            return; // the finger has lifted since: the release stands
        startLeadNote(degree + m_callback.rootNote.load(std::memory_order_relaxed) + octave);
    }
    if (performance::touchMovesDrumFilter(x, y, gateMode)) {
        const float cutoff = performance::touchDrumsCutoff(x);
        postToMain([cutoff](NQAudioManager &engine) { engine.setDrumsCutoff(cutoff); });
    }
}

void NQAudioManager::handleTouchEnded()
{
    printLine(QStringLiteral("🙀 onTouchEnded"));
    {
        std::lock_guard lock(m_voiceMutex);
        ++m_touch; // notes of this touch still queued are dropped
        m_env->noteOff();
    }
    setBeatLoopIndex(0);
    m_clock->postAfter(std::chrono::milliseconds(100), [anchor = m_weakAnchor] {
        if (const auto alive = anchor.lock())
            alive->engine->setIsTouching(false);
    });
    m_playHeadColorIndex = (m_playHeadColorIndex + 1) % int(m_playHeadColorArray.size());
    notePublished();
}
