#include "platform/audio/effects/ReverbTank.h"
#include "platform/audio/Lanes.h"
#include "platform/audio/effects/SilenceFloor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
template <int Span, typename T>
inline void hadamardStage(T *v)
{
    for (int i = 0; i < 8; i += 2 * Span)
        for (int j = i; j < i + Span; ++j) {
            const T a = v[j];
            const T b = v[j + Span];
            v[j] = a + b;
            v[j + Span] = a - b;
        }
}

// Unnormalized 8-point Hadamard transform (scales by sqrt(8); the line gains take that out), on single values or
// on lanes of values side by side.
template <typename T>
inline void hadamard8(T *v)
{
    hadamardStage<1>(v);
    hadamardStage<2>(v);
    hadamardStage<4>(v);
}

inline Lanes loadLanes(const float *p)
{
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void storeLanes(float *p, Lanes v) { std::memcpy(p, &v, sizeof v); }

// Swaps rows and columns of the 4 x 4 block held in r.
inline void transpose4(Lanes *r)
{
    const Lanes t0 = __builtin_shufflevector(r[0], r[1], 0, 4, 1, 5);
    const Lanes t1 = __builtin_shufflevector(r[0], r[1], 2, 6, 3, 7);
    const Lanes t2 = __builtin_shufflevector(r[2], r[3], 0, 4, 1, 5);
    const Lanes t3 = __builtin_shufflevector(r[2], r[3], 2, 6, 3, 7);
    r[0] = __builtin_shufflevector(t0, t2, 0, 1, 4, 5);
    r[1] = __builtin_shufflevector(t0, t2, 2, 3, 6, 7);
    r[2] = __builtin_shufflevector(t1, t3, 0, 1, 4, 5);
    r[3] = __builtin_shufflevector(t1, t3, 2, 3, 6, 7);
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

// to[k] = from[k] * value, or to[k] += that when Accumulate; value moves by step per frame as a running sum.
template <bool Accumulate>
void scaleRamped(const float *__restrict from, float *__restrict to, int n, float &value, float step)
{
    const auto put = [&](int k, float v) {
        if constexpr (Accumulate)
            to[k] += from[k] * v;
        else
            to[k] = from[k] * v;
    };
    float v = value;
    if (step == 0.0f) {
        for (int k = 0; k < n; ++k)
            put(k, v);
        return;
    }
    for (int k = 0; k < n; ++k) {
        put(k, v);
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

float ReverbTank::heldPeak_RT() const
{
    float most = peak(m_lowPass, kLines);
    for (int i = 0; i < kLines; ++i) {
        const float *line = m_lines.data() + static_cast<std::size_t>(i) * m_lineSize;
        most = std::max(most, ringPeak(line, m_lineMask, m_write - m_length[i] - 1, m_length[i] + 1));
    }
    for (int c = 0; c < 2; ++c) {
        most = std::max(most, peak(m_preDelay[c].data(), m_preDelay[c].size()));
        for (const auto &diffuser : m_diffuser[c])
            most = std::max(most, peak(diffuser.data(), diffuser.size()));
    }
    return most;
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
        scaleRamped<false>(in[c], x[c], frames, inputGainAfter, inputGainStep);
        writeRing(m_preDelay[c].data(), m_preMask, m_preWrite, x[c], frames);
        readRing(m_preDelay[c].data(), m_preMask, m_preWrite - m_preLength, x[c], frames);
        for (int d = 0; d < kDiffusers; ++d)
            diffuse(m_diffuser[c][d], m_diffuserWrite[c][d], x[c], frames);
    }
    inputGain = inputGainAfter;
    m_preWrite = (m_preWrite + static_cast<std::size_t>(frames)) & m_preMask;

    // Each line is read and written in place, or through scratch where the chunk runs over the line's end.
    alignas(64) float scratch[kLines][kChunkFrames];
    const float *from[kLines];
    float *to[kLines];
    const bool writeWraps = m_write + static_cast<std::size_t>(frames) > m_lineSize;
    for (int i = 0; i < kLines; ++i) {
        float *line = m_lines.data() + static_cast<std::size_t>(i) * m_lineSize;
        const std::size_t read = (m_write - m_length[i]) & m_lineMask;
        if (read + static_cast<std::size_t>(frames) <= m_lineSize) {
            from[i] = line + read;
        } else {
            readRing(line, m_lineMask, read, scratch[i], frames);
            from[i] = scratch[i];
        }
        to[i] = writeWraps ? scratch[i] : line + m_write;
    }

    // The stereo output takes the lines as they come; then damping and loop gain, the mixing matrix and the
    // input go back into them. The damping runs along time in each line, so four frames at a time are turned
    // to have the lines side by side for it.
    alignas(64) float wet[2][kChunkFrames];
    const Lanes damping = {m_damping, m_damping, m_damping, m_damping};
    Lanes gains[2], lowPass[2];
    std::memcpy(gains, m_gain, sizeof gains);
    std::memcpy(lowPass, m_lowPass, sizeof lowPass);
    int k = 0;
    for (; k + 4 <= frames; k += 4) {
        Lanes v[kLines];
        Lanes left = {}, right = {};
        for (int i = 0; i < kLines; ++i) {
            v[i] = loadLanes(from[i] + k);
            left += kLeftSign[i] * v[i];
            right += kRightSign[i] * v[i];
        }
        storeLanes(wet[0] + k, left);
        storeLanes(wet[1] + k, right);
        transpose4(v);
        transpose4(v + 4);
        for (int t = 0; t < 4; ++t)
            for (int h = 0; h < 2; ++h) {
                Lanes &tap = v[4 * h + t];
                lowPass[h] = tap + damping * (lowPass[h] - tap);
                tap = gains[h] * lowPass[h];
            }
        transpose4(v);
        transpose4(v + 4);
        hadamard8(v);
        const Lanes input[2] = {loadLanes(x[0] + k), loadLanes(x[1] + k)};
        for (int i = 0; i < kLines; ++i)
            storeLanes(to[i] + k, v[i] + input[i & 1]);
    }
    std::memcpy(m_lowPass, lowPass, sizeof lowPass);
    for (; k < frames; ++k) {
        float v[kLines];
        float left = 0.0f, right = 0.0f;
        for (int i = 0; i < kLines; ++i) {
            const float tap = from[i][k];
            left += kLeftSign[i] * tap;
            right += kRightSign[i] * tap;
            m_lowPass[i] = tap + m_damping * (m_lowPass[i] - tap);
            v[i] = m_gain[i] * m_lowPass[i];
        }
        wet[0][k] = left;
        wet[1][k] = right;
        hadamard8(v);
        for (int i = 0; i < kLines; ++i)
            to[i][k] = v[i] + x[i & 1][k];
    }
    if (writeWraps)
        for (int i = 0; i < kLines; ++i)
            writeRing(m_lines.data() + static_cast<std::size_t>(i) * m_lineSize, m_lineMask, m_write, scratch[i],
                      frames);
    m_write = (m_write + static_cast<std::size_t>(frames)) & m_lineMask;

    float gainAfter = gain;
    float *out[2] = {outL, outR};
    for (int c = 0; c < 2; ++c) {
        gainAfter = gain;
        scaleRamped<true>(wet[c], out[c], frames, gainAfter, gainStep);
    }
    gain = gainAfter;
}

} // namespace tessarune::audio::effects
