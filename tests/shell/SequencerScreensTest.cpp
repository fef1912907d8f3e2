// The step-sequencer screens' rules: the menu's navigation, the gate glow and the transport.

#include "engine/AudioManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/sequencer/SequencerTrack.h"
#include "shell/MenuRules.h"
#include "shell/ScreenActions.h"
#include "tests/support/OfflineEngine.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Drives the menu and transport actions against a real conductor that sits on an offline engine,
// so audio time moves only when a test renders it. GoogleTest builds a new fixture for each test,
// which keeps tests apart. Within a test, though, the cases of a table share one conductor, so
// each case first sets the state it depends on. The glow rule needs no conductor and is tested as
// a plain function.
class SequencerScreens : public ::testing::Test
{
protected:
    NQAudioManager conductor{offlineEngine()};
    ScreenActions actions;
};

TEST(GateGlow, SteadyAtRestFlashingWhilePlayedNoneOutOfGateMode)
{
    struct Case
    {
        bool gate, touching, hold, light, glows;
    };
    // With gate mode off nothing glows, even with the other three flags set. With it on and no
    // finger or hold, the glow is steady although the light is off; touching or hold alone makes
    // it follow the light.
    const std::vector<Case> cases{
        {false, true, true, true, false}, {true, false, false, false, true}, {true, true, false, true, true},
        {true, true, false, false, false}, {true, false, true, true, true},   {true, false, true, false, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shell::gateGlows(c.gate, c.touching, c.hold, c.light), c.glows)
            << c.gate << c.touching << c.hold << c.light;
}

TEST_F(SequencerScreens, MenuButtonsToggleScreensAndPanels)
{
    enum Button { tempo, scale, sound, groove, mixer };
    struct Case
    {
        ScreenType screen;
        BottomPanel panel;
        std::vector<Button> pressed;
        ScreenType screenAfter;
        BottomPanel panelAfter;
    };
    // Opening a screen closes the open panel, and pressing its button again returns to the grid.
    // Panel buttons leave the tempo and groove list screens for the grid, but keep the gate view.
    const std::vector<Case> cases{
        {ScreenType::grid, BottomPanel::mutes, {tempo}, ScreenType::tempo, BottomPanel::none},
        {ScreenType::grid, BottomPanel::none, {tempo, tempo}, ScreenType::grid, BottomPanel::none},
        {ScreenType::tempo, BottomPanel::none, {sound}, ScreenType::grid, BottomPanel::fx},
        {ScreenType::tempo, BottomPanel::none, {sound, sound}, ScreenType::grid, BottomPanel::none},
        {ScreenType::grid, BottomPanel::fx, {groove}, ScreenType::grid, BottomPanel::groove},
        {ScreenType::grid, BottomPanel::groove, {scale}, ScreenType::scale, BottomPanel::none},
        {ScreenType::gateView, BottomPanel::none, {sound}, ScreenType::gateView, BottomPanel::fx},
        {ScreenType::grooveList, BottomPanel::none, {groove}, ScreenType::grid, BottomPanel::groove},
        {ScreenType::mixer, BottomPanel::none, {mixer}, ScreenType::grid, BottomPanel::none},
    };
    for (const auto &c : cases) {
        conductor.setScreenType(c.screen);
        conductor.setBottomPanel(c.panel);
        for (Button b : c.pressed) {
            switch (b) {
            case tempo: actions.screenToggle(&conductor, int(ScreenType::tempo)); break;
            case scale: actions.screenToggle(&conductor, int(ScreenType::scale)); break;
            case mixer: actions.screenToggle(&conductor, int(ScreenType::mixer)); break;
            // The reset must leave the panel alone: if it cleared it, the second of two sound
            // presses would open fx again instead of closing it.
            case sound:
                actions.screenReset(&conductor);
                actions.panelToggle(&conductor, int(BottomPanel::fx));
                break;
            case groove:
                actions.screenReset(&conductor);
                actions.panelToggle(&conductor, int(BottomPanel::groove));
                break;
            }
        }
        EXPECT_EQ(conductor.screenType(), c.screenAfter) << int(c.screen) << " " << c.pressed.size();
        EXPECT_EQ(conductor.bottomPanel(), c.panelAfter) << int(c.screen) << " " << c.pressed.size();
    }
}

TEST_F(SequencerScreens, GateButtonLeavesTheMixerAndTheGateScreenAndSelectsTheGateChannel)
{
    struct Case
    {
        ScreenType screen;
        bool gateBefore;
        ScreenType screenAfter;
        int selectedAfter;
    };
    // The mixer is left only when gate mode is switched on, the gate view when it is switched off.
    // Switching on selects channel 6; switching off keeps the selection.
    const std::vector<Case> cases{
        {ScreenType::mixer, false, ScreenType::grid, 6},
        {ScreenType::tempo, false, ScreenType::tempo, 6},
        {ScreenType::gateView, true, ScreenType::grid, 2},
        {ScreenType::mixer, true, ScreenType::mixer, 2},
    };
    for (const auto &c : cases) {
        conductor.setIsGateMode(c.gateBefore);
        conductor.setScreenType(c.screen);
        // Starting from 2 makes a jump to channel 6 visible, and undoes the selection made by the
        // case before.
        conductor.setSelectedChannel(2);
        actions.gateAction(&conductor);
        EXPECT_EQ(conductor.isGateMode(), !c.gateBefore);
        EXPECT_EQ(conductor.screenType(), c.screenAfter) << int(c.screen);
        EXPECT_EQ(conductor.selectedChannel(), c.selectedAfter) << int(c.screen);
    }
}

TEST_F(SequencerScreens, StartingTheTransportRewindsTheTrackStoppingLeavesIt)
{
    // 36000 frames, 0.75 s at 48 kHz. The track already runs with the play button off, so there is
    // a position to rewind from.
    conductor.engin().renderOffline(48000 / 4 * 3); // mid-bar
    const double before = conductor.sequencer().positionBeats();
    ASSERT_GT(before, 0.5);

    actions.playAction(&conductor);
    ASSERT_TRUE(conductor.isPlayButtonOn());
    // 64 frames last about 1.3 ms at 48 kHz, roughly 0.003 beats at 120 BPM, so a rewound track
    // still reads below 0.01.
    conductor.engin().renderOffline(64);
    EXPECT_LT(conductor.sequencer().positionBeats(), 0.01);

    // Moves the track well away from beat 0 again; otherwise a rewind on stopping would hardly
    // show.
    conductor.engin().renderOffline(48000 / 4);
    const double playing = conductor.sequencer().positionBeats();
    actions.playAction(&conductor);
    ASSERT_FALSE(conductor.isPlayButtonOn());
    conductor.engin().renderOffline(64);
    // Strictly greater, so a track that froze on stopping would fail as well as one that rewound.
    EXPECT_GT(conductor.sequencer().positionBeats(), playing); // still running
}

} // namespace
