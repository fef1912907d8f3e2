#pragma once
// The engine's steps as the views read them, cell by cell: a small object of its own, so a cell's call finds
// its method among a handful rather than among all of the engine's. Main thread.

#include "engine/EngineTypes.h"

#include <QObject>

#include <array>
#include <QtQml/qqmlregistration.h>

// One step of one channel's bar, as one cell shows it: it signals only when that step turns on or off, so a
// change of patterns re-runs only the bindings of the cells that changed.
class StepState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A step's state belongs to the engine's patterns")
    Q_PROPERTY(bool on READ on NOTIFY onChanged FINAL)

public:
    using QObject::QObject;
    bool on() const { return m_on; }
    void setOn(bool on)
    {
        if (on == m_on)
            return;
        m_on = on;
        emit onChanged();
    }

signals:
    void onChanged();

private:
    bool m_on = false;
};

class PatternSteps : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The steps belong to the engine")
    // Grows on every change of the patterns; bind to it, then read steps with step().
    Q_PROPERTY(int revision READ revision NOTIFY changed FINAL)

public:
    explicit PatternSteps(const PatternStore &store, QObject *parent = nullptr) : QObject(parent), m_store(store) {}

    int revision() const { return m_revision; }
    // Out of range reads 0.
    Q_INVOKABLE int step(int channel, int bar, int step) const;
    Q_INVOKABLE int stepCount(int channel, int bar) const;
    Q_INVOKABLE int barCount(int channel) const;
    // The step's own state object (kept for the run), or null outside 7 channels x 4 bars x 8 steps. A cell
    // reads it once and binds to its `on`.
    Q_INVOKABLE StepState *cell(int channel, int bar, int step);

    // The engine, after every change of its store.
    void storeChanged();

signals:
    void changed();

private:
    static constexpr int kCells = kChannelCount * kBarsPerChannel * kMaxStepsPerBar;
    static int cellIndex(int channel, int bar, int step);

    const PatternStore &m_store;
    int m_revision = 0;
    std::array<StepState *, kCells> m_cells{}; // made on first use, children of this object
};
