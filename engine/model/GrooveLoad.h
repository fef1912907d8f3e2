#pragma once
// What the engine's published groove state becomes when a groove is loaded or a slot is switched to.
// Pure functions over values; the engine assigns the fields in declaration order, which is the order its
// observers expect. Main thread.

#include "engine/model/Groove.h"

#include <QString>

#include <vector>

struct GrooveLoad
{
    ChannelsPatterns channelsPatternsArr;
    std::vector<float> volArr;
    std::vector<bool> activeChannelArray;          // from muteArr
    QString grooveName;                            // from name
    std::vector<bool> activeChannelsSideChainArr;  // always eight false values
    std::vector<int> channelsSoundNumbers;         // from soundNumbersArr
};

inline constexpr int kSideChainFlagCount = 8;

// Loading a groove whole: every channel comes from it, the lead channel 6 included.
GrooveLoad grooveLoad(const Groove &groove);

// Switching to a slot: drum channels 0-5 from the slot's groove, the lead channel 6 from the rhythm pattern
// the player chose for it (leadPatternIndex), so the lead keeps its own pattern across grooves.
GrooveLoad grooveSwitch(const Groove &next, int leadPatternIndex);

// Whether switching from currentSlot to slot does anything: not for a negative, current or missing slot.
bool isGrooveSwitch(int slot, int currentSlot, int slotCount);
