/*
 * Keeps the factory rooms in one constant table and answers lookups by number or name from it. The
 * two maxima are read from the same table, so the buffers ReverbTank::allocate sizes with them
 * follow a room that is added or changed here.
 */
#include "platform/audio/effects/ReverbPresets.h"

#include <algorithm>
#include <array>

namespace tessarune::audio::effects {
namespace {

// A room's number is its position, and kDefaultReverbRoom counts on that: a row inserted before
// "medium hall" would shift the default.
constexpr std::array<ReverbRoom, 13> kRooms{{
    {"small room", 0.45f, 0.30f, 0.25f, 3.0f},
    {"medium room", 0.75f, 0.45f, 0.30f, 6.0f},
    {"large room", 1.10f, 0.60f, 0.30f, 10.0f},
    {"medium hall", 1.70f, 0.80f, 0.30f, 15.0f},
    {"large hall", 2.40f, 1.00f, 0.35f, 22.0f},
    {"plate", 1.40f, 0.40f, 0.10f, 0.0f},
    {"medium chamber", 1.00f, 0.50f, 0.20f, 8.0f},
    {"large chamber", 1.50f, 0.70f, 0.20f, 12.0f},
    {"cathedral", 5.50f, 1.40f, 0.35f, 35.0f},
    {"large room 2", 1.30f, 0.65f, 0.20f, 12.0f},
    {"medium hall 2", 1.90f, 0.85f, 0.25f, 18.0f},
    {"medium hall 3", 2.10f, 0.85f, 0.30f, 25.0f},
    {"large hall 2", 3.00f, 1.10f, 0.30f, 28.0f},
}};

} // namespace

int reverbRoomCount() { return static_cast<int>(kRooms.size()); }

const ReverbRoom *reverbRoom(int index)
{
    // Points into static storage, so the result stays valid for the whole run.
    return index >= 0 && index < reverbRoomCount() ? &kRooms[static_cast<std::size_t>(index)] : nullptr;
}

int findReverbRoom(std::string_view name)
{
    for (int i = 0; i < reverbRoomCount(); ++i)
        if (kRooms[static_cast<std::size_t>(i)].name == name)
            return i;
    return -1;
}

float largestReverbRoomSize()
{
    // Taken apart from the longest pre-delay, since the two need not share a room; here cathedral
    // sets both, 1.40 and 35 ms.
    return std::max_element(kRooms.begin(), kRooms.end(), [](auto &a, auto &b) { return a.size < b.size; })->size;
}

float longestReverbPreDelayMs()
{
    return std::max_element(kRooms.begin(), kRooms.end(), [](auto &a, auto &b) {
               return a.preDelayMs < b.preDelayMs;
           })->preDelayMs;
}

} // namespace tessarune::audio::effects
