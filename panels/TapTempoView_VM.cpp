/*
 * Gathers tap times from the engine's clock and turns a full series into a tempo. Each tap
 * restarts the timeout, which drops an unfinished series; the last tap of a series applies the
 * result and empties the list for the next one.
 */
#include "panels/TapTempoView_VM.h"

#include "engine/AudioManager.h"
#include "platform/sequencer/SequencerTrack.h"
#include "platform/system/ConsoleLine.h"

#include <chrono>
#include <cmath>
#include <numeric>

TapTempoView_VM::TapTempoView_VM(QObject *parent) : QObject(parent) {}

TapTempoView_VM::~TapTempoView_VM()
{
    // Leaving the screen ends the series; a pending timer must not reach a view model that is gone.
    m_timer.cancel();
}

void TapTempoView_VM::setEngine(NQAudioManager *engine)
{
    if (engine == m_engine)
        return;
    // The timer and the timestamps both come from the old engine's clock, so neither may carry
    // over to the new one.
    m_timer.cancel();
    m_engine = engine;
    clearSeries();
    emit engineChanged();
}

void TapTempoView_VM::tapTempoButtonTapped()
{
    tessarune::printLine(QStringLiteral("🐲 tapTempoButtonTapped"));
    if (!m_engine)
        return;
    tessarune::Clock &clock = m_engine->clock();
    const double t = clock.now();
    m_timer.cancel();
    m_tapTimestamps.push_back(t);
    m_timer = clock.singleShot(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::duration<double>(seriesTimeout)),
                               [this] { clearSeries(); });
    // The timer armed above keeps running after a full series; if it fires, clearSeries() finds an
    // empty list and signals nothing.
    if (int(m_tapTimestamps.size()) == tapsPerSeries) {
        calculateBPM();
        m_tapTimestamps.clear();
    }
    emit tapsChanged();
}

void TapTempoView_VM::calculateBPM()
{
    if (m_tapTimestamps.size() < 2 || !m_engine)
        return;
    double sum = 0.0;
    for (std::size_t i = 0; i + 1 < m_tapTimestamps.size(); ++i)
        sum += m_tapTimestamps[i + 1] - m_tapTimestamps[i];
    // Taps at 0, 0.5, 1.0 and 1.5 s give a sum of 1.5 over 3 gaps, a mean of 0.5 s and so 120 BPM.
    const double mean = sum / double(m_tapTimestamps.size() - 1);
    const double bpm = 60.0 / mean;
    // A mean of zero gives infinity, and a finite double may still be too large for the float that
    // setTempo() gets.
    if (!std::isfinite(bpm) || !std::isfinite(float(bpm))) {
        tessarune::printLine(QStringLiteral("tap tempo: the taps came at one instant, tempo left as it is"));
        return;
    }
    m_bpm = bpm;
    m_engine->setTempo(float(bpm));
    m_engine->setIsPlayButtonOn(true);
    m_engine->sequencer().rewind();
}

void TapTempoView_VM::clearSeries()
{
    if (m_tapTimestamps.empty())
        return;
    m_tapTimestamps.clear();
    emit tapsChanged();
}
