#pragma once
// The names of the drum bank's samplers, in bank order, for the sound list. QML:
// `DrumSoundList { engine: conductor }`, then `names`. Main thread.

#include "engine/AudioManager.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>



class DrumSoundList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NQAudioManager *engine READ engine WRITE setEngine NOTIFY engineChanged FINAL)
    Q_PROPERTY(QStringList names READ names NOTIFY engineChanged FINAL)

public:
    using QObject::QObject;

    NQAudioManager *engine() const { return m_engine; }
    void setEngine(NQAudioManager *engine);
    // The bank never changes size or names after start-up, so they are read once per engine.
    QStringList names() const { return m_names; }

signals:
    void engineChanged();

private:
    QPointer<NQAudioManager> m_engine;
    QStringList m_names;
};
