#pragma once
// One touch as the multi-touch surface reports it: which touch, where it is in the surface's own points and
// whether it is still down. Main thread.

#include <QList>
#include <QPointF>
#include <QString>

namespace tessarune::ui {

struct SpatialEvent
{
    enum class Phase { active, ended, cancelled };

    qint64 id = 0;
    Phase phase = Phase::active;
    QPointF location;

    bool operator==(const SpatialEvent &) const = default;
};

using SpatialEventCollection = QList<SpatialEvent>;

// The text forms used in log lines: the id as a number, the location as "(x, y)".
QString describeId(const SpatialEvent &event);
QString describeLocation(const SpatialEvent &event);

} // namespace tessarune::ui
