/*
 * Models the vocal tract as a tube of cells carrying one wave to the right and one to the left,
 * with a second tube, the nose, joined at kNoseStart. shape_RT moves the diameters towards the
 * requested shape and works out how far each joint coefficient must change per step; step_RT
 * applies those changes while moving the waves on by one cell. reset comes first, because it sets
 * the nose shape and starts coefficients and waves from known values.
 */
#include "platform/audio/generators/Tract.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessarune::audio {

namespace {
constexpr float kGlottalReflection = 0.75f; // nearly closed end
constexpr float kLipReflection = -0.85f;    // open end: the pressure wave comes back inverted
constexpr float kLoss = 0.999f;             // wall losses per step
constexpr float kMoveSpeed = 15.0f;         // diameter units per second: how fast the tongue moves

float moveTowards(float value, float target, float amount)
{
    // Clamps at the target, so a large amount lands on it instead of overshooting.
    return value < target ? std::min(value + amount, target) : std::max(value - amount, target);
}

// Scattering coefficient for a pressure wave passing from area a into area b.
float scattering(float a, float b)
{
    const float sum = a + b;
    return sum > 1e-6f ? (a - b) / sum : 0.0f;
}
} // namespace

void Tract::reset()
{
    for (int i = 0; i < kNoseCells; ++i) {
        float d = 2.0f * static_cast<float>(i) / kNoseCells;
        d = d < 1.0f ? 0.4f + 1.6f * d : 0.5f + 1.5f * (2.0f - d);
        m_noseDiameter[i] = std::min(d, 1.9f);
    }
    m_right.fill(0.0f);
    m_left.fill(0.0f);
    m_noseRight.fill(0.0f);
    m_noseLeft.fill(0.0f);
    targets(0.5f * (kTongueIndexMin + kTongueIndexMax), kTongueDiameterMax, 0.01f);
    m_diameter = m_target;
    m_velum = m_velumTarget;
    // Zero seconds leaves the diameters just copied in place, and one step puts the full change of
    // every coefficient into its increment. The old coefficients need no clearing, since the
    // increment is measured from them.
    shape_RT(0.5f * (kTongueIndexMin + kTongueIndexMax), kTongueDiameterMax, 0.01f, 0.0f, 1);
    // Start exactly on the shape rather than gliding into it.
    for (int i = 0; i < kCells; ++i) {
        m_k[i] += m_kStep[i];
        m_kStep[i] = 0.0f;
    }
    for (int i = 0; i < kNoseCells; ++i) {
        m_noseK[i] += m_noseKStep[i];
        m_noseKStep[i] = 0.0f;
    }
    m_wLeft += m_wLeftStep;
    m_wRight += m_wRightStep;
    m_wNose += m_wNoseStep;
    m_wLeftStep = m_wRightStep = m_wNoseStep = 0.0f;
}

void Tract::targets(float tongueIndex, float tongueDiameter, float velum)
{
    for (int i = 0; i < kCells; ++i)
        m_target[i] = i < 7 ? 0.6f : i < 12 ? 1.1f : 1.5f;
    // The tongue: a cosine bump over the blade-to-lips stretch, closest to the palate at tongueIndex.
    const float closeness = 2.0f + (tongueDiameter - 2.0f) / 1.5f;
    // Where the cosine is 1, a tongueDiameter of 2.0 gives closeness 2.0 and a curve of 1.2, so
    // the target is 0.3; 3.5 gives 3.0, 0.2 and 1.3, a wider passage.
    for (int i = kBladeStart; i < kLipStart; ++i) {
        const float t = 1.1f * std::numbers::pi_v<float> * (tongueIndex - static_cast<float>(i)) /
                        static_cast<float>(kTipStart - kBladeStart);
        float curve = (1.5f - closeness + 1.7f) * std::cos(t);
        if (i == kBladeStart - 2 || i == kLipStart - 1)
            curve *= 0.8f;
        if (i == kBladeStart || i == kLipStart - 2)
            curve *= 0.94f;
        m_target[i] = 1.5f - curve;
    }
    m_velumTarget = velum;
}

