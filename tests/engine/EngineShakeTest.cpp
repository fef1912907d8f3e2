/*
 * Shakes the engine under many fixed random seeds and checks what each shake action may change.
 * The fixture enables one action at a time, so a change can be traced to that action or to the
 * resets that happen even with every action off. Random choices are checked in two ways: by
 * collecting the outcomes over many seeds and comparing them with the full expected set, or by
 * counting how often something happens and allowing a wide band around the average. The last test
 * listens to the rendered sound instead of reading state.
 */
#include "EngineFixture.h"

#include "engine/model/RhythmPatterns.h"
#include "platform/audio/effects/AmplitudeEnvelope.h"

#include <algorithm>
#include <functional>
#include <set>

namespace enginetest {
namespace {

using Flag = void (NQAudioManager::*)(bool);

// Setters held as member pointers, so that one loop can switch the whole group. An action missing
// from this list would keep its startup state in every test here.
constexpr Flag kShakeFlags[] = {
    &NQAudioManager::setIsGyroLeadPatternButtonOn, &NQAudioManager::setIsGyroChangeScaleButtonOn,
    &NQAudioManager::setIsGyroToggleGrooveButtonOn, &NQAudioManager::setIsGyroMenuGateModeButtonOn,
    &NQAudioManager::setIsGyroLeadSoundButtonOn,   &NQAudioManager::setIsGyroChangeGrooveButtonOn,
    &NQAudioManager::setIsGyroActiveSolosButtonOn, &NQAudioManager::setIsGyroLFOButtonOn,
    &NQAudioManager::setIsGyroRandVoiceButtonOn,
};

// Seven entries, whereas the tests set eight before a shake. List equality compares the length
// too, so a match proves the list was replaced and not just edited.
const QList<bool> kSideChainReset{false, false, false, false, false, false, true};

// Both ends are included: range(0, 4) holds five values. If from is above to, the set is empty.
std::set<int> range(int from, int to)
{
    std::set<int> values;
    for (int v = from; v <= to; ++v)
        values.insert(v);
    return values;
}

class EngineShake : public EngineFixture
{
protected:
    // An engine with only the given shake action enabled.
    NQAudioManager &engineWith(Flag only = nullptr)
    {
        NQAudioManager &e = makeEngine();
        // Sets each flag explicitly because some actions start enabled. With nullptr no entry
        // matches, so all of them end up off.
        for (Flag flag : kShakeFlags)
            (e.*flag)(flag == only);
        return e;
    }

