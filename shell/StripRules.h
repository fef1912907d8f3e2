#pragma once
// Which channel a channel strip selects and whether the mixer's sound list stays open. Plain values.

namespace shell {

struct StripSelection
{
    int selectedChannel = 0;
    bool showSoundList = false;
};

// The sound name: the selected strip's name flips the list, another strip's hides it; both select c.
StripSelection afterSoundNameTap(StripSelection now, int channel);

// The strip's background: nothing when c is selected, else select c and hide the list.
StripSelection afterBackgroundTap(StripSelection now, int channel);

} // namespace shell
