/*
 * Keeps the latest stereo input in a circular buffer addressed by a frame count that only grows
 * until cleared. Appending advances the end, and reads are checked against it, so stale slots come
 * out as silence.
 */
#include "platform/audio/timepitch/InputRing.h"

#include <algorithm>
#include <cmath>

namespace tessarune::audio {

void InputRing::allocate()
{
    for (auto &channel : m_data)
        channel.assign(kCapacity, 0.0f);
    m_end = 0;
}

void InputRing::clear_RT()
{
    for (auto &channel : m_data)
        std::fill(channel.begin(), channel.end(), 0.0f);
    m_end = 0;
}

void InputRing::append_RT(const float *left, const float *right, int frames)
{
    const float *source[2] = {left, right};
    for (int c = 0; c < 2; ++c) {
        float *data = m_data[c].data();
        for (int i = 0; i < frames; ++i) {
            const float x = source[c][i];
            // The mask replaces a modulo because the capacity is a power of two: frame 32770 lands
            // in slot 2.
            data[static_cast<std::size_t>((m_end + i) & (kCapacity - 1))] = std::isfinite(x) ? x : 0.0f;
        }
    }
    m_end += frames;
}

void InputRing::read_RT(std::int64_t position, float *left, float *right, int frames) const
{
    // Only a range wholly held takes the direct copy; one that straddles either edge is checked
    // frame by frame.
    const bool inside = position >= 0 && position >= m_end - kCapacity && position + frames <= m_end;
    if (!inside) {
        for (int i = 0; i < frames; ++i) {
            left[i] = at(0, position + i);
            right[i] = at(1, position + i);
        }
        return;
    }
    for (int i = 0; i < frames; ++i) {
        const auto index = static_cast<std::size_t>((position + i) & (kCapacity - 1));
        left[i] = m_data[0][index];
        right[i] = m_data[1][index];
    }
}

} // namespace tessarune::audio
