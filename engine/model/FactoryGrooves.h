#pragma once
// The eight grooves built into the app, made anew on each call. Main thread.

#include "engine/model/Groove.h"

#include <vector>

inline constexpr int kFactoryGrooveCount = 8;

std::vector<GroovePtr> makeFactoryGrooves();
