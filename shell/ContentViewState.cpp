/*
 * Ties the rotate hint, device shakes and scene phases to one engine held by a weak pointer.
 * hintVisible is computed from the engine's gyro flag and displayRotateScreen, so a change of
 * either, or of the engine, emits hintVisibleChanged.
 */
#include "shell/ContentViewState.h"

#include "engine/AudioManager.h"
#include "platform/system/ConsoleLine.h"

using tessarune::printLine;
using tessarune::ScenePhase;

ContentViewState::ContentViewState(QObject *parent) : QObject(parent)
{
    connect(&tessarune::ScenePhaseSource::shared(), &tessarune::ScenePhaseSource::phaseChanged, this,
            &ContentViewState::scenePhaseChanged);
}

QObject *ContentViewState::engine() const
{
    return m_engine.data();
}

void ContentViewState::setEngine(QObject *engine)
{
    // An object of another type casts to null and so clears the engine.
    auto *conductor = qobject_cast<NQAudioManager *>(engine);
    if (conductor == m_engine)
        return;
    // Without this the old engine's gyro changes would still signal the hint.
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    m_engine = conductor;
    if (m_engine)
        connect(m_engine, &NQAudioManager::isGyroOnChanged, this, &ContentViewState::hintVisibleChanged);
    emit engineChanged();
    emit hintVisibleChanged();
}

void ContentViewState::setDisplayRotateScreen(bool value)
{
    if (value == m_displayRotateScreen)
        return;
    m_displayRotateScreen = value;
    emit displayRotateScreenChanged();
    emit hintVisibleChanged();
}

bool ContentViewState::hintVisible() const
{
    return m_engine && m_engine->isGyroOn() && m_displayRotateScreen;
}

void ContentViewState::shakeAction()
{
    printLine(QStringLiteral("Device shaken!"));
    setDisplayRotateScreen(false);
    if (m_engine)
        m_engine->handleShake();
}

void ContentViewState::scenePhaseChanged(ScenePhase phase)
{
    switch (phase) {
    case ScenePhase::active:
        printLine(QStringLiteral("Active"));
        // Coming back to active only prints; the performance is not restarted here.
        return;
    case ScenePhase::inactive:
        printLine(QStringLiteral("Inactive"));
        break;
    case ScenePhase::background:
        printLine(QStringLiteral("Background"));
        break;
    }
    // Inactive and background both reach this point, so passing through one to the other calls
    // stopPerformance twice.
    printLine(QStringLiteral("Stop ALL"));
    if (m_engine)
        m_engine->stopPerformance();
}
