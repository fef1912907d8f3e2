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

float VarispeedReader::kernel(double x) const
{
    const double t = std::fabs(x) * kTableSteps;
    const auto i = static_cast<std::size_t>(t);
    if (i + 1 >= m_table.size())
        return 0.0f;
    const auto f = static_cast<float>(t - static_cast<double>(i));
    return m_table[i] + f * (m_table[i + 1] - m_table[i]);
}

std::int64_t VarispeedReader::lastFrameNeeded(int frames, double speed) const
{
    const double widen = std::max(1.0, speed);
    const double lastCentre = m_position + speed * std::max(0, frames - 1);
    return static_cast<std::int64_t>(std::floor(lastCentre + kHalfWidth * widen)) + 1;
}

void VarispeedReader::read_RT(const InputRing &ring, double speed, float *left, float *right, int frames)
{
    if (speed == 1.0 && m_position == std::floor(m_position)) {
        ring.read_RT(static_cast<std::int64_t>(m_position), left, right, frames);
        m_position += frames;
        return;
    }
    const double widen = std::max(1.0, speed);
    const double inverse = 1.0 / widen;
    const double reach = kHalfWidth * widen;
    for (int n = 0; n < frames; ++n) {
        const double centre = m_position;
        const auto first = static_cast<std::int64_t>(std::ceil(centre - reach));
        const auto last = static_cast<std::int64_t>(std::floor(centre + reach));
        float l = 0.0f;
        float r = 0.0f;
        for (std::int64_t j = first; j <= last; ++j) {
            const float w = kernel((static_cast<double>(j) - centre) * inverse);
            l += w * ring.at(0, j);
            r += w * ring.at(1, j);
        }
        left[n] = l * static_cast<float>(inverse);
        right[n] = r * static_cast<float>(inverse);
        m_position += speed;
    }
}

} // namespace tessarune::audio
