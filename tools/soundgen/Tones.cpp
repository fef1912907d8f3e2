/*
 * Synthesizes the pitched sounds: basses, leads, a plucked string, a bell, a sweep and a chord
 * stab. Most generators start from oscillator(), sine() or detunedSaws(), shape the tone with a
 * filter or drive(), and finish with an envelope; swapping those steps changes the sound. Lengths
 * are fixed in the code except where a duration or tempo is passed in. Nothing is kept between
 * calls and noise comes from explicit seeds, so equal arguments give equal samples. Peaks may go
 * past 1 here, as layers are simply added.
 */
#include "Tones.h"

#include "Filters.h"

#include <array>

namespace soundgen {

namespace {

// Attack, then hold, then a release that ends with the sound.
float holdEnvelope(double t, double seconds, double attack, double release)
{
    // The attack is tested first, so it wins if attack and release overlap in a very short sound.
    if (t < attack) return static_cast<float>(t / attack);
    const double left = seconds - t;
    if (left < release) return static_cast<float>(std::max(0.0, left / release));
    return 1.0f;
}

enum class Wave { Saw, Square };

// One band-limited oscillator at a fixed frequency.
Signal oscillator(Wave wave, double hz, double seconds)
{
    const int n = framesFor(seconds);
    Signal out(static_cast<std::size_t>(n));
    const double inc = hz / kSampleRate;
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        out[static_cast<std::size_t>(i)] = wave == Wave::Saw ? polyBlepSaw(phase, inc) : polyBlepSquare(phase, inc);
        phase += inc;
        // Wraps the phase back into [0, 1), the range the PolyBLEP functions expect.
        phase -= std::floor(phase);
    }
    return out;
}

// Low-pass whose cutoff falls from startHz to endHz with time constant tau.
void sweepLowPass(Signal& s, double startHz, double endHz, double tau, double q)
{
    Biquad f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Coefficients are renewed every 16 samples, about 0.36 ms, which saves work and still
        // follows the sweep closely. Index 0 is included, so the filter is set before its first
        // sample.
        if (i % 16 == 0) f.set(Biquad::Type::LowPass, endHz + (startHz - endHz) * std::exp(-timeOf(static_cast<int>(i)) / tau), q);
        s[i] = f.process(s[i]);
    }
}

void applyDecay(Signal& s, double tau, double attack = 0.003)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = timeOf(static_cast<int>(i));
        // The ramp makes the first sample exactly zero, which avoids a click; attack must be above
        // zero because it is a divisor.
        s[i] *= expDecay(t, tau) * static_cast<float>(std::min(1.0, t / attack));
    }
}

// Saws spread symmetrically in cents around hz, so their average pitch stays on hz.
Signal detunedSaws(double hz, double seconds, const std::vector<double>& cents)
{
    Signal out(static_cast<std::size_t>(framesFor(seconds)), 0.0f);
    // Dividing by the number of saws keeps the sum near the level of one. A spread of 12 cents is
    // a factor of 1.007, so C4 at 261.6 Hz gets a partner at 263.4 Hz.
    for (double c : cents) mixInto(out, oscillator(Wave::Saw, hz * std::pow(2.0, c / 1200.0), seconds), 1.0f / static_cast<float>(cents.size()));
    return out;
}

Signal sine(double hz, double seconds)
{
    Signal out(static_cast<std::size_t>(framesFor(seconds)));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(std::sin(kTwoPi * hz * timeOf(static_cast<int>(i))));
    return out;
}

} // namespace

Signal sineBass(double hz)
{
    Signal out = sine(hz, 1.8);
    mixInto(out, sine(2 * hz, 1.8), 0.25f);
    applyDecay(out, 0.9, 0.004);
    return out;
}

Signal sawBass(double hz)
{
    Signal out = oscillator(Wave::Saw, hz, 1.5);
    // The cutoff starts at 2500 Hz and has dropped to about 1084 Hz after 0.12 s, giving a bright
    // start and a dull tail.
    sweepLowPass(out, 2500, 260, 0.12, 1.2);
    applyDecay(out, 1.0);
    return out;
}

Signal squareBass(double hz)
{
    Signal out = oscillator(Wave::Square, hz, 1.5);
    mixInto(out, sine(hz, 1.5), 0.8f);
    sweepLowPass(out, 1400, 500, 0.2, 0.8);
    applyDecay(out, 0.8);
    return out;
}

