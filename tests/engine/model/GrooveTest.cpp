/*
 * Checks the factory grooves, the slots that hold them, the rules a groove must meet and what
 * loading or switching to a groove hands over. Grooves are held through shared pointers, so the
 * tests separate editing a shared object from replacing a slot's pointer. grooveProblem returns an
 * empty text for a valid groove and otherwise a description of the problem. GrooveManager is one
 * object for the whole process, so a test that changes it has to restore it.
 */
#include "engine/model/FactoryGrooves.h"
#include "engine/model/GrooveLoad.h"
#include "engine/model/GrooveManager.h"
#include "engine/model/GrooveValidation.h"
#include "engine/model/RhythmPatterns.h"
#include "PatternText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

TEST(FactoryGrooves, NamesAndSettings)
{
    const auto grooves = makeFactoryGrooves();
    const char *names[] = {"Trance", "OFFBEAT", "Psy", "Triplet", "Swing", "Rock", "Rgton", "OffBeat"};
    ASSERT_EQ(grooves.size(), 8u);
    for (std::size_t i = 0; i < grooves.size(); ++i) {
        EXPECT_EQ(grooves[i]->name, QString::fromLatin1(names[i]));
        // The arrays differ in length on purpose of the format: nine velocities, seven channel
        // flags and, as the lists below show, six sound numbers, so channel 6 has no sound number
        // of its own.
        EXPECT_EQ(grooves[i]->volArr.size(), 9u) << names[i];
        EXPECT_EQ(grooveProblem(*grooves[i]), QString()) << names[i];
        // The lead channel is the same everywhere.
        EXPECT_EQ(digits(grooves[i]->channelsPatternsArr[6]), "1001|0010|1001|1010") << names[i];
    }
    EXPECT_EQ(grooves[0]->muteArr, (std::vector<bool>{true, false, false, false, false, false, true}));
    EXPECT_EQ(grooves[3]->muteArr, (std::vector<bool>{true, false, true, true, true, false, true}));
    EXPECT_EQ(grooves[7]->muteArr, std::vector<bool>(7, true));
    EXPECT_EQ(grooves[3]->soundNumbersArr, (std::vector<int>{6, 11, 7, 14, 19, 25}));
    EXPECT_EQ(grooves[6]->soundNumbersArr, (std::vector<int>{0, 10, 7, 15, 24, 29}));
    EXPECT_EQ(grooves[1]->volArr[5], 90.0f);
    EXPECT_EQ(grooves[7]->volArr[3], 115.0f);
}