void Tract::shape_RT(float tongueIndex, float tongueDiameter, float velum, float seconds, int steps)
{
    targets(std::clamp(tongueIndex, kTongueIndexMin, kTongueIndexMax),
            std::clamp(tongueDiameter, kTongueDiameterMin, kTongueDiameterMax), std::clamp(velum, 0.0f, 1.0f));
    const float amount = kMoveSpeed * seconds;
    for (int i = 0; i < kCells; ++i)
        m_diameter[i] = moveTowards(m_diameter[i], m_target[i], amount);
    m_velum = moveTowards(m_velum, m_velumTarget, 0.5f * amount);
    // Cell 0 of the nose is the velum opening, so a shut velum means zero area, a coefficient of
    // -1 at the next joint, and no wave getting through to nose cell 1.
    m_noseDiameter[0] = m_velum;

    std::array<float, kCells> area{};
    for (int i = 0; i < kCells; ++i)
        area[i] = m_diameter[i] * m_diameter[i];
    std::array<float, kNoseCells> noseArea{};
    for (int i = 0; i < kNoseCells; ++i)
        noseArea[i] = m_noseDiameter[i] * m_noseDiameter[i];

    // steps should be the number of step_RT calls until the next shape_RT: step_RT keeps adding
    // the increments, so further calls would carry the coefficients past their goals.
    const float perStep = 1.0f / static_cast<float>(std::max(steps, 1));
    for (int i = 1; i < kCells; ++i)
        m_kStep[i] = (scattering(area[i - 1], area[i]) - m_k[i]) * perStep;
    for (int i = 1; i < kNoseCells; ++i)
        m_noseKStep[i] = (scattering(noseArea[i - 1], noseArea[i]) - m_noseK[i]) * perStep;
    // The three goal weights sum to 2; equal areas give 2/3 each.
    const float sum = area[kNoseStart - 1] + area[kNoseStart] + noseArea[0];
    m_wLeftStep = (2.0f * area[kNoseStart - 1] / sum - m_wLeft) * perStep;
    m_wRightStep = (2.0f * area[kNoseStart] / sum - m_wRight) * perStep;
    m_wNoseStep = (2.0f * noseArea[0] / sum - m_wNose) * perStep;
}

float Tract::step_RT(float glottal)
{
    // New waves go to local arrays, so each joint reads only the last step's values and a wave
    // moves exactly one cell.
    std::array<float, kCells> right, left;
    right[0] = m_left[0] * kGlottalReflection + glottal;
    for (int i = 1; i < kCells; ++i) {
        m_k[i] += m_kStep[i];
        const float w = m_k[i] * (m_right[i - 1] - m_left[i]);
        right[i] = m_right[i - 1] + w;
        left[i - 1] = m_left[i] + w;
    }
    left[kCells - 1] = m_right[kCells - 1] * kLipReflection;

    // noseRight[0] is not set by the loop below; the velum joint fills it.
    std::array<float, kNoseCells> noseRight, noseLeft;
    for (int i = 1; i < kNoseCells; ++i) {
        m_noseK[i] += m_noseKStep[i];
        const float w = m_noseK[i] * (m_noseRight[i - 1] - m_noseLeft[i]);
        noseRight[i] = m_noseRight[i - 1] + w;
        noseLeft[i - 1] = m_noseLeft[i] + w;
    }
    noseLeft[kNoseCells - 1] = m_noseRight[kNoseCells - 1] * kLipReflection;

    // The velum joint replaces the plain joint computed above at kNoseStart.
    m_wLeft += m_wLeftStep;
    m_wRight += m_wRightStep;
    m_wNose += m_wNoseStep;
    const float fromLeft = m_right[kNoseStart - 1];
    const float fromRight = m_left[kNoseStart];
    const float fromNose = m_noseLeft[0];
    const float joint = m_wLeft * fromLeft + m_wRight * fromRight + m_wNose * fromNose;
    // Every branch sees the same joint pressure, so what leaves is that pressure minus what
    // arrived.
    right[kNoseStart] = joint - fromRight;
    left[kNoseStart - 1] = joint - fromLeft;
    noseRight[0] = joint - fromNose;

    for (int i = 0; i < kCells; ++i) {
        m_right[i] = right[i] * kLoss;
        m_left[i] = left[i] * kLoss;
    }
    for (int i = 0; i < kNoseCells; ++i) {
        m_noseRight[i] = noseRight[i] * kLoss;
        m_noseLeft[i] = noseLeft[i] * kLoss;
    }
    return m_right[kCells - 1] + m_noseRight[kNoseCells - 1];
}

} // namespace tessarune::audio
