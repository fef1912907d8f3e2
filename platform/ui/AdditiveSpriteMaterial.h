#pragma once
// A textured sprite material that adds its colour to what lies below (one, one blending): the texture's
// premultiplied colour times a tint, times each vertex's opacity. Render thread.

#include <QColor>
#include <QSGMaterial>
#include <QSGTexture>

#include <memory>

namespace tessarune::ui {

class AdditiveSpriteMaterial : public QSGMaterial
{
public:
    AdditiveSpriteMaterial();

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial *other) const override;

    void setTexture(std::unique_ptr<QSGTexture> texture) { m_texture = std::move(texture); }
    QSGTexture *texture() const { return m_texture.get(); }
    // The tint multiplies every channel, alpha included.
    void setTint(QColor tint) { m_tint = tint; }
    QColor tint() const { return m_tint; }

private:
    std::unique_ptr<QSGTexture> m_texture;
    QColor m_tint = Qt::white;
};

} // namespace tessarune::ui
