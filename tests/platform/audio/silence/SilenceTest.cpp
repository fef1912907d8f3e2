// Nodes with nothing to play mark their blocks silent and skip their work, without changing what is heard: a
// tail renders exactly as when nothing is marked, until it is under -120 dBFS.

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioFilePlayer.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sampler.h"
#include "platform/audio/effects/AmplitudeEnvelope.h"
#include "platform/audio/effects/Delay.h"
#include "platform/audio/effects/MoogLadderFilter.h"
#include "platform/audio/effects/Reverb.h"
#include "platform/audio/generators/MorphingOscillator.h"
#include "platform/audio/generators/Noise.h"
#include "platform/audio/generators/PulseWidthOscillator.h"
#include "platform/audio/generators/TableOscillator.h"
#include "platform/audio/generators/VocalTract.h"
#include "platform/audio/generators/Wavetable.h"
#include "platform/audio/timepitch/TimePitch.h"
#include "platform/sequencer/CallbackInstrument.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace tessarune::audio {
namespace {

constexpr int kBlock = 128;
constexpr double kRate = 48000.0;
constexpr float kFloor = 1e-6f; // -120 dBFS

// A tenth of a second of a loud chord, then zeros: marked silent, or (as a source that knows nothing of
// silence) only zeros, which makes every node downstream render as it always did.
class Burst final : public Node
{
public:
    explicit Burst(bool marksSilence) : Node(NodeKind::Generator), m_marks(marksSilence) { start(); }

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override
    {
        if (ctx.sampleTime >= kFrames && m_marks) {
            outputSilence_RT(ctx, out);
            return;
        }
        for (int i = 0; i < ctx.frames; ++i) {
            const double t = static_cast<double>(ctx.sampleTime + i);
            const float v = t < kFrames ? static_cast<float>(0.4 * std::sin(2 * M_PI * 220 * t / kRate)
                                                             + 0.3 * std::sin(2 * M_PI * 1375 * t / kRate))
                                        : 0.0f;
            out.left[i] = v;
            out.right[i] = -0.5f * v;
        }
    }

private:
    static constexpr std::int64_t kFrames = 4800;
    const bool m_marks;
};

std::shared_ptr<const SampleData> shortSound()
{
    auto s = std::make_shared<SampleData>();
    for (int i = 0; i < 2400; ++i)
        s->left.push_back(0.5f * static_cast<float>(std::sin(2 * M_PI * 440 * i / kRate)));
    s->sampleRate = kRate;
    s->sourceChannels = 1;
    s->sourceSampleRate = kRate;
    return s;
}

struct Graph
{
    std::shared_ptr<Node> output;
    std::vector<std::pair<std::string, std::shared_ptr<Node>>> watched; // every node kind in it
};

// One node of each kind, wired as the app wires its chains: the burst through a ladder, a fader, a delay with
// feedback, a reverb and a time-pitch node; beside them an oscillator under an envelope that is released, a
// sampler and a file player that play once, and oscillators, noise and a vocal tract that are stopped;
// everything meets in mixers.
Graph everyKind(std::shared_ptr<Node> burst)
{
    Graph g;
    auto watch = [&g](std::string name, std::shared_ptr<Node> node) {
        g.watched.emplace_back(std::move(name), node);
        return node;
    };
    auto ladder = watch("ladder", std::make_shared<effects::MoogLadderFilter>(burst, 1200.0f, 0.7f));
    auto fader = watch("fader", std::make_shared<Fader>(ladder, 0.9f));
    auto delay = std::make_shared<effects::Delay>(fader, 0.3f, 60.0f, 8000.0f, 40.0f);
    watch("delay", delay);
    auto reverb = std::make_shared<effects::Reverb>(delay, 0.4f);
    reverb->loadFactoryPreset("large hall 2");
    watch("reverb", reverb);
    auto timePitch = watch("time-pitch", std::make_shared<TimePitch>(reverb));

    auto lead = std::make_shared<TableOscillator>(Wavetable::sine());
    lead->start();
    auto envelope = std::make_shared<effects::AmplitudeEnvelope>(lead, 0.01f, 0.05f, 0.8f, 0.3f);
    envelope->noteOn();
    watch("envelope", envelope);

    auto sampler = std::make_shared<Sampler>();
    sampler->load(shortSound());
    sampler->noteOn(60, 127);
    watch("sampler", sampler);
    auto player = std::make_shared<AudioFilePlayer>();
    player->load(shortSound());
    player->play();
    watch("file player", player);
    const std::array<Wavetable, 4> tables = {Wavetable::triangle(), Wavetable::square(), Wavetable::sine(),
                                             Wavetable::sawtooth()};
    auto stopped = std::make_shared<Mixer>(std::vector<std::shared_ptr<Node>>{
        watch("morphing oscillator", std::make_shared<MorphingOscillator>(tables, 1.0f)),
        watch("table oscillator", std::make_shared<TableOscillator>(Wavetable::sawtooth())),
        watch("pulse oscillator", std::make_shared<PulseWidthOscillator>(0.5f)),
        watch("vocal tract", std::make_shared<VocalTract>()),
        watch("white noise", std::make_shared<WhiteNoise>()), watch("pink noise", std::make_shared<PinkNoise>()),
        watch("brown noise", std::make_shared<BrownianNoise>())});
    watch("mixer of stopped generators", stopped);
    auto callback = std::make_shared<sequencer::CallbackInstrument>(nullptr, sequencer::CallbackInstrument::Delivery::Inline);
    watch("callback instrument", callback);
    g.output = watch("output mixer", std::make_shared<Mixer>(std::vector<std::shared_ptr<Node>>{
                                         timePitch, envelope, sampler, player, stopped, callback}));
    return g;
}

std::shared_ptr<effects::AmplitudeEnvelope> envelopeOf(const Graph &g)
{
    for (const auto &[name, node] : g.watched)
        if (name == "envelope")
            return std::static_pointer_cast<effects::AmplitudeEnvelope>(node);
    return nullptr;
}

constexpr long kBlocks = static_cast<long>(30 * kRate / kBlock);
constexpr long kReleaseBlock = static_cast<long>(0.5 * kRate / kBlock);

TEST(Silence, EveryNodeKindFedSilenceReportsSilentBlocksOnceItsTailHasDied)
{
    AudioEngine engine;
    Graph graph = everyKind(std::make_shared<Burst>(true));
    engine.setOutput(graph.output);
    for (long b = 0; b < kBlocks; ++b) {
        if (b == kReleaseBlock)
            envelopeOf(graph)->noteOff();
        engine.renderOffline(kBlock);
    }
    for (const auto &[name, node] : graph.watched)
        EXPECT_TRUE(node->isSilent_RT()) << name << " still renders after 30 s of silence";
}

// Each node with a tail, fed the burst, against the same node fed a source that never marks silence (so it
// renders as it always did): the same samples to the bit until the marked one falls silent; from then on the
// other never rises above -120 dBFS. In the whole graph a node upstream that comes to rest leaves out less
// than the floor, so there the two stay within the floor of each other.
TEST(Silence, ATailRendersAsBeforeUntilItIsUnderTheFloor)
{
    using Make = std::function<Graph(std::shared_ptr<Node>)>;
    auto single = [](auto make) {
        return Make([make](std::shared_ptr<Node> burst) { return Graph{make(std::move(burst)), {}}; });
    };
    struct Case
    {
        const char *name;
        Make make;
        float tolerance;
    };
    const Case cases[] = {
        {"ladder", single([](auto in) { return std::make_shared<effects::MoogLadderFilter>(in, 800.0f, 0.9f); }), 0.0f},
        {"delay", single([](auto in) { return std::make_shared<effects::Delay>(in, 0.25f, 70.0f, 6000.0f, 50.0f); }), 0.0f},
        {"reverb", single([](auto in) {
             auto reverb = std::make_shared<effects::Reverb>(in, 0.5f);
             reverb->loadFactoryPreset("cathedral");
             return reverb;
         }), 0.0f},
        {"every node kind", Make(everyKind), kFloor},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AudioEngine marked, reference;
        Graph m = c.make(std::make_shared<Burst>(true)), r = c.make(std::make_shared<Burst>(false));
        marked.setOutput(m.output);
        reference.setOutput(r.output);
        long firstSilent = -1;
        float peakAfter = 0.0f;
        for (long b = 0; b < kBlocks; ++b) {
            if (b == kReleaseBlock && envelopeOf(m)) {
                envelopeOf(m)->noteOff();
                envelopeOf(r)->noteOff();
            }
            const auto a = marked.renderOffline(kBlock);
            const auto e = reference.renderOffline(kBlock);
            if (firstSilent < 0 && m.output->isSilent_RT())
                firstSilent = b;
            if (firstSilent < 0) {
                for (std::size_t i = 0; i < a.size(); ++i)
                    ASSERT_LE(std::fabs(a[i] - e[i]), c.tolerance) << "block " << b << " sample " << i;
            } else {
                for (float v : e)
                    peakAfter = std::max(peakAfter, std::fabs(v));
            }
        }
        ASSERT_GE(firstSilent, 0) << "never fell silent";
        EXPECT_GT(firstSilent, 40) << "fell silent with the burst"; // the burst ends in block 37
        EXPECT_LT(peakAfter, kFloor);
    }
}

// A node at rest clears its output once and keeps it; whatever it played before and whatever the block sizes,
// a block marked silent holds only zeros. The sound (2400 frames) ends inside the nineteenth 128-frame block,
// so a one-frame silent block follows a block full of sound, and a longer silent block follows that.
TEST(Silence, ABlockMarkedSilentIsAllZerosAfterSoundAndAcrossBlockSizes)
{
    AudioEngine engine;
    auto sampler = std::make_shared<Sampler>();
    sampler->load(shortSound());
    engine.setOutput(sampler);
    const int afterSound[] = {1, 128, 37, 64};
    int silentBlocks = 0;
    for (int pass = 0; pass < 2; ++pass) {
        sampler->noteOn(60, 127);
        for (int b = 0; b < 40; ++b) {
            const int frames = b < 19 ? kBlock : afterSound[(b - 19) % std::size(afterSound)];
            const auto out = engine.renderOffline(frames);
            if (!sampler->isSilent_RT())
                continue;
            ++silentBlocks;
            for (std::size_t i = 0; i < out.size(); ++i)
                ASSERT_EQ(out[i], 0.0f) << "pass " << pass << " block " << b << " of " << frames << " frames";
        }
    }
    EXPECT_GE(silentBlocks, 2 * 20);
}

} // namespace
} // namespace tessarune::audio
