// The quads of a particle trail: one per sprite, and none left over from a longer frame before.

#include "platform/ui/ParticleGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tessarune::ui::ParticleSprite;
using tessarune::ui::ParticleVertex;

TEST(ParticleGeometry, EachSpriteIsAQuadCentredOnItAndShorterFramesLeaveNoGhosts)
{
    QSGGeometry geometry(tessarune::ui::particleAttributes(), 0, 0, QSGGeometry::UnsignedShortType);
    const QSizeF size(64, 32);

    std::vector<ParticleSprite> sprites;
    for (int i = 0; i < 100; ++i)
        sprites.push_back({float(i * 10), 50.0f, 0.5f});
    tessarune::ui::fillParticleGeometry(geometry, sprites, size);
    const int capacity = geometry.vertexCount() / 4;
    ASSERT_GE(capacity, 100);
    const auto *v = static_cast<const ParticleVertex *>(geometry.vertexData());
    const quint16 *index = geometry.indexDataAsUShort();
    for (int q = 0; q < 100; ++q) {
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (int k = 0; k < 6; ++k) { // two triangles over the quad's own four corners
            const int corner = index[q * 6 + k];
            ASSERT_GE(corner, q * 4);
            ASSERT_LT(corner, q * 4 + 4);
            minX = std::min(minX, v[corner].x), maxX = std::max(maxX, v[corner].x);
            minY = std::min(minY, v[corner].y), maxY = std::max(maxY, v[corner].y);
            EXPECT_EQ(v[corner].opacity, 0.5f);
        }
        EXPECT_EQ(minX, q * 10 - 32.0f);
        EXPECT_EQ(maxX, q * 10 + 32.0f);
        EXPECT_EQ(minY, 34.0f);
        EXPECT_EQ(maxY, 66.0f);
    }

    // A shorter frame keeps the buffer and collapses every quad past its sprites.
    sprites.resize(10);
    tessarune::ui::fillParticleGeometry(geometry, sprites, size);
    EXPECT_EQ(geometry.vertexCount() / 4, capacity);
    v = static_cast<const ParticleVertex *>(geometry.vertexData());
    for (int corner = 10 * 4; corner < capacity * 4; ++corner) {
        EXPECT_EQ(v[corner].opacity, 0.0f) << corner;
        EXPECT_EQ(v[corner].x, v[40].x) << corner; // no area
        EXPECT_EQ(v[corner].y, v[40].y) << corner;
    }
}

} // namespace
