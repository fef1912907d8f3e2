#pragma once
// What every groove must satisfy before the engine may load it: seven channels of four bars, 1-8 steps of
// 0/1 per bar, a velocity 0-127 for each of the seven channels, six sound numbers inside the drum bank and
// seven channel flags. The store checks saved grooves with it, so a damaged record never reaches the engine.

#include "engine/model/Groove.h"

#include <QString>

inline constexpr int kDrumSoundCount = 31; // size of the drum sample bank

// Empty when the groove is sound, else a short reason ("channel 3 has 5 bars").
QString grooveProblem(const Groove &groove);
