/*
 * Mixes one voice into a block: begin sets it up, fadeOut schedules its end, and mix_RT splits the
 * block where the fade begins and runs a loop specialised for channels and fading. The voice ends
 * by setting sample to null, at the end of the sound or of the fade. The sound is held by a plain
 * pointer, so its owner must keep it alive while the voice is active.
 */
#include "platform/audio/Playhead.h"

#include <algorithm>
#include <cmath>

namespace tessarune::audio {

void Playhead::begin(const SampleData *sound, double rate, float level, int firstFrame)
{
    sample = sound && sound->frames() > 0 ? sound : nullptr;
    position = 0.0;
    step = rate > 0.0 ? rate : 1.0;
    gain = level;
    startAt = firstFrame;
    fadeAt = -1;
    fadeLeft = 0;
}

void Playhead::fadeOut(int at, int frames)
{
    // The first fade wins: a second call neither restarts nor lengthens it.
    if (!sample || fadeLeft > 0)
        return;
    frames = std::max(frames, 1);
    fadeAt = std::max(at, 0);
    fadeLeft = frames;
    // A gain of 0.8 over 4 frames falls by 0.2 per frame.
    fadeStep = gain / static_cast<float>(frames);
}

template <bool Stereo, bool Fade>
void Playhead::run_RT(float *left, float *right, int from, int to)
{
    const float *srcL = sample->left.data();
    const float *srcR = Stereo ? sample->right.data() : srcL;
    const std::int64_t length = sample->frames();

    // A whole-number position matters as much as the step: at 10.5 every output frame would still
    // need interpolation.
    if (!Fade && step == 1.0 && position == static_cast<double>(static_cast<std::int64_t>(position))) {
        // The common case (a sound at the engine rate played at its own pitch): a plain scaled add.
        const auto index = static_cast<std::int64_t>(position);
        const int count = static_cast<int>(std::min<std::int64_t>(to - from, length - index));
        const float g = gain;
        const float *inL = srcL + index;
        const float *inR = srcR + index;
        float *__restrict outL = left + from;
        float *__restrict outR = right + from;
        for (int k = 0; k < count; ++k)
            outL[k] += inL[k] * g;
        if (Stereo)
            for (int k = 0; k < count; ++k)
                outR[k] += inR[k] * g;
        position += count;
        if (index + count >= length)
            sample = nullptr;
        return;
    }

    double pos = position;
    float g = gain;
    int i = from;
    if (!Fade) {
        // Frames whose two neighbours are both inside the sound need no bounds check.
        const double lastSafe = static_cast<double>(length - 2);
        // For 10 frames, position 0 and step 1.5, lastSafe is 8 and six frames qualify, reading at
        // 0 to 7.5. The next, at 9, has no right neighbour and goes to the checked loop.
        const int safe = pos <= lastSafe ? static_cast<int>(std::min<double>(to - from, std::floor((lastSafe - pos) / step) + 1.0)) : 0;
        float *__restrict outL = left;
        float *__restrict outR = right;
        for (const int end = from + safe; i < end; ++i) {
            const auto index = static_cast<std::int64_t>(pos);
            const float frac = static_cast<float>(pos - static_cast<double>(index));
            outL[i] += (srcL[index] + frac * (srcL[index + 1] - srcL[index])) * g;
            if (Stereo)
                outR[i] += (srcR[index] + frac * (srcR[index + 1] - srcR[index])) * g;
            pos += step;
        }
    }
    for (; i < to; ++i) {
        const auto index = static_cast<std::int64_t>(pos);
        if (index >= length) {
            sample = nullptr;
            break;
        }
        const float frac = static_cast<float>(pos - static_cast<double>(index));
        const bool last = index + 1 >= length;
        const float l0 = srcL[index];
        // Past the last frame the neighbour counts as silence, so the sound interpolates towards
        // zero instead of reading outside its data.
        const float l1 = last ? 0.0f : srcL[index + 1];
        left[i] += (l0 + frac * (l1 - l0)) * g;
        if (Stereo) {
            const float r0 = srcR[index];
            const float r1 = last ? 0.0f : srcR[index + 1];
            right[i] += (r0 + frac * (r1 - r0)) * g;
        }
        pos += step;
        if (Fade) {
            // Rounding in the repeated subtraction could take the gain just below zero, hence the
            // floor.
            g = std::max(0.0f, g - fadeStep);
            if (--fadeLeft == 0) {
                sample = nullptr;
                break;
            }
        }
    }
    position = pos;
    gain = g;
}

void Playhead::mix_RT(float *mono, float *left, float *right, int frames)
{
    if (!sample)
        return;
    int from = std::min(startAt, frames);
    // The start offset applies to one block; later blocks sound from their first frame.
    startAt = 0;
    const bool stereo = sample->isStereo();
    float *outL = stereo ? left : mono;
    auto run = [&](int a, int b, bool fade) {
        // The run before the fade may reach the end of the sound, and run_RT reads through sample
        // without checking it.
        if (a >= b || !sample)
            return;
        if (stereo)
            fade ? run_RT<true, true>(outL, right, a, b) : run_RT<true, false>(outL, right, a, b);
        else
            fade ? run_RT<false, true>(outL, outL, a, b) : run_RT<false, false>(outL, outL, a, b);
    };
    if (fadeAt >= 0) {
        // In a block of 256 with fadeAt 100, frames 0 to 99 play at full gain and the rest fade. A
        // fade set before the voice's first frame begins on that frame.
        const int at = std::clamp(fadeAt, from, frames);
        run(from, at, false);
        from = at;
        // fadeLeft stays above zero until the fade is done, so following blocks fade from their
        // first frame.
        fadeAt = -1;
    }
    run(from, frames, fadeLeft > 0);
}

} // namespace tessarune::audio
