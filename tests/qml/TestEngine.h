#pragma once
// The QML tests' engine: one NQAudioManager on the offline device for the whole run, reached typed as
// TestEngine.conductor (import Tessarune.Testing), so the test files pass qmllint like the app's own.

#include "engine/AudioManager.h"

#include <QObject>
#include <QQuickWindow>
#include <QStringList>
#include <QVariantList>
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
    // Lets go of the textures of the images `window` has shown, before it goes away: Qt 6.4 deletes a
    // texture whose image left the pixmap cache only at the window's next frame, and a test window draws none
    // after its last test, so LeakSanitizer would report them. For a test file's cleanupTestCase.
    Q_INVOKABLE void releaseImageTextures(QQuickWindow *window);
    // As render, and gives the loudest sample of what the device played.
    Q_INVOKABLE double renderPeak(int frames);
    // Waits for the touch notes still on the global queue: one that lands after the last finger lifted
    // opens the lead's gate again.
    Q_INVOKABLE void finishTouchNotes();
    // Stops the engine's LFO timer (and runs the ticks it has already posted), or starts it again: its dub
    // delay sweep moves the pad box's pitch and rate on the wall clock, whenever a loaded machine lets it.
    Q_INVOKABLE void holdLfoTimer(bool held);
    // Where a test saves a picture named `name` for a person to look at: inside TESSARUNE_SHOT_DIR, or empty
    // (save nothing) when that is not set.
    Q_INVOKABLE QString shotPath(const QString &name) const;
    // The tests share one engine: a test file takes the engine properties it writes, in the order given, and
    // puts them back when it is done, through their setters and in the same order (a handler may write a
    // later one: lfoIndex before isLfoTimerRunning).
    Q_INVOKABLE QVariantList snapshot(const QStringList &names) const;
    Q_INVOKABLE void restore(const QVariantList &snapshot);

    // Set by the test main while its engine exists.
    static NQAudioManager *s_conductor;
};
