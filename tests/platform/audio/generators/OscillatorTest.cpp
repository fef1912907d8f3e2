/*
 * Checks the table, morphing and pulse-width oscillators for pitch, smooth glides, blending, duty
 * cycle and aliasing. Each test renders an oscillator through renderLeft, then reads the samples
 * directly or passes them to the spectrum helpers. The alias test runs once per AliasCase and
 * makes a new oscillator for each note, so phase and settings never carry over.
 */
#include "Spectrum.h"

#include "platform/audio/generators/MorphingOscillator.h"
#include "platform/audio/generators/PulseWidthOscillator.h"
#include "platform/audio/generators/TableOscillator.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessarune::audio {
namespace {

using namespace test;

// The order is what a morph index refers to: 0 is the triangle, 1 the square, 2 the sine and 3 the
// sawtooth. Changing it changes what the fractional indices in the tests below blend.
std::array<Wavetable, 4> morphingTables()
{
    return {Wavetable::triangle(), Wavetable::square(), Wavetable::sine(), Wavetable::sawtooth()};
}

TEST(Oscillators, PitchFollowsFrequencyTimesMultiplierPlusOffset)
{
    struct Case { float frequency, multiplier, offset; };
    // The third case shows the order of operations: 200 x 1.5 + 10 is 310 Hz, while adding the
    // offset first would give 315.
    const Case cases[] = {{440.0f, 1.0f, 0.0f}, {110.0f, 1.0f, -0.5f}, {200.0f, 1.5f, 10.0f}, {3000.0f, 0.5f, 1.0f}};
    constexpr std::size_t n = 1 << 16;
    for (const auto &c : cases) {
        // Settings takes the offset before the multiplier, the reverse of Case.
        const PitchedOscillator::Settings settings{c.frequency, 1.0f, c.offset, c.multiplier};
        const std::shared_ptr<Node> nodes[] = {
            std::make_shared<TableOscillator>(Wavetable::sine(), settings),
            std::make_shared<MorphingOscillator>(morphingTables(), 1.5f, settings),
            std::make_shared<PulseWidthOscillator>(0.5f, settings),
        };
        const double expected = c.frequency * c.multiplier + c.offset;
        for (const auto &node : nodes) {
            std::vector<float> right;
            const auto left = renderLeft(node, static_cast<int>(n), 0, &right);
            EXPECT_EQ(left, right) << "oscillators are mono";
            // Searching from half to one and a half times the expected pitch keeps the second
            // harmonic out. Bins are 0.73 Hz apart, but the tolerance at 310 Hz is 0.031 Hz, so
            // the test leans on the parabola in peakHz.
            const double measured = peakHz(magnitudeSpectrum(left, n), n, expected * 0.5, expected * 1.5);
            EXPECT_NEAR(measured, expected, expected * 1e-4) << c.frequency << " x" << c.multiplier << " + "
                                                             << c.offset;
        }
    }
}

TEST(Oscillators, FrequencyRampGlidesWithoutJumps)
{
    auto osc = std::make_shared<TableOscillator>(Wavetable::sine(), PitchedOscillator::Settings{220.0f});
    // The glide takes 480 frames, so the last 4096 of the 8192 rendered hold only the final pitch.
    osc->frequency.rampTo(880.0f, 0.01f);
    const auto out = renderLeft(osc, 8192);
    // A sine at up to 880 Hz moves at most 2 pi 880 / 48000 per sample; a jump in phase would show.
    float biggestStep = 0.0f;
    for (std::size_t i = 1; i < out.size(); ++i)
        biggestStep = std::max(biggestStep, std::abs(out[i] - out[i - 1]));
    EXPECT_LT(biggestStep, 2.0f * std::numbers::pi_v<float> * 880.0f / 48000.0f * 1.01f);
    constexpr std::size_t n = 4096;
    const std::vector<float> tail(out.end() - n, out.end());
    EXPECT_NEAR(peakHz(magnitudeSpectrum(tail, n), n, 500.0, 1500.0), 880.0, 2.0);
}

TEST(Oscillators, MorphIndexBlendsNeighbouringTables)
{
    const PitchedOscillator::Settings settings{330.0f};
    const auto tables = morphingTables();
    std::vector<std::vector<float>> single;
    // Each table is rendered alone at the same pitch and from the same start, so its samples line
    // up with the morphed ones frame by frame.
    for (const auto &table : tables)
        single.push_back(renderLeft(std::make_shared<TableOscillator>(table, settings), 2048));
    struct Case { float index; int lower; float blend; };
    // Index 3 is written as lower table 2 with a full blend, because there is no table 4 for lower
    // + 1 to reach.
    const Case cases[] = {{0.0f, 0, 0.0f}, {0.75f, 0, 0.75f}, {1.5f, 1, 0.5f}, {2.75f, 2, 0.75f}, {3.0f, 2, 1.0f}};
    for (const auto &c : cases) {
        const auto out = renderLeft(std::make_shared<MorphingOscillator>(tables, c.index, settings), 2048);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float expected = single[c.lower][i] + c.blend * (single[c.lower + 1][i] - single[c.lower][i]);
            ASSERT_NEAR(out[i], expected, 1e-5f) << "index " << c.index << " frame " << i;
        }
    }
}

