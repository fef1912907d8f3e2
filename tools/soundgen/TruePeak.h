#pragma once
// True peak of a sound: the largest magnitude between the samples as well as at them, read 4 times
// oversampled, as a converter or a resampler (the engine plays these files at its own rate) reconstructs it.
// A bright hit can peak several dB above its largest sample.

#include <vector>

namespace soundgen {

// Linear, 1 = full scale.
float truePeak(const std::vector<float>& samples);

} // namespace soundgen
