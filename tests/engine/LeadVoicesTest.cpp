// The eight lead sounds: what a note sets, what a change of sound resets, gate mode and the gate retrigger.

#include "EngineFixture.h"

#include "engine/model/ScaleManager.h"
#include "platform/audio/effects/AmplitudeEnvelope.h"
#include "platform/audio/effects/MoogLadderFilter.h"
#include "platform/audio/effects/Reverb.h"
#include "platform/audio/effects/ReverbPresets.h"
#include "platform/audio/generators/MorphingOscillator.h"
#include "platform/audio/generators/Noise.h"
#include "platform/audio/generators/PulseWidthOscillator.h"
#include "platform/audio/generators/TableOscillator.h"
#include "platform/audio/generators/VocalTract.h"

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace enginetest {
namespace {

// Equal-tempered pitch with note 69 at 440 Hz: twelve notes up doubles it, so f(72) is twice
// f(60), or 523.25 against 261.63 Hz. The note is an int, so notes above 127 such as 132 still
// work.
float f(int note)
{
    return 440.0f * std::pow(2.0f, float(note - 69) / 12.0f);
}

// One row of the note table: the state put into the engine before the note, and what must hold
// after it. The point and the tilt values matter to sounds 2 and 5, which read them when the note
// starts; the other rows leave them at rest.
struct NoteCase
{
    const char *what;
    int sound;
    int note;
    QPointF point;
    bool gyro;
    float accelerationZ;
    const char *extraLog; // printed after the note line, if anything
    std::function<void(const NQAudioManager &)> check;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's text on a failure.
// Without it the struct, which holds a std::function, would be dumped as raw bytes.
void PrintTo(const NoteCase &c, std::ostream *os)
{
    *os << c.what;
}

class LeadNote : public EngineFixture, public ::testing::WithParamInterface<NoteCase>
{
};

TEST_P(LeadNote, SetsTheRecordItsNodesFollowAndOpensTheGate)
{
    const NoteCase &c = GetParam();
    NQAudioManager &e = makeEngine();
    // A fresh engine has its gate closed. Checking that first means the open gate at the end can
    // only come from this note.
    ASSERT_FALSE(e.env().isGateOpen());
    e.setSoloSoundIndex(c.sound);
    e.setCureent_point(c.point);
    e.setIsGyroOn(c.gyro);
    e.setAccelerationData(Acceleration{0.0, 0.0, double(c.accelerationZ)});
    // The capture wraps noteOn alone, so the setters above may print without harm. The comparison
    // is exact: one more line from noteOn fails the row.
    testing::internal::CaptureStdout();
    e.noteOn(c.note);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "noteOn : " + std::to_string(c.note) + "\n" + c.extraLog) << c.what;
    EXPECT_TRUE(e.env().isGateOpen()) << c.what;
    c.check(e);
}

const NoteCase kNoteCases[] = {
    {"morphing stack, middle C", 0, 60, {}, false, 0.0f, "",
     [](const NQAudioManager &e) {
         // Sound 0 doubles the note an octave down: 60 gives 261.63 Hz for the main pitch and
         // 130.81 Hz, note 48, for the third oscillator. The record and the nodes are both
         // checked, as a right record does not prove that the nodes were updated.
         EXPECT_NEAR(e.data().frequency, 261.63f, 0.01f);
         EXPECT_NEAR(e.data().octaveFrequency, 130.81f, 0.01f);
         EXPECT_FLOAT_EQ(e.data().amplitude, 0.2f);
         EXPECT_FLOAT_EQ(e.osc(1).frequency.value(), e.data().frequency);
         EXPECT_FLOAT_EQ(e.osc(2).frequency.value(), e.data().octaveFrequency);
         EXPECT_FLOAT_EQ(e.osc(2).amplitude.value(), 0.2f);
         EXPECT_TRUE(e.osc(2).isStarted());
     }},
    {"table oscillators, three octaves up", 1, 57, {}, false, 0.0f, "",
     [](const NQAudioManager &e) {
         // Note 57 is 220 Hz, and three octaves up is eight times that, 1760 Hz. Oscillator 0
         // takes the high pitch at a low level while oscillator 3 stays on the played note.
         EXPECT_NEAR(e.oscData_2().octaveFrequency, 1760.0f, 0.01f);
         EXPECT_FLOAT_EQ(e.osc_2(0).frequency.value(), e.oscData_2().octaveFrequency);
         EXPECT_NEAR(e.osc_2(3).frequency.value(), 220.0f, 0.01f);
         EXPECT_FLOAT_EQ(e.osc_2(3).amplitude.value(), 0.2f);
         EXPECT_FLOAT_EQ(e.osc_2(0).amplitude.value(), 0.05f);
     }},
    {"table oscillators from a top touch note: 96 + 36 is past a signed byte", 1, 96, {}, false, 0.0f, "",
     [](const NQAudioManager &e) {
         // 96 + 36 = 132, which an 8-bit signed value would wrap to -124 and so to a far too low
         // pitch. The literal 16744 repeats the check without relying on the helper's own
         // arithmetic.
         EXPECT_NEAR(e.oscData_2().octaveFrequency, f(132), 0.5f);
         EXPECT_NEAR(e.oscData_2().octaveFrequency, 16744.0f, 0.5f);
         EXPECT_NEAR(e.osc_2(0).frequency.value(), 16744.0f, 0.5f);
     }},
    {"pulse width follows y, limited to 0.1", 2, 60, {0.5, 0.05}, false, 0.0f, "",
     [](const NQAudioManager &e) {
         // Here y = 0.05 is raised to the lower limit of 0.1. The tilt row below uses the same
         // point and expects 0.5, its x, so the pair shows which coordinate is read.
         EXPECT_FLOAT_EQ(e.oscData_3().pulsWidth, 0.1f);
         EXPECT_FLOAT_EQ(e.osc_3().pulseWidth.value(), 0.1f);
         EXPECT_FLOAT_EQ(e.osc_3().detuningOffset.value(), 0.1f);
         EXPECT_FLOAT_EQ(e.osc_3().frequency.value(), f(60));
     }},
    {"pulse width follows x in tilt mode", 2, 60, {0.5, 0.05}, true, 0.0f, "",
     [](const NQAudioManager &e) { EXPECT_FLOAT_EQ(e.osc_3().pulseWidth.value(), 0.5f); }},
    {"pulse width limited to 0.9", 2, 60, {0.97, 0.5}, true, 0.0f, "",
     [](const NQAudioManager &e) { EXPECT_FLOAT_EQ(e.osc_3().pulseWidth.value(), 0.9f); }},
    {"mix voice", 3, 60, {}, false, 0.0f, "",
     [](const NQAudioManager &e) {
         // The mix voice shares the table oscillators with sound 1 but raises the note by one
         // octave, not three: 60 becomes 72 on oscillator 0, while oscillator 2 keeps the note
         // itself.
         EXPECT_FLOAT_EQ(e.oscData_4_mix().octaveFrequency, f(72));
         EXPECT_FLOAT_EQ(e.oscData_4_mix().octaveAmplitude, 0.03f);
         EXPECT_FLOAT_EQ(e.osc_2(0).frequency.value(), f(72));
         EXPECT_FLOAT_EQ(e.osc_2(1).amplitude.value(), 0.32f);
         EXPECT_FLOAT_EQ(e.osc_2(2).frequency.value(), f(60));
     }},
    {"saw stack", 4, 64, {}, false, 0.0f, "",
     [](const NQAudioManager &e) {
         EXPECT_FLOAT_EQ(e.sawData().frequency, f(64));
         // The seven saws share one pitch in their frequency value; only their levels differ, as
         // the two amplitudes below show.
         for (int i = 0; i < 7; ++i) {
             EXPECT_TRUE(e.saw(i).isStarted()) << i;
             EXPECT_FLOAT_EQ(e.saw(i).frequency.value(), f(64)) << i;
         }
         EXPECT_FLOAT_EQ(e.saw(3).amplitude.value(), 0.2f);
         EXPECT_FLOAT_EQ(e.saw(6).amplitude.value(), 0.0125f);
     }},
    {"vocal tract at a quarter: the fold is 0, the tongue diameter 0.1", 5, 60, {0.3, 0.25}, false, 0.0f,
     "🧤 p is: 0\n",
     [](const NQAudioManager &e) {
         // The voice sings an octave above the note, 72 for 60. The fold printed as p is 0 at y =
         // 0.25 and 1 at y = 0, and the two diameters fit 0.1 + 0.75 * p. Tenseness equals y here
         // and nasality equals x.
         EXPECT_FLOAT_EQ(e.vocalData().frequency, f(72));
         EXPECT_FLOAT_EQ(e.vocalData().tongueDiameter, 0.1f);
         EXPECT_FLOAT_EQ(e.vocalData().tonguePosition, 0.3f);
         EXPECT_FLOAT_EQ(e.vocalData().tenseness, 0.25f);
         EXPECT_FLOAT_EQ(e.vocalData().nasality, 0.3f);
         EXPECT_FLOAT_EQ(e.voc().tongueDiameter.value(), 0.1f);
     }},
    {"vocal tract at the bottom: fold 1, diameter 0.85", 5, 60, {1.0, 0.0}, false, 0.0f, "🧤 p is: 1\n",
     [](const NQAudioManager &e) {
         EXPECT_FLOAT_EQ(e.vocalData().tongueDiameter, 0.85f);
         // x = 1 is limited to 0.95 for the tongue position, while nasality takes the full 1.
         EXPECT_FLOAT_EQ(e.vocalData().tonguePosition, 0.95f);
         EXPECT_FLOAT_EQ(e.vocalData().tenseness, 0.0f);
         EXPECT_FLOAT_EQ(e.vocalData().nasality, 1.0f);
     }},
    {"vocal tract in tilt mode: diameter to 0.75, tenseness from the accelerometer", 5, 60, {0.5, 0.5}, true,
     -0.9f, "🧤 p is: 1\n",
     [](const NQAudioManager &e) {
         // Tilt mode narrows the diameter's range: p = 1 gives 0.75 here, and p = 0.5 gives 0.5 in
         // the next row. Tenseness no longer comes from y = 0.5 but from the z reading, where -0.9
         // ends as 0.7.
         EXPECT_FLOAT_EQ(e.vocalData().tongueDiameter, 0.75f);
         EXPECT_FLOAT_EQ(e.vocalData().tenseness, 0.7f);
         EXPECT_FLOAT_EQ(e.voc().tenseness.value(), 0.7f);
     }},
    {"vocal tract in tilt mode with no acceleration reading", 5, 60, {0.5, 0.875}, true,
     std::numeric_limits<float>::quiet_NaN(), "🧤 p is: 0.5\n",
     [](const NQAudioManager &e) {
         // y = 0.875 folds to p = 0.5. The NaN reading must end as tenseness 0, because a NaN
         // passed on would spoil the value the voice's node follows.
         EXPECT_FLOAT_EQ(e.vocalData().tongueDiameter, 0.5f);
         EXPECT_FLOAT_EQ(e.vocalData().tenseness, 0.0f);
     }},
    {"morphing stack in unison", 6, 60, {}, false, 0.0f, "",
     [](const NQAudioManager &e) {
         // In unison the octave field holds the played pitch itself, so all the stack's
         // oscillators sound one note.
         EXPECT_FLOAT_EQ(e.data().amplitude, 0.15f);
         EXPECT_FLOAT_EQ(e.data().octaveFrequency, f(60));
         EXPECT_FLOAT_EQ(e.osc(2).frequency.value(), f(60));
     }},
    {"morphing stack an octave either side", 7, 60, {}, false, 0.0f, "",
     [](const NQAudioManager &e) {
         // Neither field holds the played note here: 60 is sounded as 72 and 48, at half the level
         // of sound 0.
         EXPECT_FLOAT_EQ(e.data().amplitude, 0.1f);
         EXPECT_FLOAT_EQ(e.data().frequency, f(72));
         EXPECT_FLOAT_EQ(e.data().octaveFrequency, f(48));
     }},
    {"no such sound: only the log and the gate", 8, 60, {}, false, 0.0f, "",
     [](const NQAudioManager &e) {
         // The records of the other voices still hold their initial 440 Hz, so an index past the
         // last sound reached none of them.
         EXPECT_FLOAT_EQ(e.oscData_2().frequency, 440.0f);
         EXPECT_FLOAT_EQ(e.sawData().frequency, 440.0f);
         EXPECT_FLOAT_EQ(e.data().frequency, f(48)); // the warm-up note's
         EXPECT_FALSE(e.osc_2(0).isStarted());
         EXPECT_FALSE(e.voc().isStarted());
     }},
};

// GoogleTest accepts only letters, digits and underscores in a test name, so the index is used
// instead of the row's text, which has spaces and commas.
INSTANTIATE_TEST_SUITE_P(Sounds, LeadNote, ::testing::ValuesIn(kNoteCases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

using LeadSound = EngineFixture;

TEST_F(LeadSound, ChangingTheSoundLoadsItsRoomShapesTheStackAndStopsEveryVoice)
{
    using tessarune::audio::effects::findReverbRoom;
    // Morph positions of the three stack oscillators and the detuning of the first two, which lie
    // the same distance below and above the pitch.
    struct Shape
    {
        float index0, detune0, index1, detune1, index2;
    };
    constexpr Shape A{0.75f, -0.5f, 0.75f, 0.5f, 2.75f}, B{3.0f, -0.5f, 3.0f, 0.5f, 2.0f},
        C{1.0f, -1.5f, 1.0f, 1.5f, 0.75f};
    // Only sounds 0, 6 and 7 shape the stack. For the others the expected shape is the one the
    // previous sound left: 3 after 7 still shows C, and 5 after 6 still shows B.
    const struct
    {
        int previous, sound;
        const char *room;
        float cutoff;
        Shape shape;
    } cases[] = {
        {7, 0, "cathedral", 500.0f, A},  {0, 1, "plate", 20000.0f, A},     {0, 2, "small room", 20000.0f, A},
        {7, 3, "small room", 20000.0f, C}, {6, 5, "small room", 20000.0f, B}, {0, 6, "small room", 20000.0f, B},
        {0, 7, "small room", 20000.0f, C},
    };
    for (const auto &c : cases) {
        NQAudioManager &e = makeEngine();
        e.setSoloSoundIndex(c.previous);
        e.applySoloSound();
        // These five reach every pitched voice, since 3 shares its oscillators with 1, and 6 and 7
        // share theirs with 0. The index is set without applySoloSound, which would stop the
        // voices started in the rounds before.
        for (int sound : {0, 1, 2, 4, 5}) { // start every voice
            e.setSoloSoundIndex(sound);
            e.noteOn(60);
        }
        e.pinkNoise().start();
        // A cutoff that tells the cases apart: sound 0 must leave 500 as it is, and the others
        // must open the filter to 20000.
        e.setCutoff(500.0f);

        e.setSoloSoundIndex(c.sound);
        e.applySoloSound();
        EXPECT_FLOAT_EQ(e.cutoff(), c.cutoff) << c.sound;
        EXPECT_FLOAT_EQ(e.filter().cutoff.value(), c.cutoff) << c.sound;
        EXPECT_FLOAT_EQ(e.soloSamplersfilter().cutoff.value(), c.cutoff) << c.sound;
        EXPECT_EQ(e.soloReverb().factoryPreset(), findReverbRoom(c.room)) << c.sound;
        EXPECT_FLOAT_EQ(e.osc(0).morphIndex.value(), c.shape.index0) << c.sound;
        EXPECT_FLOAT_EQ(e.osc(0).detuningOffset.value(), c.shape.detune0) << c.sound;
        EXPECT_FLOAT_EQ(e.osc(1).morphIndex.value(), c.shape.index1) << c.sound;
        EXPECT_FLOAT_EQ(e.osc(1).detuningOffset.value(), c.shape.detune1) << c.sound;
        EXPECT_FLOAT_EQ(e.osc(2).morphIndex.value(), c.shape.index2) << c.sound;
        // Pointers to the common base let one loop check all 18 sources: these four, three
        // morphing, four table and seven saw oscillators.
        std::vector<const tessarune::audio::Node *> voices{&e.osc_3(), &e.voc(), &e.pinkNoise(), &e.whiteNoise()};
        for (int i = 0; i < 3; ++i)
            voices.push_back(&e.osc(i));
        for (int i = 0; i < 4; ++i)
            voices.push_back(&e.osc_2(i));
        for (int i = 0; i < 7; ++i)
            voices.push_back(&e.saw(i));
        for (const auto *voice : voices)
            EXPECT_FALSE(voice->isStarted()) << c.sound;
    }
}

// Power of a mono signal at one frequency (Goertzel).
double powerAt(const std::vector<float> &x, double hz, double rate = 48000.0)
{
    const double w = 2.0 * std::numbers::pi * hz / rate;
    const double k = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0;
    for (float v : x) {
        const double s = v + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // The power is not divided by the length, so values compare only between frequencies of the
    // same stretch of sound.
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

// The range is half open and its end is cut to the signal's size. An empty range gives 0, so an
// upper bound on it would pass without measuring anything.
float peak(const std::vector<float> &x, std::size_t from, std::size_t to)
{
    float p = 0.0f;
    for (std::size_t i = from; i < std::min(to, x.size()); ++i)
        p = std::max(p, std::abs(x[i]));
    return p;
}

TEST_F(LeadSound, ANoteSoundsAtItsPitchThroughTheEnvelopeAndStopsAfterTheRelease)
{
    NQAudioManager &e = makeEngine();
    e.setSoloMixerVolume(1.0f);
    // Unison is chosen so that the loudest pitch is the played note. Sounds 0 and 7 add octaves,
    // which could win the search below.
    e.setSoloSoundIndex(6);
    e.applySoloSound();
    render(24000); // the warm-up note has gone
    // Silence first, so that the onset found later belongs to the new note and not to a tail.
    ASSERT_LT(peak(renderTapped(e.leadOutput(), 512), 0, 512), 1e-6f);

    e.noteOn(69);
    const auto held = renderTapped(e.leadOutput(), 24000);
    const auto found = onsets(held);
    ASSERT_FALSE(found.empty());
    EXPECT_LT(found.front(), 600); // within the first block
    // Drops the first 0.1 s, the attack, and measures the held part.
    const std::vector<float> steady(held.begin() + 4800, held.end());
    int loudest = 0;
    double best = 0.0;
    // Two octaves either side of 69, so a note sounded an octave or two off would be found and
    // named.
    for (int note = 45; note <= 93; ++note) {
        const double p = powerAt(steady, f(note));
        if (p > best) {
            best = p;
            loudest = note;
        }
    }
    EXPECT_EQ(loudest, 69);

    e.env().noteOff();
    const auto released = renderTapped(e.leadOutput(), 48000);
    // At 48 kHz this is the first 50 ms after the gate closes. The silence is measured from 0.625
    // s on, past a release of 0.5 s.
    EXPECT_GT(peak(released, 0, 2400), 0.01f);      // the release fades, it does not cut
    EXPECT_LT(peak(released, 30000, 48000), 1e-6f); // and then it is silent
}

TEST_F(LeadSound, EverySawNoteSwellsItsOuterSawsUpFromQuiet)
{
    NQAudioManager &e = makeEngine();
    e.setSoloSoundIndex(4);
    e.applySoloSound();
    const auto secondSaw = e.filter().inputs()[0]->inputs()[10]; // the voice mixer's saw 1: to 0.025 over 0.2 s
    // The path above depends on the order in which the mixer's inputs were connected. If that
    // order changes, the test stops here and does not measure another voice.
    ASSERT_EQ(secondSaw.get(), &e.saw(1));
    // The second note starts with this saw already at its full level, so the pass fails if the
    // swell runs only once. The gate is not closed in between.
    for (int note = 0; note < 2; ++note) {
        e.noteOn(60);
        const auto heard = renderTapped(secondSaw, 24000);
        // The first 15 ms of the swell; a later note first glides down (5 ms) from where the last one left it.
        const float start = peak(heard, note == 0 ? 0 : 240, 720), held = peak(heard, 12000, 24000);
        // The held part starts at 0.25 s, after the 0.2 s ramp. With 0.025 held, the start must
        // stay below 0.0175, which a saw set straight to its level would exceed.
        EXPECT_NEAR(held, 0.025f, 0.006f) << note;
        EXPECT_LT(start, 0.7f * held) << note;
    }
}

using GateMode = EngineFixture;

TEST_F(GateMode, TogglingSetsTheEnvelopeAndTheHold)
{
    const struct
    {
        bool gate;
        float sustain, release;
        bool hold, gateOpen;
    } cases[] = {{true, 0.1f, 0.01f, true, true}, {false, 0.8f, 0.5f, false, false}};
    for (const auto &c : cases) {
        NQAudioManager &e = makeEngine();
        // The note opens the gate before the toggle, so the two cases differ visibly: entering
        // gate mode leaves it open, leaving closes it.
        e.noteOn(60);
        e.setIsGateMode(c.gate);
        e.handleGateModeToggle();
        EXPECT_FLOAT_EQ(e.env().sustain.value(), c.sustain) << c.gate;
        EXPECT_FLOAT_EQ(e.env().release.value(), c.release) << c.gate;
        EXPECT_EQ(e.isHold(), c.hold) << c.gate;
        EXPECT_EQ(e.env().isGateOpen(), c.gateOpen) << c.gate;
    }
}

TEST_F(GateMode, LeavingItMidStepClosesTheGateAndTheStepsNoteOffOnlyDimsTheButton)
{
    NQAudioManager &e = makeEngine();
    e.setIsGateMode(true);
    e.handleGateModeToggle();
    e.retriggerGateNote(144);
    EXPECT_TRUE(e.env().isGateOpen());
    e.setIsGateMode(false);
    e.handleGateModeToggle();
    // The step's end will not close the gate once the mode is off, so leaving the mode has to do
    // it, or the note would hang.
    EXPECT_FALSE(e.env().isGateOpen());

    e.noteOn(62); // a finger plays on
    // 128 is the end of a step. Outside gate mode it may only put out the light; closing the gate
    // here would cut the finger's note 62.
    e.retriggerGateNote(128);
    EXPECT_FALSE(e.lightTheGateButton());
    EXPECT_TRUE(e.env().isGateOpen());
}

TEST_F(GateMode, RetriggerPlaysTheNoteUnderThePointWhenHeldOrTilted)
{
    // A step's start, 144, lights the button in every row, but plays only with tilt, or with gate
    // mode and hold together.
    const struct
    {
        const char *what;
        bool gate, hold, gyro;
        int status;
        bool plays, light, gateOpen;
    } cases[] = {
        {"gate mode holds", true, true, false, 144, true, true, true},
        {"gate mode without hold or finger", true, false, false, 144, false, true, false},
        {"hold alone is not gate mode", false, true, false, 144, false, true, false},
        {"tilt plays without gate mode", false, false, true, 144, true, true, true},
        {"the step's end closes the gate in gate mode", true, true, false, 128, false, false, false},
        {"other statuses do nothing", true, true, false, 160, false, false, false},
    };
    for (const auto &c : cases) {
        NQAudioManager &e = makeEngine();
        e.setRootNote(2);
        e.setCureent_point({0.25, 0.75});
        e.setIsGateMode(c.gate);
        e.handleGateModeToggle();
        // Set after the toggle, which writes the hold itself; in the other order the row's value
        // would be lost.
        e.setIsHold(c.hold);
        e.setIsGyroOn(c.gyro);
        // The closing row needs an open gate to close. The note comes before the capture, so its
        // log line stays out of the comparison.
        if (c.status == 128)
            e.noteOn(60);
        testing::internal::CaptureStdout();
        e.retriggerGateNote(c.status);
        const std::string out = testing::internal::GetCapturedStdout();
        // The expected note is the scale note at x = 0.25 plus the root of 2, so the test follows
        // the scale table and does not repeat its values.
        const int note = ScaleManager::shared().noteForPosition(ScaleType::Minor, 0.25) + 2;
        EXPECT_EQ(out, c.plays ? "noteOn : " + std::to_string(note) + "\n" : "") << c.what;
        EXPECT_EQ(e.lightTheGateButton(), c.light) << c.what;
        EXPECT_EQ(e.env().isGateOpen(), c.gateOpen) << c.what;
    }
}

TEST_F(GateMode, SideChainedDrumsSoundOnAGateStepOnlyWhileTheLeadIsPlayed)
{
    const struct
    {
        bool hold, gyro, heard;
    } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    for (const auto &c : cases) {
        NQAudioManager &e = makeEngine();
        e.setDrumsReverbDryWet(0.0f);
        render(4096);
        // Only channel 2 of the eight is side-chained, so a sound heard after the step comes from
        // that one.
        QList<bool> sideChain(8, false);
        sideChain[2] = true;
        e.setActiveChannelsSideChainArr(sideChain);
        // Gate mode stays off throughout. Hold alone is enough for the drums, although it does not
        // make the lead play its note on a step.
        e.setIsHold(c.hold);
        e.setIsGyroOn(c.gyro);
        e.retriggerGateNote(144);
        const auto heard = renderTapped(e.drumsOutput(), 4096);
        EXPECT_EQ(!onsets(heard, 0.01f).empty(), c.heard) << c.hold << c.gyro;
    }
}

TEST_F(GateMode, RootNoteChangesAreLogged)
{
    NQAudioManager &e = makeEngine();
    testing::internal::CaptureStdout();
    // A negative root must be logged with its sign and unchanged, and nothing else may be printed.
    e.setRootNote(-3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "rootNote: -3\n");
}

} // namespace
} // namespace enginetest
