#pragma once
// One loop take as the loop screen shows and drives it: its icon and glow from the engine's take flags,
// and the tap and long-press actions. Only one take may be armed or recording at a time: arming is refused
// while the other take is armed or recording, never because of the take itself or a recorded other take.
// Keeps no state of its own. Main thread.

#include "engine/AudioManager.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>

class LoopTakeControl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NQAudioManager *engine READ engine WRITE setEngine NOTIFY engineChanged)
    // 0 for take 1, 1 for take 2.
    Q_PROPERTY(int take READ take WRITE setTake NOTIFY takeChanged)
    Q_PROPERTY(bool recorded READ recorded NOTIFY stateChanged)
    Q_PROPERTY(QString symbolName READ symbolName NOTIFY stateChanged)
    Q_PROPERTY(Glow glow READ glow NOTIFY stateChanged)

public:
    enum class Glow { none, armed, recording };
    Q_ENUM(Glow)

    using QObject::QObject;

    NQAudioManager *engine() const { return m_engine; }
    void setEngine(NQAudioManager *engine);
    int take() const { return m_take; }
    void setTake(int take);

    bool recorded() const;
    // "record.circle" until recorded, then "pause.circle" while playing and "play.circle" while muted.
    QString symbolName() const;
    Glow glow() const;

    // Record button: arms the take unless the other one is armed or recording.
    Q_INVOKABLE void tapRecord();
    // Play/pause button: mutes or unmutes the take through its published flag.
    Q_INVOKABLE void tapPlayPause();
    // Play/pause button held: silences the take's player and returns the take to empty.
    Q_INVOKABLE void longPress();

signals:
    void engineChanged();
    void takeChanged();
    void stateChanged();

private:
    bool armed(int take) const;
    bool recording(int take) const;
    bool muted() const;

    QPointer<NQAudioManager> m_engine;
    int m_take = 0;
    std::array<QMetaObject::Connection, 3> m_connections;
};
