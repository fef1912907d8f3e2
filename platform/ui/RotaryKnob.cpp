/*
 * Draws the knob as one triangle mesh and turns mouse, wheel and key input into turned() signals.
 * Each gesture starts from shownFraction, sets m_lastReported to the value now shown, and goes
 * through turnTo, which maps the fraction back to a value and reports it only if it differs.
 * m_value changes in setValue alone, so the picture follows a turn only once the owner writes the
 * reported value back. Painting reads the same shownFraction, so what is drawn and where a gesture
 * starts agree.
 */
#include "platform/ui/RotaryKnob.h"

#include "platform/ui/KnobTravel.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessarune::ui {

namespace {

using Vertex = QSGGeometry::ColoredPoint2D;

// Premultiplied colour of one vertex, as the vertex-colour material wants.
struct Paint
{
    uchar r, g, b, a;
    // Colour channels are scaled by the final alpha: opaque red at alpha 0.5 becomes {128, 0, 0,
    // 128}. At alpha 0 all four are zero, which is what the soft edges fade to.
    static Paint of(const QColor &c, double alpha = 1.0)
    {
        const double a = std::clamp(c.alphaF() * alpha, 0.0, 1.0);
        return {uchar(std::lround(c.redF() * a * 255)), uchar(std::lround(c.greenF() * a * 255)),
                uchar(std::lround(c.blueF() * a * 255)), uchar(std::lround(a * 255))};
    }
};

// Collects plain triangles, three vertices each with no sharing, in the order they are to be
// painted.
class Mesh
{
public:
    void triangle(QPointF p, Paint pp, QPointF q, Paint pq, QPointF s, Paint ps)
    {
        add(p, pp);
        add(q, pq);
        add(s, ps);
    }
    void quad(QPointF a, Paint pa, QPointF b, Paint pb, QPointF c, Paint pc, QPointF d, Paint pd)
    {
        triangle(a, pa, b, pb, c, pc);
        triangle(a, pa, c, pc, d, pd);
    }
    const std::vector<Vertex> &vertices() const { return m_vertices; }

private:
    void add(QPointF p, Paint c)
    {
        Vertex v;
        v.set(float(p.x()), float(p.y()), c.r, c.g, c.b, c.a);
        m_vertices.push_back(v);
    }
    std::vector<Vertex> m_vertices;
};

QPointF polar(QPointF centre, double radius, double angle)
{
    // Zero points up and angles grow clockwise because y grows downwards: pi/2 gives the point
    // straight to the right of the centre.
    return {centre.x() + radius * std::sin(angle), centre.y() - radius * std::cos(angle)};
}

// A ring between two radii over [a0, a1], with a one-point soft edge outside so the rim is smooth.
void ring(Mesh &mesh, QPointF c, double inner, double outer, double a0, double a1, const QColor &color, bool softEdges)
{
    const Paint solid = Paint::of(color), clear = Paint::of(color, 0.0);
    // Each segment spans at most 5 degrees, with at least two segments: an arc of 12 degrees gives
    // ceil(2.4) = 3.
    const int segments = std::max(2, int(std::ceil(std::abs(a1 - a0) / (std::numbers::pi / 36))));
    for (int i = 0; i < segments; ++i) {
        const double s = a0 + (a1 - a0) * i / segments, e = a0 + (a1 - a0) * (i + 1) / segments;
        // An inner radius of 0 makes a full disc, built as a fan of triangles from the centre.
        if (inner > 0)
            mesh.quad(polar(c, inner, s), solid, polar(c, outer, s), solid, polar(c, outer, e), solid, polar(c, inner, e), solid);
        else
            mesh.triangle(c, solid, polar(c, outer, s), solid, polar(c, outer, e), solid);
        if (softEdges) {
            mesh.quad(polar(c, outer, s), solid, polar(c, outer + 1, s), clear, polar(c, outer + 1, e), clear,
                      polar(c, outer, e), solid);
            // The inner soft edge reaches one point further in, so it needs an inner radius above
            // 1 to stay clear of the centre.
            if (inner > 1)
                mesh.quad(polar(c, inner - 1, s), clear, polar(c, inner, s), solid, polar(c, inner, e), solid,
                          polar(c, inner - 1, e), clear);
        }
    }
}

// A straight bar of the given width from radius r0 to r1 along `angle`.
void spoke(Mesh &mesh, QPointF c, double r0, double r1, double angle, double width, const QColor &color)
{
    const Paint solid = Paint::of(color);
    // At right angles to the pointer's direction (sin, -cos) and half the width long, so the bar
    // is centred on its line.
    const QPointF across(std::cos(angle) * width / 2, std::sin(angle) * width / 2);
    const QPointF a = polar(c, r0, angle), b = polar(c, r1, angle);
    mesh.quad(a - across, solid, b - across, solid, b + across, solid, a + across, solid);
}

} // namespace

