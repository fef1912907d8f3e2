#pragma once
// The library of rhythm patterns a channel can be set to. Constant data, any thread.

#include "engine/model/PatternTypes.h"

inline constexpr int kRhythmPatternCount = 24;

// Pattern `index` (0-23) as a new value; any other index, negative ones included, gives no bars.
ChannelPattern rhythmPattern(int index);
