#pragma once
// The pixel work behind tinted symbols and glows. A glow is three identical shadows of one blur radius at
// no offset, stacked: the shape's alpha is blurred, then composited over itself three times, then coloured.
// Pure functions on QImage; any thread.

#include <QColor>
#include <QImage>
#include <QSize>

namespace tessarune::ui {

// The app's glow: radius 20/3 points.
inline constexpr double glowRadius = 20.0 / 3.0;

// Room a glow needs on each side of its shape.
int glowPadding(double radius);

// `image`'s shape (its alpha) filled with `color`.
QImage tinted(const QImage &image, const QColor &color);

// The glow of `shape`: `shape` padded by glowPadding on every side, blurred with `radius` (a Gaussian of
// sigma radius/2, made of three box passes), stacked `layers` times, filled with `color`.
QImage glowOf(const QImage &shape, double radius, const QColor &color, int layers = 3);

// A filled rounded rectangle of `size` (a glow's shape for lines and panels).
QImage roundedRectShape(QSize size, double cornerRadius);

} // namespace tessarune::ui
