#pragma once
// The "TAP" button's series: four taps, each within 2 seconds of the one before, set the tempo to 60 over
// their mean interval, switch the transport on and rewind the sequencer to its start. Time and the 2 s
// timer come from the engine's clock. A series of four taps at one instant has no tempo: it sets nothing
// and leaves the transport as it was. QML: `TapTempoView_VM { engine: conductor }`. Main thread.

#include "engine/AudioManager.h"
#include "platform/dispatch/Clock.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>



class TapTempoView_VM : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NQAudioManager *engine READ engine WRITE setEngine NOTIFY engineChanged FINAL)
    Q_PROPERTY(int tapCount READ tapCount NOTIFY tapsChanged FINAL)

public:
    static constexpr double seriesTimeout = 2.0; // seconds after the latest tap
    static constexpr int tapsPerSeries = 4;

    explicit TapTempoView_VM(QObject *parent = nullptr);
    ~TapTempoView_VM() override;

    NQAudioManager *engine() const { return m_engine; }
    void setEngine(NQAudioManager *engine);

    // One tap, at the clock's current time.
    Q_INVOKABLE void tapTempoButtonTapped();
    // Works out `bpm` from the series and applies it to the engine.
    void calculateBPM();

    const std::vector<double> &tapTimestamps() const { return m_tapTimestamps; }
    int tapCount() const { return int(m_tapTimestamps.size()); }
    std::optional<double> bpm() const { return m_bpm; }

signals:
    void engineChanged();
    void tapsChanged();

private:
    void clearSeries();

    QPointer<NQAudioManager> m_engine;
    std::vector<double> m_tapTimestamps;
    std::optional<double> m_bpm;
    tessarune::TimerHandle m_timer;
};
