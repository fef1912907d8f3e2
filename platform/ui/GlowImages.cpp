/*
 * Works on the alpha of a shape to make tinted images and glows. For a glow, the alpha is copied
 * into a padded float buffer, blurred by repeated box passes over rows and columns, strengthened
 * as if several copies lay on each other, and written out with one colour. Padding and blur both
 * derive from the same radius, so they must be changed together.
 */
#include "platform/ui/GlowImages.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessarune::ui {
namespace {

// One box-blur pass over a line of alpha values, radius r, edges read as transparent.
void boxPass(const float *in, float *out, int count, int stride, int r)
{
    const float scale = 1.0f / float(2 * r + 1);
    float sum = 0.0f;
    for (int i = 0; i <= std::min(r, count - 1); ++i)
        sum += in[i * stride];
    for (int i = 0; i < count; ++i) {
        out[i * stride] = sum * scale;
        const int enter = i + r + 1;
        const int leave = i - r;
        if (enter < count)
            sum += in[enter * stride];
        if (leave >= 0)
            sum -= in[leave * stride];
    }
}

void blurAlpha(std::vector<float> &alpha, int width, int height, double sigma)
{
    // Glow radius 6 means sigma 3, hence r = 3 and a box 7 pixels wide.
    const int r = std::max(1, int(std::lround(sigma)));
    std::vector<float> scratch(alpha.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            boxPass(alpha.data() + y * width, scratch.data() + y * width, width, 1, r);
        // Columns use the same pass with a stride of one row, and bring the result back from
        // scratch into alpha.
        for (int x = 0; x < width; ++x)
            boxPass(scratch.data() + x, alpha.data() + x, height, width, r);
    }
}

} // namespace

int glowPadding(double radius)
{
    // Three passes of about radius / 2 reach 1.5 times the radius: for radius 6, three times 3
    // pixels, which is the 9 returned. A zero, negative or non-finite radius gives 0, and glowOf
    // then skips the blur.
    return std::isfinite(radius) && radius > 0.0 ? int(std::ceil(radius * 1.5)) : 0;
}

QImage tinted(const QImage &image, const QColor &color)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&out);
    // SourceIn keeps the image's alpha, scaled by the colour's own, and replaces its colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(out.rect(), color);
    return out;
}

QImage glowOf(const QImage &shape, double radius, const QColor &color, int layers)
{
    const int pad = glowPadding(radius);
    const int width = shape.width() + 2 * pad;
    const int height = shape.height() + 2 * pad;
    // The null test is needed besides the sizes, because padding alone can make those positive.
    if (shape.isNull() || width <= 0 || height <= 0)
        return {};

    const QImage source = shape.convertToFormat(QImage::Format_ARGB32);
    std::vector<float> alpha(size_t(width) * size_t(height), 0.0f);
    for (int y = 0; y < source.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            alpha[size_t(y + pad) * size_t(width) + size_t(x + pad)] = float(qAlpha(line[x])) / 255.0f;
    }
    if (pad > 0)
        blurAlpha(alpha, width, height, radius / 2.0);

    QImage out(width, height, QImage::Format_ARGB32);
    const int n = std::max(1, layers);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Rounding in the running sums can leave values just outside 0 to 1. Then, with three
            // layers, an alpha of 0.5 becomes 1 - 0.125 = 0.875.
            const float a = std::clamp(alpha[size_t(y) * size_t(width) + size_t(x)], 0.0f, 1.0f);
            const float stacked = 1.0f - std::pow(1.0f - a, float(n)); // n copies, source-over
            line[x] = qRgba(color.red(), color.green(), color.blue(), int(std::lround(stacked * float(color.alpha()))));
        }
    }
    return out;
}

QImage roundedRectShape(QSize size, double cornerRadius)
{
    QImage out(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(out.size())), cornerRadius, cornerRadius);
    // The fill colour does not matter to glowOf, which reads only alpha.
    painter.fillPath(path, Qt::black);
    return out;
}

} // namespace tessarune::ui
