/*
 * Keeps the sprite image, tint and particles set from outside and turns them into one scene-graph
 * node when the item is next painted. The setters only store and call update(); the texture and
 * vertices are made in updatePaintNode, where the scene graph's resources may be touched.
 */
#include "platform/ui/ParticleRenderer.h"

#include "platform/ui/AdditiveSpriteMaterial.h"

#include <QQuickWindow>
#include <QSGGeometryNode>

namespace tessarune::ui {

ParticleRenderer::ParticleRenderer(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    m_sprites.reserve(256);
}

void ParticleRenderer::setTint(QColor tint)
{
    if (tint == m_tint)
        return;
    m_tint = tint;
    emit tintChanged();
    update();
}

void ParticleRenderer::setSprite(const QImage &image)
{
    m_sprite = image;
    m_spriteChanged = true;
    update();
}

void ParticleRenderer::setSprites(std::span<const ParticleSprite> sprites)
{
    m_sprites.assign(sprites.begin(), sprites.end());
    update();
}

QSGNode *ParticleRenderer::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // Without an image there is nothing to draw, so the node goes, and its geometry and material
    // with it through the ownership flags.
    if (m_sprite.isNull()) {
        delete old;
        return nullptr;
    }
    auto *node = static_cast<QSGGeometryNode *>(old);
    if (!node) {
        node = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(particleAttributes(), 0, 0, QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new AdditiveSpriteMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
        // A new material has no texture yet, even if the image was uploaded for an earlier node.
        m_spriteChanged = true;
    }
    auto *material = static_cast<AdditiveSpriteMaterial *>(node->material());
    if (m_spriteChanged) {
        m_spriteChanged = false;
        material->setTexture(std::unique_ptr<QSGTexture>(window()->createTextureFromImage(m_sprite)));
    }
    material->setTint(m_tint);
    // Vertices are in points, not pixels: a 64-pixel image with a device pixel ratio of 2 makes
    // quads 32 points wide.
    const qreal dpr = m_sprite.devicePixelRatio();
    fillParticleGeometry(*node->geometry(), m_sprites, QSizeF(m_sprite.width() / dpr, m_sprite.height() / dpr));
    // The material too: a trail that was empty sits in no batch, and only a material change has the renderer
    // batch it again.
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return node;
}

} // namespace tessarune::ui
