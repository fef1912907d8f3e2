#pragma once
// The scene phase of the app's window, from the application state: active, inactive (an overlay is over
// it) or background (hidden or suspended). Main thread.

#include <QObject>

namespace tessarune {

enum class ScenePhase { active, inactive, background };

ScenePhase scenePhaseFor(Qt::ApplicationState state);

class ScenePhaseSource : public QObject
{
    Q_OBJECT

public:
    // The process-wide source; follows QGuiApplication's state once the application exists.
    static ScenePhaseSource &shared();

    ScenePhase phase() const { return m_phase; }

public slots:
    // Fed by the application; tests call it directly. Signals only when the phase changes.
    void setApplicationState(Qt::ApplicationState state);

signals:
    void phaseChanged(tessarune::ScenePhase phase);

private:
    ScenePhaseSource();

    ScenePhase m_phase = ScenePhase::active;
};

} // namespace tessarune
