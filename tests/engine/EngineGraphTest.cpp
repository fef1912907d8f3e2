// The node graph as it is wired and set up at start-up, and the change handlers that push published values
// into it.

#include "EngineFixture.h"

#include "platform/audio/AudioFilePlayer.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/effects/AmplitudeEnvelope.h"
#include "platform/audio/effects/Delay.h"
#include "platform/audio/effects/MoogLadderFilter.h"
#include "platform/audio/effects/Reverb.h"
#include "platform/audio/effects/ReverbPresets.h"
#include "platform/audio/generators/MorphingOscillator.h"
#include "platform/audio/generators/Noise.h"
#include "platform/audio/generators/PulseWidthOscillator.h"
#include "platform/audio/generators/TableOscillator.h"
#include "platform/audio/generators/VocalTract.h"
#include "platform/audio/timepitch/TimePitch.h"
#include "platform/sequencer/SequencerTrack.h"

#include <cmath>
#include <functional>

namespace enginetest {
namespace {

using tessarune::audio::Fader;
using tessarune::audio::Node;

using EngineGraph = EngineFixture;

// Gives null instead of reading past the end when there is no input i. The pointer is borrowed
// from the graph, so it must not outlive the engine.
const Node *in(const Node &node, std::size_t i)
{
    return i < node.inputs().size() ? node.inputs()[i].get() : nullptr;
}

template <typename Bank>
std::vector<const Node *> samplerNodes(const Bank &bank)
{
    // Bank order is kept, because these addresses are compared one by one with a mixer's inputs;
    // the same samplers in another order would fail.
    std::vector<const Node *> nodes;
    for (const auto &s : bank)
        nodes.push_back(s->node().get());
    return nodes;
}

std::vector<const Node *> inputsOf(const Node &node)
{
    std::vector<const Node *> nodes;
    for (const auto &n : node.inputs())
        nodes.push_back(n.get());
    return nodes;
}

// Nodes are compared by address, going from the engine's accessors back through their inputs.
// Mixers and faders in between are reached by position and then identified by what feeds them.
TEST_F(EngineGraph, ChainsAreWiredInTheirOrderIntoOneOutput)
{
    NQAudioManager &e = makeEngine();

    // Lead: 17 voices into the filter and the envelope, the lead samplers beside them, then reverb and mixer.
    const Node &voices = *in(e.filter(), 0);
    std::vector<const Node *> expectedVoices{&e.osc(0), &e.osc(1), &e.osc(2), &e.osc_2(0), &e.osc_2(1),
                                             &e.osc_2(2), &e.osc_2(3), &e.osc_3()};
    // The fader at 8 follows 3 + 4 + 1 oscillators, and the noise at 16 follows 7 saws more. Both
    // are read from the graph and put into the expected list, so that comparison says nothing
    // about them; the checks of their inputs below do.
    const Node *voiceFader = in(voices, 8);
    expectedVoices.push_back(voiceFader);
    for (int i = 0; i < 7; ++i)
        expectedVoices.push_back(&e.saw(i));
    const Node *noise = in(voices, 16);
    expectedVoices.push_back(noise);
    EXPECT_EQ(inputsOf(voices), expectedVoices);
    ASSERT_TRUE(voiceFader && noise);
    EXPECT_EQ(inputsOf(*voiceFader), (std::vector<const Node *>{&e.voc()}));
    // The cast to a reference throws std::bad_cast if the node is not a Fader, which fails the
    // test instead of reading the wrong type.
    EXPECT_FLOAT_EQ(dynamic_cast<const Fader &>(*voiceFader).gain.value(), 2.0f);
    ASSERT_EQ(noise->inputs().size(), 3u);
    EXPECT_EQ(in(*noise, 1), &e.pinkNoise());
    EXPECT_EQ(in(*noise, 2), &e.whiteNoise());
    EXPECT_EQ(in(e.env(), 0), &e.filter());
    EXPECT_EQ(inputsOf(*in(e.soloSamplersfilter(), 0)), samplerNodes(e.soloSamplers()));
    const Node &leadMixer = *in(e.soloReverb(), 0);
    EXPECT_EQ(inputsOf(leadMixer), (std::vector<const Node *>{&e.env(), &e.soloSamplersfilter()}));
    EXPECT_EQ(inputsOf(e.soloMixer()), (std::vector<const Node *>{&e.soloReverb()}));

    // Drums: the 31 samplers, a fader of gain 2, the filter and the reverb.
    EXPECT_EQ(inputsOf(e.drumsMixer()), samplerNodes(e.listSamplers()));
    const Node &drumFader = *in(e.drumsFilter(), 0);
    EXPECT_EQ(in(drumFader, 0), &e.drumsMixer());
    EXPECT_FLOAT_EQ(dynamic_cast<const Fader &>(drumFader).gain.value(), 2.0f);
    EXPECT_EQ(in(e.drumsReverb(), 0), &e.drumsFilter());

    // Pads: the pad mixer feeds the delay and, dry, the mixer after it.
    const Node &padDelayMixer = *in(e.boxTimePitchFX(), 0);
    // The same pad mixer must turn up twice, as the delay's input and as the first input of the
    // mixer after it. Equal addresses show that the dry path comes from that mixer and not from a
    // second one.
    const Node *padMixer = in(e.boxDelay(), 0);
    EXPECT_EQ(inputsOf(padDelayMixer), (std::vector<const Node *>{padMixer, &e.boxDelay()}));
    EXPECT_EQ(inputsOf(*padMixer), samplerNodes(e.boxListSamplers()));
    EXPECT_EQ(inputsOf(e.boxMixer()), (std::vector<const Node *>{&e.boxTimePitchFX()}));

    // Output: the three chains, the callback instrument and the loop-take players.
    const auto output = inputsOf(*e.engin().output());
    // The slots are indexed below, so a wrong count must stop the test here. Slot 3, between the
    // pads and the players, is covered by this count alone.
    ASSERT_EQ(output.size(), 5u);
    EXPECT_EQ(output[0], &e.soloMixer());
    EXPECT_EQ(output[1], &e.drumsReverb());
    EXPECT_EQ(output[2], &e.boxMixer());
    EXPECT_EQ(inputsOf(*output[4]), (std::vector<const Node *>{&e.player(0), &e.player(1)}));
}

TEST_F(EngineGraph, NodesStartWithTheirStartUpSettings)
{
    NQAudioManager &e = makeEngine();
    using tessarune::audio::effects::findReverbRoom;
    // The values are read while the table is built, right after makeEngine() and before the test
    // renders or turns the main queue. A changed start-up value in the engine needs its row
    // changed too.
    const struct
    {
        const char *what;
        float actual;
        float expected;
    } cases[] = {
        {"lead filter cutoff", e.filter().cutoff.value(), 20000.0f},
        {"lead filter resonance", e.filter().resonance.value(), 0.5f},
        {"lead sampler filter cutoff", e.soloSamplersfilter().cutoff.value(), 20000.0f},
        {"drum filter resonance", e.drumsFilter().resonance.value(), 0.05f},
        {"envelope attack", e.env().attack.value(), 0.0f},
        {"envelope decay", e.env().decay.value(), 1.0f},
        {"envelope sustain", e.env().sustain.value(), 0.8f},
        {"envelope release", e.env().release.value(), 0.5f},
        {"lead reverb dry/wet", e.soloReverb().dryWet.value(), 0.0f},
        {"drum reverb dry/wet", e.drumsReverb().dryWet.value(), 0.05f},
        {"drum reverb room", float(e.drumsReverb().factoryPreset()), float(findReverbRoom("large hall 2"))},
        {"pad delay feedback", e.boxDelay().feedback.value(), 20.0f},
        {"pad delay time", e.boxDelay().time.value(), 0.0f},
        {"pad delay dry/wet", e.boxDelay().dryWet.value(), 90.0f},
        {"pad delay low-pass", e.boxDelay().lowPassCutoff.value(), 15000.0f},
        {"time-pitch rate", e.boxTimePitchFX().rate().value(), 1.0f},
        {"time-pitch pitch", e.boxTimePitchFX().pitch().value(), 0.0f},
        {"morph 0 index", e.osc(0).morphIndex.value(), 0.75f},
        {"morph 2 index", e.osc(2).morphIndex.value(), 2.75f},
        {"morph 0 detune", e.osc(0).detuningOffset.value(), -0.5f},
        {"morph 1 detune", e.osc(1).detuningOffset.value(), 0.5f},
        {"table 2 detune", e.osc_2(2).detuningOffset.value(), -0.5f},
        {"pulse amplitude", e.osc_3().amplitude.value(), 0.2f},
        {"pulse detune", e.osc_3().detuningOffset.value(), 1.0f},
        {"saw 0 detune", e.saw(0).detuningOffset.value(), -0.6f},
        {"saw 6 detune", e.saw(6).detuningOffset.value(), 0.6f},
    };
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(c.actual, c.expected) << c.what;
    EXPECT_FALSE(e.env().isGateOpen());
    // Only the warm-up note's voice was started; the noise waits for a second finger.
    EXPECT_FALSE(e.pinkNoise().isStarted());
    EXPECT_FALSE(e.saw(0).isStarted());
}

// Both functions take the engine as an argument, because the table of cases is built before an
// engine exists.
struct HandlerCase
{
    const char *what;
    std::function<void(NQAudioManager &)> write;
    std::function<void(NQAudioManager &)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in HandlerCase's namespace.
// Without it a failing case would be shown as raw bytes instead of its description.
void PrintTo(const HandlerCase &c, std::ostream *os)
{
    *os << c.what;
}

// Adds GetParam() to the fixture's SetUp() and makeEngine(). Each row runs as its own test on a
// new fixture object, so a value set by one row can't reach the next.
class EngineHandlers : public EngineFixture, public ::testing::WithParamInterface<HandlerCase>
{
};

TEST_P(EngineHandlers, PushTheValueUnchangedIntoTheGraph)
{
    NQAudioManager &e = makeEngine();
    // No render or main-queue turn lies between write and check, so the node must already hold the
    // value when the setter returns; a handler that put off its work would fail.
    GetParam().write(e);
    GetParam().check(e);
}

// Several rows also check a node that must not move, such as the drum cutoff still at 20000 after
// the lead cutoff goes to 500, so a handler that reaches too far is caught.
const HandlerCase kHandlerCases[] = {
    {"cutoff moves both lead filters only",
     [](NQAudioManager &e) { e.setCutoff(500.0f); },
     [](NQAudioManager &e) {
         EXPECT_FLOAT_EQ(e.filter().cutoff.value(), 500.0f);
         EXPECT_FLOAT_EQ(e.soloSamplersfilter().cutoff.value(), 500.0f);
         EXPECT_FLOAT_EQ(e.drumsFilter().cutoff.value(), 20000.0f);
     }},
    {"resonance moves both lead filters",
     [](NQAudioManager &e) { e.setResonance(0.9f); },
     [](NQAudioManager &e) {
         EXPECT_FLOAT_EQ(e.filter().resonance.value(), 0.9f);
         EXPECT_FLOAT_EQ(e.soloSamplersfilter().resonance.value(), 0.9f);
         EXPECT_FLOAT_EQ(e.drumsFilter().resonance.value(), 0.05f);
     }},
    {"drum filter",
     [](NQAudioManager &e) {
         e.setDrumsCutoff(800.0f);
         e.setDrumsResonance(0.3f);
     },
     [](NQAudioManager &e) {
         EXPECT_FLOAT_EQ(e.drumsFilter().cutoff.value(), 800.0f);
         EXPECT_FLOAT_EQ(e.drumsFilter().resonance.value(), 0.3f);
         EXPECT_FLOAT_EQ(e.filter().cutoff.value(), 20000.0f);
     }},
    {"reverb mixes",
     [](NQAudioManager &e) {
         e.setReverbDryWet(0.25f);
         e.setDrumsReverbDryWet(0.3f);
     },
     [](NQAudioManager &e) {
         EXPECT_FLOAT_EQ(e.soloReverb().dryWet.value(), 0.25f);
         EXPECT_FLOAT_EQ(e.drumsReverb().dryWet.value(), 0.3f);
     }},
    {"the lead reverb pedal on",
     [](NQAudioManager &e) { e.setIsSoloReverbOn(true); },
     [](NQAudioManager &e) {
         EXPECT_FLOAT_EQ(e.reverbDryWet(), 0.4f);
         EXPECT_FLOAT_EQ(e.soloReverb().dryWet.value(), 0.4f);
     }},
    {"the lead reverb pedal on and off leaves 0.1, not the start-up 0",
     [](NQAudioManager &e) {
         e.setIsSoloReverbOn(true);
         e.setIsSoloReverbOn(false);
     },
     [](NQAudioManager &e) {
         EXPECT_FLOAT_EQ(e.reverbDryWet(), 0.1f);
         EXPECT_FLOAT_EQ(e.soloReverb().dryWet.value(), 0.1f);
     }},
    {"pad box volume, delay and time-pitch",
     [](NQAudioManager &e) {
         e.setBoxMixerVolume(0.8f);
         e.setBoxDelayTime(0.25f);
         e.setBoxDelayFeedback(60.0f);
         e.setBoxTimePitch(700.0f);
         e.setBoxTimePitchRate(2.0f);
         e.setBoxDelayDryWet(10.0f); // nothing reads it
     },
     [](NQAudioManager &e) {
         EXPECT_FLOAT_EQ(e.boxMixer().volume.value(), 0.8f);
         EXPECT_FLOAT_EQ(e.boxDelay().time.value(), 0.25f);
         EXPECT_FLOAT_EQ(e.boxDelay().feedback.value(), 60.0f);
         // Still the start-up 90, although write set 10.
         EXPECT_FLOAT_EQ(e.boxDelay().dryWet.value(), 90.0f);
         EXPECT_FLOAT_EQ(e.boxTimePitchFX().pitch().value(), 700.0f);
         EXPECT_FLOAT_EQ(e.boxTimePitchFX().rate().value(), 2.0f);
     }},
    {"tempo reaches the running sequence at once",
     [](NQAudioManager &e) { e.setTempo(93.5f); },
     [](NQAudioManager &e) { EXPECT_DOUBLE_EQ(e.sequencer().tempo(), 93.5); }},
    {"muting take 1 silences its player only; unmuting sets 1",
     [](NQAudioManager &e) {
         // 0.6 differs from both 0 and 1, the values that muting and unmuting write, so a handler
         // touching the wrong player would show.
         e.player(1).volume.setValue(0.6f);
         e.setMuteRecPlayer(true);
     },
     [](NQAudioManager &e) {
         EXPECT_FLOAT_EQ(e.player(0).volume.value(), 0.0f);
         EXPECT_FLOAT_EQ(e.player(1).volume.value(), 0.6f);
         e.setMuteRecPlayer(false);
         EXPECT_FLOAT_EQ(e.player(0).volume.value(), 1.0f);
     }},
    {"muting take 2",
     [](NQAudioManager &e) { e.setMuteRecPlayer2(true); },
     [](NQAudioManager &e) {
         EXPECT_FLOAT_EQ(e.player(1).volume.value(), 0.0f);
         EXPECT_FLOAT_EQ(e.player(0).volume.value(), 1.0f);
     }},
};

// GoogleTest allows only letters, digits and underscores in these names, so the index stands in
// for the description: the cutoff row is case0. Inserting a row renumbers those after it, which
// matters to test filters.
INSTANTIATE_TEST_SUITE_P(Properties, EngineHandlers, ::testing::ValuesIn(kHandlerCases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(EngineGraph, MixerSlidersPrintTheirValueAndSetTheirMixer)
{
    NQAudioManager &e = makeEngine();
    // Capture starts after makeEngine(), so start-up output stays out of the exact comparison
    // below. GetCapturedStdout() has to follow, as it ends the capture.
    testing::internal::CaptureStdout();
    e.setSoloMixerVolume(0.5f);
    e.setDrumsMixerVolume(0.25f);
    const std::string out = testing::internal::GetCapturedStdout();
    // The whole text is compared, so order and spacing count. 0.5 and 0.25 are exact in binary and
    // print without stray digits.
    EXPECT_EQ(out, "soloMixerVolume: 0.5\ndrumsMixerVolume: 0.25\n");
    EXPECT_FLOAT_EQ(e.soloMixer().volume.value(), 0.5f);
    EXPECT_FLOAT_EQ(e.drumsMixer().volume.value(), 0.25f);
}

// A loop take as a player would hold it: a steady tone of a few seconds.
std::shared_ptr<tessarune::audio::SampleData> loopTake()
{
    auto take = std::make_shared<tessarune::audio::SampleData>();
    // Three seconds at 48 kHz, far more than the 4096 frames measured after play(). At 0.05
    // radians a frame the period is about 126 frames, so that stretch holds some 32 cycles and the
    // tone gets close to its 0.5 peak.
    take->left.resize(48000 * 3);
    for (std::size_t i = 0; i < take->left.size(); ++i)
        take->left[i] = 0.5f * std::sin(0.05f * float(i));
    take->right = take->left;
    return take;
}

float peak(const std::vector<float> &samples)
{
    float p = 0.0f;
    for (float s : samples)
        p = std::max(p, std::abs(s));
    return p;
}

TEST_F(EngineGraph, LoopTakesAreHeardInTheOutputUnlessMuted)
{
    // Only player 0 is given a take, so muting the second must leave the sound and muting the
    // first must remove it.
    const struct
    {
        bool muteFirst, muteSecond;
        bool heard;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, true}};
    for (const auto &c : cases) {
        // makeEngine() replaces the fixture's engine and destroys the one before, so the reference
        // is taken anew in each round.
        NQAudioManager &e = makeEngine();
        // The drum reverb starts at a mix of 0.05; at 0 it can't add a tail of the warm-up hit to
        // the silence checked next.
        e.setDrumsReverbDryWet(0.0f);
        render(48000); // the warm-up note and hit have died away
        // Shows that the output is silent before the take is loaded, so a level measured later
        // comes from the take.
        ASSERT_LT(peak(e.engin().renderOffline(4096)), 1e-5f);
        ASSERT_TRUE(e.player(0).load(loopTake()));
        e.setMuteRecPlayer(c.muteFirst);
        e.setMuteRecPlayer2(c.muteSecond);
        // Renders one block with the mute settings in place before play(), so the measured stretch
        // starts after the volumes were set.
        render(512);
        e.player(0).play();
        const float level = peak(e.engin().renderOffline(4096));
        if (c.heard)
            EXPECT_GT(level, 0.2f) << c.muteFirst << c.muteSecond;
        else
            EXPECT_LT(level, 1e-5f) << c.muteFirst << c.muteSecond;
    }
}

} // namespace
} // namespace enginetest
