#include "Spectrum.h"

#include "platform/audio/generators/VocalTract.h"

#include <gtest/gtest.h>

namespace tessarune::audio {
namespace {

using namespace test;

std::shared_ptr<VocalTract> voice(float hz, float position, float diameter, float nasality = 0.0f)
{
    auto v = std::make_shared<VocalTract>();
    v->frequency.setValue(hz);
    v->tonguePosition.setValue(position);
    v->tongueDiameter.setValue(diameter);
    v->nasality.setValue(nasality);
    v->tenseness.setValue(0.7f);
    return v;
}

// Lag in [minLag, maxLag] where the normalised autocorrelation peaks, and its value there.
std::pair<int, double> bestLag(const std::vector<float> &x, int minLag, int maxLag)
{
    std::pair<int, double> best{0, -1.0};
    const std::size_t n = x.size() - static_cast<std::size_t>(maxLag);
    for (int lag = minLag; lag <= maxLag; ++lag) {
        double xy = 0.0, xx = 0.0, yy = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            xy += static_cast<double>(x[i]) * x[i + lag];
            xx += static_cast<double>(x[i]) * x[i];
            yy += static_cast<double>(x[i + lag]) * x[i + lag];
        }
        const double r = xy / std::sqrt(xx * yy + 1e-30);
        if (r > best.second)
            best = {lag, r};
    }
    return best;
}

// Level in dB of each harmonic of f0 up to 4 kHz: the vowel's spectral envelope.
std::vector<double> harmonicLevelsDb(const std::vector<float> &x, double f0)
{
    constexpr std::size_t n = 1 << 15;
    const auto mags = magnitudeSpectrum(x, n, 8.0);
    std::vector<double> levels;
    for (double hz = f0; hz < 4000.0; hz += f0) {
        const long centre = std::lround(hz / binHz(n));
        double m = 1e-30;
        for (long k = centre - 3; k <= centre + 3; ++k)
            m = std::max(m, mags[static_cast<std::size_t>(k)]);
        levels.push_back(20.0 * std::log10(m));
    }
    return levels;
}

// Frequency of the strongest harmonic within [loHz, hiHz].
double formantHz(const std::vector<double> &levels, double f0, double loHz, double hiHz)
{
    double best = -1e9, bestHz = 0.0;
    for (std::size_t h = 0; h < levels.size(); ++h) {
        const double hz = f0 * static_cast<double>(h + 1);
        if (hz >= loHz && hz <= hiHz && levels[h] > best) {
            best = levels[h];
            bestHz = hz;
        }
    }
    return bestHz;
}

TEST(VocalTract, VoiceIsPeriodicAtItsFrequency)
{
    for (float hz : {110.0f, 196.0f, 330.0f}) {
        std::vector<float> right;
        const auto out = renderLeft(voice(hz, 0.5f, 0.8f), 9600, 4800, &right);
        EXPECT_EQ(out, right);
        const int expectedLag = static_cast<int>(std::lround(kRate / hz));
        // Search below an octave down so a subharmonic could not pass for the pitch.
        const auto [lag, correlation] = bestLag(out, expectedLag / 2 + 1, expectedLag * 3 / 2);
        EXPECT_NEAR(lag, expectedLag, 1) << hz;
        EXPECT_GT(correlation, 0.9) << hz;
        float peak = 0.0f;
        for (float v : out)
            peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.05f) << hz;
        EXPECT_LT(peak, 1.0f) << hz;
    }
}

TEST(VocalTract, TongueMovesTheFormantsAndTheVelumOpensTheNose)
{
    constexpr float kHz = 110.0f;
    auto levels = [&](float position, float diameter, float nasality) {
        return harmonicLevelsDb(renderLeft(voice(kHz, position, diameter, nasality), 1 << 15, 9600), kHz);
    };
    // Above the strongest source harmonics. Tongue back: an open "ah" with F1 high and F2 low; tongue front: "ee", F1 low and F2 high.
    const auto back = levels(0.0f, 0.3f, 0.0f);
    const auto front = levels(1.0f, 0.3f, 0.0f);
    const double backF1 = formantHz(back, kHz, 300.0, 1000.0), frontF1 = formantHz(front, kHz, 300.0, 1000.0);
    const double backF2 = formantHz(back, kHz, 1000.0, 3200.0), frontF2 = formantHz(front, kHz, 1000.0, 3200.0);
    EXPECT_GT(backF1, 600.0);
    EXPECT_LT(frontF1, 450.0);
    EXPECT_LT(backF2, 1600.0);
    EXPECT_GT(frontF2, 2200.0);

    const auto oral = levels(0.5f, 0.5f, 0.0f);
    const auto nasal = levels(0.5f, 0.5f, 1.0f);
    double biggestChange = 0.0;
    for (std::size_t h = 0; h < oral.size(); ++h)
        biggestChange = std::max(biggestChange, std::abs(oral[h] - nasal[h]));
    EXPECT_GT(biggestChange, 6.0) << "an open velum colours the vowel";
}

} // namespace
} // namespace tessarune::audio
