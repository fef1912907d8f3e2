#pragma once
// A small rotary knob: a disc in `backgroundColor` with a pointer and a value arc in `foregroundColor`.
// Generic: it is given `value` and the closed range [from, to] and reports a turn through `turned(value)`;
// it never writes `value` itself, so the owner binds both ways (value: x; onTurned: v => x = v).
// Turned by a drag (from near the centre: up and down; from the rim: round the centre), the mouse wheel
// and, while focused, the arrow, page, home and end keys. Every reported value lies within the range; a
// bound value outside it is shown at the nearer end and a turn starts from there. Drawn by the scene graph.
// QML: `RotaryKnob`. Main thread (the GUI thread), except updatePaintNode (render thread, by Qt's rules).

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tessarune::ui {

class RotaryKnob : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RotaryKnob)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged FINAL)
    Q_PROPERTY(double from READ from WRITE setFrom NOTIFY rangeChanged FINAL)
    Q_PROPERTY(double to READ to WRITE setTo NOTIFY rangeChanged FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged FINAL)

public:
    explicit RotaryKnob(QQuickItem *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    double from() const { return m_from; }
    void setFrom(double from);
    double to() const { return m_to; }
    void setTo(double to);
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &color);
    QColor foregroundColor() const { return m_foreground; }
    void setForegroundColor(const QColor &color);
    bool isPressed() const { return m_pressed; }

    // Where the knob points, 0 (lower end) to 1 (upper end).
    double shownFraction() const;
    // The value it points at: `value` held within the range.
    double shownValue() const;

signals:
    void turned(double value);
    void valueChanged();
    void rangeChanged();
    void colorsChanged();
    void pressedChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Drag { none, vertical, circular };

    void turnTo(double fraction);
    void setPressed(bool pressed);

    double m_value = 0.0;
    double m_from = 0.0;
    double m_to = 1.0;
    QColor m_background{Qt::gray};
    QColor m_foreground{Qt::black};
    bool m_pressed = false;

    Drag m_drag = Drag::none;
    double m_dragFraction = 0.0; // where the drag has turned the knob to
    double m_startY = 0.0;
    double m_startFraction = 0.0;
    double m_lastAngle = 0.0;
    double m_lastReported = 0.0;
};

} // namespace tessarune::ui
