#include "platform/audio/generators/Glottis.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace tessarune::audio {

void Glottis::prepare(double sampleRate)
{
    m_sampleRate = sampleRate;
    m_time = 0.0;
    m_periodSamples = 0.0; // a period starts on the first sample
    m_re = m_im = 0.0;
    m_returning = true;
    m_decay = 0.0;
    m_shift = 0.0;
    m_delta = 1.0;
    std::fill(std::begin(m_bp), std::end(m_bp), 0.0f);
    // RBJ band-pass, centre 500 Hz, Q 0.5 (b1 = 0, b2 = -b0 after normalising).
    const double w = 2.0 * std::numbers::pi * 500.0 / sampleRate;
    const double alpha = std::sin(w) / (2.0 * 0.5);
    const double a0 = 1.0 + alpha;
    m_bpB0 = static_cast<float>(alpha / a0);
    m_bpA1 = static_cast<float>(-2.0 * std::cos(w) / a0);
    m_bpA2 = static_cast<float>((1.0 - alpha) / a0);
}

void Glottis::startPeriod(float frequency, float tenseness)
{
    const double f = std::clamp(static_cast<double>(frequency), 20.0, m_sampleRate / 4.0);
    m_periodSamples = m_sampleRate / f;
    const double tense = std::clamp(static_cast<double>(tenseness), 0.0, 1.0);
    m_loudness = static_cast<float>(std::pow(tense, 0.25));
    m_breath = static_cast<float>(1.0 - std::sqrt(tense));

    // Fant's regressions from Rd to the LF timing, in fractions of the period.
    const double rd = std::clamp(3.0 * (1.0 - tense), 0.5, 2.7);
    const double ra = -0.01 + 0.048 * rd;
    const double rk = 0.224 + 0.118 * rd;
    const double rg = (rk / 4.0) * (0.5 + 1.2 * rk) / (0.11 * rd - ra * (0.5 + 1.2 * rk));
    const double tp = 1.0 / (2.0 * rg);
    const double te = tp * (1.0 + rk);
    const double epsilon = 1.0 / ra;
    m_te = te;
    m_epsilon = epsilon;
    m_shift = std::exp(-epsilon * (1.0 - te));
    m_delta = 1.0 - m_shift;
    // Area of the return phase, which runs from -1 at te back to 0 at the period's end.
    const double returnArea = ((m_shift - 1.0) / epsilon + (1.0 - te) * m_shift) / m_delta;

    // alpha makes the whole period's area zero (no net flow change); the open phase ends at -1.
    const double omega = std::numbers::pi / tp;
    const double sinTe = std::sin(omega * te);
    const double cosTe = std::cos(omega * te);
    auto netArea = [&](double alpha) {
        const double grow = std::exp(alpha * te);
        const double e0 = -1.0 / (sinTe * grow);
        const double openArea = (grow * (alpha * sinTe - omega * cosTe) + omega) / (alpha * alpha + omega * omega);
        return e0 * openArea + returnArea;
    };
    double lo = 0.0, hi = 20.0;
    for (int i = 0; i < 40; ++i) {
        const double mid = 0.5 * (lo + hi);
        (netArea(mid) > 0.0 ? lo : hi) = mid;
    }
    const double alpha = 0.5 * (lo + hi);
    m_e0 = -1.0 / (sinTe * std::exp(alpha * te));

    // Per-sample steps, in normalised time.
    const double dt = 1.0 / m_periodSamples;
    const double growStep = std::exp(alpha * dt);
    m_stepRe = growStep * std::cos(omega * dt);
    m_stepIm = growStep * std::sin(omega * dt);
    m_decayStep = std::exp(-epsilon * dt);
    const double t0 = m_time * dt; // where this period's first sample falls
    const double grow0 = std::exp(alpha * t0);
    m_re = grow0 * std::cos(omega * t0);
    m_im = grow0 * std::sin(omega * t0);
    m_returning = false;
}

float Glottis::noise_RT()
{
    m_seed ^= m_seed << 13;
    m_seed ^= m_seed >> 17;
    m_seed ^= m_seed << 5;
    const float white = static_cast<float>(static_cast<std::int32_t>(m_seed)) * (1.0f / 2147483648.0f);
    const float y = m_bpB0 * (white - m_bp[1]) - m_bpA1 * m_bp[2] - m_bpA2 * m_bp[3];
    m_bp[1] = m_bp[0];
    m_bp[0] = white;
    m_bp[3] = m_bp[2];
    m_bp[2] = y;
    return y;
}

float Glottis::next_RT(float frequency, float tenseness)
{
    if (m_time >= m_periodSamples) {
        m_time = m_periodSamples > 0.0 ? m_time - m_periodSamples : 0.0;
        startPeriod(frequency, tenseness);
    }
    const double t = m_time / m_periodSamples;
    double flow;
    if (!m_returning && t <= m_te) {
        flow = m_e0 * m_im;
        const double re = m_re * m_stepRe - m_im * m_stepIm;
        m_im = m_re * m_stepIm + m_im * m_stepRe;
        m_re = re;
    } else {
        if (!m_returning) {
            m_returning = true;
            m_decay = std::exp(-m_epsilon * (t - m_te));
        }
        flow = (m_shift - m_decay) / m_delta;
        m_decay *= m_decayStep;
    }
    m_time += 1.0;

    // Breath noise, louder while the glottis is open, stronger for lax voices.
    const float open = t <= m_te ? 1.0f : 0.4f;
    const float aspiration = noise_RT() * m_breath * open * 0.3f;
    return static_cast<float>(flow) * m_loudness + aspiration;
}

} // namespace tessarune::audio
