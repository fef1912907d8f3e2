/*
 * Holds the signal tools the voices are built from: a two-pole filter, a mixer, band-limited
 * oscillators and a resampler. Each filtered() call makes its own Biquad, so no filter history
 * passes between signals. The oscillators are stateless; the caller advances and wraps the phase.
 */
#include "Filters.h"

#include <algorithm>

namespace soundgen {

void Biquad::set(Type type, double hz, double q)
{
    // Staying below half the sample rate keeps sin(w) positive, so a positive q gives a stable
    // filter. Calling set() leaves the sample history as it is.
    hz = std::clamp(hz, 10.0, 0.45 * kSampleRate);
    const double w = kTwoPi * hz / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type) {
    case Type::LowPass: b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; break;
    case Type::HighPass: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; break;
    case Type::BandPass: b0 = alpha; b1 = 0; b2 = -alpha; break;
    }
    const double a0 = 1 + alpha;
    b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0;
    a1_ = -2 * c / a0; a2_ = (1 - alpha) / a0;
}

float Biquad::process(float x)
{
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_; x1_ = x;
    y2_ = y1_; y1_ = y;
    return static_cast<float>(y);
}

Signal filtered(const Signal& in, Biquad::Type type, double hz, double q)
{
    Biquad f;
    f.set(type, hz, q);
    Signal out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = f.process(in[i]);
    return out;
}

void mixInto(Signal& a, const Signal& b, float gain, int offset)
{
    // The offset must not be negative, as the cast would turn it into a huge length.
    const std::size_t need = static_cast<std::size_t>(offset) + b.size();
    if (a.size() < need) a.resize(need, 0.0f);
    for (std::size_t i = 0; i < b.size(); ++i) a[i + static_cast<std::size_t>(offset)] += gain * b[i];
}

static double blep(double t, double dt)
{
    // Rounds a jump over one sample either side of the wrap. With dt 0.01, a phase of 0.005 gives
    // -0.25 and 0.995 gives 0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

float polyBlepSaw(double phase, double increment)
{
    return static_cast<float>(2.0 * phase - 1.0 - blep(phase, increment));
}

float polyBlepSquare(double phase, double increment)
{
    double v = phase < 0.5 ? 1.0 : -1.0;
    v += blep(phase, increment);
    // Moves the falling edge at 0.5 to the wrap point, where blep can round it.
    double shifted = phase + 0.5;
    if (shifted >= 1.0) shifted -= 1.0;
    v -= blep(shifted, increment);
    return static_cast<float>(v);
}

Signal resampled(const Signal& in, double step)
{
    constexpr int kHalf = 24;
    // A step above 1 raises the pitch, so the cutoff drops to avoid aliasing: step 2 halves the
    // length and gives 0.475.
    const double cutoff = std::min(1.0, 1.0 / step) * 0.95;
    const auto frames = static_cast<std::size_t>(static_cast<double>(in.size()) / step);
    Signal out(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double pos = static_cast<double>(i) * step;
        const auto centre = static_cast<long>(std::floor(pos));
        double acc = 0;
        for (long k = centre - kHalf + 1; k <= centre + kHalf; ++k) {
            // Frames beyond either end count as silence.
            if (k < 0 || k >= static_cast<long>(in.size())) continue;
            const double x = pos - static_cast<double>(k);
            const double arg = std::numbers::pi * x * cutoff;
            // Avoids 0/0 when the position falls exactly on an input frame.
            const double sinc = std::abs(x) < 1e-9 ? 1.0 : std::sin(arg) / arg;
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / kHalf); // Hann
            acc += in[static_cast<std::size_t>(k)] * sinc * window * cutoff;
        }
        out[i] = static_cast<float>(acc);
    }
    return out;
}

} // namespace soundgen
