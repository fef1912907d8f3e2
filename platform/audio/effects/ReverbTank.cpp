#include "platform/audio/effects/ReverbTank.h"

#include <algorithm>
#include <cmath>

namespace tessarune::audio::effects {
namespace {

// Line lengths at size 1, ms: spread, none a multiple of another, so the modes interleave densely.
constexpr double kLineMs[ReverbTank::kLines] = {29.7, 37.1, 41.1, 43.7, 53.3, 59.9, 67.7, 73.1};
constexpr double kDiffuserMs[2][2] = {{3.1, 1.3}, {3.7, 1.1}};
constexpr float kDiffusion = 0.6f;
constexpr float kInputGain = 0.5f;
constexpr double kDecayReferenceHz = 1000.0;
constexpr float kMaxLoopGain = 0.99999f;

// Output taps: left and right take every line with different signs, so the two sides decorrelate.
constexpr float kLeftSign[ReverbTank::kLines] = {1, 1, -1, -1, 1, -1, 1, -1};
constexpr float kRightSign[ReverbTank::kLines] = {1, -1, 1, -1, -1, -1, 1, 1};

std::size_t powerOfTwoAtLeast(std::size_t n)
{
    std::size_t size = 1;
    while (size < n)
        size <<= 1;
    return size;
}

// One stage of the butterflies below, with its span fixed so that it unrolls into straight-line code.
template <int Span>
inline void hadamardStage(float *v)
{
    for (int i = 0; i < 8; i += 2 * Span)
        for (int j = i; j < i + Span; ++j) {
            const float a = v[j];
            const float b = v[j + Span];
            v[j] = a + b;
            v[j + Span] = a - b;
        }
}

// Unnormalized 8-point Hadamard transform (scales by sqrt(8); the line gains take that out).
inline void hadamard8(float *v)
{
    hadamardStage<1>(v);
    hadamardStage<2>(v);
    hadamardStage<4>(v);
}

// Ring buffers of mask + 1 samples: n samples from or to position at onwards, wrapping at most once.
void readRing(const float *ring, std::size_t mask, std::size_t at, float *to, int n)
{
    at &= mask;
    const std::size_t first = std::min<std::size_t>(static_cast<std::size_t>(n), mask + 1 - at);
    std::copy_n(ring + at, first, to);
    std::copy_n(ring, static_cast<std::size_t>(n) - first, to + first);
}

void writeRing(float *ring, std::size_t mask, std::size_t at, const float *from, int n)
{
    at &= mask;
    const std::size_t first = std::min<std::size_t>(static_cast<std::size_t>(n), mask + 1 - at);
    std::copy_n(from, first, ring + at);
    std::copy_n(from + first, static_cast<std::size_t>(n) - first, ring);
}

// In place over v: an allpass of buf's length, whose write position is pos. Every run below is no longer than
// the buffer, so no run reads what it writes.
void diffuse(std::vector<float> &buf, std::size_t &pos, float *v, int n)
{
    const std::size_t length = buf.size();
    for (int done = 0; done < n;) {
        const int run = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(n - done), length - pos));
        float *__restrict b = buf.data() + pos;
        float *__restrict x = v + done;
        for (int k = 0; k < run; ++k) {
            const float delayed = b[k];
            const float into = x[k] + kDiffusion * delayed;
            b[k] = into;
            x[k] = delayed - kDiffusion * into;
        }
        done += run;
        pos += static_cast<std::size_t>(run);
        if (pos == length)
            pos = 0;
    }
}

// to[k] = from[k] * value, value moving by step per frame (stepped as a running sum when it moves).
void scaleRamped(const float *from, float *to, int n, float &value, float step)
{
    float v = value;
    if (step == 0.0f) {
        for (int k = 0; k < n; ++k)
            to[k] = from[k] * v;
        return;
    }
    for (int k = 0; k < n; ++k) {
        to[k] = from[k] * v;
        v += step;
    }
    value = v;
}

} // namespace

void ReverbTank::allocate(double sampleRate)
{
    m_sampleRate = sampleRate;
    const double longestMs = kLineMs[kLines - 1] * largestReverbRoomSize();
    m_lineSize = powerOfTwoAtLeast(static_cast<std::size_t>(std::ceil(longestMs * 1e-3 * sampleRate)) + 2);
    m_lineMask = m_lineSize - 1;
    m_lines.assign(m_lineSize * kLines, 0.0f);
    // A chunk is written into the pre-delay before it is read, so the ring holds a chunk beyond the longest delay.
    const std::size_t preSize = powerOfTwoAtLeast(
        static_cast<std::size_t>(std::ceil(longestReverbPreDelayMs() * 1e-3 * sampleRate)) + 2 + kChunkFrames);
    m_preMask = preSize - 1;
    for (int c = 0; c < 2; ++c) {
        m_preDelay[c].assign(preSize, 0.0f);
        for (int d = 0; d < kDiffusers; ++d) {
            m_diffuserLength[c][d] =
                std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(kDiffuserMs[c][d] * 1e-3 * sampleRate)));
            m_diffuser[c][d].assign(m_diffuserLength[c][d], 0.0f);
            m_diffuserWrite[c][d] = 0;
        }
    }
    load_RT(*reverbRoom(kDefaultReverbRoom));
}

