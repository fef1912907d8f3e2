#pragma once
// Pitched voices (basses, plucks, bell, leads) and the two pad effects; each is built at an exact
// frequency so that it sits on a C, and returned unmastered.

#include "Signal.h"

namespace soundgen {

// Basses, given their fundamental.
Signal sineBass(double hz);
Signal sawBass(double hz);
Signal squareBass(double hz);
Signal fmBass(double hz);
Signal subBass(double hz);
Signal acidBass(double hz);
Signal wobbleBass(double hz);
Signal layeredBass(double hz, std::uint64_t seed);

// Karplus-Strong string; loopGain near 1 rings long, lower mutes it.
Signal pluckedString(double hz, double seconds, double loopGain, double brightness, std::uint64_t seed);

Signal fmBell(double hz);
Signal supersawLead(double hz);
Signal vowelLead(double hz);
Signal analogLead(double hz);

// Pad effects in C minor.
Signal fallingSweep(double bpm);
Signal minorStab(std::uint64_t seed);

} // namespace soundgen