TEST(Oscillators, PulseWidthSetsDutyCycleWithoutDc)
{
    for (float width : {0.1f, 0.25f, 0.5f, 0.9f}) {
        // One second at 100 Hz is 100 whole cycles, so no partial cycle skews the mean or the
        // count.
        const auto out = renderLeft(std::make_shared<PulseWidthOscillator>(width, PitchedOscillator::Settings{100.0f}),
                                    48000);
        double mean = 0.0;
        int high = 0;
        for (float v : out) {
            mean += v;
            // A pulse with no DC and a swing of 2 sits at 2 - 2w and -2w. At width 0.25 that is
            // 1.5 and -0.5, with the midpoint at 0.5.
            high += v > 1.0f - 2.0f * width ? 1 : 0; // above the midpoint of its two levels
        }
        EXPECT_NEAR(mean / out.size(), 0.0, 1e-3) << width;
        EXPECT_NEAR(static_cast<double>(high) / out.size(), width, 0.01) << width;
    }
}

// Worst alias over every note of the lead's range, for each kind of oscillator.
struct AliasCase
{
    const char *name;
    // A factory rather than a finished node, since the test needs a new oscillator for each of its
    // 85 notes.
    std::function<std::shared_ptr<Node>(float hz)> make;
};

class OscillatorAlias : public testing::TestWithParam<AliasCase> {};

TEST_P(OscillatorAlias, StaysEightyDecibelsBelowTheFundamentalFromNote24To108)
{
    // Bins are 1.46 Hz wide, so the 8 guard bins on either side of a harmonic still leave a gap at
    // note 24, whose harmonics lie about 22 bins apart. A shorter render would close it.
    constexpr std::size_t n = 1 << 15;
    double worstOverall = -400.0;
    for (int note = 24; note <= 108; ++note) {
        const double hz = noteHz(note);
        const auto out = renderLeft(GetParam().make(static_cast<float>(hz)), static_cast<int>(n), 512);
        const double alias = worstAliasDb(magnitudeSpectrum(out, n), n, hz);
        // A failing note does not end the loop, so the worst value recorded below covers the whole
        // range.
        EXPECT_LT(alias, -80.0) << GetParam().name << " note " << note;
        worstOverall = std::max(worstOverall, alias);
    }
    RecordProperty("worst_alias_db", std::to_string(worstOverall));
}

// Index 1.3 is 30% of the way from square to sine, and 2.75 is 75% of the way from sine to
// sawtooth.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OscillatorAlias,
    testing::Values(
        AliasCase{"TableSawtooth",
                  [](float hz) { return std::make_shared<TableOscillator>(Wavetable::sawtooth(), PitchedOscillator::Settings{hz}); }},
        AliasCase{"TableSquare",
                  [](float hz) { return std::make_shared<TableOscillator>(Wavetable::square(), PitchedOscillator::Settings{hz}); }},
        AliasCase{"MorphingSquareSine",
                  [](float hz) { return std::make_shared<MorphingOscillator>(morphingTables(), 1.3f, PitchedOscillator::Settings{hz}); }},
        AliasCase{"MorphingSineSawtooth",
                  [](float hz) { return std::make_shared<MorphingOscillator>(morphingTables(), 2.75f, PitchedOscillator::Settings{hz}); }},
        AliasCase{"PulseWidth30",
                  [](float hz) { return std::make_shared<PulseWidthOscillator>(0.3f, PitchedOscillator::Settings{hz}); }}),
    [](const testing::TestParamInfo<AliasCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tessarune::audio
