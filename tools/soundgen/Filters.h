#pragma once
// Filters and shapers used while generating sounds (offline, so clarity beats speed).

#include "Signal.h"

namespace soundgen {

// RBJ cookbook biquad, direct form I; coefficients may change per sample for sweeps.
class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass };

    void set(Type type, double hz, double q);
    float process(float x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Runs a fixed filter over a whole signal.
Signal filtered(const Signal& in, Biquad::Type type, double hz, double q = 0.707);

// Soft clip with make-up so small signals keep their level.
inline float drive(float x, float amount) { return static_cast<float>(std::tanh(x * amount) / std::tanh(amount)); }

// Adds b, scaled, into a (growing a when b is longer).
void mixInto(Signal& a, const Signal& b, float gain = 1.0f, int offset = 0);

// Band-limited saw and square (PolyBLEP), phase in cycles [0, 1).
float polyBlepSaw(double phase, double increment);
float polyBlepSquare(double phase, double increment);

// Windowed-sinc resampling: out[i] = in(i * step); step > 1 shortens and raises the pitch.
Signal resampled(const Signal& in, double step);

} // namespace soundgen
