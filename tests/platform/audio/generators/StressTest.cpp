/*
 * Drives each generator through 400 rounds of random settings, starts, stops and block lengths,
 * and checks that its output stays finite and under a bound. A Subject ties a node to the
 * parameters to disturb and to that bound. Each subject keeps one engine for all its rounds, so
 * trouble left by one setting can still surface in a later round.
 */
#include "Spectrum.h"

#include "platform/audio/generators/MorphingOscillator.h"
#include "platform/audio/generators/Noise.h"
#include "platform/audio/generators/PulseWidthOscillator.h"
#include "platform/audio/generators/TableOscillator.h"
#include "platform/audio/generators/VocalTract.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace tessarune::audio {
namespace {

// Random settings of every parameter, far outside their ranges and non-finite too, set at once or ramped,
// with random block sizes and start/stop: every sample stays finite and within what the kind can reach.
TEST(GeneratorStress, RandomSettingsStayFiniteAndBounded)
{
    struct Subject
    {
        std::shared_ptr<Node> node;
        // These point into the node itself, and the shared pointer beside them keeps them valid.
        std::vector<Parameter *> parameters;
        float bound; // largest magnitude the kind can produce at its largest settings (a lone band-limited
                     // square fundamental is 4/pi high)
    };
    auto pitched = [](std::shared_ptr<PitchedOscillator> osc, std::vector<Parameter *> extra, float waveformPeak) {
        extra.insert(extra.end(), {&osc->frequency, &osc->amplitude, &osc->detuningOffset, &osc->detuningMultiplier});
        // The factor 1.3 leaves a little room above 4/pi, about 1.27. The pulse gets twice that,
        // as a narrow pulse without DC rises towards 2.
        return Subject{osc, extra, osc->amplitude.maximum() * waveformPeak};
    };
    // Nodes with parameters of their own need a name here, so that the list below can take the
    // addresses of those members.
    auto morph = std::make_shared<MorphingOscillator>(std::array<Wavetable, 4>{Wavetable::triangle(), Wavetable::square(),
                                                                               Wavetable::sine(), Wavetable::sawtooth()});
    auto pulse = std::make_shared<PulseWidthOscillator>();
    auto vocal = std::make_shared<VocalTract>();
    auto white = std::make_shared<WhiteNoise>();
    auto pink = std::make_shared<PinkNoise>();
    auto brown = std::make_shared<BrownianNoise>();
    std::vector<Subject> subjects = {
        pitched(std::make_shared<TableOscillator>(Wavetable::sawtooth()), {}, 1.3f),
        pitched(morph, {&morph->morphIndex}, 1.3f),
        pitched(pulse, {&pulse->pulseWidth}, 2.6f),
        {vocal, {&vocal->frequency, &vocal->tonguePosition, &vocal->tongueDiameter, &vocal->tenseness, &vocal->nasality}, 4.0f},
        {white, {&white->amplitude}, 10.0f},
        {pink, {&pink->amplitude}, 10.0f},
        {brown, {&brown->amplitude}, 10.0f},
    };

    // The fixed seed makes a failure repeatable. All subjects draw from this one generator, so
    // adding or moving a subject changes the values that later ones receive.
    std::mt19937 rng(20240601);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float specials[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(), -1e30f, 1e30f, 0.0f};
    for (auto &subject : subjects) {
        AudioEngine engine;
        subject.node->start();
        engine.setOutput(subject.node);
        float peak = 0.0f;
        for (int round = 0; round < 400; ++round) {
            for (Parameter *p : subject.parameters) {
                // One roll decides everything for a parameter: below 0.5 it is left alone, below
                // 0.75 it is set at once, and otherwise it is ramped.
                const float roll = unit(rng);
                if (roll < 0.5f)
                    continue;
                const float span = p->maximum() - p->minimum();
                // Overshoots the range by a fifth at both ends: a range of 0 to 1 gives values
                // from -0.2 to 1.2.
                float value = p->minimum() - 0.2f * span + 1.4f * span * unit(rng);
                if (roll > 0.95f)
                    value = specials[rng() % std::size(specials)];
                if (roll < 0.75f)
                    p->setValue(value);
                else
                    p->rampTo(value, 0.05f * unit(rng));
            }
            if (unit(rng) < 0.05f)
                subject.node->isStarted() ? subject.node->stop() : subject.node->start();
            // Blocks run from 1 to 700 frames while a ramp can last 2400, so new settings, starts
            // and stops can land in the middle of a ramp.
            const auto out = engine.renderOffline(1 + static_cast<int>(rng() % 700));
            for (float v : out) {
                // This has to come before the peak is updated, because std::max(peak, NaN) returns
                // peak and the bad sample would go unnoticed.
                ASSERT_TRUE(std::isfinite(v)) << "round " << round;
                peak = std::max(peak, std::abs(v));
            }
        }
        // The loop variable refers to the vector's own element, so subtracting the start of the
        // data gives the subject's index.
        EXPECT_LE(peak, subject.bound) << "subject " << (&subject - subjects.data());
    }
}

} // namespace
} // namespace tessarune::audio