RotaryKnob::RotaryKnob(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    setImplicitSize(40, 40);
}

void RotaryKnob::setValue(double value)
{
    // NaN never equals itself, so without the second test setting NaN again would signal a change
    // each time.
    if (value == m_value || (std::isnan(value) && std::isnan(m_value)))
        return;
    m_value = value;
    emit valueChanged();
    update();
}

void RotaryKnob::setFrom(double from)
{
    if (from == m_from)
        return;
    m_from = from;
    emit rangeChanged();
    update();
}

void RotaryKnob::setTo(double to)
{
    if (to == m_to)
        return;
    m_to = to;
    emit rangeChanged();
    update();
}

void RotaryKnob::setBackgroundColor(const QColor &color)
{
    if (color == m_background)
        return;
    m_background = color;
    emit colorsChanged();
    update();
}

void RotaryKnob::setForegroundColor(const QColor &color)
{
    if (color == m_foreground)
        return;
    m_foreground = color;
    emit colorsChanged();
    update();
}

double RotaryKnob::shownFraction() const { return knob::fractionOf(m_value, m_from, m_to); }

double RotaryKnob::shownValue() const { return knob::valueAt(shownFraction(), m_from, m_to); }

void RotaryKnob::setPressed(bool pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged();
}

// Callers set m_lastReported when a gesture begins. The comparison is with that, not m_value, so a
// drag doesn't repeat a value whether or not the owner has written it back. With a range of 0 to
// 10 and a bound value of 12, the knob shows 10, and a wheel notch up reports nothing.
void RotaryKnob::turnTo(double fraction)
{
    const double value = knob::valueAt(fraction, m_from, m_to);
    // A turn that lands where the knob already points writes nothing.
    if (value == m_lastReported)
        return;
    m_lastReported = value;
    emit turned(value);
}

void RotaryKnob::mousePressEvent(QMouseEvent *event)
{
    forceActiveFocus(Qt::MouseFocusReason);
    const QPointF centre(width() / 2, height() / 2);
    const QPointF offset = event->position() - centre;
    const double radius = std::min(width(), height()) / 2;
    const double distance = std::hypot(offset.x(), offset.y());
    // In a 40 x 40 knob the radius is 20, so a press 8 points from the centre drags vertically and
    // one at 10 or more drags round.
    m_drag = distance < knob::circularDragRadius * radius ? Drag::vertical : Drag::circular;
    m_startY = event->position().y();
    m_startFraction = m_dragFraction = shownFraction();
    m_lastAngle = knob::pointerAngle(offset.x(), offset.y());
    m_lastReported = shownValue();
    // Keeps an ancestor that filters mouse events, such as a Flickable, from taking over the drag.
    setKeepMouseGrab(true);
    setPressed(true);
    event->accept();
}

