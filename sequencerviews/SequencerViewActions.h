#pragma once
// What the step editor, the pattern strip, the mute buttons and the channel strips do to the engine. Views
// call these from their taps; every effect is a write of the engine's published properties or one of its
// operations. QML: the singleton `SequencerViewActions`. Main thread.

#include "engine/AudioManager.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class SequencerViewActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Step editor and pattern strip.
    Q_INVOKABLE void stepTap(NQAudioManager *engine, int row, int index, bool isOn) const;
    Q_INVOKABLE void barStepCountTap(NQAudioManager *engine, int barIndex) const;
    Q_INVOKABLE QVariantList rhythmPattern(int patternIndex) const;

    // Mutes and channel strips.
    Q_INVOKABLE QString soundName(NQAudioManager *engine, int channel) const;
    Q_INVOKABLE void muteTap(NQAudioManager *engine, int channel) const;
    Q_INVOKABLE void sideChainTap(NQAudioManager *engine, int channel) const;
    // A panel with side-chain buttons leaves: no channel stays side-chained.
    Q_INVOKABLE void clearSideChains(NQAudioManager *engine) const;
    // Each returns the sound list's new state.
    Q_INVOKABLE bool soundNameTap(NQAudioManager *engine, int channel, bool showSoundList) const;
    Q_INVOKABLE bool stripBackgroundTap(NQAudioManager *engine, int channel, bool showSoundList) const;
    Q_INVOKABLE bool onOffTap(NQAudioManager *engine, int channel) const;
    Q_INVOKABLE void setVolume(NQAudioManager *engine, int channel, double volume) const;

    // A number truncated toward zero ("%lld"): a strip's volume, the menu's tempo and the like.
    Q_INVOKABLE QString wholeNumberText(double value) const;
};
