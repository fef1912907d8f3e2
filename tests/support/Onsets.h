#pragma once
// Where drum hits start in a recorded or rendered signal: windows in which the loudness leaps (within two), and in each the
// first sample that bends away from the line of the two before it (a decaying tail is smooth, an attack is not).
// After an onset none is looked for within `bodyFrames` (the hit's own body).

#include <cstdint>
#include <vector>

namespace testsupport {

std::vector<std::int64_t> hitOnsets(const std::vector<float> &signal, std::int64_t bodyFrames = 4000);

} // namespace testsupport
