/*
 * Computes the step-count cycle and the highlight decision purely from the values passed in.
 */
#include "shell/StepEditorRules.h"

#include "engine/model/PatternTypes.h"

namespace shell {

int nextStepCount(int n)
{
    // A count at or above the maximum goes to 1, so an oversized bar also comes back into range.
    return n < kMaxStepsPerBar ? n + 1 : 1;
}

bool playHeadShows(const PlayHeadFlags &flags)
{
    const bool sounds = flags.selectedChannelActive && flags.isPlayButtonOn;
    // Play and mute don't matter here: a held gate channel lights even with the transport off.
    const bool gateHeld = flags.selectedChannel == kChannelCount - 1 && flags.isGateMode
                          && (flags.isTouching || flags.isHold || flags.isGyroOn);
    return sounds || gateHeld;
}

} // namespace shell
