#pragma once
// The step editor's rules: a bar's step-count cycle and the play-head highlight of one step cell.
// Plain values; any thread.

#include "engine/EngineTypes.h"

namespace shell {

// A bar of n steps gets n + 1 below 8 steps, else 1: 1, 2, ..., 8, 1.
int nextStepCount(int n);

// What the highlight reads from the engine when the play-head moves.
struct PlayHeadFlags
{
    bool selectedChannelActive = false; // activeChannelArray[selectedChannel]
    bool isPlayButtonOn = false;
    int selectedChannel = 0;
    bool isGateMode = false;
    bool isTouching = false;
    bool isHold = false;
    bool isGyroOn = false;
};

// The selected channel sounds, or the gate channel is held (channel 6 in gate mode with a finger down,
// hold or tilt control on): then the cell at the play-head's (bar, beat) lights.
bool playHeadShows(const PlayHeadFlags &flags);

} // namespace shell
