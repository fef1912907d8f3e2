#pragma once
// The vertices of a particle trail: one textured quad per sprite, centred on the sprite, with the sprite's
// opacity in every corner. Render thread (inside updatePaintNode), or any thread for a geometry it owns.

#include <QSGGeometry>
#include <QSizeF>

#include <span>

namespace tessarune::ui {

struct ParticleSprite
{
    float x = 0.0f;       // centre, in the item's points
    float y = 0.0f;
    float opacity = 0.0f; // 0..1
};

struct ParticleVertex
{
    float x, y;
    float u, v;
    float opacity;
};

// Position, texture coordinate and opacity, in that order.
const QSGGeometry::AttributeSet &particleAttributes();

// Writes one quad per sprite of `size`. The geometry grows (to twice what it held, at least) only when it
// holds too few quads; the quads it has beyond the sprites collapse to nothing, so a steady trail never
// reallocates.
void fillParticleGeometry(QSGGeometry &geometry, std::span<const ParticleSprite> sprites, QSizeF size);

} // namespace tessarune::ui