    // Seeds the generator just before the shake, so that a failing seed can be replayed from the
    // same engine state. Settling comes last, so that callers read the state after pending work
    // has run.
    void shake(std::uint32_t seed)
    {
        random->seed(seed);
        engine->handleShake();
        settle();
    }
};

TEST_F(EngineShake, WithEveryActionOffAShakeStillStopsTheLfoResetsTheSideChainAndThePadEffects)
{
    NQAudioManager &e = engineWith();
    e.setIsPlayButtonOn(true);
    e.setScale(ScaleType::Dim);
    e.setSoloSoundIndex(2);
    const auto patterns = e.channelsPatternsArr();
    int reverbToggles = 0;
    // Each round first moves the values away from rest; otherwise the resets would be checked only
    // on the first shake.
    for (std::uint32_t seed = 0; seed < 110; ++seed) {
        e.setLfoIndex(3.0f);
        e.setActiveChannelsSideChainArr(QList<bool>(8, true));
        e.setBoxDelayTime(1.0f);
        e.setIsDubDelay(true);
        e.setBoxTimePitch(500.0f);
        e.setBoxTimePitchRate(2.0f);
        const bool reverbBefore = e.isSoloReverbOn();
        shake(seed);

        EXPECT_EQ(e.lfoIndex(), 0.0f);
        EXPECT_FALSE(e.isLfoTimerRunning());
        EXPECT_EQ(e.activeChannelsSideChainArr(), kSideChainReset);
        EXPECT_EQ(e.boxDelayTime(), 0.0f);
        EXPECT_FALSE(e.isDubDelay());
        EXPECT_EQ(e.boxTimePitch(), 0.0f);
        EXPECT_EQ(e.boxTimePitchRate(), 1.0f);
        // The reverb mix is checked only when the switch flipped, as a shake that leaves the
        // switch alone promises nothing about the mix.
        if (e.isSoloReverbOn() != reverbBefore) {
            ++reverbToggles;
            EXPECT_FLOAT_EQ(e.reverbDryWet(), e.isSoloReverbOn() ? 0.4f : 0.1f);
        }
    }
    // 5 chances in 11 per shake.
    EXPECT_GT(reverbToggles, 30);
    // 110 shakes at 5 in 11 average 50, so the band leaves 20 on either side.
    EXPECT_LT(reverbToggles, 70);
    EXPECT_TRUE(e.isPlayButtonOn());
    EXPECT_EQ(e.scale(), ScaleType::Dim);
    EXPECT_EQ(e.soloSoundIndex(), 2);
    EXPECT_FALSE(e.isGateMode());
    EXPECT_EQ(e.channelsPatternsArr(), patterns);
}

TEST_F(EngineShake, EachRandomActionDrawsItsWholeRangeAndNothingElse)
{
    struct Case
    {
        const char *label;
        Flag flag;
        // Reduces the engine's state after a shake to the one number the action draws, and may
        // check on the way that related state agrees with it.
        std::function<int(const NQAudioManager &)> outcome;
        std::set<int> values;
    };
    const Case cases[] = {
        {"Lead Pattern", &NQAudioManager::setIsGyroLeadPatternButtonOn,
         [](const NQAudioManager &e) {
             EXPECT_EQ(e.channelsPatternsArr()[6], rhythmPattern(e.channelsPatternIndexs()[6]));
             return e.channelsPatternIndexs()[6];
         },
         range(3, 22)},
        {"Rand Scale", &NQAudioManager::setIsGyroChangeScaleButtonOn,
         [](const NQAudioManager &e) { return rawValue(e.scale()); }, range(0, 9)},
        {"Switch Groove", &NQAudioManager::setIsGyroChangeGrooveButtonOn,
         [](const NQAudioManager &e) { return e.grooveIndex(); }, range(0, 4)},
        {"Rand LFO", &NQAudioManager::setIsGyroLFOButtonOn,
         [](const NQAudioManager &e) {
             // Index 0 means the LFO is off; from 1 upwards its timer has to be running.
             EXPECT_EQ(e.isLfoTimerRunning(), e.lfoIndex() >= 1.0f);
             EXPECT_EQ(e.lfoIndex(), float(int(e.lfoIndex())));
             return int(e.lfoIndex());
         },
         range(0, 7)},
        {"Lead Sound", &NQAudioManager::setIsGyroLeadSoundButtonOn, // outside gate mode: a synth sound
         [](const NQAudioManager &e) {
             EXPECT_EQ(e.gyroExtraSoloSoundIndex(), -1);
             return e.soloSoundIndex();
         },
         range(0, 7)},
    };
    for (const Case &c : cases) {
        NQAudioManager &e = engineWith(c.flag);
        std::set<int> seen;
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            shake(seed);
            seen.insert(c.outcome(e));
        }
        // Set equality works in both directions: a value that never came up fails the test, and so
        // does one outside the range.
        EXPECT_EQ(seen, c.values) << c.label;
    }
}

TEST_F(EngineShake, InGateModeTheLeadSoundActionMayHandTheGateALeadSampler)
{
    NQAudioManager &e = engineWith(&NQAudioManager::setIsGyroLeadSoundButtonOn);
    e.setIsGateMode(true);
    e.handleGateModeToggle();
    std::set<int> samplers;
    int synthSounds = 0;
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        // A note before every shake, so that a closed gate afterwards can be put down to the
        // sampler being chosen and not to silence.
        e.noteOn(60);
        shake(seed);
        if (e.gyroExtraSoloSoundIndex() >= 0) {
            samplers.insert(e.gyroExtraSoloSoundIndex());
            EXPECT_FALSE(e.env().isGateOpen());
        } else {
            ++synthSounds;
        }
    }
    EXPECT_EQ(samplers, range(0, 4));
    EXPECT_GT(synthSounds, 20); // 4 chances in 10
    // 100 shakes at 4 in 10 average 40, again with 20 to spare on either side.
    EXPECT_LT(synthSounds, 60);
}

TEST_F(EngineShake, TransportGateModeAndGrooveSolosFlip)
{
    struct Case
    {
        const char *label;
        Flag flag;
        std::function<void(NQAudioManager &, const QList<bool> &sideChainBefore, bool playBefore, bool gateBefore)> check;
    };
    const Case cases[] = {
        {"Groove ON/OFF", &NQAudioManager::setIsGyroToggleGrooveButtonOn,
         [](NQAudioManager &e, const QList<bool> &, bool playBefore, bool) {
             EXPECT_EQ(e.isPlayButtonOn(), !playBefore);
             EXPECT_EQ(e.activeChannelsSideChainArr(), kSideChainReset);
         }},
        {"Solo Gate", &NQAudioManager::setIsGyroMenuGateModeButtonOn,
         [](NQAudioManager &e, const QList<bool> &, bool, bool gateBefore) {
             EXPECT_EQ(e.isGateMode(), !gateBefore);
             EXPECT_EQ(e.isHold(), e.isGateMode());
         }},
        {"Groove Solos", &NQAudioManager::setIsGyroActiveSolosButtonOn,
         [](NQAudioManager &e, const QList<bool> &before, bool, bool) {
             const QList<bool> &after = e.activeChannelsSideChainArr();
             // The eight entries must survive: this action flips channels in place and does not
             // install the seven-entry reset list.
             ASSERT_EQ(after.size(), before.size());
             int changed = 0;
             for (int channel = 0; channel < 6; ++channel)
                 changed += after[channel] != before[channel];
             // Each flip changes the count of differing channels by one, up or down, so six flips
             // end on an even count. Drawing 0, 0, 1, 2, 3, 4 cancels channel 0 and leaves four
             // changed.
             EXPECT_EQ(changed % 2, 0) << "six flips leave an even number of channels changed";
             EXPECT_EQ(after.mid(6), before.mid(6));
         }},
    };
    for (const Case &c : cases) {
        NQAudioManager &e = engineWith(c.flag);
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            // Set again each round, because an action may have replaced the list. Play and gate
            // mode carry over instead, so successive shakes test the flip in both directions.
            e.setActiveChannelsSideChainArr({true, false, true, false, false, true, false, true});
            const QList<bool> sideChain = e.activeChannelsSideChainArr();
            const bool play = e.isPlayButtonOn();
            const bool gate = e.isGateMode();
            shake(seed);
            c.check(e, sideChain, play, gate);
        }
    }
}

