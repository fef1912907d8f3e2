/*
 * Works out the next selection and list state as a new value, which the caller applies.
 */
#include "shell/StripRules.h"

namespace shell {

StripSelection afterSoundNameTap(StripSelection now, int channel)
{
    // With channel 2 selected and the list open, tapping 2 closes it, while tapping 3 gives {3,
    // false}.
    const bool show = now.selectedChannel == channel ? !now.showSoundList : false;
    return {channel, show};
}

StripSelection afterBackgroundTap(StripSelection now, int channel)
{
    if (now.selectedChannel == channel)
        return now;
    return {channel, false};
}

} // namespace shell
