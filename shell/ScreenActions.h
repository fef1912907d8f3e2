#pragma once
// What the step-sequencer screens' buttons do to the engine: the menu bar, the side columns, the step editor,
// the pattern strip, the mutes panel and the channel strips. Views call these from their taps; every
// effect is a write of the engine's published properties or one of its operations. QML: the singleton
// `ScreenActions`. Main thread.

#include "engine/AudioManager.h"

#include <QObject>
#include <QString>
#include <QVariantList>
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

    // Step editor and pattern strip.
    Q_INVOKABLE void stepTap(NQAudioManager *engine, int row, int index, bool isOn) const;
    Q_INVOKABLE void barStepCountTap(NQAudioManager *engine, int barIndex) const;
    Q_INVOKABLE QVariantList rhythmPattern(int patternIndex) const;

    // Mutes and channel strips.
    Q_INVOKABLE QString soundName(NQAudioManager *engine, int channel) const;
    Q_INVOKABLE void muteTap(NQAudioManager *engine, int channel) const;
    Q_INVOKABLE void sideChainTap(NQAudioManager *engine, int channel) const;
    // The mutes panel leaves: no channel stays side-chained.
    Q_INVOKABLE void clearSideChains(NQAudioManager *engine) const;
    // Each returns the sound list's new state.
    Q_INVOKABLE bool soundNameTap(NQAudioManager *engine, int channel, bool showSoundList) const;
    Q_INVOKABLE bool stripBackgroundTap(NQAudioManager *engine, int channel, bool showSoundList) const;
    Q_INVOKABLE bool onOffTap(NQAudioManager *engine, int channel) const;
    Q_INVOKABLE void setVolume(NQAudioManager *engine, int channel, double volume) const;

    // Menu texts: a number truncated toward zero ("%lld"), the scale's display name.
    Q_INVOKABLE QString wholeNumberText(double value) const;
    Q_INVOKABLE QString scaleName(NQAudioManager *engine) const;
};