TEST_F(EngineShake, BoxVoiceSetsABarFractionOfDelayWithItsPairedFeedbackAndAlwaysPlaysAPad)
{
    // Bar, half, quarter, eighth and sixteenth of a four-beat bar, each with its short and long feedback.
    constexpr float kShort[] = {30.0f, 50.0f, 45.0f, 40.0f, 35.0f};
    // Shares its index with kShort and with the seconds in each case. At 120 BPM a bar lasts 4 *
    // 60 / 120 = 2 seconds, so index 2, a quarter, gives 0.5 seconds with feedback 45 or 89.
    constexpr float kLong[] = {90.0f, 92.0f, 89.0f, 86.0f, 83.0f};
    struct Case { float tempo; float seconds[5]; };
    const Case cases[] = {
        {120.0f, {2.0f, 1.0f, 0.5f, 0.25f, 0.125f}},
        {90.0f, {8.0f / 3, 4.0f / 3, 2.0f / 3, 1.0f / 3, 1.0f / 6}},
    };
    for (const Case &c : cases) {
        NQAudioManager &e = engineWith(&NQAudioManager::setIsGyroRandVoiceButtonOn);
        e.setTempo(c.tempo);
        std::set<int> fractionsSeen;
        std::set<float> feedbacksSeen;
        int unchanged = 0;
        for (std::uint32_t seed = 0; seed < 200; ++seed) {
            // -1 is not among the expected times or feedbacks, so finding it after the shake means
            // that no delay was drawn.
            e.setBoxDelayTime(-1.0f);
            e.setBoxDelayFeedback(-1.0f);
            e.setBoxTimePitch(500.0f);
            e.setIsDubDelay(false);
            shake(seed);
            if (e.boxDelayTime() == -1.0f) {
                ++unchanged;
                EXPECT_EQ(e.boxDelayFeedback(), -1.0f);
                EXPECT_FALSE(e.isDubDelay());
                continue;
            }
            const auto *hit = std::find_if(std::begin(c.seconds), std::end(c.seconds),
                                           [&](float t) { return std::abs(e.boxDelayTime() - t) < 1e-6f; });
            // Has to stop the test on a miss, since the index worked out next would read past the
            // end of both feedback tables.
            ASSERT_NE(hit, std::end(c.seconds)) << "delay time " << e.boxDelayTime();
            const auto i = std::size_t(hit - std::begin(c.seconds));
            fractionsSeen.insert(int(i));
            EXPECT_TRUE(e.boxDelayFeedback() == kShort[i] || e.boxDelayFeedback() == kLong[i]) << e.boxDelayFeedback();
            feedbacksSeen.insert(e.boxDelayFeedback());
            if (e.isDubDelay()) {
                EXPECT_EQ(e.boxTimePitch(), 0.0f) << "a dub-delay run starts from a reset time-pitch";
            }
        }
        EXPECT_EQ(fractionsSeen, range(0, 4)) << c.tempo;
        // The ten feedback values are all different, so ten distinct ones mean that every fraction
        // turned up with both its short and its long feedback.
        EXPECT_EQ(feedbacksSeen.size(), 10u) << c.tempo;
        EXPECT_GT(unchanged, 40); // 4 chances in 11
        // 200 shakes at 4 in 11 average about 73.
        EXPECT_LT(unchanged, 110);
    }
}

TEST_F(EngineShake, BoxVoicePlaysAPadOnEveryShake)
{
    NQAudioManager &e = engineWith(&NQAudioManager::setIsGyroRandVoiceButtonOn);
    const auto peakOf = [](const std::vector<float> &sound) {
        float peak = 0.0f;
        for (float v : sound)
            peak = std::max(peak, std::abs(v));
        return peak;
    };
    render(24000); // past the warm-up note
    for (std::uint32_t seed = 0; seed < 12; ++seed) {
        // No echoes of the pads before: the pad's own dry hit is what must sound.
        e.setBoxDelayTime(0.0f);
        e.setBoxDelayFeedback(0.0f);
        // Lets the previous pad die away and proves it, so the peak measured after the shake
        // belongs to the new pad.
        EXPECT_LT(peakOf(render(12000)), 0.01f);
        shake(seed);
        EXPECT_GT(peakOf(render(2048)), 0.1f) << "seed " << seed;
    }
}

} // namespace
} // namespace enginetest
