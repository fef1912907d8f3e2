#pragma once
// The reverb's factory rooms, numbered in the classic factory order (12 is "large hall 2").
//
// Each room documents its decay time: RT60 in seconds at 1 kHz, measured on the impulse response by
// backward integration (the low end decays a little slower, the top faster, by the room's damping).
//
//  #  name              RT60 s  size  damping  pre-delay ms
//  0  small room         0.45   0.30   0.25      3
//  1  medium room        0.75   0.45   0.30      6
//  2  large room         1.10   0.60   0.30     10
//  3  medium hall        1.70   0.80   0.30     15   (the reverb's default room)
//  4  large hall         2.40   1.00   0.35     22
//  5  plate              1.40   0.40   0.10      0
//  6  medium chamber     1.00   0.50   0.20      8
//  7  large chamber      1.50   0.70   0.20     12
//  8  cathedral          5.50   1.40   0.35     35
//  9  large room 2       1.30   0.65   0.20     12
// 10  medium hall 2      1.90   0.85   0.25     18
// 11  medium hall 3      2.10   0.85   0.30     25
// 12  large hall 2       3.00   1.10   0.30     28
//
// size scales the delay lines (1 = about 75 ms for the longest); damping is the pole of each line's high
// cut (0 bright, 0.9 dark).

#include <string_view>

namespace tessarune::audio::effects {

struct ReverbRoom
{
    std::string_view name;
    float rt60Seconds;
    float size;
    float damping;
    float preDelayMs;
};

inline constexpr int kDefaultReverbRoom = 3; // "medium hall"

int reverbRoomCount();
// The room with this number, or nullptr when there is none.
const ReverbRoom *reverbRoom(int index);
// The number of the room called name (exact, as listed above), or -1.
int findReverbRoom(std::string_view name);
// The largest size and pre-delay of any room, which the reverb allocates for.
float largestReverbRoomSize();
float longestReverbPreDelayMs();

} // namespace tessarune::audio::effects