void ReverbTank::load_RT(const ReverbRoom &room)
{
    const double w = 2.0 * M_PI * kDecayReferenceHz / m_sampleRate;
    m_damping = std::clamp(room.damping, 0.0f, 0.95f);
    const double a = m_damping;
    const double dampingAtReference = (1.0 - a) / std::sqrt(1.0 - 2.0 * a * std::cos(w) + a * a);
    for (int i = 0; i < kLines; ++i) {
        const double frames = kLineMs[i] * room.size * 1e-3 * m_sampleRate;
        m_length[i] = std::clamp<std::size_t>(static_cast<std::size_t>(std::lround(frames)), 1, m_lineSize - 1);
        // -60 dB after rt60 at the reference frequency, where the line's damping already takes its share.
        const double perPass =
            std::pow(10.0, -3.0 * static_cast<double>(m_length[i]) / (room.rt60Seconds * m_sampleRate));
        const double gain = std::min<double>(kMaxLoopGain, perPass / dampingAtReference);
        m_gain[i] = static_cast<float>(gain / std::sqrt(8.0));
    }
    m_preLength = std::min<std::size_t>(static_cast<std::size_t>(std::lround(room.preDelayMs * 1e-3 * m_sampleRate)),
                                        m_preMask + 1 - kChunkFrames);
    m_chunkFrames = static_cast<int>(std::min<std::size_t>(kChunkFrames, *std::min_element(m_length, m_length + kLines)));
    clear_RT();
}

void ReverbTank::clear_RT()
{
    // Only the stretch each line reads from can still sound, so clear just that.
    for (int i = 0; i < kLines; ++i) {
        float *line = m_lines.data() + static_cast<std::size_t>(i) * m_lineSize;
        for (std::size_t k = 0; k <= m_length[i]; ++k)
            line[(m_write - k) & m_lineMask] = 0.0f;
        m_lowPass[i] = 0.0f;
    }
    for (int c = 0; c < 2; ++c) {
        std::fill(m_preDelay[c].begin(), m_preDelay[c].end(), 0.0f);
        for (auto &diffuser : m_diffuser[c])
            std::fill(diffuser.begin(), diffuser.end(), 0.0f);
    }
}

bool ReverbTank::isFinite_RT() const
{
    float sum = 0.0f;
    for (float v : m_lowPass)
        sum += v * 0.0f;
    return std::isfinite(sum);
}

void ReverbTank::process_RT(const float *inL, const float *inR, float *outL, float *outR, int frames, float feed,
                            float feedStep, float gain, float gainStep)
{
    float inputGain = feed * kInputGain;
    const float inputGainStep = feedStep * kInputGain;
    for (int done = 0; done < frames;) {
        const int n = std::min(m_chunkFrames, frames - done);
        processChunk_RT(inL + done, inR + done, outL + done, outR + done, n, inputGain, inputGainStep, gain, gainStep);
        done += n;
    }
}

void ReverbTank::processChunk_RT(const float *inL, const float *inR, float *outL, float *outR, int frames,
                                 float &inputGain, float inputGainStep, float &gain, float gainStep)
{
    // Input: scaled, pre-delayed and diffused, per channel.
    alignas(64) float x[2][kChunkFrames];
    const float *in[2] = {inL, inR};
    float inputGainAfter = inputGain;
    for (int c = 0; c < 2; ++c) {
        inputGainAfter = inputGain;
        scaleRamped(in[c], x[c], frames, inputGainAfter, inputGainStep);
        writeRing(m_preDelay[c].data(), m_preMask, m_preWrite, x[c], frames);
        readRing(m_preDelay[c].data(), m_preMask, m_preWrite - m_preLength, x[c], frames);
        for (int d = 0; d < kDiffusers; ++d)
            diffuse(m_diffuser[c][d], m_diffuserWrite[c][d], x[c], frames);
    }
    inputGain = inputGainAfter;
    m_preWrite = (m_preWrite + static_cast<std::size_t>(frames)) & m_preMask;

    // What each line gives back this chunk; the stereo output takes it before the damping.
    alignas(64) float line[kLines][kChunkFrames];
    for (int i = 0; i < kLines; ++i)
        readRing(m_lines.data() + static_cast<std::size_t>(i) * m_lineSize, m_lineMask, m_write - m_length[i], line[i],
                 frames);
    alignas(64) float wet[2][kChunkFrames];
    for (int k = 0; k < frames; ++k) {
        float left = 0.0f;
        float right = 0.0f;
        for (int i = 0; i < kLines; ++i) {
            left += kLeftSign[i] * line[i][k];
            right += kRightSign[i] * line[i][k];
        }
        wet[0][k] = left;
        wet[1][k] = right;
    }
    float *out[2] = {outL, outR};
    float gainAfter = gain;
    for (int c = 0; c < 2; ++c) {
        gainAfter = gain;
        scaleRamped(wet[c], wet[c], frames, gainAfter, gainStep);
        for (int k = 0; k < frames; ++k)
            out[c][k] += wet[c][k];
    }
    gain = gainAfter;

    // Damping and loop gain, then the mixing matrix and the input, back into the lines.
    const float damping = m_damping;
    float lowPass[kLines];
    std::copy_n(m_lowPass, kLines, lowPass);
    for (int k = 0; k < frames; ++k)
        for (int i = 0; i < kLines; ++i) {
            lowPass[i] = line[i][k] + damping * (lowPass[i] - line[i][k]);
            line[i][k] = m_gain[i] * lowPass[i];
        }
    std::copy_n(lowPass, kLines, m_lowPass);
    for (int k = 0; k < frames; ++k) {
        float v[kLines];
        for (int i = 0; i < kLines; ++i)
            v[i] = line[i][k];
        hadamard8(v);
        for (int i = 0; i < kLines; ++i)
            line[i][k] = v[i] + x[i & 1][k];
    }
    for (int i = 0; i < kLines; ++i)
        writeRing(m_lines.data() + static_cast<std::size_t>(i) * m_lineSize, m_lineMask, m_write, line[i], frames);
    m_write = (m_write + static_cast<std::size_t>(frames)) & m_lineMask;
}

} // namespace tessarune::audio::effects
