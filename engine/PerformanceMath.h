#pragma once
// The numbers behind tilt and touch: points, beat-repeat bands and filter sweeps. Pure functions, any thread.
// Arithmetic is single precision where the instrument has always computed it so, to keep the same limits.

#include <QPointF>

namespace performance {

struct Level
{
    int beatLoopIndex = 0;
    bool logEmptyLine = false; // the band's quiet zone prints an empty console line
};

// Tilt (accelerometer in g): the lead point, the beat-repeat band from x and the filter cutoff from x.
QPointF tiltPoint(double x, double y);
Level tiltLevel(double x);
float tiltCutoff(double x);

// Touch: the first finger's diagonal (0 bottom-left .. 1 top-right) and its beat-repeat band.
double touchDiagonal(const QPointF &first);
Level touchLevel(double diagonal);
// Second finger: resonance from its height, cutoff from its x.
float touchResonance(const QPointF &second);
float touchCutoff(const QPointF &second);
// First finger's sweep of the drum filter.
float touchDrumsCutoff(double x);
// The drum sweep applies in the lower-left quarter, or anywhere in gate mode.
bool touchMovesDrumFilter(double x, double y, bool gateMode);

} // namespace performance
