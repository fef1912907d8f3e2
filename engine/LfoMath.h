#pragma once
// The LFO's period and value, its mapping onto the lead cutoff, and one step of the dub-delay sweep.
// Pure functions, any thread.

#include <array>
#include <optional>

namespace lfo {

// Period in bars for each LFO step (the integer part of lfoIndex).
inline constexpr std::array<double, 9> kSizeBars{16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.0625};

// Seconds per LFO cycle, or none when the tempo gives no finite period (0, negative or NaN).
// An index past the table uses its last step; a negative one the first.
std::optional<double> periodSeconds(float lfoIndex, float tempo);

// sin(2 pi (t mod T) / T): the phase comes from the clock, not from the sequencer.
double valueAt(double clockSeconds, double periodSeconds);

// Lead cutoff in Hz for an LFO value: v * 9850 + 10150, limited to 300..20000.
float cutoffFor(double lfoValue);

struct DubDelayState
{
    float pitch = 0.0f; // cents
    float rate = 1.0f;
    bool finished = false; // the sweep reached its top: turn it off and reset the time-pitch
};

// One 1/60 s step: pitch +4 up to 3000; above 1800 the rate rises by 0.025 up to 12.
DubDelayState stepDubDelay(float pitch, float rate);

} // namespace lfo
