#pragma once
// The engine as a QML singleton, `Conductor.engine`, for the places a view cannot be handed it: delegates and
// components, whose items may not reach the ids of the file around them. Views themselves hold the engine as
// their required property `conductor`; this is the same object. The app has one engine at a time: the newest
// engine made is the one (tests make theirs in turn). Main thread.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class NQAudioManager;
class QQmlEngine;
class QJSEngine;

class Conductor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(NQAudioManager *engine READ engine CONSTANT FINAL)

public:
    static Conductor *create(QQmlEngine *, QJSEngine *) { return new Conductor; }

    static NQAudioManager *engine();

private:
    friend class NQAudioManager;
    static void engineMade(NQAudioManager *engine);
    static void engineGone(NQAudioManager *engine);
};
