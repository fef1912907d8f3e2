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

// Unnormalized 8-point Hadamard transform (scales by sqrt(8); the line gains take that out).
inline void hadamard8(float *v)
{
    for (int span = 1; span < 8; span <<= 1)
        for (int i = 0; i < 8; i += 2 * span)
            for (int j = i; j < i + span; ++j) {
                const float a = v[j];
                const float b = v[j + span];
                v[j] = a + b;
                v[j + span] = a - b;
            }
}

} // namespace

void ReverbTank::allocate(double sampleRate)
{
    m_sampleRate = sampleRate;
    const double longestMs = kLineMs[kLines - 1] * largestReverbRoomSize();
    m_lineSize = powerOfTwoAtLeast(static_cast<std::size_t>(std::ceil(longestMs * 1e-3 * sampleRate)) + 2);
    m_lineMask = m_lineSize - 1;
    m_lines.assign(m_lineSize * kLines, 0.0f);
    const std::size_t preSize =
        powerOfTwoAtLeast(static_cast<std::size_t>(std::ceil(longestReverbPreDelayMs() * 1e-3 * sampleRate)) + 2);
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
                                        m_preMask);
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
    const float damping = m_damping;
    float inputGain = feed * kInputGain;
    const float inputGainStep = feedStep * kInputGain;
    float *lines = m_lines.data();
    std::size_t w = m_write;
    std::size_t pw = m_preWrite;

    for (int n = 0; n < frames; ++n) {
        float x[2] = {inL[n] * inputGain, inR[n] * inputGain};
        inputGain += inputGainStep;
        for (int c = 0; c < 2; ++c) {
            float *pre = m_preDelay[c].data();
            pre[pw] = x[c];
            float v = pre[(pw - m_preLength) & m_preMask];
            for (int d = 0; d < kDiffusers; ++d) {
                float *buf = m_diffuser[c][d].data();
                std::size_t &dw = m_diffuserWrite[c][d];
                const float delayed = buf[dw];
                const float into = v + kDiffusion * delayed;
                buf[dw] = into;
                v = delayed - kDiffusion * into;
                if (++dw == m_diffuserLength[c][d])
                    dw = 0;
            }
            x[c] = v;
        }
        pw = (pw + 1) & m_preMask;

        float tap[kLines];
        float mixIn[kLines];
        float left = 0.0f;
        float right = 0.0f;
        for (int i = 0; i < kLines; ++i) {
            tap[i] = lines[static_cast<std::size_t>(i) * m_lineSize + ((w - m_length[i]) & m_lineMask)];
            m_lowPass[i] = tap[i] + damping * (m_lowPass[i] - tap[i]);
            mixIn[i] = m_gain[i] * m_lowPass[i];
            left += kLeftSign[i] * tap[i];
            right += kRightSign[i] * tap[i];
        }
        hadamard8(mixIn);
        for (int i = 0; i < kLines; ++i)
            lines[static_cast<std::size_t>(i) * m_lineSize + w] = mixIn[i] + x[i & 1];
        w = (w + 1) & m_lineMask;

        outL[n] += gain * left;
        outR[n] += gain * right;
        gain += gainStep;
    }
    m_write = w;
    m_preWrite = pw;
}

} // namespace tessarune::audio::effects
