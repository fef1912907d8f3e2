#pragma once
// The menu bar's navigation rules and the gate button's glow. Plain values; any thread.

#include "engine/EngineTypes.h"

namespace shell {

// A screen button toggles between its screen and the grid.
ScreenType screenToggled(ScreenType current, ScreenType screen);

// SOUND and GROOVE first leave the full-size screens (tempo, mixer, scale, grooveList, box, shakeMenu)
// for the grid; the other screens stay.
bool screenResets(ScreenType current);

// A panel button toggles between its panel and none.
BottomPanel panelToggled(BottomPanel current, BottomPanel panel);

// Red glow on the gate button: steady in gate mode at rest, flashing with each retrigger while a finger is
// down or hold is on, none out of gate mode.
bool gateGlows(bool isGateMode, bool isTouching, bool isHold, bool lightTheGateButton);

} // namespace shell
