// Screen changes through the real engine, and which view each layer shows.

#include "engine/AudioManager.h"
#include "shell/LayerSelection.h"
#include "shell/RotateHint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using shell::bottomViewFor;
using shell::screenViewFor;
using shell::showsGridBackdrop;

// What one screen is expected to show and do; the test below walks through all rows with the same
// checks.
struct ScreenCase
{
    ScreenType screen;
    const char *view;   // screen layer, "" = nothing
    bool backdrop;      // step-grid backdrop shown
    bool closesPanel;   // handleScreenChange closes the bottom panel
};

constexpr ScreenCase screens[] = {
    {ScreenType::grid, "", true, false},
    {ScreenType::gateView, "GateView", false, false},
    {ScreenType::selectSound, "SelectSoundView", true, false},
    {ScreenType::tempo, "TempoView", false, true},
    {ScreenType::mixer, "MixerView", false, true},
    {ScreenType::mutes, "", true, false},
    {ScreenType::loop, "LoopView", false, false},
    {ScreenType::scale, "ScaleView", false, true},
    {ScreenType::disco, "", false, false},
    {ScreenType::fx, "FxView", false, false},
    {ScreenType::grooveList, "GrooveListView", false, false},
    {ScreenType::box, "VaruzBoxView", false, true},
    {ScreenType::shakeMenu, "ShakeMenuView", false, true},
};

TEST(Navigation, EveryScreenPicksItsLayersAndKeepsOrClosesTheBottomPanel)
{
    // Adding or dropping a row stops the build until this count is changed too, so the table can't
    // shrink unnoticed.
    static_assert(std::size(screens) == 13);
    for (const ScreenCase &c : screens) {
        SCOPED_TRACE(int(c.screen));
        EXPECT_EQ(screenViewFor(c.screen), QString::fromLatin1(c.view));
        EXPECT_EQ(showsGridBackdrop(c.screen), c.backdrop);

        // A fresh engine for each row keeps the screen and panel of the previous row out of the
        // result.
        NQAudioManager conductor;
        // The panel is opened before the screen is written, because it is the write that may close
        // it. Starting with no panel would make the rows that close it pass for nothing.
        conductor.setBottomPanel(BottomPanel::groove);
        conductor.setScreenType(c.screen);
        EXPECT_EQ(conductor.screenType(), c.screen);
        EXPECT_EQ(conductor.bottomPanel(), c.closesPanel ? BottomPanel::none : BottomPanel::groove);
    }
}

TEST(Navigation, WritingTheSameScreenAgainStillClosesThePanel)
{
    NQAudioManager conductor;
    conductor.setScreenType(ScreenType::tempo);
    conductor.setBottomPanel(BottomPanel::fx);
    // The screen is already tempo here. A setter that returned early on an equal value would leave
    // the fx panel open.
    conductor.setScreenType(ScreenType::tempo);
    EXPECT_EQ(conductor.bottomPanel(), BottomPanel::none);
}

TEST(Navigation, EveryBottomPanelPicksItsView)
{
    // selectSound is a panel value of its own, yet like none it has no bottom view.
    const std::pair<BottomPanel, const char *> panels[] = {
        {BottomPanel::none, ""},
        {BottomPanel::selectSound, ""},
        {BottomPanel::groove, "SelectGrooveView"},
        {BottomPanel::mutes, "MutesView"},
        {BottomPanel::fx, "BottomFxView"},
    };
    for (const auto &[panel, view] : panels)
        EXPECT_EQ(bottomViewFor(panel), QString::fromLatin1(view)) << int(panel);
}

TEST(RotateHint, TextScaleFollowsRollWithinItsLimits)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The rows fit 1.5 times the absolute roll, held between 0.7 and 2.0: 0.4 would give 0.6 and
    // is raised, 3.0 would give 4.5 and is cut. NaN ends at the lower limit.
    const std::pair<double, double> cases[] = {
        {0.0, 0.7}, {0.4, 0.7}, {1.0, 1.5}, {-1.0, 1.5}, {4.0 / 3.0, 2.0}, {3.0, 2.0}, {-3.0, 2.0}, {nan, 0.7},
    };
    for (const auto &[roll, scale] : cases)
        EXPECT_NEAR(shell::hintTextScale(roll), scale, 1e-12) << roll;
}

TEST(RotateHint, TextAndImageTurnWithPitch)
{
    EXPECT_DOUBLE_EQ(shell::hintTextRotation(0.0), 0.0);
    EXPECT_DOUBLE_EQ(shell::hintTextRotation(1.0), -15.0);
    // The image rests at a quarter turn and reaches 0 degrees at a pitch of -2. An infinite pitch
    // must still give a finite angle, the same 90 as no pitch at all.
    EXPECT_DOUBLE_EQ(shell::hintImageRotation(0.0), 90.0);
    EXPECT_DOUBLE_EQ(shell::hintImageRotation(-2.0), 0.0);
    EXPECT_DOUBLE_EQ(shell::hintImageRotation(std::numeric_limits<double>::infinity()), 90.0);
}

} // namespace
