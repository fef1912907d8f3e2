#pragma once
// Drum voices: each call returns one hit, unmastered.

#include "Signal.h"

namespace soundgen {

struct KickShape {
    double endHz;       // where the pitch settles
    double sweepHz;     // extra pitch at the start, falling away
    double sweepTau;    // seconds
    double decayTau;    // seconds
    double drive = 1.0; // 1 = clean
    double click = 0.0; // level of the noise click on the attack
    double seconds = 1.0;
};
Signal kick(const KickShape& shape, std::uint64_t seed);

struct NoiseHitShape {
    double highPassHz;
    double bandHz;      // 0 = no band-pass
    double bandQ = 1.0;
    double decayTau;
    double seconds;
};
Signal noiseHit(const NoiseHitShape& shape, std::uint64_t seed);

// The six detuned squares of a classic analogue hat, high-passed; decayTau sets closed or open.
Signal metalHat(double decayTau, double seconds, std::uint64_t seed);
Signal tambourine(std::uint64_t seed);

struct SnareShape {
    double toneHz;
    double toneTau;
    double noiseTau;
    double noiseHighPassHz;
    double toneLevel;
    double drive = 1.0;
    double seconds = 0.6;
};
Signal snare(const SnareShape& shape, std::uint64_t seed);
Signal clap(std::uint64_t seed);
Signal glass(std::uint64_t seed);
Signal crash(double decayTau, double brightHz, double seconds, std::uint64_t seed);

// A struck metal pipe: a strong fundamental over two weak bending modes.
Signal pipeHit(double fundamentalHz);

} // namespace soundgen
