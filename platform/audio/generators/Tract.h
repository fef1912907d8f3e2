#pragma once
// The vocal tract as a tube of 44 sections from glottis to lips (a Kelly-Lochbaum waveguide of pressure
// waves) with a 28-section nasal branch joining at the velum. Stepped twice per output sample, so at 48 kHz
// the tube is about 16 cm long, an adult's.
//
// Shape: a rest profile (narrow at the glottis, open in the mouth) with the tongue as a cosine bump whose
// place and closeness the caller sets; the velum opening lets sound into the nose.
// Render thread only after reset (main thread); no allocation.

#include <array>

namespace tessarune::audio {

class Tract
{
public:
    static constexpr int kCells = 44;
    static constexpr int kNoseCells = 28;
    static constexpr int kNoseStart = kCells - kNoseCells + 1;
    static constexpr int kBladeStart = 10;
    static constexpr int kTipStart = 32;
    static constexpr int kLipStart = 39;
    // Tongue place in cells (back to front) and its diameter there, as the shape takes them.
    static constexpr float kTongueIndexMin = 12.0f, kTongueIndexMax = 29.0f;
    static constexpr float kTongueDiameterMin = 2.05f, kTongueDiameterMax = 3.5f;

    void reset();
    // Once per block: moves the shape toward the tongue and velum targets at a natural speed and spreads the
    // change of the reflections over the block's `steps` steps.
    void shape_RT(float tongueIndex, float tongueDiameter, float velum, float seconds, int steps);
    // One step with `glottal` entering at the glottis; returns what leaves the lips and nostrils.
    float step_RT(float glottal);

private:
    void targets(float tongueIndex, float tongueDiameter, float velum);

    std::array<float, kCells> m_diameter{}, m_target{};
    std::array<float, kNoseCells> m_noseDiameter{};
    float m_velum = 0.01f, m_velumTarget = 0.01f;

    // Waves heading right (to the lips) and left (to the glottis) in each section.
    std::array<float, kCells> m_right{}, m_left{};
    std::array<float, kNoseCells> m_noseRight{}, m_noseLeft{};
    // Scattering coefficients at each joint, now and their per-step change across the block.
    std::array<float, kCells> m_k{}, m_kStep{};
    std::array<float, kNoseCells> m_noseK{}, m_noseKStep{};
    // The three-way joint at the velum: weights 2A/sum of the tube before, after, and the nose.
    float m_wLeft = 0.0f, m_wRight = 0.0f, m_wNose = 0.0f;
    float m_wLeftStep = 0.0f, m_wRightStep = 0.0f, m_wNoseStep = 0.0f;
};

} // namespace tessarune::audio
