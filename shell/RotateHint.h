#pragma once
// How the rotate hint follows the device's attitude (pitch and roll in radians). Bad numbers (NaN,
// infinity) leave the hint at rest rather than drawing it nowhere.

namespace shell {

// |roll| x 1.5, kept within 0.7 ... 2.0.
double hintTextScale(double roll);
// pitch x -15 degrees.
double hintTextRotation(double pitch);
// pitch x 45 + 90 degrees.
double hintImageRotation(double pitch);

} // namespace shell
