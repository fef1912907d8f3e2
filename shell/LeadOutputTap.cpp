/*
 * Keeps a tap on the engine's lead output while an engine is set and the source is active. Both
 * setters go through hang and takeOff, and m_hung holds the tap that is in place.
 */
#include "shell/LeadOutputTap.h"

#include "engine/AudioManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/OutputTap.h"

LeadOutputTap::LeadOutputTap(QObject *parent) : PlotSource(parent) {}

LeadOutputTap::~LeadOutputTap()
{
    takeOff();
}

NQAudioManager *LeadOutputTap::engine() const
{
    return m_engine.data();
}

void LeadOutputTap::setEngine(NQAudioManager *engine)
{
    if (m_engine == engine)
        return;
    // Must run before m_engine changes, since takeOff removes the tap from the engine m_engine
    // points to.
    takeOff();
    m_engine = engine;
    hang();
    emit engineChanged();
}

void LeadOutputTap::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (m_active)
        hang();
    else
        takeOff();
    emit activeChanged();
}

void LeadOutputTap::hang()
{
    if (!m_engine || !m_active || m_hung)
        return;
    auto tap = std::make_shared<tessarune::audio::OutputTap>(m_engine->leadOutput());
    if (!m_engine->engin().addTap(tap)) {
        qWarning("LeadOutputTap: no free tap on the audio engine; the plot stays empty");
        // m_hung stays empty, so a later hang tries again.
        return;
    }
    m_hung = tap;
    setTap(tap);
}

void LeadOutputTap::takeOff()
{
    if (!m_hung)
        return;
    if (m_engine)
        m_engine->engin().removeTap(m_hung);
    m_hung.reset();
    setTap(nullptr);
}
