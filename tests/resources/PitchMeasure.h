#pragma once
// Median fundamental over the loud frames of a sound, by the normalised square-difference
// autocorrelation (first key maximum), searched within a factor of 2.2 around expectedHz so that an
// octave slip shows up as a large error instead of being searched away.

#include <cmath>
#include <optional>
#include <vector>

std::optional<double> measurePitchHz(const std::vector<float>& s, int sampleRate, double expectedHz);

inline double centsBetween(double hz, double referenceHz) { return 1200.0 * std::log2(hz / referenceHz); }