TEST(FactoryGrooves, PatternsSpotChecks)
{
    const auto grooves = makeFactoryGrooves();
    // Bars are compared as text because their step counts can differ within a channel: 101111 is
    // one bar of six steps, not two of three.
    const struct { int groove; int channel; const char *bars; } cases[] = {
        {0, 3, "0000|1000|0001|0010"},
        {0, 5, "0010|1111|1001|0010"},
        {2, 5, "1011|0111|1001|1001"},
        {3, 0, "100|100|100|100"},
        {3, 5, "011|111|011|101111"},   // three- and six-step bars in one channel
        {4, 4, "1111|1111|1111|100111"},
        {5, 0, "1000|0001|1010|0010"},
        {6, 2, "1001|0010|0010|1000"},
        {7, 5, "1000|0000|0000|0000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(digits(grooves[c.groove]->channelsPatternsArr[c.channel]), c.bars)
            << grooves[c.groove]->name.toStdString() << " channel " << c.channel;
}

TEST(GrooveManager, SlotsAreTheFirstSixFactoryObjects)
{
    GrooveManager &manager = GrooveManager::shared();
    EXPECT_EQ(&manager, &GrooveManager::shared());
    ASSERT_EQ(manager.grooveArr.size(), 6u);
    ASSERT_EQ(manager.fullListGrooveArr.size(), 8u);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(manager.grooveArr[k].get(), manager.fullListGrooveArr[k].get()) << "slot " << k;

    // Storing into a slot writes the factory groove it shares.
    const auto saved = manager.grooveArr[2]->channelsPatternsArr;
    manager.grooveArr[2]->channelsPatternsArr[0][0] = {0, 1, 1, 1};
    EXPECT_EQ(digits(manager.fullListGrooveArr[2]->channelsPatternsArr[0]), "0111|1000|1000|1000");
    manager.grooveArr[2]->channelsPatternsArr = saved;

    // A groove placed into a slot is a new object: the factory groove it replaced stays as it is.
    const GroovePtr factory = manager.grooveArr[4];
    // make_shared copies the groove, so the velocity written next reaches only the slot. Assigning
    // the list's pointer itself would change factory groove 7 as well.
    manager.grooveArr[4] = std::make_shared<Groove>(*manager.fullListGrooveArr[7]);
    manager.grooveArr[4]->volArr[0] = 1.0f;
    EXPECT_EQ(manager.fullListGrooveArr[4]->name, QStringLiteral("Swing"));
    EXPECT_EQ(manager.fullListGrooveArr[7]->volArr[0], 100.0f);
    // The original pointer goes back, not a copy of the groove, so that slot 4 shares its object
    // with the full list again.
    manager.grooveArr[4] = factory;
}

TEST(GrooveValidation, FindsEachBrokenInvariant)
{
    // Together the cases mark the limits: seven channels of four bars, one to eight steps of 0 or
    // 1, sound numbers 0 to 30 and velocities 0 to 127. The first case sits on several of these
    // limits and must pass. Positions in the messages count from 0, so "bar 1" is the second bar.
    const struct { const char *what; std::function<void(Groove &)> damage; const char *problem; } cases[] = {
        {"eight steps and the extreme values are fine",
         [](Groove &g) { g.channelsPatternsArr[1][2] = PatternBar(8, 1); g.volArr[0] = 127; g.volArr[1] = 0;
                         g.soundNumbersArr[0] = 30; }, ""},
        {"six channels", [](Groove &g) { g.channelsPatternsArr.pop_back(); }, "6 channels"},
        {"five bars", [](Groove &g) { g.channelsPatternsArr[3].push_back({1}); }, "channel 3 has 5 bars"},
        {"an empty bar", [](Groove &g) { g.channelsPatternsArr[0][1].clear(); }, "bar 1 has 0 steps"},
        {"nine steps", [](Groove &g) { g.channelsPatternsArr[6][0] = PatternBar(9, 0); }, "has 9 steps"},
        {"a step of 2", [](Groove &g) { g.channelsPatternsArr[2][3][0] = 2; }, "step value 2"},
        {"six channel flags", [](Groove &g) { g.muteArr.pop_back(); }, "muteArr has 6"},
        {"five sound numbers", [](Groove &g) { g.soundNumbersArr.pop_back(); }, "soundNumbersArr has 5"},
        {"a sound past the bank", [](Groove &g) { g.soundNumbersArr[5] = 31; }, "soundNumbersArr[5] is 31"},
        {"a negative sound", [](Groove &g) { g.soundNumbersArr[0] = -1; }, "soundNumbersArr[0] is -1"},
        {"six velocities", [](Groove &g) { g.volArr.resize(6); }, "volArr has 6"},
        {"a velocity of 128", [](Groove &g) { g.volArr[2] = 128; }, "volArr[2]"},
        {"a NaN velocity", [](Groove &g) { g.volArr[1] = std::nanf(""); }, "volArr[1]"},
    };
    for (const auto &c : cases) {
        // Each case damages its own copy, so no damage carries over to the next one.
        Groove groove = *makeFactoryGrooves()[3];
        c.damage(groove);
        const QString problem = grooveProblem(groove);
        // contains is true for an empty search text whatever the problem says, so a case that
        // expects no problem needs its own check.
        if (*c.problem == '\0')
            EXPECT_TRUE(problem.isEmpty()) << c.what << ": " << problem.toStdString();
        else
            EXPECT_TRUE(problem.contains(QString::fromLatin1(c.problem))) << c.what << ": " << problem.toStdString();
    }
}

TEST(GrooveLoad, LoadTakesTheWholeGrooveSwitchKeepsTheLeadPattern)
{
    Groove groove = *makeFactoryGrooves()[5];
    // A lead pattern unlike the library's makes it visible which source channel 6 was taken from.
    groove.channelsPatternsArr[6] = patternFromDigits("1111 1111 1111 1111");

    const GrooveLoad loaded = grooveLoad(groove);
    EXPECT_EQ(loaded.channelsPatternsArr, groove.channelsPatternsArr);
    EXPECT_EQ(loaded.volArr, groove.volArr);
    // The flags of muteArr pass over unchanged, so true there means an active channel, whatever
    // the name suggests.
    EXPECT_EQ(loaded.activeChannelArray, groove.muteArr);
    EXPECT_EQ(loaded.grooveName, QStringLiteral("Rock"));
    EXPECT_EQ(loaded.channelsSoundNumbers, groove.soundNumbersArr);
    // Both a load and a switch start with all eight side chain flags off.
    EXPECT_EQ(loaded.activeChannelsSideChainArr, std::vector<bool>(8, false));

    // Channels 0 to 5 come from the groove, while channel 6 takes library pattern 11,
    // "1|111|101|010", in place of the groove's own lead.
    const GrooveLoad switched = grooveSwitch(groove, 11);
    for (int channel = 0; channel < 6; ++channel)
        EXPECT_EQ(switched.channelsPatternsArr[channel], groove.channelsPatternsArr[channel]) << channel;
    EXPECT_EQ(switched.channelsPatternsArr[6], rhythmPattern(11));
    EXPECT_EQ(switched.activeChannelsSideChainArr, std::vector<bool>(8, false));
}

TEST(GrooveLoad, OnlyAnotherExistingSlotSwitches)
{
    // A switch needs a slot from 0 to 5 that is not the current one. Slot 6 is just past the end,
    // and slot 3 from 3 changes nothing.
    const struct { int slot; int current; bool switches; } cases[] = {
        {-1, 0, false}, {0, 0, false}, {6, 0, false}, {3, 3, false}, {1, 0, true}, {5, 0, true}, {0, 5, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isGrooveSwitch(c.slot, c.current, kGrooveSlotCount), c.switches) << c.slot << " from " << c.current;
}

} // namespace
