#pragma once
// One read position in a decoded sound: the voice of the sampler and of the file player. It starts on any
// frame of a block, reads at any rate (linear interpolation), and can fade out over a few frames so a stolen
// or stopped voice never clicks. Render thread only.

#include "platform/audio/SampleData.h"

#include <cstdint>

namespace tessarune::audio {

struct Playhead
{
    const SampleData *sample = nullptr; // none: silent
    double position = 0.0;              // in frames of the sample
    double step = 1.0;                  // sample frames per output frame
    float gain = 0.0f;
    int startAt = 0;  // first frame of the coming block that sounds (a sample-exact start)
    int fadeAt = -1;  // frame of the coming block where a fade-out begins, -1 for none
    int fadeLeft = 0; // frames of fade-out still to go
    float fadeStep = 0.0f;

    bool isActive() const { return sample != nullptr; }
    void begin(const SampleData *sound, double rate, float level, int firstFrame);
    // Fades out over frames frames from frame at of the coming block (at once when at is 0).
    void fadeOut(int at, int frames);
    // Adds the coming block into mono (for a mono sound) or into left and right (for a stereo one).
    void mix_RT(float *mono, float *left, float *right, int frames);

private:
    template <bool Stereo, bool Fade>
    void run_RT(float *left, float *right, int from, int to);
};

} // namespace tessarune::audio
