#pragma once
// Small render-thread helpers shared by the effect nodes: finiteness checks, pairs of lanes for stereo
// arithmetic and the one-pole coefficient.

#include "platform/audio/AudioBlock.h"
#include "platform/audio/Parameter.h"

#include <algorithm>
#include <cmath>

namespace tessarune::audio::effects {

// True when every sample of the block's first frames is finite. One pass of adds: a NaN or an infinity
// anywhere makes the sum non-finite.
inline bool isFinite_RT(const StereoBlock &block, int frames)
{
    // Eight independent sums so the loop vectorizes.
    float sums[8] = {};
    int i = 0;
    for (; i + 8 <= frames; i += 8)
        for (int j = 0; j < 8; ++j)
            sums[j] += block.left[i + j] * 0.0f + block.right[i + j] * 0.0f;
    for (; i < frames; ++i)
        sums[0] += block.left[i] * 0.0f + block.right[i] * 0.0f;
    float sum = 0.0f;
    for (float s : sums)
        sum += s;
    return std::isfinite(sum);
}

// Coefficient of a one-pole low-pass y += c * (x - y) with its -3 dB point at hz (matched at DC and in
// time constant, accurate well below Nyquist).
inline float onePoleCoefficient(double hz, double sampleRate)
{
    return static_cast<float>(1.0 - std::exp(-2.0 * M_PI * hz / sampleRate));
}

// A parameter's path across one block as a start and a per-frame step, for loops that move a value without
// calling the parameter per frame. Call after beginBlock_RT.
struct BlockRamp
{
    float value;
    float step;
    bool moving() const { return step != 0.0f; }
};

inline BlockRamp rampAcrossBlock_RT(Parameter &parameter, int frames)
{
    const float start = parameter.current_RT();
    const float end = parameter.advanceBlock_RT(frames);
    return {start, (end - start) / static_cast<float>(frames)};
}

// Soft limit for feedback paths: linear up to 1, then 2 - 1/|x|, so never beyond 2 and no kink in slope.
// Written without a branch so that loops over it vectorise: below 1, 2 - 1/max(|x|, 1) is 1 and the min is |x|.
inline float softLimit(float x)
{
    const float a = std::fabs(x);
    return std::copysign(std::min(a, 2.0f - 1.0f / std::max(a, 1.0f)), x);
}

} // namespace tessarune::audio::effects
