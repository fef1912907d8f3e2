#pragma once
// The last step of every sound: no DC, no clicks at the ends, a fixed peak level, and a true peak (between
// the samples, as resampling rebuilds it) under the -1 dBTP ceiling.

#include "Signal.h"

namespace soundgen {

struct MasterOptions {
    double peakDb = -1.5;      // below the -1 dBFS ceiling with room for 16-bit rounding
    double truePeakDb = -1.2;  // bright hits peak above their samples; held under -1 dBTP the same way
    double fadeInMs = 0.5;
    double fadeOutMs = 15.0;
    double dcCutHz = 6.0;
};

void master(Signal& s, const MasterOptions& options = {});

// Drops leading and trailing stretches quieter than thresholdDb below the peak, keeping marginMs around them.
void trimSilence(Signal& s, double thresholdDb, double marginMs);

} // namespace soundgen
