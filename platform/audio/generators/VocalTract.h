#pragma once
// A singing voice: an LF glottal source (Glottis) through a waveguide model of the vocal tract with a nasal
// branch (Tract). The tongue controls move the formants, so the vowel changes: back and open sounds like
// "ah", front and close like "ee", back and close like "oo". Mono on both channels.
//
// Parameters (any thread, at once with a short glide or by ramp):
//   frequency       Hz, 0..20000, default 160; the source keeps it within 20 Hz..rate/4; taken per period
//   tonguePosition  0 (back) .. 1 (front), default 0.5
//   tongueDiameter  0 (tongue against the palate) .. 1 (wide open), default 1
//   tenseness       0 (breathy, near silent) .. 1 (pressed), default 0.6
//   nasality        0 (velum closed) .. 1 (fully open to the nose), default 0
// The tongue and velum follow their parameters once per block at a natural speed of movement.
// Main thread: construction and prepare. Render thread: process_RT. Made stopped, like every generator.

#include "platform/audio/Node.h"
#include "platform/audio/Parameter.h"
#include "platform/audio/generators/Glottis.h"
#include "platform/audio/generators/Tract.h"

namespace tessarune::audio {

class VocalTract final : public Node
{
public:
    VocalTract();

    Parameter frequency;
    Parameter tonguePosition;
    Parameter tongueDiameter;
    Parameter tenseness;
    Parameter nasality;

    void prepare(double sampleRate) override;

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override;

private:
    Glottis m_glottis;
    Tract m_tract;
};

} // namespace tessarune::audio