Signal fmBass(double hz)
{
    Signal out(static_cast<std::size_t>(framesFor(1.5)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(static_cast<int>(i));
        // The modulation index falls from 4.1 to 0.6, so the tone starts rich and ends near a
        // sine. Modulator and carrier share one frequency, which keeps the partials on multiples
        // of hz.
        const double index = 0.6 + 3.5 * std::exp(-t / 0.12);
        out[i] = static_cast<float>(std::sin(kTwoPi * hz * t + index * std::sin(kTwoPi * hz * t)));
    }
    applyDecay(out, 0.7);
    return out;
}

Signal subBass(double hz)
{
    Signal out = sine(hz, 1.8);
    // Driving a sine with this symmetric curve adds odd harmonics only; the even one comes from
    // the octave mixed in afterwards.
    for (float& v : out) v = drive(v, 2.5f);
    mixInto(out, sine(2 * hz, 1.8), 0.15f);
    applyDecay(out, 1.0, 0.006);
    return out;
}

Signal acidBass(double hz)
{
    Signal out = oscillator(Wave::Saw, hz, 1.2);
    sweepLowPass(out, 3200, 320, 0.18, 4.0);
    // Drive comes before the decay, so the amount of distortion does not fade as the note gets
    // quieter.
    for (float& v : out) v = drive(v * 0.8f, 2.0f);
    applyDecay(out, 0.6);
    return out;
}

Signal wobbleBass(double hz)
{
    Signal out = detunedSaws(hz, 1.6, {-4, 4});
    mixInto(out, sine(hz, 1.6), 0.5f);
    Biquad f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(static_cast<int>(i));
        // The cutoff starts at 250 Hz, rises to 1650 Hz and returns, three times a second.
        if (i % 16 == 0) f.set(Biquad::Type::LowPass, 250 + 1400 * (0.5 - 0.5 * std::cos(kTwoPi * 3.0 * t)), 2.0);
        out[i] = f.process(out[i]);
    }
    applyDecay(out, 1.2);
    return out;
}

Signal layeredBass(double hz, std::uint64_t seed)
{
    Signal out = sine(hz, 1.5);
    Signal saw = oscillator(Wave::Saw, 2 * hz, 1.5);
    // Only the saw is swept, before mixing, so the sine and the pluck keep their full spectrum.
    sweepLowPass(saw, 4000, 400, 0.08, 0.9);
    mixInto(out, saw, 0.5f);
    mixInto(out, pluckedString(2 * hz, 1.5, 0.992, 0.6, seed), 0.5f);
    applyDecay(out, 0.8);
    return out;
}

Signal pluckedString(double hz, double seconds, double loopGain, double brightness, std::uint64_t seed)
{
    // Loop delay = buffer + half a sample for the averager + the all-pass's fraction, tuned exactly.
    const double period = kSampleRate / hz;
    // Taking off the extra 0.1 keeps the fraction between 0.1 and 1.1, so the all-pass coefficient
    // stays well inside -1 to 1 and the filter is stable. For C3 the period is 337.12 samples:
    // length 336, fraction 0.62, coefficient 0.23.
    const int length = static_cast<int>(std::floor(period - 0.5 - 0.1));
    const double fraction = period - 0.5 - length;
    const double c = (1.0 - fraction) / (1.0 + fraction);

    Signal buffer = whiteNoise(length, seed);
    double lp = 0, mean = 0;
    for (float& v : buffer) {
        lp += brightness * (v - lp); // a softer pick has fewer highs
        v = static_cast<float>(lp);
        mean += lp;
    }
    // The averager and the all-pass do not weaken a constant offset, only loopGain does, so a mean
    // left in the noise would outlast the tone.
    mean /= length;
    for (float& v : buffer) v -= static_cast<float>(mean);

    Signal out(static_cast<std::size_t>(framesFor(seconds)));
    double previous = 0, apIn = 0, apOut = 0;
    std::size_t index = 0;
    for (float& o : out) {
        const double current = buffer[index];
        // Averaging neighbours hardly touches low frequencies but removes the highest, so the
        // string gets duller as it rings.
        const double averaged = loopGain * 0.5 * (current + previous);
        previous = current;
        const double ap = c * averaged + apIn - c * apOut;
        apIn = averaged;
        apOut = ap;
        buffer[index] = static_cast<float>(ap);
        index = (index + 1) % buffer.size();
        // The output is the value read before the loop filter, so the first pass through the
        // buffer plays the noise burst itself.
        o = static_cast<float>(current);
    }
    return out;
}

