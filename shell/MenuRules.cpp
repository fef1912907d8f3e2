/*
 * Decides navigation and the gate glow from the arguments alone; the caller reads the current
 * state and applies the result.
 */
#include "shell/MenuRules.h"

namespace shell {

ScreenType screenToggled(ScreenType current, ScreenType screen)
{
    // With the mixer open, the mixer button gives the grid and the tempo button gives tempo.
    return current == screen ? ScreenType::grid : screen;
}

bool screenResets(ScreenType current)
{
    switch (current) {
    case ScreenType::tempo:
    case ScreenType::mixer:
    case ScreenType::scale:
    case ScreenType::grooveList:
    case ScreenType::box:
    case ScreenType::shakeMenu:
        return true;
    // The grid itself lands here, so no change is asked for when it already shows.
    default:
        return false;
    }
}

BottomPanel panelToggled(BottomPanel current, BottomPanel panel)
{
    return current == panel ? BottomPanel::none : panel;
}

bool gateGlows(bool isGateMode, bool isTouching, bool isHold, bool lightTheGateButton)
{
    if (!isGateMode)
        return false;
    if (!isTouching && !isHold)
        return true;
    return lightTheGateButton;
}

} // namespace shell
