/*
 * Builds each hit from decaying sines, squares and filtered noise, computed offline into a whole
 * Signal. The richer voices reuse the simpler ones: the tambourine and the glass start from
 * noiseHit, the crash from metalHat. Noise comes from the caller's seed, and a voice that needs
 * several unrelated noises adds small offsets to it. Filters run before the decay envelope, so the
 * envelope sets the final fade.
 */
#include "Drums.h"

#include "Filters.h"

namespace soundgen {

Signal kick(const KickShape& k, std::uint64_t seed)
{
    const int n = framesFor(k.seconds);
    Signal out(static_cast<std::size_t>(n));
    Rng rng(seed);
    Biquad clickFilter;
    clickFilter.set(Biquad::Type::BandPass, 3500, 0.8);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = timeOf(i);
        const double hz = k.endHz + k.sweepHz * std::exp(-t / k.sweepTau);
        // The pitch moves, so the phase is summed step by step; sin(2 pi hz t) with a changing hz
        // would give the wrong pitch. With endHz 50 and sweepHz 150 the kick starts at 200 Hz and
        // is near 105 Hz after one sweepTau.
        phase += hz / kSampleRate;
        float v = static_cast<float>(std::sin(kTwoPi * phase)) * expDecay(t, k.decayTau);
        if (k.drive > 1.0) v = drive(v, static_cast<float>(k.drive));
        // The click joins after the drive stage, so distortion shapes the body alone. It fades
        // with a 4 ms time constant whatever decayTau is.
        v += static_cast<float>(k.click) * clickFilter.process(rng.bipolar()) * expDecay(t, 0.004);
        out[static_cast<std::size_t>(i)] = v;
    }
    return out;
}

Signal noiseHit(const NoiseHitShape& h, std::uint64_t seed)
{
    const int n = framesFor(h.seconds);
    Signal out = filtered(whiteNoise(n, seed), Biquad::Type::HighPass, h.highPassHz);
    if (h.bandHz > 0) out = filtered(out, Biquad::Type::BandPass, h.bandHz, h.bandQ);
    for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)] *= expDecay(timeOf(i), h.decayTau);
    return out;
}

Signal metalHat(double decayTau, double seconds, std::uint64_t seed)
{
    static constexpr double kRatios[6] = {1.0, 1.3348, 1.4755, 1.6818, 1.9307, 2.5452};
    const int n = framesFor(seconds);
    Signal out(static_cast<std::size_t>(n));
    double phases[6] = {};
    for (int i = 0; i < n; ++i) {
        float v = 0;
        for (int o = 0; o < 6; ++o) {
            const double hz = 317.0 * kRatios[o];
            phases[o] += hz / kSampleRate;
            // polyBlepSquare expects a phase from 0 up to 1, so each one is wrapped here.
            phases[o] -= std::floor(phases[o]);
            v += polyBlepSquare(phases[o], hz / kSampleRate);
        }
        // Dividing by the number of squares keeps the stack at roughly the level of one.
        out[static_cast<std::size_t>(i)] = v / 6.0f;
    }
    out = filtered(filtered(out, Biquad::Type::BandPass, 10000, 0.9), Biquad::Type::HighPass, 7000);
    Signal air = filtered(whiteNoise(n, seed), Biquad::Type::HighPass, 9000);
    mixInto(out, air, 0.3f);
    for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)] *= expDecay(timeOf(i), decayTau);
    return out;
}

Signal tambourine(std::uint64_t seed)
{
    // A shake is a few jingle bursts close together, each a bright ringing band of noise.
    Signal out;
    const double starts[] = {0.0, 0.035, 0.07};
    const float levels[] = {1.0f, 0.55f, 0.35f};
    for (int b = 0; b < 3; ++b) {
        // A different seed per burst keeps the three from being scaled copies of one noise.
        Signal burst = noiseHit({6000, 9500, 2.5, 0.09, 0.5}, seed + static_cast<std::uint64_t>(b));
        Signal ring = filtered(burst, Biquad::Type::BandPass, 7200, 12);
        mixInto(burst, ring, 2.0f);
        // mixInto lengthens the output as needed: the last burst starts at 70 ms and lasts 0.5 s,
        // giving about 0.57 s in all.
        mixInto(out, burst, levels[b], framesFor(starts[b]));
    }
    return out;
}

