#include "platform/audio/timepitch/VarispeedReader.h"

#include <algorithm>
#include <cmath>

namespace tessarune::audio {

VarispeedReader::VarispeedReader()
{
    // Blackman-windowed sinc, sampled from 0 to kHalfWidth (it is even).
    constexpr double pi = 3.14159265358979323846;
    for (std::size_t i = 0; i < m_table.size(); ++i) {
        const double x = static_cast<double>(i) / kTableSteps;
        if (x >= kHalfWidth) {
            m_table[i] = 0.0f;
            continue;
        }
        const double sinc = x == 0.0 ? 1.0 : std::sin(pi * x) / (pi * x);
        const double w = 0.42 + 0.5 * std::cos(pi * x / kHalfWidth) + 0.08 * std::cos(2.0 * pi * x / kHalfWidth);
        m_table[i] = static_cast<float>(sinc * w);
    }
}

static double widthFor(double speed) { return std::clamp(speed, 1.0, VarispeedReader::kMaxSpeed); }

std::int64_t VarispeedReader::lastFrameNeeded(int frames, double speed) const
{
    const double lastCentre = m_position + speed * std::max(0, frames - 1);
    return static_cast<std::int64_t>(std::floor(lastCentre + kHalfWidth * widthFor(speed))) + 1;
}

void VarispeedReader::read_RT(const InputRing &ring, double speed, float *left, float *right, int frames)
{
    if (speed == 1.0 && m_position == std::floor(m_position)) {
        ring.read_RT(static_cast<std::int64_t>(m_position), left, right, frames);
        m_position += frames;
        return;
    }
    const double widen = widthFor(speed);
    const double reach = kHalfWidth * widen;
    const double stepsPerFrame = kTableSteps / widen; // table steps between neighbouring input frames
    const auto gain = static_cast<float>(1.0 / widen);
    const float *dataL = ring.data(0);
    const float *dataR = ring.data(1);
    constexpr auto kLastStep = static_cast<float>(kHalfWidth * kTableSteps);
    float weights[kMaxTaps];
    float tapL[kMaxTaps];
    float tapR[kMaxTaps];
    for (int n = 0; n < frames; ++n) {
        const double centre = m_position;
        const auto first = static_cast<std::int64_t>(std::ceil(centre - reach));
        const int taps = std::min(kMaxTaps, static_cast<int>(std::floor(centre + reach) - first) + 1);
        // The kernel's weights once for both channels, from the table with linear interpolation.
        const auto step = static_cast<float>(stepsPerFrame);
        float t = static_cast<float>((static_cast<double>(first) - centre) * stepsPerFrame);
        for (int k = 0; k < taps; ++k, t += step) {
            const float at = std::min(std::fabs(t), kLastStep);
            const auto i = static_cast<int>(at);
            const float f = at - static_cast<float>(i);
            const float a = m_table[static_cast<std::size_t>(i)];
            weights[k] = a + f * (m_table[static_cast<std::size_t>(i + 1)] - a);
        }
        const std::int64_t last = first + taps - 1;
        const bool inside = first >= 0 && first >= ring.end() - InputRing::kCapacity && last < ring.end();
        const auto base = static_cast<int>(first & InputRing::kMask);
        if (inside && base + taps <= InputRing::kCapacity) {
            for (int k = 0; k < taps; ++k) {
                tapL[k] = dataL[base + k];
                tapR[k] = dataR[base + k];
            }
        } else {
            for (int k = 0; k < taps; ++k) {
                tapL[k] = ring.at(0, first + k);
                tapR[k] = ring.at(1, first + k);
            }
        }
        float l = 0.0f;
        float r = 0.0f;
        for (int k = 0; k < taps; ++k) {
            l += weights[k] * tapL[k];
            r += weights[k] * tapR[k];
        }
        left[n] = l * gain;
        right[n] = r * gain;
        m_position += speed;
    }
}

} // namespace tessarune::audio
