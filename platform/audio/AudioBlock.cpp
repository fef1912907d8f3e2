/*
 * Plain sample loops over the start of both channels; frames must not exceed kMaxBlockFrames, and
 * samples after it keep their values.
 */
#include "platform/audio/AudioBlock.h"

#include <algorithm>

namespace tessarune::audio {

void StereoBlock::clear(int frames)
{
    std::fill_n(left, frames, 0.0f);
    std::fill_n(right, frames, 0.0f);
}

void StereoBlock::copyFrom(const StereoBlock &other, int frames)
{
    std::copy_n(other.left, frames, left);
    std::copy_n(other.right, frames, right);
}

// Sums without limiting: 0.8 plus 0.7 gives 1.5.
void StereoBlock::addFrom(const StereoBlock &other, int frames)
{
    for (int i = 0; i < frames; ++i) {
        left[i] += other.left[i];
        right[i] += other.right[i];
    }
}

void StereoBlock::scale(float gain, int frames)
{
    for (int i = 0; i < frames; ++i) {
        left[i] *= gain;
        right[i] *= gain;
    }
}

} // namespace tessarune::audio
