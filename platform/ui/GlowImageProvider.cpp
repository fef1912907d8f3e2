/*
 * Parses an image id into its kind and parameters, draws the shape it names, and tints it or turns
 * it into a glow. Symbols come from the icon table's SVG files or, failing that, from a PNG in the
 * resources; rectangles are drawn directly. Each request ends in a non-null image, if only a
 * transparent pixel.
 */
#include "platform/ui/GlowImageProvider.h"

#include "platform/ui/GlowImages.h"
#include "platform/system/ResourcePaths.h"
#include "platform/ui/IconTable.h"

#include <QFileInfo>

#include <QPainter>
#include <QSvgRenderer>

namespace tessarune::ui {
namespace {

constexpr int defaultIconSide = 64;

// The id carries the digits without "#": ff0000 is opaque red and 80ff0000 is the same red at
// about half alpha. Text that does not parse gives white.
QColor colourFrom(const QString &hex)
{
    const QColor colour(QLatin1Char('#') + hex);
    return colour.isValid() ? colour : QColor(Qt::white);
}

// "<w>x<h>", kept to a sane range.
QSize sizeFrom(const QString &text)
{
    // A missing or non-numeric part reads as 0 and is raised to 1, so "40" gives 40 x 1 and
    // "9000x20" gives 4096 x 20.
    const QStringList wh = text.split(QLatin1Char('x'));
    return {qBound(1, wh.value(0).toInt(), 4096), qBound(1, wh.value(1).toInt(), 4096)};
}

// An image resource ("gyro_icon"), fitted into size and centred.
QImage resourceImageShape(const QString &file, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QImage picture(file);
    if (picture.isNull())
        return image;
    const QImage fitted = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&image);
    // A 100 x 50 picture in a 64 x 64 box is scaled to 64 x 32 and drawn 16 pixels down.
    painter.drawImage((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2, fitted);
    return image;
}

QImage symbolShape(const QString &name, QSize size)
{
    // The table is asked with contains() first because filePath() logs a missing name, which would
    // be wrong for a symbol that has a PNG. With neither source the result is a blank image of the
    // full size.
    if (!IconTable::shared().contains(name)) {
        const QString file = resourcePath(QStringLiteral("images/") + name + QStringLiteral(".png"));
        if (QFileInfo::exists(file))
            return resourceImageShape(file, size);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QString file = IconTable::shared().filePath(name);
    if (file.isEmpty())
        return image;
    QSvgRenderer renderer(file);
    if (!renderer.isValid())
        return image;
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

GlowImageProvider::GlowImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage GlowImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QStringList parts = id.split(QLatin1Char('/'));
    const QString kind = parts.value(0);
    const QSize side = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize
                                                                     : QSize(defaultIconSide, defaultIconSide);
    QImage image;
    // The parts after the fixed fields are joined again, so a symbol name may itself contain
    // slashes.
    if (kind == u"icon" && parts.size() >= 3) {
        image = tinted(symbolShape(parts.mid(2).join(QLatin1Char('/')), side), colourFrom(parts[1]));
    } else if (kind == u"iconglow" && parts.size() >= 5) {
        // Glows take their size from the id and ignore requestedSize. A 40 x 20 symbol with radius
        // 6 gets 9 pixels of padding per side and comes out 58 x 38.
        image = glowOf(symbolShape(parts.mid(4).join(QLatin1Char('/')), sizeFrom(parts[3])), parts[2].toDouble(),
                       colourFrom(parts[1]));
    } else if (kind == u"rectglow" && parts.size() == 5) {
        image = glowOf(roundedRectShape(sizeFrom(parts[4]), parts[3].toDouble()), parts[2].toDouble(),
                       colourFrom(parts[1]));
    }
    // QML treats a null image as a failed load, so an unknown or malformed id gets one transparent
    // pixel instead.
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    if (size)
        *size = image.size();
    return image;
}

} // namespace tessarune::ui
