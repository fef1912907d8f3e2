#include "ImageArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QLinearGradient>
#include <cmath>

namespace imagegen {

namespace {

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QPen whitePen(double width) { return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// An arc with an arrow head at its end, centred on c, angles in degrees (Qt: counter-clockwise).
void arcArrow(QPainter& p, QPointF c, double r, double startDeg, double spanDeg)
{
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    QPainterPath arc;
    arc.arcMoveTo(box, startDeg);
    arc.arcTo(box, startDeg, spanDeg);
    p.drawPath(arc);
    const double end = (startDeg + spanDeg) * M_PI / 180.0;
    const QPointF tip(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
    const double dir = spanDeg > 0 ? 1.0 : -1.0;
    // Tangent of the arc at its end, pointing onwards.
    const QPointF t(-std::sin(end) * dir, -std::cos(end) * dir);
    const QPointF n(-t.y(), t.x());
    const double s = 9;
    QPolygonF head;
    head << tip + t * s << tip - t * s * 0.2 + n * s << tip - t * s * 0.2 - n * s;
    p.setBrush(Qt::white);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

} // namespace

QImage drawSpark()
{
    QImage image = blank(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(32, 32), 32);
    // Roughly Gaussian, so overlapping particles add up to a smooth bloom.
    for (int i = 0; i <= 16; ++i) {
        const double r = i / 16.0;
        const double a = std::exp(-r * r * 4.5) * (1.0 - r);
        g.setColorAt(r, QColor(255, 255, 255, static_cast<int>(std::lround(255 * a))));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(0, 0, 64, 64));
    return image;
}

QImage drawGyroIcon()
{
    QImage image = blank(128, 128);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(whitePen(6));
    p.save();
    p.translate(64, 64);
    p.rotate(-20);
    p.drawRoundedRect(QRectF(-22, -38, 44, 76), 8, 8);
    p.drawLine(QPointF(-7, 29), QPointF(7, 29)); // home bar, so the phone reads the right way up
    p.restore();
    p.setPen(whitePen(5));
    arcArrow(p, QPointF(64, 64), 54, 110, 50);
    arcArrow(p, QPointF(64, 64), 54, -70, 50);
    return image;
}

QImage drawPedal()
{
    // A solid body with its parts cut out of it, so a tint colours the body and a dark caption reads on it;
    // the band from 175 to 220 is left plain for the caption.
    QImage image = blank(200, 300);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(12, 12, 176, 276);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, QColor(255, 255, 255, 245));
    shade.setColorAt(1, QColor(255, 255, 255, 200));
    p.setBrush(shade);
    p.setPen(whitePen(8));
    p.drawRoundedRect(body, 22, 22);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    const QColor cut(0, 0, 0, 170);
    QPen cutPen(cut, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Two knobs with pointers.
    p.setPen(cutPen);
    p.setBrush(Qt::NoBrush);
    for (double x : {62.0, 138.0}) {
        p.drawEllipse(QPointF(x, 68), 22, 22);
        p.drawLine(QPointF(x, 68), QPointF(x + 12, 52));
    }
    // LED, divider, footswitch.
    p.setPen(Qt::NoPen);
    p.setBrush(cut);
    p.drawEllipse(QPointF(100, 126), 8, 8);
    p.setPen(cutPen);
    p.drawLine(QPointF(30, 160), QPointF(170, 160));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(100, 252), 24, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(cut);
    p.drawEllipse(QPointF(100, 252), 11, 11);
    return image;
}

QImage drawSliderHeadLandscape()
{
    QImage image = blank(70, 40);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(1.5, 1.5, 67, 37);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, QColor(250, 250, 250));
    shade.setColorAt(1, QColor(170, 170, 175));
    p.setBrush(shade);
    p.setPen(QPen(QColor(90, 90, 95), 2));
    p.drawRoundedRect(body, 8, 8);
    // Grip lines across the travel direction.
    p.setPen(QPen(QColor(80, 80, 85), 2, Qt::SolidLine, Qt::RoundCap));
    for (double x : {27.0, 35.0, 43.0}) p.drawLine(QPointF(x, 11), QPointF(x, 29));
    return image;
}

} // namespace imagegen
