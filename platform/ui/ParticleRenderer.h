#pragma once
// Draws one trail of particles: the sprite image at its own size, centred on each particle, faded by the
// particle's opacity, tinted, and added to what lies below (additive blending), in one draw call. Its owner
// hands it the particles of each frame; it knows nothing of where they come from. Main thread, except what
// updatePaintNode does on the render thread.

#include "platform/ui/ParticleGeometry.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <span>
#include <vector>

namespace tessarune::ui {

class ParticleRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)

public:
    explicit ParticleRenderer(QQuickItem *parent = nullptr);

    QColor tint() const { return m_tint; }
    void setTint(QColor tint);

    // The image drawn for every particle, at its own size in points.
    void setSprite(const QImage &image);
    // This frame's particles; copied, so the caller may reuse its buffer. No allocation once the item has
    // held as many particles before.
    void setSprites(std::span<const ParticleSprite> sprites);
    std::span<const ParticleSprite> sprites() const { return m_sprites; }

signals:
    void tintChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    QColor m_tint = Qt::white;
    QImage m_sprite;
    bool m_spriteChanged = false;
    std::vector<ParticleSprite> m_sprites;
};

} // namespace tessarune::ui
