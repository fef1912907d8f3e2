#pragma once
// One room of the reverb: pre-delay, two allpass diffusers per channel and an eight-line feedback delay network
// (Hadamard mixing, a damped gain per line set from the room's RT60).
//
// allocate() on the main thread (sizes for the largest room); everything else on the render thread, without
// allocating.
//
// The render runs in chunks no longer than the shortest line: within a chunk no line reads what the same chunk
// writes, so each stage (pre-delay, diffusers, taps, damping, mixing) runs over the whole chunk at once.

#include "platform/audio/effects/ReverbPresets.h"

#include <cstddef>
#include <vector>

namespace tessarune::audio::effects {

class ReverbTank
{
public:
    static constexpr int kLines = 8;
    static constexpr int kChunkFrames = 128; // the most frames one pass of the stages takes

    void allocate(double sampleRate);

    // Sets the room and empties the lines it uses.
    void load_RT(const ReverbRoom &room);
    void clear_RT();

    // Adds gain x the wet signal of this block into outL/outR; the input enters scaled by feed. Both move
    // linearly by their step per frame. With feed 0 the room only rings out.
    void process_RT(const float *inL, const float *inR, float *outL, float *outR, int frames, float feed,
                    float feedStep, float gain, float gainStep);

    bool isFinite_RT() const;
    // The largest magnitude the room still holds anywhere it can sound from: what its output can grow from
    // without new input. Reads every stretch in use (tens of thousands of samples): call it rarely.
    float heldPeak_RT() const;

private:
    // One chunk of at most m_chunkFrames; inputGain and gain move on to their values after it.
    void processChunk_RT(const float *inL, const float *inR, float *outL, float *outR, int frames, float &inputGain,
                         float inputGainStep, float &gain, float gainStep);

    double m_sampleRate = 48000.0;
    std::vector<float> m_lines; // kLines lines of m_lineSize each, one shared write position
    std::size_t m_lineSize = 0;
    std::size_t m_lineMask = 0;
    std::size_t m_write = 0;
    std::size_t m_length[kLines] = {};
    int m_chunkFrames = 1; // kChunkFrames, or the shortest line when that is shorter
    float m_gain[kLines] = {};
    float m_lowPass[kLines] = {};
    float m_damping = 0.0f;

    // Pre-delay and diffusers, per channel.
    std::vector<float> m_preDelay[2];
    std::size_t m_preMask = 0;
    std::size_t m_preWrite = 0;
    std::size_t m_preLength = 0;
    static constexpr int kDiffusers = 2;
    std::vector<float> m_diffuser[2][kDiffusers];
    std::size_t m_diffuserLength[2][kDiffusers] = {};
    std::size_t m_diffuserWrite[2][kDiffusers] = {};
};

} // namespace tessarune::audio::effects
