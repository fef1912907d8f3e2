#pragma once
// Rendering and spectrum measurements shared by the generator tests.

#include "platform/audio/AudioEngine.h"
#include "platform/audio/generators/Fft.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <vector>

namespace tessarune::audio::test {

inline constexpr double kRate = 48000.0;

// Starts the node and renders `frames` frames after skipping `settle`; returns the left channel and checks
// nothing on the way (callers do).
inline std::vector<float> renderLeft(const std::shared_ptr<Node> &node, int frames, int settle = 0,
                                     std::vector<float> *right = nullptr)
{
    AudioEngine engine;
    node->start();
    engine.setOutput(node);
    if (settle > 0)
        engine.renderOffline(settle);
    const auto interleaved = engine.renderOffline(frames);
    std::vector<float> left(static_cast<std::size_t>(frames));
    if (right)
        right->resize(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        left[static_cast<std::size_t>(i)] = interleaved[2 * static_cast<std::size_t>(i)];
        if (right)
            (*right)[static_cast<std::size_t>(i)] = interleaved[2 * static_cast<std::size_t>(i) + 1];
    }
    return left;
}

inline double besselI0(double x)
{
    double sum = 1.0, term = 1.0;
    for (int k = 1; k < 60; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}

// Magnitude spectrum (bins 0..n/2) of the first n samples (n a power of two) under a Kaiser window whose
// side lobes sit far below the -80 dB we look for.
inline std::vector<double> magnitudeSpectrum(const std::vector<float> &samples, std::size_t n, double beta = 13.0)
{
    std::vector<std::complex<double>> data(n);
    const double norm = besselI0(beta);
    for (std::size_t i = 0; i < n; ++i) {
        const double r = 2.0 * static_cast<double>(i) / static_cast<double>(n - 1) - 1.0;
        data[i] = samples[i] * besselI0(beta * std::sqrt(std::max(0.0, 1.0 - r * r))) / norm;
    }
    fft(data);
    std::vector<double> mags(n / 2 + 1);
    for (std::size_t k = 0; k <= n / 2; ++k)
        mags[k] = std::abs(data[k]);
    return mags;
}

inline double binHz(std::size_t n) { return kRate / static_cast<double>(n); }

// Strongest bin in [loHz, hiHz], refined by a parabola through its log-magnitude neighbours.
inline double peakHz(const std::vector<double> &mags, std::size_t n, double loHz, double hiHz)
{
    const auto lo = static_cast<std::size_t>(std::max(1.0, loHz / binHz(n)));
    const auto hi = std::min(mags.size() - 2, static_cast<std::size_t>(hiHz / binHz(n)));
    std::size_t best = lo;
    for (std::size_t k = lo; k <= hi; ++k)
        if (mags[k] > mags[best])
            best = k;
    const double a = std::log(mags[best - 1] + 1e-300), b = std::log(mags[best] + 1e-300),
                 c = std::log(mags[best + 1] + 1e-300);
    const double offset = 0.5 * (a - c) / (a - 2.0 * b + c);
    return (static_cast<double>(best) + offset) * binHz(n);
}

// Strongest component that is not a harmonic of f0 (nor DC), in dB relative to the fundamental.
inline double worstAliasDb(const std::vector<double> &mags, std::size_t n, double f0, int guardBins = 8)
{
    std::vector<bool> harmonic(mags.size(), false);
    auto mark = [&](double hz) {
        const long centre = std::lround(hz / binHz(n));
        for (long k = centre - guardBins; k <= centre + guardBins; ++k)
            if (k >= 0 && k < static_cast<long>(mags.size()))
                harmonic[static_cast<std::size_t>(k)] = true;
    };
    mark(0.0);
    for (double h = f0; h < kRate / 2.0 + guardBins * binHz(n); h += f0)
        mark(h);
    double fundamental = 0.0, worst = 1e-300;
    const long f0Bin = std::lround(f0 / binHz(n));
    for (long k = f0Bin - 2; k <= f0Bin + 2; ++k)
        fundamental = std::max(fundamental, mags[static_cast<std::size_t>(k)]);
    for (std::size_t k = 0; k < mags.size(); ++k)
        if (!harmonic[k])
            worst = std::max(worst, mags[k]);
    return 20.0 * std::log10(worst / fundamental);
}

inline double noteHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

} // namespace tessarune::audio::test
