/*
 * Judges the reverb by its output: decay time, independence from block size, room changes while
 * sounding and restart after a mute. For decay, impulseResponse renders a click through one room,
 * and measureRt60 filters that with octaveAt1k before fitting a line to the falling energy. The
 * tests of block size and room changes compare whole renders with reference renders, which works
 * because each render gets its own engine and reverb.
 */
#include "platform/audio/effects/Reverb.h"

#include "EffectTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace tessarune::audio::effects {
namespace {

using namespace testing;

// Band-pass around 1 kHz (an octave wide), where the rooms' decay times are given.
std::vector<double> octaveAt1k(const std::vector<float> &x)
{
    const double w = 2.0 * M_PI * 1000.0 / kRate, q = 1.41;
    const double alpha = std::sin(w) / (2.0 * q), a0 = 1.0 + alpha;
    // The middle input coefficient of this band-pass is zero, so there is no b1 and the loop has
    // no x1 term.
    const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2.0 * std::cos(w) / a0, a2 = (1.0 - alpha) / a0;
    std::vector<double> y(x.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t n = 0; n < x.size(); ++n) {
        y[n] = b0 * x[n] + b2 * x2 - a1 * y1 - a2 * y2;
        // The older sample must be saved before the newer one overwrites it, for input and output
        // alike.
        x2 = x1, x1 = x[n], y2 = y1, y1 = y[n];
    }
    return y;
}

// RT60 from the backward-integrated energy of an impulse response: the slope from -5 to -25 dB, times 3.
double measureRt60(const std::vector<float> &impulseResponse)
{
    const auto band = octaveAt1k(impulseResponse);
    // The extra last element stays 0, so the backward sum can read energy[n + 1] at the final
    // sample too.
    std::vector<double> energy(band.size() + 1, 0.0);
    for (std::size_t n = band.size(); n-- > 0;)
        energy[n] = energy[n + 1] + band[n] * band[n];
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int count = 0;
    for (std::size_t n = 0; n < band.size(); ++n) {
        const double db = 10.0 * std::log10(energy[n] / energy[0]);
        // Leaving out the first 5 dB keeps the onset from tilting the line, and stopping at -25 dB
        // stays clear of the end, where the finite render makes the summed energy plunge. Zero
        // energy gives minus infinity and is skipped here as well.
        if (db > -5.0 || db < -25.0)
            continue;
        const double t = static_cast<double>(n) / kRate;
        sx += t, sy += db, sxx += t * t, sxy += t * db, ++count;
    }
    // Least-squares slope in dB per second, negative for a decay: -30 dB/s gives an RT60 of 2 s.
    const double slope = (count * sxy - sx * sy) / (count * sxx - sx * sx);
    return -60.0 / slope;
}

// The room must be a valid index, because its decay time sets the length of the render.
std::vector<float> impulseResponse(int room)
{
    AudioEngine engine;
    auto click = std::make_shared<SignalSource>([](std::int64_t t) { return t == 0 ? 1.0f : 0.0f; });
    auto reverb = std::make_shared<Reverb>(click, 1.0f);
    EXPECT_TRUE(reverb->loadFactoryPreset(room));
    engine.setOutput(reverb);
    // A room of 2 s renders 2.7 s, so the decay runs well past the -25 dB at which the fit ends.
    return render(engine, frameAt(reverbRoom(room)->rt60Seconds * 1.2 + 0.3)).left;
}

TEST(Reverb, EveryRoomDecaysInItsDocumentedTime)
{
    for (int room = 0; room < reverbRoomCount(); ++room) {
        const double documented = reverbRoom(room)->rt60Seconds;
        // Dividing by the documented time makes the tolerance 10% of each room's own decay, short
        // or long.
        EXPECT_NEAR(measureRt60(impulseResponse(room)) / documented, 1.0, 0.1) << reverbRoom(room)->name;
    }
}

TEST(Reverb, NamedRoomsAndTheirOrder)
{
    const std::vector<std::string_view> byLength = {"small room", "plate", "large hall 2", "cathedral"};
    double previous = 0.0;
    for (auto name : byLength) {
        // A negative result means the name is unknown, and the test must stop before using it as
        // an index.
        ASSERT_GE(findReverbRoom(name), 0) << name;
        const double rt60 = measureRt60(impulseResponse(findReverbRoom(name)));
        // Each room must ring at least 20% longer than the one before; the first is compared with
        // 0.
        EXPECT_GT(rt60, previous * 1.2) << name;
        previous = rt60;
    }
    // Index 13 is expected to be refused further down, so 12 is the last room.
    EXPECT_EQ(reverbRoom(12)->name, "large hall 2");
    EXPECT_EQ(reverbRoom(kDefaultReverbRoom)->name, "medium hall");
}

// The room runs the same whatever the engine's block size: blocks longer than it works on at once, and
// blocks that end part-way through its lines and buffers, give the very same samples.
TEST(Reverb, SameSamplesWhateverTheBlockSize)
{
    const auto through = [](std::string_view room, int blockFrames) {
        AudioEngine engine;
        auto burst = std::make_shared<SignalSource>([](std::int64_t t) {
            // The burst lasts 0.1 s, and its second factor climbs in pitch, so the room is fed
            // many frequencies.
            return t < 4800 ? 0.5f * static_cast<float>(std::sin(0.37 * t) * std::sin(0.0021 * t * t)) : 0.0f;
        });
        auto reverb = std::make_shared<Reverb>(burst, 1.0f);
        reverb->loadFactoryPreset(room);
        engine.setOutput(reverb);
        return render(engine, frameAt(0.5), blockFrames);
    };
    for (auto room : {"plate", "cathedral"}) {
        const auto reference = through(room, 128);
        // Of the 24000 frames, blocks of 37 leave a last block of 24 and never line up with powers
        // of two. The comparison below is exact, without tolerance.
        for (int blockFrames : {512, 37, 1}) {
            const auto out = through(room, blockFrames);
            EXPECT_EQ(out.left, reference.left) << room << ", blocks of " << blockFrames;
            EXPECT_EQ(out.right, reference.right) << room << ", blocks of " << blockFrames;
        }
    }
}

TEST(Reverb, UnknownRoomIsRefusedAndTheRoomStays)
{
    Reverb reverb(nullptr);
    // Loading the plate first moves the reverb off its default, the medium hall, so the final
    // check can tell a kept room from a reset one.
    ASSERT_TRUE(reverb.loadFactoryPreset("plate"));
    EXPECT_FALSE(reverb.loadFactoryPreset("broom cupboard"));
    EXPECT_FALSE(reverb.loadFactoryPreset(13));
    EXPECT_FALSE(reverb.loadFactoryPreset(-1));
    EXPECT_EQ(reverb.factoryPreset(), findReverbRoom("plate"));
}

// A 300 Hz tone that stops at 0.5 s, through a reverb at half mix; loads[block] names a room to load then.
std::vector<float> toneThroughRooms(std::string_view first, const std::vector<std::pair<int, std::string_view>> &loads)
{
    AudioEngine engine;
    auto tone = std::make_shared<SignalSource>([](std::int64_t t) {
        return t < 24000 ? 0.5f * static_cast<float>(std::sin(2.0 * M_PI * 300.0 * t / kRate)) : 0.0f;
    });
    auto reverb = std::make_shared<Reverb>(tone, 0.5f);
    reverb->loadFactoryPreset(first);
    engine.setOutput(reverb);
    // Blocks are 128 frames, so each first frame is a multiple of 128 and can match exactly: block
    // 150 starts at frame 19200, or 0.4 s.
    return render(engine, frameAt(1.5), 128, [&](std::int64_t frame) {
                      for (auto &[block, name] : loads)
                          if (frame == 128 * block)
                              reverb->loadFactoryPreset(name);
                  })
        .left;
}

TEST(Reverb, LoadingWhileSoundingKeepsTheTailAndDoesNotClick)
{
    // The plate is asked for while the cathedral still rings out beside the small room.
    const auto out = toneThroughRooms("cathedral", {{150, "small room"}, {151, "plate"}, {300, "small room"}});
    // Measuring starts ten blocks before the first load, past the onset. The tone's stop at 0.5 s
    // lies inside the window, but the steady renders contain it too, so it counts towards the
    // yardstick.
    const std::size_t from = 128 * 140;
    float steadyStep = 0.0f;
    for (auto room : {"cathedral", "small room", "plate"}) {
        const auto steady = toneThroughRooms(room, {});
        steadyStep = std::max(steadyStep, largestBend(steady, from, steady.size()));
    }
    EXPECT_LT(largestBend(out, from, out.size()), 1.25f * steadyStep);
    // The cathedral's tail goes on after the loads rather than stopping dead.
    EXPECT_GT(rms(out, frameAt(0.6), frameAt(0.65)), 0.3 * rms(out, frameAt(0.45), frameAt(0.5)));
}

TEST(Reverb, SilentAtZeroMixAndBackWithoutStaleTail)
{
    AudioEngine engine;
    auto click = std::make_shared<SignalSource>([](std::int64_t t) { return t == 0 ? 1.0f : 0.0f; });
    auto reverb = std::make_shared<Reverb>(click, 1.0f);
    engine.setOutput(reverb);
    // The mix drops to zero at frame 2560 of 4800, while the click still rings, and the remaining
    // frames let the mute finish.
    render(engine, frameAt(0.1), 128, [&](std::int64_t frame) {
        if (frame == 128 * 20)
            reverb->dryWet.setValue(0.0f);
    });
    reverb->dryWet.setValue(1.0f);
    // The engine's sample time runs on from the first render, so the click does not sound again
    // and any change in the output would be old tail.
    const auto out = render(engine, frameAt(0.2));
    EXPECT_EQ(largestStep(out.left, 0, out.left.size()), 0.0f) << "the room starts empty";
}

} // namespace
} // namespace tessarune::audio::effects
