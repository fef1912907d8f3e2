/*
 * Copies a groove's fields into a GrooveLoad, so later changes to the result leave the shared
 * groove untouched.
 */
#include "engine/model/GrooveLoad.h"

#include "engine/model/RhythmPatterns.h"

GrooveLoad grooveLoad(const Groove &groove)
{
    // Filled by position, so the values must follow the declaration order of GrooveLoad.
    return GrooveLoad{groove.channelsPatternsArr, groove.volArr, groove.muteArr, groove.name,
                      std::vector<bool>(kSideChainFlagCount, false), groove.soundNumbersArr};
}

GrooveLoad grooveSwitch(const Groove &next, int leadPatternIndex)
{
    GrooveLoad load = grooveLoad(next);
    // Makes sure the lead channel's entry exists before it is overwritten, even for a groove with
    // fewer channels.
    load.channelsPatternsArr.resize(kChannelCount);
    load.channelsPatternsArr[kChannelCount - 1] = rhythmPattern(leadPatternIndex);
    return load;
}

bool isGrooveSwitch(int slot, int currentSlot, int slotCount)
{
    return slot >= 0 && slot != currentSlot && slot < slotCount;
}
