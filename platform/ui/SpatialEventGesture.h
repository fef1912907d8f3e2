#pragma once
// A multi-touch gesture over an item: every change of the touches (one Qt touch event, or the mouse as a
// single touch) is reported as the collection of all touches of that event, each with its id, phase and
// location in the item's own points. When the last touch lifts, `ended` reports the final collection in
// place of `changed`. Knows nothing of what the touches drive. Main thread.

#include "platform/ui/SpatialEvent.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tessarune::ui {

class SpatialEventGesture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SpatialEventGesture(QQuickItem *parent = nullptr);

    // The mouse's one touch carries this id, which no touch screen's point ids reach.
    static constexpr qint64 kMouseTouchId = -1;

signals:
    void changed(const tessarune::ui::SpatialEventCollection &events);
    void ended(const tessarune::ui::SpatialEventCollection &events);

protected:
    void touchEvent(QTouchEvent *event) override;
    void touchUngrabEvent() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    void cancelAll();

    // The touches of the gesture in progress, so a cancel can report each of them.
    SpatialEventCollection m_live;
    bool m_mouseDown = false;
};

} // namespace tessarune::ui
