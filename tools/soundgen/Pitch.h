#pragma once
// Fundamental-frequency estimate (YIN over frames, median of the confident ones), used to tune
// recorded material such as speech that is not synthesized at an exact pitch.

#include "Signal.h"

#include <optional>

namespace soundgen {

std::optional<double> medianPitchHz(const Signal& s, int sampleRate, double minHz = 50.0, double maxHz = 1000.0);

} // namespace soundgen
