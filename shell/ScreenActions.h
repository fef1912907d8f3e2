#pragma once
// What the menu bar and the side columns do to the engine. Views call these from their taps; every effect is a
// write of the engine's published properties or one of its operations. QML: the singleton `ScreenActions`.
// Main thread.

#include "engine/AudioManager.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ScreenActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Menu bar. `screen` and `panel` are ScreenType / BottomPanel values.
    Q_INVOKABLE void screenToggle(NQAudioManager *engine, int screen) const;
    Q_INVOKABLE void screenReset(NQAudioManager *engine) const;
    Q_INVOKABLE void panelToggle(NQAudioManager *engine, int panel) const;

    // Side columns.
    Q_INVOKABLE void gateAction(NQAudioManager *engine) const;
    Q_INVOKABLE void playAction(NQAudioManager *engine) const;
    // Tilt control on or off; the caller first brings the rotate hint back.
    Q_INVOKABLE void tiltAction(NQAudioManager *engine) const;
    Q_INVOKABLE bool gateGlows(bool isGateMode, bool isTouching, bool isHold, bool lightTheGateButton) const;

    // The scale's display name for the menu.
    Q_INVOKABLE QString scaleName(NQAudioManager *engine) const;
};
