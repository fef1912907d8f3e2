#pragma once
// Which view each layer of the root view shows for the navigation state. Views are named by their QML
// type; an empty name means the layer shows nothing.

#include "engine/EngineTypes.h"

#include <QString>

namespace shell {

// The screen layer, tested in the order tempo, selectSound, gateView, fx, mixer, scale, loop, grooveList,
// box, shakeMenu; grid, mutes and disco show no screen view.
QString screenViewFor(ScreenType screen);

// The bottom layer, tested in the order mutes, fx, groove; none and selectSound show no panel.
QString bottomViewFor(BottomPanel panel);

// The step-grid backdrop shows under grid, mutes and selectSound.
bool showsGridBackdrop(ScreenType screen);

} // namespace shell
