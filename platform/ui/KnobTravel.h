#pragma once
// How a rotary knob maps its value to where it points and how a gesture turns it. Pure arithmetic, any
// thread. The knob points from 135 degrees left of straight up (the range's lower end) round to 135 degrees
// right (the upper end); angles here are radians, clockwise from straight up.

#include <numbers>

namespace tessarune::ui::knob {

inline constexpr double sweep = 1.5 * std::numbers::pi;  // 270 degrees of travel
inline constexpr double startAngle = -0.5 * sweep;
inline constexpr double verticalTravel = 200.0;          // points of vertical drag from end to end
inline constexpr double wheelStep = 0.02;                // of the range, per wheel notch
inline constexpr double keyStep = 0.01;                  // of the range, per arrow key
inline constexpr double pageStep = 0.1;                  // of the range, per page key
// A press nearer the centre than this share of the radius turns by vertical drag, else by circular drag.
inline constexpr double circularDragRadius = 0.5;

// Where `value` sits in [from, to], 0 to 1: a value outside the range shows at its nearer end, NaN at the
// lower end, an empty range (from == to) at the lower end.
double fractionOf(double value, double from, double to);

// The value at `fraction` (clamped to 0-1); always within [from, to].
double valueAt(double fraction, double from, double to);

inline double angleOf(double fraction) { return startAngle + fraction * sweep; }

// Clockwise angle of the point (dx, dy) from straight up, as seen from the centre (y grows downwards).
double pointerAngle(double dx, double dy);

// The smallest signed turn from angle `a` to angle `b`, in -pi..pi.
double angleStep(double a, double b);

} // namespace tessarune::ui::knob