Signal snare(const SnareShape& s, std::uint64_t seed)
{
    const int n = framesFor(s.seconds);
    Signal out = filtered(whiteNoise(n, seed), Biquad::Type::HighPass, s.noiseHighPassHz);
    double phase1 = 0, phase2 = 0;
    for (int i = 0; i < n; ++i) {
        const double t = timeOf(i);
        // Both partials start half as high again and settle together: a 200 Hz tone begins at 300
        // Hz and is near 237 Hz after 10 ms.
        const double bend = 1.0 + 0.5 * std::exp(-t / 0.01);
        phase1 += s.toneHz * bend / kSampleRate;
        phase2 += s.toneHz * 1.62 * bend / kSampleRate;
        const double tone = (std::sin(kTwoPi * phase1) + 0.5 * std::sin(kTwoPi * phase2)) * std::exp(-t / s.toneTau);
        float v = out[static_cast<std::size_t>(i)] * expDecay(t, s.noiseTau) + static_cast<float>(s.toneLevel * tone);
        // Tone and noise go through the drive as one sum, so they distort each other.
        if (s.drive > 1.0) v = drive(v, static_cast<float>(s.drive));
        out[static_cast<std::size_t>(i)] = v;
    }
    return out;
}

Signal clap(std::uint64_t seed)
{
    const int n = framesFor(0.8);
    Signal noise = filtered(filtered(whiteNoise(n, seed), Biquad::Type::BandPass, 1200, 1.2), Biquad::Type::HighPass, 600);
    Signal out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = timeOf(i);
        // Several hands a few milliseconds apart, then the room.
        double env = 0;
        // Bursts start at 0, 11, 22 and 33 ms. Taking the largest rather than the sum keeps the
        // envelope at 1 or below where they overlap.
        for (int k = 0; k < 4; ++k) {
            const double tk = t - 0.011 * k;
            if (tk >= 0) env = std::max(env, std::exp(-tk / 0.006));
        }
        // The room tail starts with the last hand at 0.7 and takes over about 2 ms later, once
        // that hand's faster decay has dropped below it.
        if (t >= 0.033) env = std::max(env, 0.7 * std::exp(-(t - 0.033) / 0.13));
        out[static_cast<std::size_t>(i)] = noise[static_cast<std::size_t>(i)] * static_cast<float>(env);
    }
    return out;
}

Signal glass(std::uint64_t seed)
{
    const int n = framesFor(1.6);
    static constexpr double kModes[][3] = {{2093, 1.0, 0.5}, {3517, 0.6, 0.35}, {5230, 0.45, 0.25}, {7901, 0.3, 0.15}};
    Signal out = noiseHit({4000, 0, 1, 0.003, 0.05}, seed);
    // The noise tick lasts only 50 ms; zeros pad it so the ringing modes can be added over the
    // full 1.6 s.
    out.resize(static_cast<std::size_t>(n), 0.0f);
    for (int i = 0; i < n; ++i) {
        const double t = timeOf(i);
        double v = 0;
        for (const auto& m : kModes) v += m[1] * std::sin(kTwoPi * m[0] * t) * std::exp(-t / m[2]);
        out[static_cast<std::size_t>(i)] = 0.5f * out[static_cast<std::size_t>(i)] + static_cast<float>(0.3 * v);
    }
    return out;
}

Signal crash(double decayTau, double brightHz, double seconds, std::uint64_t seed)
{
    const int n = framesFor(seconds);
    Signal out = metalHat(decayTau * 1.3, seconds, seed);
    // Offsets 7 and 8 keep these noises apart from the one metalHat draws from the plain seed.
    Signal wash = filtered(whiteNoise(n, seed + 7), Biquad::Type::HighPass, brightHz);
    Signal body = filtered(whiteNoise(n, seed + 8), Biquad::Type::BandPass, 5200, 0.7);
    for (int i = 0; i < n; ++i) {
        const double t = timeOf(i);
        const auto k = static_cast<std::size_t>(i);
        // Rises from 0.4 at the stick to about 0.78 after 20 ms, then towards 1. It scales the
        // noise layers and leaves the metalHat part with its sharp attack.
        const float swell = static_cast<float>(1.0 - 0.6 * std::exp(-t / 0.02)); // crashes bloom after the stick
        out[k] = 0.5f * out[k] + swell * expDecay(t, decayTau) * (0.7f * wash[k] + 0.5f * body[k]);
    }
    return out;
}

Signal pipeHit(double fundamentalHz)
{
    const int n = framesFor(1.8);
    Signal out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = timeOf(i);
        const double v = std::sin(kTwoPi * fundamentalHz * t) * std::exp(-t / 0.6)
                         + 0.18 * std::sin(kTwoPi * fundamentalHz * 2.756 * t) * std::exp(-t / 0.25)
                         + 0.08 * std::sin(kTwoPi * fundamentalHz * 5.404 * t) * std::exp(-t / 0.09);
        // The last factor fades the pipe in over about a millisecond to soften the attack. The
        // upper modes die sooner, leaving the fundamental to ring.
        out[static_cast<std::size_t>(i)] = static_cast<float>(v * (1.0 - std::exp(-t / 0.0008)));
    }
    return out;
}

} // namespace soundgen
