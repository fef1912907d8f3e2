#pragma once
// Placing a groove into one of the six slots, as the groove library does when a listed groove is tapped.
// Main thread.

#include "engine/model/Groove.h"

class NQAudioManager;

// Stores a new copy of `source` as slot `slot`'s groove (the slot's old object is left as it is, wherever it
// is still held). When that slot is the one playing, the engine loads the copy at once, its lead channel 6
// included, dropping the slot's unsaved state; otherwise it is heard when the player switches to the slot.
// A slot outside 0-5 changes nothing. Returns whether the groove was placed.
bool placeGrooveInSlot(NQAudioManager &conductor, int slot, const Groove &source);
