#pragma once
// The shape of step patterns: a bar is a list of 0/1 steps that divide one beat equally, a channel holds
// four bars, a groove holds seven channels (0-5 drums, 6 the lead/gate channel). Plain values, any thread.

#include <string_view>
#include <vector>

using PatternBar = std::vector<int>;
using ChannelPattern = std::vector<PatternBar>;
using ChannelsPatterns = std::vector<ChannelPattern>;

inline constexpr int kChannelCount = 7;
inline constexpr int kDrumChannelCount = 6;
inline constexpr int kBarsPerChannel = 4;
inline constexpr int kMaxStepsPerBar = 8;

// Reads bars written as digits, separated by blanks or '|': "1101|0010" or "1101 0010".
// Our compiled-in tables are written this way so they read like the charts they come from.
ChannelPattern patternFromDigits(std::string_view text);
