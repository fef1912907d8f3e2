// The shared step-sequencer views' rules: step counts, the play-head light, the channel strips' selection,
// the side-chain flags and the number texts.

#include "engine/AudioManager.h"
#include "engine/model/PatternTypes.h"
#include "sequencerviews/SequencerViewActions.h"
#include "sequencerviews/StepEditorRules.h"
#include "sequencerviews/StepHighlight.h"
#include "sequencerviews/StripRules.h"
#include "tests/support/OfflineEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Every test gets a fresh conductor on the offline engine, so patterns, flags and selection from
// one test can't reach the next.
class SequencerViews : public ::testing::Test
{
protected:
    NQAudioManager conductor{offlineEngine()};
    SequencerViewActions actions;
};

TEST(StepCount, CyclesOneToEightThenBackToOne)
{
    // An empty bar counts as zero steps and goes to 1, just as a full bar of 8 does.
    const std::vector<std::pair<int, int>> cases{{0, 1}, {1, 2}, {4, 5}, {7, 8}, {8, 1}};
    for (const auto &[n, next] : cases)
        EXPECT_EQ(sequencerviews::nextStepCount(n), next) << n;
}

TEST(PlayHead, ShowsForASoundingChannelOrAHeldGateChannel)
{
    // The first seven fields are the inputs and the last one is the expected light.
    struct Case
    {
        bool active, playing;
        int channel;
        bool gate, touching, hold, gyro, shows;
    };
    // The rows show two ways to light up. An active channel needs the running transport; channel 6
    // in gate mode needs a finger, hold or tilt instead, and lights even with the transport
    // stopped.
    const std::vector<Case> cases{
        {true, true, 2, false, false, false, false, true},
        {false, true, 2, false, false, false, false, false}, // channel muted
        {true, false, 2, false, false, false, false, false}, // transport stopped
        {false, false, 6, true, true, false, false, true},   // gate channel, finger down
        {false, false, 6, true, false, true, false, true},   // hold
        {false, false, 6, true, false, false, true, true},   // tilt
        {false, false, 6, true, false, false, false, false}, // gate mode at rest
        {false, false, 6, false, true, true, true, false},   // not gate mode
        {false, false, 5, true, true, true, true, false},    // a drum channel is never held
    };
    for (const auto &c : cases) {
        // The flags are filled by position, so reordering the fields of PlayHeadFlags would
        // silently change what each row tests.
        sequencerviews::PlayHeadFlags flags{c.active, c.playing, c.channel, c.gate, c.touching, c.hold, c.gyro};
        EXPECT_EQ(sequencerviews::playHeadShows(flags), c.shows)
            << c.active << c.playing << c.channel << c.gate << c.touching << c.hold << c.gyro;
    }
}

TEST(StripSelection, SoundNameFlipsTheListOnlyOnTheSelectedStrip)
{
    using sequencerviews::StripSelection;
    // Both results start from the same earlier selection; the second tap is not applied on top of
    // the first.
    struct Case
    {
        StripSelection before;
        int channel;
        StripSelection name, background;
    };
    // On the selected strip a tap on the name toggles the list. On another strip either tap
    // selects it and closes the list, even if the list was open before.
    const std::vector<Case> cases{
        {{2, false}, 2, {2, true}, {2, false}},
        {{2, true}, 2, {2, false}, {2, true}}, // the background of the selected strip changes nothing
        {{2, true}, 4, {4, false}, {4, false}},
        {{2, false}, 4, {4, false}, {4, false}},
    };
    for (const auto &c : cases) {
        const auto name = sequencerviews::afterSoundNameTap(c.before, c.channel);
        const auto background = sequencerviews::afterBackgroundTap(c.before, c.channel);
        EXPECT_EQ(name.selectedChannel, c.name.selectedChannel);
        EXPECT_EQ(name.showSoundList, c.name.showSoundList);
        EXPECT_EQ(background.selectedChannel, c.background.selectedChannel);
        EXPECT_EQ(background.showSoundList, c.background.showSoundList);
    }
}

TEST_F(SequencerViews, PlusButtonCyclesTheStepCountAndClearsTheBar)
{
    conductor.setSelectedChannel(1);
    // This is a copy: edits reach the conductor only through the setter below, and the copy later
    // serves as the state from before the taps.
    PatternStore store = conductor.channelsPatternsArr();
    store[1][2] = {1, 1, 1, 1, 1, 1, 1, 1};
    store[1][3] = {1, 0, 2};
    conductor.setChannelsPatternsArr(store);

    actions.barStepCountTap(&conductor, 2);
    actions.barStepCountTap(&conductor, 3);
    EXPECT_EQ(conductor.channelsPatternsArr()[1][2], PatternBar{0}); // 8 steps -> 1
    // Three steps become four and the old values 1, 0, 2 are gone: the tap empties the bar instead
    // of appending a step to it.
    EXPECT_EQ(conductor.channelsPatternsArr()[1][3], (PatternBar{0, 0, 0, 0}));
    EXPECT_EQ(conductor.channelsPatternsArr()[1][0], store[1][0]); // other bars untouched
    actions.barStepCountTap(&conductor, 9); // no such bar
    // The tap on bar 9 must neither add bars nor fail, so the channel still has its four.
    EXPECT_EQ(conductor.channelsPatternsArr()[1].size(), 4u);
}

