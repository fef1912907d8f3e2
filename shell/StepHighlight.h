#pragma once
// The play-head light of one step cell. Each cell holds a StepHighlight for its (row, index); one tracker
// per engine watches displayBarBeat and, on each change of its value, switches off the cells that were lit
// and lights the cells at the new position when the highlight rule allows, so a play-head move touches only
// the cells whose light changes. A cell starts dark and changes only when the play-head moves.
// QML: `StepHighlight { engine: conductor; row: ...; index: ... }`, read `isActive`. Main thread.

#include <QMultiHash>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "engine/EngineTypes.h"

#include "engine/AudioManager.h"

namespace shell {
class PlayHeadTracker;
}

class StepHighlight : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NQAudioManager *engine READ engine WRITE setEngine NOTIFY engineChanged FINAL)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY rowChanged FINAL)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged FINAL)
    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged FINAL)

public:
    explicit StepHighlight(QObject *parent = nullptr);
    ~StepHighlight() override;

    NQAudioManager *engine() const;
    void setEngine(NQAudioManager *engine);
    int row() const { return m_row; }
    void setRow(int row);
    int index() const { return m_index; }
    void setIndex(int index);
    bool isActive() const { return m_isActive; }

signals:
    void engineChanged();
    void rowChanged();
    void indexChanged();
    void isActiveChanged();

private:
    friend class shell::PlayHeadTracker;
    void setActive(bool active);
    void reattach();

    QPointer<shell::PlayHeadTracker> m_tracker;
    QPointer<NQAudioManager> m_engine;
    int m_row = -1;
    int m_index = -1;
    bool m_isActive = false;
};

namespace shell {

class PlayHeadTracker : public QObject
{
    Q_OBJECT

public:
    // The engine's tracker, made on first use; it lives as long as the engine.
    static PlayHeadTracker &of(NQAudioManager &engine);

    void attach(StepHighlight *cell);
    void detach(StepHighlight *cell);

private:
    explicit PlayHeadTracker(NQAudioManager &engine);
    void playHeadMoved();
    static int keyOf(int row, int index) { return row * 64 + index; }

    NQAudioManager &m_engine;
    DisplayBarBeat m_last;
    QMultiHash<int, StepHighlight *> m_cells;
    QList<StepHighlight *> m_lit;
};

} // namespace shell
