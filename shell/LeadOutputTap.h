#pragma once
// The lead chain's output for a plot: while active, an output tap of 1024 samples hangs on the engine's
// lead mixer; inactive, or when the item goes, it is taken off again. QML: `LeadOutputTap { engine: ...;
// active: ... }` as an OutputPlot's source. Main thread.

#include "platform/ui/PlotSource.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "engine/AudioManager.h"

namespace tessarune::audio {
class OutputTap;
}

class LeadOutputTap : public tessarune::ui::PlotSource
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NQAudioManager *engine READ engine WRITE setEngine NOTIFY engineChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)

public:
    explicit LeadOutputTap(QObject *parent = nullptr);
    ~LeadOutputTap() override;

    NQAudioManager *engine() const;
    void setEngine(NQAudioManager *engine);
    bool active() const { return m_active; }
    void setActive(bool active);

signals:
    void engineChanged();
    void activeChanged();

private:
    void hang();
    void takeOff();

    QPointer<NQAudioManager> m_engine;
    bool m_active = true;
    std::shared_ptr<tessarune::audio::OutputTap> m_hung;
};
