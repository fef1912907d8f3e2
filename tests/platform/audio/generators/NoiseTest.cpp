/*
 * Checks each kind of noise for the tilt of its spectrum and for its level, balance and equal
 * channels. Both tests run once per NoiseCase, which supplies a factory and the expected slope,
 * and a fresh generator is made for each run. The spectrum test passes 20 s of sound to
 * slopeDbPerOctave, while the level test scans 60 s sample by sample.
 */
#include "Spectrum.h"

#include "platform/audio/generators/Noise.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace tessarune::audio {
namespace {

using namespace test;

// Slope of the power spectral density in dB per octave, by a least-squares line through octave bands
// 125 Hz .. 8 kHz of a Welch-averaged periodogram.
double slopeDbPerOctave(const std::vector<float> &samples)
{
    constexpr std::size_t n = 8192;
    std::vector<double> psd(n / 2 + 1, 0.0);
    // Segments overlap by half, and 20 s gives 233 of them. The sum is never divided by their
    // number, since a constant factor shifts all bands by the same dB and leaves the slope alone.
    for (std::size_t start = 0; start + n <= samples.size(); start += n / 2) {
        const std::vector<float> segment(samples.begin() + static_cast<long>(start),
                                         samples.begin() + static_cast<long>(start + n));
        const auto mags = magnitudeSpectrum(segment, n, 8.0);
        for (std::size_t k = 0; k < psd.size(); ++k)
            psd[k] += mags[k] * mags[k];
    }
    std::vector<double> x, y;
    for (double centre = 125.0; centre <= 8000.0; centre *= 2.0) {
        const auto lo = static_cast<std::size_t>(centre / std::sqrt(2.0) / binHz(n));
        const auto hi = static_cast<std::size_t>(centre * std::sqrt(2.0) / binHz(n));
        double sum = 0.0;
        for (std::size_t k = lo; k < hi; ++k)
            sum += psd[k];
        x.push_back(std::log2(centre));
        // Taking the mean per bin matters: each band has about twice the bins of the one below, so
        // a plain sum would add 3 dB per octave and make white noise look tilted.
        y.push_back(10.0 * std::log10(sum / static_cast<double>(hi - lo)));
    }
    const double mx = std::accumulate(x.begin(), x.end(), 0.0) / x.size();
    const double my = std::accumulate(y.begin(), y.end(), 0.0) / y.size();
    double num = 0.0, den = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        num += (x[i] - mx) * (y[i] - my);
        den += (x[i] - mx) * (x[i] - mx);
    }
    // With x in octaves through log2, the least-squares slope comes out directly in dB per octave.
    return num / den;
}

struct NoiseCase
{
    // Becomes the suffix of the test name, so it must be unique and made of letters and digits.
    const char *name;
    std::function<std::shared_ptr<NoiseGenerator>(float amplitude)> make;
    double slope; // dB per octave
};

class Noise : public testing::TestWithParam<NoiseCase> {};

TEST_P(Noise, SpectrumFallsAtItsSlope)
{
    const auto out = renderLeft(GetParam().make(1.0f), 48000 * 20, 4800);
    const double slope = slopeDbPerOctave(out);
    EXPECT_NEAR(slope, GetParam().slope, 0.3) << GetParam().name;
    RecordProperty("slope_db_per_octave", std::to_string(slope));
}

TEST_P(Noise, StaysWithinItsAmplitudeCentredAndMono)
{
    constexpr float kAmplitude = 0.08f; // what the touch surface asks for
    std::vector<float> right;
    // No settling time is skipped, so the generator's very first samples are held to the limits
    // too.
    const auto out = renderLeft(GetParam().make(kAmplitude), 48000 * 60, 0, &right);
    EXPECT_EQ(out, right);
    double sum = 0.0, sumSquares = 0.0;
    float peak = 0.0f;
    int clipped = 0;
    for (float v : out) {
        ASSERT_TRUE(std::isfinite(v));
        peak = std::max(peak, std::abs(v));
        clipped += std::abs(v) >= kAmplitude ? 1 : 0;
        sum += v;
        sumSquares += static_cast<double>(v) * v;
    }
    const double n = static_cast<double>(out.size());
    EXPECT_LE(peak, kAmplitude * 1.0001f);
    EXPECT_GT(std::sqrt(sumSquares / n), kAmplitude * 0.15) << "audible, not vanishing";
    EXPECT_LT(std::abs(sum / n), kAmplitude * 0.02) << "no drift away from zero";
    // Of 2,880,000 samples, at most 28 may reach the limit.
    EXPECT_LT(clipped / n, 1e-5) << "the clip is a guard, not the sound";
}

// Power falling as 1/f loses 3 dB per octave, and as 1/f squared 6 dB.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Noise,
    testing::Values(NoiseCase{"White", [](float a) { return std::make_shared<WhiteNoise>(a); }, 0.0},
                    NoiseCase{"Pink", [](float a) { return std::make_shared<PinkNoise>(a); }, -3.0},
                    NoiseCase{"Brownian", [](float a) { return std::make_shared<BrownianNoise>(a); }, -6.0}),
    [](const testing::TestParamInfo<NoiseCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tessarune::audio
