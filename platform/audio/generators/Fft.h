#pragma once
// In-place radix-2 complex FFT in double precision. Used when tables are built (main thread) and by tests.

#include <complex>
#include <vector>

namespace tessarune::audio {

// data.size() must be a power of two. inverse = true computes the unscaled inverse transform.
void fft(std::vector<std::complex<double>> &data, bool inverse = false);

} // namespace tessarune::audio
