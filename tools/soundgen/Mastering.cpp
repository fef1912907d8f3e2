/*
 * Finishes a rendered buffer in place. master() filters out DC, fades both ends, subtracts the
 * remaining mean and only then scales, because each earlier step changes the peak that the gain is
 * worked out from. trimSilence() does not depend on it and cuts by a level relative to the
 * signal's own peak. Empty and silent buffers go through both without a division by zero.
 */
#include "Mastering.h"

#include "TruePeak.h"

#include <algorithm>

namespace soundgen {

static float peakOf(const Signal& s)
{
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

void master(Signal& s, const MasterOptions& options)
{
    if (s.empty()) return;
    // One-pole high-pass: its DC gain is zero, so kicks with lopsided waveforms average out to nothing.
    const double r = std::exp(-kTwoPi * options.dcCutHz / kSampleRate);
    double x1 = 0, y1 = 0;
    for (float& v : s) {
        const double y = v - x1 + r * y1;
        x1 = v;
        y1 = y;
        v = static_cast<float>(y);
    }
    // At 44100 Hz the default 0.5 ms gives 22 samples and 15 ms gives 661. A zero length skips its
    // loop, so the division never sees it.
    const auto fadeIn = static_cast<std::size_t>(options.fadeInMs * kSampleRate / 1000.0);
    const auto fadeOut = std::min(s.size(), static_cast<std::size_t>(options.fadeOutMs * kSampleRate / 1000.0));
    for (std::size_t i = 0; i < fadeIn && i < s.size(); ++i) s[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    // Subtract what little mean is left, under a window so the ends stay at zero.
    double sum = 0, wsum = 0;
    std::vector<double> window(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        window[i] = std::sin(std::numbers::pi * (static_cast<double>(i) + 0.5) / static_cast<double>(s.size()));
        sum += s[i];
        wsum += window[i];
    }
    const double k = sum / wsum;
    for (std::size_t i = 0; i < s.size(); ++i) s[i] -= static_cast<float>(k * window[i]);

    const float peak = peakOf(s);
    if (peak <= 0) return;
    // The stricter limit wins: with a sample peak of 0.5 and a true peak of 0.6, the defaults
    // allow gains of 1.68 and 1.45, so 1.45 is used.
    const double gain = std::min(std::pow(10.0, options.peakDb / 20.0) / peak,
                                 std::pow(10.0, options.truePeakDb / 20.0) / truePeak(s));
    for (float& v : s) v *= static_cast<float>(gain);
}

void trimSilence(Signal& s, double thresholdDb, double marginMs)
{
    const float threshold = peakOf(s) * static_cast<float>(std::pow(10.0, thresholdDb / 20.0));
    const auto margin = static_cast<std::ptrdiff_t>(marginMs * kSampleRate / 1000.0);
    std::ptrdiff_t first = -1, last = -1;
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(s.size()); ++i) {
        // In an all-zero signal the threshold is 0 too, so this >= matches every sample and
        // nothing is cut.
        if (std::abs(s[static_cast<std::size_t>(i)]) >= threshold) {
            if (first < 0) first = i;
            last = i;
        }
    }
    if (first < 0) return;
    first = std::max<std::ptrdiff_t>(0, first - margin);
    last = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(s.size()) - 1, last + margin);
    s = Signal(s.begin() + first, s.begin() + last + 1);
}

} // namespace soundgen
