/*
 * Writes sprites as indexed quads into a geometry that is reused from frame to frame. reserveQuads
 * makes room and writes the indices, which depend only on a quad's position in the buffer, so
 * fillParticleGeometry rewrites just the vertices on each call. Both rely on four vertices and six
 * indices per quad, and the attribute set must match the field order of ParticleVertex.
 */
#include "platform/ui/ParticleGeometry.h"

#include <algorithm>

namespace tessarune::ui {

const QSGGeometry::AttributeSet &particleAttributes()
{
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 1, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
    };
    // Static because QSGGeometry keeps a reference to its attribute set rather than a copy. The
    // stride is that of five floats.
    static const QSGGeometry::AttributeSet set = {3, sizeof(ParticleVertex), attributes};
    return set;
}

namespace {

void reserveQuads(QSGGeometry &geometry, int quads)
{
    const int held = geometry.vertexCount() / 4;
    if (held >= quads)
        return;
    // Holding 64 quads and needing 65 gives max(65, 128, 64) = 128 quads, so 512 vertices and 768
    // indices.
    const int capacity = std::max({quads, held * 2, 64});
    geometry.allocate(capacity * 4, capacity * 6);
    quint16 *index = geometry.indexDataAsUShort();
    for (int q = 0; q < capacity; ++q) {
        const auto base = quint16(q * 4);
        // Corners run top left, top right, bottom left, bottom right; the two triangles share the
        // diagonal from top right to bottom left.
        const quint16 corners[6] = {base, quint16(base + 1), quint16(base + 2), quint16(base + 2), quint16(base + 1),
                                    quint16(base + 3)};
        std::copy(std::begin(corners), std::end(corners), index + q * 6);
    }
}

} // namespace

void fillParticleGeometry(QSGGeometry &geometry, std::span<const ParticleSprite> sprites, QSizeF size)
{
    // 16-bit indices reach 16384 quads; a trail holds about a second of frames.
    const int count = int(std::min<std::size_t>(sprites.size(), 16384));
    reserveQuads(geometry, count);
    auto *vertex = static_cast<ParticleVertex *>(geometry.vertexData());
    const float halfW = float(size.width()) * 0.5f;
    const float halfH = float(size.height()) * 0.5f;
    for (int i = 0; i < count; ++i) {
        const ParticleSprite &s = sprites[std::size_t(i)];
        const float left = s.x - halfW, right = s.x + halfW, top = s.y - halfH, bottom = s.y + halfH;
        vertex[0] = {left, top, 0.0f, 0.0f, s.opacity};
        vertex[1] = {right, top, 1.0f, 0.0f, s.opacity};
        vertex[2] = {left, bottom, 0.0f, 1.0f, s.opacity};
        vertex[3] = {right, bottom, 1.0f, 1.0f, s.opacity};
        vertex += 4;
    }
    const int held = geometry.vertexCount() / 4;
    // The whole buffer is drawn, so leftover quads must not keep old sprites. With 64 held and 10
    // sprites, 54 * 4 = 216 vertices go to one point and cover no area.
    std::fill(vertex, vertex + (held - count) * 4, ParticleVertex{0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
}

} // namespace tessarune::ui
