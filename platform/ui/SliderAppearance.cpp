/*
 * Keeps one shared slider look: a thumb source and its size, which belong together. Both thumb
 * setters check that their image or symbol exists and fall back to the default thumb, an empty
 * source with an invalid size. All of them end in set().
 */
#include "platform/ui/SliderAppearance.h"

#include "platform/system/ResourcePaths.h"
#include "platform/ui/IconTable.h"

#include <QImageReader>
#include <QQmlEngine>
#include <QUrl>

#include <algorithm>

namespace tessarune::ui {

QSizeF thumbSizeForImage(QSizeF imageSize)
{
    // Written as negations so that NaN is turned away along with zero and negative sizes.
    if (!(imageSize.width() > 0) || !(imageSize.height() > 0))
        return {};
    // Fits the image into 35 x 40 with its proportions kept: 70 x 40 gives min(0.5, 1) = 0.5, so
    // 35 x 20. Smaller images are enlarged.
    const double s = std::min(35.0 / imageSize.width(), 40.0 / imageSize.height());
    return imageSize * s;
}

SliderAppearance &SliderAppearance::appearance()
{
    static SliderAppearance instance;
    return instance;
}

SliderAppearance *SliderAppearance::create(QQmlEngine *, QJSEngine *)
{
    // The instance is a function static, so the engine must never delete it.
    QQmlEngine::setObjectOwnership(&appearance(), QQmlEngine::CppOwnership);
    return &appearance();
}

void SliderAppearance::setThumbImageResource(const QString &name)
{
    const QString path = resourcePath(QStringLiteral("images/") + name + QStringLiteral(".png"));
    const QSize pixels = path.isEmpty() ? QSize() : QImageReader(path).size();
    if (!pixels.isValid() || pixels.isEmpty()) {
        setDefaultThumb();
        return;
    }
    // The resources are drawn at one pixel per point.
    set(QUrl::fromLocalFile(path).toString(), thumbSizeForImage(QSizeF(pixels)));
}

void SliderAppearance::setThumbSymbol(const QString &name)
{
    if (!IconTable::shared().contains(name)) {
        setDefaultThumb();
        return;
    }
    set(QStringLiteral("image://tessarune/icon/ffffff/") + name, QSizeF(symbolThumbSide, symbolThumbSide));
}

void SliderAppearance::setDefaultThumb() { set(QString(), QSizeF()); }

void SliderAppearance::set(const QString &source, QSizeF size)
{
    if (source == m_thumbSource && size == m_thumbSize)
        return;
    // Both fields are stored before the signal, so a listener never reads a new source with an old
    // size.
    m_thumbSource = source;
    m_thumbSize = size;
    emit changed();
}

} // namespace tessarune::ui
