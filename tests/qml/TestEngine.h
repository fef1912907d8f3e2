#pragma once
// The QML tests' engine: one NQAudioManager on the offline device for the whole run, reached typed as
// TestEngine.conductor (import Tessarune.Testing), so the test files pass qmllint like the app's own.

#include "engine/AudioManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class TestEngine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(NQAudioManager *conductor READ conductor CONSTANT)

public:
    static TestEngine *create(QQmlEngine *, QJSEngine *) { return new TestEngine; }

    NQAudioManager *conductor() const { return s_conductor; }
    // Renders frames on the offline device and hands the sequencer events to the note callback.
    Q_INVOKABLE void render(int frames);

    // Set by the test main while its engine exists.
    static NQAudioManager *s_conductor;
};
