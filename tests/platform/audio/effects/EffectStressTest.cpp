/*
 * Runs a chain of four effects on rough input and checks the output after each of them, one round
 * per stage with a new engine. The nodes and their settings outlive the rounds, so a later round
 * starts from whatever state the earlier ones left. Input, parameter values and events all draw
 * from one random generator, so adding or moving a draw changes everything that follows it.
 */
#include "platform/audio/effects/AmplitudeEnvelope.h"
#include "platform/audio/effects/Delay.h"
#include "platform/audio/effects/MoogLadderFilter.h"
#include "platform/audio/effects/Reverb.h"

#include "EffectTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace tessarune::audio::effects {
namespace {

using namespace testing;

// Every effect in one chain, fed impulses, DC and full-scale noise in turns while every parameter jumps and
// ramps at random, the extremes included. Every sample out must be finite and bounded.
TEST(EffectStress, RandomSettingsAndHarshInputStayFiniteAndBounded)
{
    // The fixed seed lets a failing run be repeated with the same draws.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    // The mode is kept between calls and drawn again every 4800 frames; an impulse turn holds four
    // impulses, at 0, 1200, 2400 and 3600 frames into it.
    auto harsh = std::make_shared<SignalSource>([&, mode = 0](std::int64_t t) mutable {
        if (t % 4800 == 0)
            mode = static_cast<int>(rng() % 3);
        switch (mode) {
        case 0: return t % 1200 == 0 ? 1.0f : 0.0f;
        case 1: return 1.0f;
        default: return noise(rng);
        }
    });
    auto ladder = std::make_shared<MoogLadderFilter>(harsh);
    auto envelope = std::make_shared<AmplitudeEnvelope>(ladder);
    auto delay = std::make_shared<Delay>(envelope);
    auto reverb = std::make_shared<Reverb>(delay);
    // Each stage is also heard on its own, so a fault early in the chain cannot hide behind a later guard.
    const std::vector<std::shared_ptr<Node>> stages = {ladder, envelope, delay, reverb};

    const auto pick = [&](const Parameter &p) {
        const float r = unit(rng);
        // An even draw would almost never hit the exact ends, so each gets 15% of the picks. The
        // rest use a second draw: 0.25 on a range of 0 to 2 gives 0.5.
        return r < 0.15f ? p.minimum() : r > 0.85f ? p.maximum() : p.minimum() + unit(rng) * (p.maximum() - p.minimum());
    };
    // Half the changes jump and half ramp over up to 0.2 s, so a new change can arrive while a
    // ramp is still running.
    const auto shake = [&](Parameter &p) {
        if (unit(rng) < 0.5f)
            p.setValue(pick(p));
        else
            p.rampTo(pick(p), unit(rng) * 0.2f);
    };

    for (std::size_t tap = 0; tap < stages.size(); ++tap) {
        AudioEngine engine;
        engine.setOutput(stages[tap]);
        // The callback changes all four nodes whichever stage is heard. At 48 kHz, 6 s is 2250
        // blocks, and about a fifth of them bring changes.
        const auto out = render(engine, frameAt(6.0), 128, [&](std::int64_t) {
            if (unit(rng) < 0.2f) {
                for (Parameter *p : {&ladder->cutoff, &ladder->resonance, &envelope->attack, &envelope->decay,
                                     &envelope->sustain, &envelope->release, &delay->time, &delay->feedback,
                                     &delay->dryWet, &delay->lowPassCutoff, &reverb->dryWet})
                    if (unit(rng) < 0.3f)
                        shake(*p);
                unit(rng) < 0.5f ? envelope->noteOn() : envelope->noteOff();
                // The remainder keeps the preset index below the room count, which must not be
                // zero.
                if (unit(rng) < 0.1f)
                    reverb->loadFactoryPreset(static_cast<int>(rng() % reverbRoomCount()));
                // A bypass stays as set until the same stage is drawn again, so it can last into
                // the next round.
                if (unit(rng) < 0.05f)
                    stages[rng() % stages.size()]->setBypass(unit(rng) < 0.5f);
            }
        });
        for (const auto *channel : {&out.left, &out.right})
            for (float v : *channel) {
                // Checked before the size, so a NaN or infinity is reported as such and not as a
                // sample that is too loud. The limit of 16 leaves resonance and feedback room
                // above an input of at most 1, yet catches a loop that runs away.
                ASSERT_TRUE(std::isfinite(v)) << "stage " << tap;
                ASSERT_LT(std::fabs(v), 16.0f) << "stage " << tap;
            }
    }
}

} // namespace
} // namespace tessarune::audio::effects
