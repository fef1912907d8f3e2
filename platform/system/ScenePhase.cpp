#include "platform/system/ScenePhase.h"

#include <QGuiApplication>

namespace tessarune {

ScenePhase scenePhaseFor(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return ScenePhase::active;
    case Qt::ApplicationInactive:
        return ScenePhase::inactive;
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended:
        break;
    }
    return ScenePhase::background;
}

ScenePhaseSource &ScenePhaseSource::shared()
{
    static ScenePhaseSource *source = new ScenePhaseSource; // lives for the process, like the application
    return *source;
}

ScenePhaseSource::ScenePhaseSource()
{
    // The app launches into the foreground: the desktop's inactive-until-focused start is not a change.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &ScenePhaseSource::setApplicationState);
}

void ScenePhaseSource::setApplicationState(Qt::ApplicationState state)
{
    const ScenePhase next = scenePhaseFor(state);
    if (next == m_phase)
        return;
    m_phase = next;
    emit phaseChanged(next);
}

} // namespace tessarune
