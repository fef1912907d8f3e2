/*
 * Checks how grooves move between the shared slots, the factory list and the engine's working
 * state. Switching slots stores the working drums in the slot being left, while loading a groove
 * replaces the working state and leaves the current slot as it was. Because the groove manager
 * outlives each test, the fixture saves its contents first and puts them back afterwards. The last
 * test renders audio to show that a loaded pattern reaches the drums.
 */
#include "EngineFixture.h"

#include "engine/model/GrooveManager.h"
#include "engine/model/RhythmPatterns.h"
#include "platform/system/ConsoleLine.h"

namespace enginetest {
namespace {

constexpr int kBeat = 24000;
constexpr int kHitLatency = 512;

// The slots are shared for the whole run; every test here gets them back as the factory made them.
class EngineGrooves : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Copies the grooves by value: a slot switch edits them through their pointers, so saved
        // pointers would show the edit too.
        for (const auto &groove : GrooveManager::shared().fullListGrooveArr)
            m_factory.push_back(*groove);
        m_slots = GrooveManager::shared().grooveArr;
    }
    void TearDown() override
    {
        auto &manager = GrooveManager::shared();
        // Assigns into the existing objects instead of swapping pointers, so a slot that points at
        // a factory groove sees the restored contents too.
        for (std::size_t i = 0; i < m_factory.size(); ++i)
            *manager.fullListGrooveArr[i] = m_factory[i];
        manager.grooveArr = m_slots;
        EngineFixture::TearDown();
    }

    static Groove &slot(int index) { return *GrooveManager::shared().grooveArr[std::size_t(index)]; }

    std::vector<Groove> m_factory;
    std::vector<GroovePtr> m_slots;
};

// A groove whose only sound is drum channel 0 on the third beat.
GroovePtr thirdBeatGroove()
{
    // Seven channels of four beats, where each beat is its own list of steps: one step per beat
    // for the drums, two for the lead on channel 6.
    ChannelsPatterns patterns(7, ChannelPattern(4, std::vector<int>{0}));
    patterns[0][2] = {1};
    patterns[6] = {{1, 1}, {0, 0}, {1, 0}, {0, 1}};
    return makeGroove("Third", std::vector<float>(7, 100.0f), std::vector<int>{0, 1, 2, 3, 4, 5},
                      std::vector<bool>(7, true), patterns);
}

TEST_F(EngineGrooves, ASlotSwitchThatIsNoSwitchOnlyLogs)
{
    NQAudioManager &e = makeEngine();
    e.setGroove(1);
    const PatternStore before = e.channelsPatternsArr();
    const QString name = e.grooveName();
    // Slot 1 is the current one; -1 and kGrooveSlotCount lie just outside the range at either end.
    for (int slotIndex : {1, -1, kGrooveSlotCount}) {
        QStringList lines;
        {
            tessarune::ScopedConsoleCapture capture([&](const QString &line) { lines << line; });
            e.setGroove(slotIndex);
        }
        EXPECT_EQ(lines, QStringList{"🐚 SetGrove"}) << "slot " << slotIndex;
        EXPECT_EQ(e.grooveIndex(), 1);
        EXPECT_EQ(e.channelsPatternsArr(), before);
        EXPECT_EQ(e.grooveName(), name);
    }
}

TEST_F(EngineGrooves, LeavingASlotStoresItsDrumsButTheLeadKeepsItsChosenPattern)
{
    NQAudioManager &e = makeEngine();
    PatternStore edited = e.channelsPatternsArr();
    edited[0][1] = {1, 1, 0, 1};
    edited[6][0] = {0, 0, 0, 0};
    e.setChannelsPatternsArr(edited);
    QList<float> volumes = e.volArr();
    volumes[2] = 33.0f;
    e.setVolArr(volumes);

    e.setGroove(1);
    EXPECT_EQ(e.grooveName(), slot(1).name);
    // The slot's object is the factory groove itself, so the library now lists the edited "Trance".
    const Groove &trance = *GrooveManager::shared().fullListGrooveArr[0];
    EXPECT_EQ(trance.name, "Trance");
    EXPECT_EQ(trance.channelsPatternsArr[0][1], (std::vector<int>{1, 1, 0, 1}));
    EXPECT_EQ(trance.volArr[2], 33.0f);

    // All true beforehand, so that the all-false list after the switch must come from the switch.
    e.setActiveChannelsSideChainArr(QList<bool>(8, true));
    e.setGroove(0);
    EXPECT_EQ(e.channelsPatternsArr()[0], edited[0]);
    // The lead's first beat was silenced above, yet the lead returns as the pattern its index
    // names, without that edit.
    EXPECT_EQ(e.channelsPatternsArr()[6], rhythmPattern(e.channelsPatternIndexs()[6]));
    EXPECT_EQ(e.volArr()[2], 33.0f);
    EXPECT_EQ(e.activeChannelsSideChainArr(), QList<bool>(8, false));
}

TEST_F(EngineGrooves, LoadingAGrooveTakesAllOfItAndTouchesNoSlot)
{
    NQAudioManager &e = makeEngine();
    e.setGroove(2);
    const Groove slotTwo = slot(2);
    e.setActiveChannelsSideChainArr(QList<bool>(8, true));

    const GroovePtr groove = thirdBeatGroove();
    e.loadGroove(*groove);
    EXPECT_EQ(e.grooveIndex(), 2);
    EXPECT_EQ(e.grooveName(), "Third");
    EXPECT_EQ(e.channelsPatternsArr(), groove->channelsPatternsArr);
    EXPECT_EQ(e.activeChannelsSideChainArr(), QList<bool>(8, false));
    EXPECT_EQ(slot(2).channelsPatternsArr, slotTwo.channelsPatternsArr);
    EXPECT_EQ(slot(2).name, slotTwo.name);
}

TEST_F(EngineGrooves, ALoadedGroovePlaysAtOnce)
{
    NQAudioManager &e = makeEngine();
    e.setDrumsReverbDryWet(0.0f);
    e.loadGroove(*thirdBeatGroove());
    e.setIsPlayButtonOn(true);
    // The hit sits on beat index 2, so its onset is 2 * 24000 + 512 = 48512, well inside the 96000
    // frames rendered.
    const auto heard = renderTapped(e.drumsOutput(), 4 * kBeat);
    EXPECT_EQ(onsets(heard, 0.01f), std::vector<int>{2 * kBeat + kHitLatency});
}

} // namespace
} // namespace enginetest
