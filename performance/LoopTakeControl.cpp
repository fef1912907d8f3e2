/*
 * Shows one of the engine's two loop takes and passes its button actions on. The getters read the
 * engine's flags at each call, so a change of engine, of take or of a published flag only has to
 * emit stateChanged for the views to read them again. Without an engine the flags read as false
 * and the actions do nothing.
 */
#include "performance/LoopTakeControl.h"

void LoopTakeControl::setEngine(NQAudioManager *engine)
{
    if (m_engine == engine)
        return;
    // Otherwise the old engine would go on refreshing this object. Disconnecting an empty or
    // already broken connection does nothing, which covers the first call.
    for (const auto &connection : m_connections)
        disconnect(connection);
    m_engine = engine;
    if (engine) {
        // The take flags are plain fields, re-read on every published change; the mute flags are published.
        m_connections = {connect(engine, &NQAudioManager::publishedChanged, this, &LoopTakeControl::stateChanged),
                         connect(engine, &NQAudioManager::muteRecPlayerChanged, this, &LoopTakeControl::stateChanged),
                         connect(engine, &NQAudioManager::muteRecPlayer2Changed, this, &LoopTakeControl::stateChanged)};
    }
    emit engineChanged();
    emit stateChanged();
}

void LoopTakeControl::setTake(int take)
{
    // Holding the take to 0 or 1 is what lets tapRecord() find the other one as 1 - m_take.
    if (take < 0 || take > 1 || take == m_take)
        return;
    m_take = take;
    emit takeChanged();
    emit stateChanged();
}

bool LoopTakeControl::armed(int take) const
{
    return m_engine && (take == 0 ? m_engine->beforeStartRecording() : m_engine->beforeStart_2_Recording());
}

bool LoopTakeControl::recording(int take) const
{
    return m_engine && (take == 0 ? m_engine->isSoloRecording() : m_engine->isSolo_2_Recording());
}

bool LoopTakeControl::muted() const
{
    return m_engine && (m_take == 0 ? m_engine->muteRecPlayer() : m_engine->muteRecPlayer2());
}

bool LoopTakeControl::recorded() const
{
    return m_engine && (m_take == 0 ? m_engine->isRecordingDone() : m_engine->isRecording_2_Done());
}

QString LoopTakeControl::symbolName() const
{
    // An empty take shows the record icon whatever its mute flag says, so this test comes first.
    if (!recorded())
        return QStringLiteral("record.circle");
    return muted() ? QStringLiteral("play.circle") : QStringLiteral("pause.circle");
}

LoopTakeControl::Glow LoopTakeControl::glow() const
{
    // Recording wins when the take is also still armed.
    if (recording(m_take))
        return Glow::recording;
    return armed(m_take) ? Glow::armed : Glow::none;
}

void LoopTakeControl::tapRecord()
{
    const int other = 1 - m_take;
    // Only the other take is tested, so a tap on a take that is already armed sets its flag again.
    if (!m_engine || armed(other) || recording(other))
        return;
    m_engine->setBeforeStartRecording(m_take, true);
}

void LoopTakeControl::tapPlayPause()
{
    if (!m_engine)
        return;
    if (m_take == 0)
        m_engine->setMuteRecPlayer(!m_engine->muteRecPlayer());
    else
        m_engine->setMuteRecPlayer2(!m_engine->muteRecPlayer2());
}

void LoopTakeControl::longPress()
{
    if (m_engine)
        m_engine->discardRecording(m_take);
}