TEST_F(SequencerViews, PlayHeadMovesTouchOnlyTheCellsWhoseLightChanges)
{
    // The cells can light only if the selected channel is active and the transport runs, so all of
    // this is set before the first move.
    conductor.setSelectedChannel(0);
    QList<bool> active = conductor.activeChannelArray();
    active[0] = true;
    conductor.setActiveChannelArray(active);
    conductor.setIsPlayButtonOn(true);

    // The cells are held by pointer because a QObject can be neither copied nor moved.
    std::vector<std::unique_ptr<StepHighlight>> cells;
    int lightChanges = 0;
    for (int row = 0; row < 4; ++row)
        for (int index = 0; index < 4; ++index) {
            auto cell = std::make_unique<StepHighlight>();
            cell->setRow(row);
            cell->setIndex(index);
            cell->setEngine(&conductor);
            QObject::connect(cell.get(), &StepHighlight::isActiveChanged, [&] { ++lightChanges; });
            cells.push_back(std::move(cell));
        }
    // Cells are stored row by row, so the position is row * 4 + index: row 1, index 2 is cell 6.
    const auto litCells = [&] {
        std::vector<int> lit;
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i]->isActive())
                lit.push_back(int(i));
        return lit;
    };
    // Returns the number of light changes since the previous call and starts again from zero, so
    // each check covers only the moves in between.
    const auto changes = [&] {
        return std::exchange(lightChanges, 0);
    };

    conductor.setDisplayBarBeat({1, 2});
    EXPECT_EQ(litCells(), std::vector<int>{6});
    EXPECT_EQ(changes(), 1);
    conductor.setDisplayBarBeat({1, 3});
    EXPECT_EQ(litCells(), std::vector<int>{7});
    // Cell 6 goes dark and cell 7 lights up; the other fourteen stay silent.
    EXPECT_EQ(changes(), 2);

    // Stopping the transport leaves the light until the play-head moves again; the same value is no move.
    conductor.setIsPlayButtonOn(false);
    conductor.setDisplayBarBeat({1, 3});
    EXPECT_EQ(litCells(), std::vector<int>{7});
    conductor.setDisplayBarBeat({2, 0});
    EXPECT_TRUE(litCells().empty());
    // Only cell 7 going dark is counted. The count reaches back past the stop and the repeated
    // position, so this also shows that neither of them changed a light.
    EXPECT_EQ(changes(), 1);

    // No play-head lights nothing; a cell made after a move starts dark.
    conductor.setIsPlayButtonOn(true);
    conductor.setDisplayBarBeat({-1, -1});
    EXPECT_TRUE(litCells().empty());
    conductor.setDisplayBarBeat({0, 0});
    StepHighlight late;
    late.setRow(0);
    late.setIndex(0);
    late.setEngine(&conductor);
    EXPECT_FALSE(late.isActive());
    // The late cell stands for the same step as cell 0, which was there during the move and is
    // lit.
    EXPECT_EQ(litCells(), std::vector<int>{0});
}

TEST_F(SequencerViews, ClearingSideChainsClearsEveryFlag)
{
    actions.sideChainTap(&conductor, 6);
    actions.sideChainTap(&conductor, 0);
    // Makes sure a flag was really set, as otherwise the check after clearing would pass without
    // proving anything.
    ASSERT_TRUE(conductor.activeChannelsSideChainArr()[0]);
    actions.clearSideChains(&conductor);
    EXPECT_EQ(conductor.activeChannelsSideChainArr(), QList<bool>(7, false));
}

TEST(NumberText, WholeNumbersTruncateTowardZero)
{
    SequencerViewActions actions;
    // 126.999 tells truncation from rounding, and -0.5 has to come out without a minus sign.
    const std::vector<std::pair<double, const char *>> cases{
        {120.9, "120"}, {126.999, "126"}, {0.0, "0"}, {127.0, "127"}, {-0.5, "0"}};
    for (const auto &[value, text] : cases)
        EXPECT_EQ(actions.wholeNumberText(value), QString::fromLatin1(text)) << value;
}

} // namespace
