/*
 * Lets a test send touches to the surface and check their effects on the next line. change(),
 * end() and advance() finish by running the main queue, so work the engine has posted is done when
 * they return. Member order matters: the clock and the list of printed lines come before the
 * capture, the engine and the surface that use them, and so also outlive them.
 */
#pragma once
// A touch surface over an offline engine on a hand-stepped clock, in a 1000 x 500 window, with its console
// lines and its calls into the engine recorded.

#include "engine/AudioManager.h"
#include "performance/VaskBoltViewWithIos18State.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/system/ConsoleLine.h"
#include "platform/ui/SpatialEvent.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// gtest finds PrintTo through the namespace of its argument, so the overload has to sit where
// QString does. The macros open that namespace when Qt is built with one.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace performancetest {

using tessarune::ui::SpatialEvent;
using Phase = SpatialEvent::Phase;

inline SpatialEvent active(qint64 id, double x, double y) { return {id, Phase::active, {x, y}}; }
inline SpatialEvent ended(qint64 id, double x, double y) { return {id, Phase::ended, {x, y}}; }
inline SpatialEvent cancelled(qint64 id, double x, double y) { return {id, Phase::cancelled, {x, y}}; }

class TouchSurfaceFixture : public ::testing::Test
{
protected:
    static constexpr double kWidth = 1000.0, kHeight = 500.0;

    TouchSurfaceFixture()
    {
        surface.setEngine(&conductor);
        surface.setMainWindowSize({kWidth, kHeight});
        surface.appear();
        QObject::connect(&conductor, &NQAudioManager::cureent_pointChanged, [this] { ++touchChangedCalls; });
        // Runs what the set-up posted and then drops its lines, so a test starts with an empty
        // log. touchChangedCalls is not reset, so compare it before and after a step.
        settle();
        printed.clear();
    }

    static EngineOptions options(std::shared_ptr<tessarune::ManualClock> clock)
    {
        EngineOptions o;
        o.device = EngineOptions::Device::Offline;
        o.startLfoTimer = false;
        o.clock = std::move(clock);
        return o;
    }

    // Runs what the engine posted to the main queue.
    void settle() { clock->runMainQueue(); }
    void advance(double seconds)
    {
        clock->advance(seconds);
        settle();
    }
    void change(const tessarune::ui::SpatialEventCollection &events)
    {
        surface.gestureDidChange(events);
        settle();
    }
    void end(const tessarune::ui::SpatialEventCollection &events)
    {
        surface.gestureDidEnd(events);
        settle();
    }
    // The surface's own lines and the engine's touch-end line, without the engine's other chatter.
    QStringList surfaceLines() const
    {
        QStringList lines;
        for (const QString &line : printed)
            if (line.startsWith(QStringLiteral("🦚")) || line.startsWith(QStringLiteral("🙀")))
                lines << line;
        return lines;
    }
    // Matches the engine's line exactly, so rewording that line would turn this count into 0.
    int touchEndedCalls() const { return int(printed.count(QStringLiteral("🙀 onTouchEnded"))); }
    // Turns window coordinates into fractions of the window: (250, 400) becomes (0.25, 0.8).
    static QPointF normalised(QPointF p) { return {p.x() / kWidth, p.y() / kHeight}; }

    std::shared_ptr<tessarune::ManualClock> clock = std::make_shared<tessarune::ManualClock>();
    QStringList printed;
    tessarune::ScopedConsoleCapture capture{[this](const QString &line) { printed << line; }};
    NQAudioManager conductor{options(clock)};
    VaskBoltViewWithIos18State surface;
    int touchChangedCalls = 0;
};

} // namespace performancetest
