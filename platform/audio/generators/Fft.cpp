/*
 * Reorders the data into bit-reversed positions, then merges pairs of shorter transforms in place,
 * doubling their length each pass. Only the sign of the angle separates forward from inverse, so a
 * round trip comes back multiplied by n.
 */
#include "platform/audio/generators/Fft.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace tessarune::audio {

void fft(std::vector<std::complex<double>> &data, bool inverse)
{
    const std::size_t n = data.size();
    // j counts in bit-reversed order beside i: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6. The i < j
    // test swaps a pair only once.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(data[i], data[j]);
    }
    const double sign = inverse ? 1.0 : -1.0;
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = sign * 2.0 * std::numbers::pi / static_cast<double>(len);
        const std::size_t half = len / 2;
        for (std::size_t k = 0; k < half; ++k) {
            // Twiddles from sin/cos directly rather than by recurrence, so big tables stay exact.
            const std::complex<double> w(std::cos(angle * static_cast<double>(k)),
                                         std::sin(angle * static_cast<double>(k)));
            for (std::size_t start = 0; start < n; start += len) {
                const std::complex<double> a = data[start + k];
                const std::complex<double> b = data[start + k + half] * w;
                data[start + k] = a + b;
                data[start + k + half] = a - b;
            }
        }
    }
}

} // namespace tessarune::audio
