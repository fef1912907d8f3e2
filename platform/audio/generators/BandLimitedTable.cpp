/*
 * Turns one cycle of a waveform into a set of tables, each holding more harmonics than the last
 * until the source runs out. The cycle is transformed once; each level then copies the low bins it
 * keeps into an empty spectrum of its own size and transforms back. Sizes are settled first, so
 * that all levels can share one allocation.
 */
#include "platform/audio/generators/BandLimitedTable.h"

#include "platform/audio/generators/Fft.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace tessarune::audio {

namespace {

constexpr int kMinLevelSize = 256;
constexpr int kMaxLevelSize = 65536;
constexpr double kImageLimit = 1e-5; // -100 dB

// Linear interpolation of a table of `size` samples mirrors harmonic k to size - k, weighted by the
// triangle kernel's response there. The shortest power-of-two size keeping every mirror under the limit.
int levelSize(const std::vector<double> &magnitudes, int harmonics, double strongest)
{
    int size = std::max(kMinLevelSize, static_cast<int>(std::bit_ceil(static_cast<unsigned>(4 * harmonics))));
    // The largest size is returned untested, so there the limit may not be met.
    for (; size < kMaxLevelSize; size *= 2) {
        bool quiet = true;
        for (int k = 1; k <= harmonics && quiet; ++k) {
            const double x = std::numbers::pi * k / size;
            const double y = std::numbers::pi * (size - k) / size;
            const double kernel = std::sin(x) / y;
            // Measured against the strongest harmonic, so weak high ones do not force a long
            // table. A lone first harmonic gives about 1/255 squared, 1.5e-5, at size 256 and
            // fails; 512 passes.
            quiet = magnitudes[static_cast<std::size_t>(k)] * kernel * kernel <= kImageLimit * strongest;
        }
        if (quiet)
            break;
    }
    return size;
}

} // namespace

void BandLimitedTable::build(std::span<const float> cycle)
{
    const std::size_t n = cycle.size();
    std::vector<std::complex<double>> spectrum(cycle.begin(), cycle.end());
    fft(spectrum);
    const int maxHarmonic = static_cast<int>(n / 2) - 1; // the Nyquist bin has no phase to keep: dropped
    std::vector<double> magnitudes(spectrum.size());
    // Above zero, so a silent cycle still has a reference and passes at the smallest size tried.
    double strongest = 1e-30;
    for (int k = 1; k <= maxHarmonic; ++k) {
        magnitudes[static_cast<std::size_t>(k)] = std::abs(spectrum[static_cast<std::size_t>(k)]);
        strongest = std::max(strongest, magnitudes[static_cast<std::size_t>(k)]);
    }

    std::array<int, kLevels> sizes{};
    std::array<int, kLevels> harmonics{};
    std::size_t total = 0;
    for (int l = 0; l < kLevels; ++l) {
        // Level l keeps harmonics up to 2^l (1, 2, 4 and so on); the last takes all that remain.
        harmonics[l] = l == kLevels - 1 ? maxHarmonic : std::min(1 << l, maxHarmonic);
        sizes[l] = levelSize(magnitudes, harmonics[l], strongest);
        total += static_cast<std::size_t>(sizes[l]) + 1;
    }
    // Sized in full before the loop below, because the levels keep pointers into it that a later
    // reallocation would leave dangling.
    m_storage.assign(total, 0.0f);

    std::size_t offset = 0;
    for (int l = 0; l < kLevels; ++l) {
        const int size = sizes[l];
        std::vector<std::complex<double>> bins(static_cast<std::size_t>(size));
        // Only positive frequencies are filled in, and the real part taken below carries half
        // their amplitude. The factor 2 in scale restores it, so DC, which has no mirrored
        // partner, is halved beforehand.
        bins[0] = spectrum[0] * 0.5;
        for (int k = 1; k <= harmonics[l]; ++k)
            bins[static_cast<std::size_t>(k)] = spectrum[static_cast<std::size_t>(k)];
        fft(bins, true);
        float *data = m_storage.data() + offset;
        const double scale = 2.0 / static_cast<double>(n);
        for (int i = 0; i < size; ++i)
            data[i] = static_cast<float>(bins[static_cast<std::size_t>(i)].real() * scale);
        // Repeats the first sample, so interpolating from the last one needs no wrap.
        data[size] = data[0];

        Level &level = m_levels[static_cast<std::size_t>(l)];
        level.data = data;
        // Splits a 32-bit phase into index and fraction: size 512 has 9 index bits, so shift is 23
        // and the low 23 bits are the fraction.
        level.shift = 32u - static_cast<std::uint32_t>(std::countr_zero(static_cast<unsigned>(size)));
        level.mask = (1u << level.shift) - 1u;
        level.fracScale = 1.0f / static_cast<float>(1u << level.shift);
        offset += static_cast<std::size_t>(size) + 1;
    }
}

} // namespace tessarune::audio
