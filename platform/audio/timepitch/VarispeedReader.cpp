/*
 * Resamples the input ring at a given speed by weighting the frames around each fractional
 * position with a windowed sinc. The constructor samples the kernel once; a phase table derived
 * from it holds ready-made tap weights for one kernel width, and a read at another width rebuilds
 * that table first. The read position carries over from call to call, so consecutive reads join
 * up, and the caller can ask beforehand which input frame a read will reach.
 */
#include "platform/audio/timepitch/VarispeedReader.h"
#include "platform/audio/Lanes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tessarune::audio {

namespace {

// Copies through memcpy because the tap window can start at any frame, so p need not be aligned
// for a vector.
Lanes load(const float *p)
{
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

float sum(Lanes v) { return (v[0] + v[2]) + (v[1] + v[3]); }

// Speeds up to 1 share width 1 and speeds from 6 up share width 6, so changes within those ranges
// cause no rebuild.
double widthFor(double speed) { return std::clamp(speed, 1.0, VarispeedReader::kMaxSpeed); }
} // namespace

VarispeedReader::VarispeedReader()
{
    // Blackman-windowed sinc, sampled from 0 to kHalfWidth (it is even).
    constexpr double pi = 3.14159265358979323846;
    for (std::size_t i = 0; i < m_table.size(); ++i) {
        const double x = static_cast<double>(i) / kTableSteps;
        // The last two entries, 4096 and 4097, are exactly 0; interpolation at the kernel's edge
        // reads both.
        if (x >= kHalfWidth) {
            m_table[i] = 0.0f;
            continue;
        }
        const double sinc = x == 0.0 ? 1.0 : std::sin(pi * x) / (pi * x);
        const double w = 0.42 + 0.5 * std::cos(pi * x / kHalfWidth) + 0.08 * std::cos(2.0 * pi * x / kHalfWidth);
        m_table[i] = static_cast<float>(sinc * w);
    }
    // (rows + 1) x taps is at most (S / w + 2)(2 H w + 5) for widths w from 1 to kMaxSpeed.
    constexpr double kCapacity = 2.0 * kHalfWidth * kTableSteps + 5.0 * kTableSteps + 4.0 * kHalfWidth * kMaxSpeed + 10.0;
    m_phases.assign(static_cast<std::size_t>(kCapacity), 0.0f);
    buildPhases_RT(1.0);
}

// Writes into storage sized by the constructor, so it allocates nothing. At widen 2 the reach is
// 17, the 34 taps pad to 36 and there are 256 rows plus one; at widen 6 it is 49, 100 and 86 plus
// one.
void VarispeedReader::buildPhases_RT(double widen)
{
    // Rows as fine, in kernel steps, as the table itself: kTableSteps / widen of them per frame.
    m_reach = static_cast<int>(std::floor(kHalfWidth * widen)) + 1;
    m_rowTaps = (2 * m_reach + kLanes - 1) / kLanes * kLanes;
    m_rows = std::min(static_cast<int>(std::ceil(kTableSteps / widen)),
                      static_cast<int>(m_phases.size()) / m_rowTaps - 1);
    const double stepsPerFrame = kTableSteps / widen;
    // A kernel stretched by widen sums to about widen times as much, so this keeps the level the
    // same at every speed.
    const double gain = 1.0 / widen;
    constexpr double kLastStep = kHalfWidth * kTableSteps;
    for (int row = 0; row <= m_rows; ++row) {
        float *weights = m_phases.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(m_rowTaps);
        const double fraction = static_cast<double>(row) / m_rows;
        for (int k = 0; k < m_rowTaps; ++k) {
            // Tap k is input frame (floor(centre) - m_reach + 1 + k), the centre `fraction` past that floor.
            const double at = std::min(std::fabs((k - m_reach + 1 - fraction) * stepsPerFrame), kLastStep);
            // Held at kLastStep, i is 4096 and i + 1 is 4097, the table's last entry, so distant
            // taps weigh 0 and stay in bounds.
            const auto i = static_cast<std::size_t>(at);
            const double f = at - static_cast<double>(i);
            const double w = k < 2 * m_reach ? m_table[i] + f * (m_table[i + 1] - m_table[i]) : 0.0;
            weights[k] = static_cast<float>(w * gain);
        }
    }
    m_phasesWiden = widen;
}

// At speed 1 from position 0.5, one frame gives 0 + 9 + 1 = 10, while the last weighted tap is
// frame 9. A count of 0 is answered as if it were 1.
std::int64_t VarispeedReader::lastFrameNeeded(int frames, double speed) const
{
    // One frame past the last tap, so the rounding of the position as it moves on never reaches past it.
    const double lastCentre = m_position + speed * std::max(0, frames - 1);
    const int reach = static_cast<int>(std::floor(kHalfWidth * widthFor(speed))) + 1;
    return static_cast<std::int64_t>(std::floor(lastCentre)) + reach + 1;
}

void VarispeedReader::read_RT(const InputRing &ring, double speed, float *left, float *right, int frames)
{
    // At a fractional position even speed 1 has to interpolate, so both conditions are needed for
    // the plain copy.
    if (speed == 1.0 && m_position == std::floor(m_position)) {
        ring.read_RT(static_cast<std::int64_t>(m_position), left, right, frames);
        m_position += frames;
        return;
    }
    const double widen = widthFor(speed);
    if (widen != m_phasesWiden)
        buildPhases_RT(widen);
    const int taps = m_rowTaps;
    const float *dataL = ring.data(0);
    const float *dataR = ring.data(1);
    float tapL[kMaxTaps];
    float tapR[kMaxTaps];
    for (int n = 0; n < frames; ++n) {
        const double whole = std::floor(m_position);
        const double phase = (m_position - whole) * m_rows;
        // Rounding can bring phase up to m_rows; the limit then uses the last pair of rows with f
        // = 1, and w1 stays inside the table.
        const int row = std::min(static_cast<int>(phase), m_rows - 1);
        const auto f = static_cast<float>(phase - row);
        const float *w0 = m_phases.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(taps);
        const float *w1 = w0 + taps;

        // At speed 2 and position 100.25, phase is 0.25 x 256 = 64, so row 64 is used with f = 0,
        // on frames 84 to 117.
        const std::int64_t first = static_cast<std::int64_t>(whole) - m_reach + 1;
        const std::int64_t last = first + 2 * m_reach - 1;
        const auto base = static_cast<int>(first & InputRing::kMask);
        const float *inL = dataL + base;
        const float *inR = dataR + base;
        const bool inside = first >= 0 && first >= ring.end() - InputRing::kCapacity && last < ring.end();
        // Vector loads need the whole padded row contiguous in the ring's storage. A window that
        // runs over its end, or beyond the frames held, is gathered frame by frame instead.
        if (!inside || base + taps > InputRing::kCapacity) {
            for (int k = 0; k < taps; ++k) {
                tapL[k] = ring.at(0, first + k);
                tapR[k] = ring.at(1, first + k);
            }
            inL = tapL;
            inR = tapR;
        }
        // Taps past the kernel weigh 0; what they read is old, finite input.
        Lanes l{};
        Lanes r{};
        for (int k = 0; k < taps; k += kLanes) {
            const Lanes a = load(w0 + k);
            const Lanes w = a + f * (load(w1 + k) - a);
            l += w * load(inL + k);
            r += w * load(inR + k);
        }
        left[n] = sum(l);
        right[n] = sum(r);
        m_position += speed;
    }
}

} // namespace tessarune::audio