Signal fmBell(double hz)
{
    // Integer carrier/modulator ratios keep every partial a harmonic of hz, so the bell still has one pitch.
    Signal out(static_cast<std::size_t>(framesFor(4.0)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(static_cast<int>(i));
        const double body = std::sin(kTwoPi * hz * t + 2.2 * std::exp(-t / 1.2) * std::sin(kTwoPi * 2 * hz * t)) * std::exp(-t / 1.6);
        // The strike uses ratios 4 and 7, giving partials such as 3, 4 and 11 times hz. It fades
        // with a time constant of 0.35 s against the body's 1.6 s, so it is heard mainly at the
        // start.
        const double ding = std::sin(kTwoPi * 4 * hz * t + 1.5 * std::exp(-t / 0.2) * std::sin(kTwoPi * 7 * hz * t)) * std::exp(-t / 0.35);
        out[i] = static_cast<float>((body + 0.3 * ding) * std::min(1.0, t / 0.002));
    }
    return out;
}

Signal supersawLead(double hz)
{
    constexpr double seconds = 4.0;
    Signal out = detunedSaws(hz, seconds, {-12, -5, 0, 5, 12});
    out = filtered(out, Biquad::Type::LowPass, 4200, 0.8);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= holdEnvelope(timeOf(static_cast<int>(i)), seconds, 0.02, 1.0);
    return out;
}

Signal vowelLead(double hz)
{
    // A sung "ah": a saw for the glottis, then the three formants of the vowel.
    constexpr double seconds = 4.0;
    const int n = framesFor(seconds);
    Signal source(static_cast<std::size_t>(n));
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = timeOf(i);
        // The vibrato begins at the zero of its sine, so the pitch does not jump at 0.5 s.
        const double vibrato = t > 0.5 ? 6.0 * std::sin(kTwoPi * 5.0 * (t - 0.5)) : 0.0; // cents
        const double inc = hz * std::pow(2.0, vibrato / 1200.0) / kSampleRate;
        source[static_cast<std::size_t>(i)] = polyBlepSaw(phase, inc);
        // The step varies with the vibrato, so phase has to be accumulated; computing it from time
        // and the current frequency would make it jump.
        phase += inc;
        phase -= std::floor(phase);
    }
    source = filtered(source, Biquad::Type::LowPass, 3000, 0.7);
    // Each row holds centre frequency in Hz, filter Q and mix gain.
    static constexpr std::array<std::array<double, 3>, 3> kFormants = {{{730, 6, 1.0}, {1090, 8, 0.6}, {2440, 12, 0.3}}};
    Signal out(source.size(), 0.0f);
    for (const auto& f : kFormants) mixInto(out, filtered(source, Biquad::Type::BandPass, f[0], f[1]), static_cast<float>(f[2]));
    mixInto(out, source, 0.15f);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= holdEnvelope(timeOf(static_cast<int>(i)), seconds, 0.08, 1.0);
    return out;
}

Signal analogLead(double hz)
{
    constexpr double seconds = 3.0;
    Signal out = oscillator(Wave::Square, hz, seconds);
    mixInto(out, oscillator(Wave::Saw, hz, seconds), 0.6f);
    sweepLowPass(out, 5000, 1500, 0.25, 2.0);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= holdEnvelope(timeOf(static_cast<int>(i)), seconds, 0.01, 0.8);
    return out;
}

Signal fallingSweep(double bpm)
{
    // Two bars falling four octaves from C6, a C minor triad of saws, gated in eighths and distorted.
    const double beat = 60.0 / bpm;
    const double fall = 8 * beat;
    const double seconds = fall + 0.25;
    const int n = framesFor(seconds);
    static constexpr double kTriad[] = {0, 3, 7};
    double phases[3] = {};
    Biquad f;
    Signal out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = timeOf(i);
        // Clamping the time holds the last pitch through the tail. The base runs from 1046.5 Hz
        // down to 65.4 Hz and is at 261.6 Hz halfway.
        const double base = noteHz(84) * std::pow(2.0, -4.0 * std::min(t, fall) / fall);
        double v = 0;
        for (int k = 0; k < 3; ++k) {
            const double inc = base * std::pow(2.0, kTriad[k] / 12.0) / kSampleRate;
            v += polyBlepSaw(phases[k], inc);
            phases[k] += inc;
            phases[k] -= std::floor(phases[k]);
        }
        // The cutoff follows the falling pitch at six times the base, so the brightness relative
        // to the note stays alike all the way down.
        if (i % 16 == 0) f.set(Biquad::Type::LowPass, base * 6, 3.0);
        const double inEighth = std::fmod(t, beat / 2) / (beat / 2);
        const double sinceEighth = inEighth * beat / 2;
        const double pump = std::min(1.0, sinceEighth / 0.004) * (0.65 * std::exp(-inEighth * 3.0)); // 4 ms: punch without a click
        // Within each eighth the gate falls from nearly 1 to about 0.38; after the fall the
        // pulsing stops and a 60 ms decay takes over.
        const double gate = t < fall ? 0.35 + pump : std::exp(-(t - fall) / 0.06);
        // Gating before the drive softens the pulsing, because a level of 0.38 comes out of this
        // curve at about 0.91.
        out[static_cast<std::size_t>(i)] = drive(f.process(static_cast<float>(v / 3)) * static_cast<float>(gate), 4.0f);
    }
    return out;
}

Signal minorStab(std::uint64_t seed)
{
    constexpr double seconds = 1.4;
    Signal out(static_cast<std::size_t>(framesFor(seconds)), 0.0f);
    for (double note : {48.0, 51.0, 55.0, 60.0, 63.0}) mixInto(out, detunedSaws(noteHz(note), seconds, {-10, 0, 10}), 0.3f);
    mixInto(out, sine(noteHz(36), seconds), 0.5f);
    // The sweep runs before the noise hit is mixed in, so the hit keeps its highs.
    sweepLowPass(out, 9000, 500, 0.15, 1.5);
    Signal hit = filtered(whiteNoise(framesFor(0.1), seed), Biquad::Type::HighPass, 2000);
    for (std::size_t i = 0; i < hit.size(); ++i) hit[i] *= expDecay(timeOf(static_cast<int>(i)), 0.015);
    mixInto(out, hit, 0.6f);
    applyDecay(out, 0.4, 0.001);
    // Drive follows the decay here, so the distortion eases off as the chord dies away.
    for (float& v : out) v = drive(v, 1.8f);
    return out;
}

} // namespace soundgen
