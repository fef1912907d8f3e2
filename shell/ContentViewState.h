#pragma once
// The root view's own state and actions: whether the rotate hint may show, the shake action and the
// scene-phase observer. Created by ContentView.qml for its engine. Main thread.

#include "platform/system/ScenePhase.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class NQAudioManager;

class ContentViewState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool displayRotateScreen READ displayRotateScreen WRITE setDisplayRotateScreen NOTIFY displayRotateScreenChanged)
    Q_PROPERTY(bool hintVisible READ hintVisible NOTIFY hintVisibleChanged)

public:
    explicit ContentViewState(QObject *parent = nullptr);

    QObject *engine() const;
    void setEngine(QObject *engine);
    bool displayRotateScreen() const { return m_displayRotateScreen; }
    void setDisplayRotateScreen(bool value);
    // Tilt control on and the hint not dismissed.
    bool hintVisible() const;

    // One shake: "Device shaken!", the hint goes away, the engine's shake actions run.
    Q_INVOKABLE void shakeAction();
    // A tap on the hint's dark cover dismisses it.
    Q_INVOKABLE void coverTapped() { setDisplayRotateScreen(false); }

    // Every change of phase after the first: print it; leaving active stops the performance.
    void scenePhaseChanged(tessarune::ScenePhase phase);

signals:
    void engineChanged();
    void displayRotateScreenChanged();
    void hintVisibleChanged();

private:
    QPointer<NQAudioManager> m_engine;
    bool m_displayRotateScreen = true;
};
