/*
 * Draws textured sprites whose colour is added to what is already in the target. The material
 * holds the texture and the tint; the shader it creates copies matrix, tint and opacity into the
 * uniform block as they change, hands over the texture and sets the blend factors. The type and
 * the comparison let the renderer group materials that can be drawn with the same state.
 */
#include "platform/ui/AdditiveSpriteMaterial.h"

#include <QSGMaterialShader>

#include <cstring>

namespace tessarune::ui {

namespace {

class AdditiveSpriteShader : public QSGMaterialShader
{
public:
    AdditiveSpriteShader()
    {
        setShaderFileName(VertexStage, QStringLiteral(":/tessarune/ui/shaders/additivesprite.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/tessarune/ui/shaders/additivesprite.frag.qsb"));
        // Without this flag the renderer does not call updateGraphicsPipelineState, and the
        // additive blend factors would not be applied.
        setFlag(UpdatesGraphicsPipelineState);
    }

    // Uniform block: mat4 qt_Matrix, vec4 tint, float qt_Opacity.
    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override
    {
        QByteArray *buffer = state.uniformData();
        bool changed = false;
        if (state.isMatrixDirty()) {
            const QMatrix4x4 m = state.combinedMatrix();
            // The offsets follow the block's layout: 16 matrix floats fill bytes 0 to 63, the four
            // tint floats start at 64, and the opacity follows at 80.
            std::memcpy(buffer->data(), m.constData(), 64);
            changed = true;
        }
        const auto *material = static_cast<AdditiveSpriteMaterial *>(newMaterial);
        const auto *previous = static_cast<AdditiveSpriteMaterial *>(oldMaterial);
        // There is no old material on the first use, so the tint must then be written whatever it
        // is.
        if (!previous || previous->tint() != material->tint()) {
            const QColor c = material->tint();
            // White at alpha 0.5 is therefore sent as 0.5 in all four channels.
            const float a = c.alphaF(); // premultiplied, like the texture
            const float tint[4] = {c.redF() * a, c.greenF() * a, c.blueF() * a, a};
            std::memcpy(buffer->data() + 64, tint, sizeof tint);
            changed = true;
        }
        if (state.isOpacityDirty()) {
            const float opacity = state.opacity();
            std::memcpy(buffer->data() + 80, &opacity, sizeof opacity);
            changed = true;
        }
        return changed;
    }

    void updateSampledImage(RenderState &state, int binding, QSGTexture **texture, QSGMaterial *newMaterial,
                            QSGMaterial *) override
    {
        if (binding != 1)
            return;
        QSGTexture *t = static_cast<AdditiveSpriteMaterial *>(newMaterial)->texture();
        if (!t)
            return;
        // Queues any pending upload of the texture's pixels, which has to happen before the draw
        // that samples it.
        t->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
        *texture = t;
    }

    bool updateGraphicsPipelineState(RenderState &, GraphicsPipelineState *ps, QSGMaterial *, QSGMaterial *) override
    {
        // Source and target are summed unscaled: 0.5 drawn over 0.25 gives 0.75.
        ps->blendEnable = true;
        ps->srcColor = GraphicsPipelineState::One;
        ps->dstColor = GraphicsPipelineState::One;
        return true;
    }
};

} // namespace

AdditiveSpriteMaterial::AdditiveSpriteMaterial()
{
    setFlag(Blending);
}

QSGMaterialType *AdditiveSpriteMaterial::type() const
{
    // The renderer identifies a material type by this object's address, so all instances must
    // return the same one.
    static QSGMaterialType kind;
    return &kind;
}

QSGMaterialShader *AdditiveSpriteMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new AdditiveSpriteShader;
}

int AdditiveSpriteMaterial::compare(const QSGMaterial *other) const
{
    const auto *o = static_cast<const AdditiveSpriteMaterial *>(other);
    if (o->m_texture.get() != m_texture.get())
        return o->m_texture.get() < m_texture.get() ? -1 : 1;
    const QRgb a = m_tint.rgba(), b = o->m_tint.rgba();
    return a == b ? 0 : (a < b ? -1 : 1);
}

} // namespace tessarune::ui