void RotaryKnob::mouseMoveEvent(QMouseEvent *event)
{
    if (m_drag == Drag::none)
        return;
    if (m_drag == Drag::vertical) {
        // Measured from the press, not the last move: starting at 0.25, a pointer 50 points higher
        // gives 0.25 + 50 / 200 = 0.5.
        m_dragFraction = m_startFraction + (m_startY - event->position().y()) / knob::verticalTravel;
    } else {
        const QPointF offset = event->position() - QPointF(width() / 2, height() / 2);
        // m_lastAngle is left as it was, so the next usable move is measured from the last angle
        // that counted.
        if (std::hypot(offset.x(), offset.y()) < 1.0)
            return; // right over the centre the angle means nothing
        const double angle = knob::pointerAngle(offset.x(), offset.y());
        // Adds up small signed steps, so crossing the seam of the angle range doesn't make the
        // knob jump. A quarter turn adds 90 / 270, a third of the range.
        m_dragFraction += knob::angleStep(m_lastAngle, angle) / knob::sweep;
        m_lastAngle = angle;
    }
    // Held at the ends, so turning back starts moving at once.
    m_dragFraction = std::clamp(m_dragFraction, 0.0, 1.0);
    turnTo(m_dragFraction);
    event->accept();
}

void RotaryKnob::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag = Drag::none;
    setKeepMouseGrab(false);
    setPressed(false);
    event->accept();
}

// The grab can be lost without a release event; the drag has to end here too, or later moves would
// still turn the knob.
void RotaryKnob::mouseUngrabEvent()
{
    m_drag = Drag::none;
    setPressed(false);
}

void RotaryKnob::wheelEvent(QWheelEvent *event)
{
    // Qt reports 120 units per notch, so a fine wheel sending 60 turns half a step, 0.01 of the
    // range.
    const double notches = event->angleDelta().y() / 120.0;
    // Purely horizontal scrolling is left for an item further up.
    if (notches == 0.0) {
        event->ignore();
        return;
    }
    m_lastReported = shownValue();
    turnTo(shownFraction() + notches * knob::wheelStep);
    event->accept();
}

void RotaryKnob::keyPressEvent(QKeyEvent *event)
{
    // Steps add up only if the owner has written the last turn back, since each key press starts
    // from the bound value. A fraction that overshoots is clamped in valueAt.
    double fraction = shownFraction();
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right: fraction += knob::keyStep; break;
    case Qt::Key_Down:
    case Qt::Key_Left: fraction -= knob::keyStep; break;
    case Qt::Key_PageUp: fraction += knob::pageStep; break;
    case Qt::Key_PageDown: fraction -= knob::pageStep; break;
    case Qt::Key_Home: fraction = 0.0; break;
    case Qt::Key_End: fraction = 1.0; break;
    default: event->ignore(); return;
    }
    m_lastReported = shownValue();
    turnTo(fraction);
    event->accept();
}

void RotaryKnob::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // The base class must still see the change. The mesh is built from the item's width and
    // height, so a new size needs a new mesh.
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update();
}

QSGNode *RotaryKnob::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // One point is left free for the disc's soft outer edge. A 40 x 40 item gives a radius of 19,
    // an arc about 2.3 wide and a pointer about 3 wide; at 6 points or less nothing is drawn.
    const double radius = std::min(width(), height()) / 2 - 1;
    if (radius <= 2) {
        delete old;
        return nullptr;
    }
    auto *node = static_cast<QSGGeometryNode *>(old);
    if (!node) {
        node = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }

    const QPointF c(width() / 2, height() / 2);
    const double pointer = knob::angleOf(shownFraction());
    Mesh mesh;
    ring(mesh, c, 0, radius, 0, 2 * std::numbers::pi, m_background, true);
    // The arc along the rim from the lower end to the value, and the pointer from near the centre.
    const double arcWidth = std::max(1.5, radius * 0.12);
    // At the lower end the arc has no length and is left out.
    if (pointer > knob::startAngle)
        ring(mesh, c, radius - arcWidth, radius, knob::startAngle, pointer, m_foreground, false);
    spoke(mesh, c, radius * 0.2, radius - arcWidth, pointer, std::max(2.0, radius * 0.16), m_foreground);

    QSGGeometry *geometry = node->geometry();
    const auto &vertices = mesh.vertices();
    // The vertex count varies with the arc's length, so the buffer is sized anew at each paint.
    // Colours are in the vertices, so marking the geometry dirty covers them too.
    geometry->allocate(int(vertices.size()));
    std::copy(vertices.begin(), vertices.end(), geometry->vertexDataAsColoredPoint2D());
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace tessarune::ui
