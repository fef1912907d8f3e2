/*
 * Turns Qt touch and mouse input into SpatialEvent collections and sends them out as signals. The
 * touch and mouse handlers keep the touches still down in m_live, updating it before they emit.
 * Cancels and lost grabs go through cancelAll, which reads m_live to report what was interrupted.
 */
#include "platform/ui/SpatialEventGesture.h"

#include <QMouseEvent>
#include <QTouchEvent>

namespace tessarune::ui {

QString describeId(const SpatialEvent &event)
{
    return QString::number(event.id);
}

QString describeLocation(const SpatialEvent &event)
{
    return QStringLiteral("(%1, %2)").arg(event.location.x()).arg(event.location.y());
}

SpatialEventGesture::SpatialEventGesture(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void SpatialEventGesture::touchEvent(QTouchEvent *event)
{
    if (event->type() == QEvent::TouchCancel) {
        cancelAll();
        event->accept();
        return;
    }
    SpatialEventCollection events;
    events.reserve(event->pointCount());
    bool anyDown = false;
    for (const QEventPoint &point : event->points()) {
        const bool lifted = point.state() == QEventPoint::Released;
        anyDown = anyDown || !lifted;
        events.append({point.id(), lifted ? SpatialEvent::Phase::ended : SpatialEvent::Phase::active, point.position()});
        // The grab keeps a touch's later moves and its release coming here after it slides off the
        // item.
        if (point.state() == QEventPoint::Pressed)
            event->setExclusiveGrabber(point, this);
    }
    event->accept();
    // With two fingers down and one lifting, the signal carries one ended and one active event,
    // and only the active one stays in m_live.
    m_live.clear();
    for (const SpatialEvent &e : events)
        if (e.phase == SpatialEvent::Phase::active)
            m_live.append(e);
    if (anyDown)
        emit changed(events);
    else
        emit ended(events);
}

void SpatialEventGesture::touchUngrabEvent()
{
    cancelAll();
}

void SpatialEventGesture::mousePressEvent(QMouseEvent *event)
{
    m_mouseDown = true;
    m_live = {{kMouseTouchId, SpatialEvent::Phase::active, event->position()}};
    event->accept();
    emit changed(m_live);
}

void SpatialEventGesture::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_mouseDown)
        return;
    m_live = {{kMouseTouchId, SpatialEvent::Phase::active, event->position()}};
    emit changed(m_live);
}

void SpatialEventGesture::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_mouseDown)
        return;
    m_mouseDown = false;
    m_live.clear();
    emit ended({{kMouseTouchId, SpatialEvent::Phase::ended, event->position()}});
}

void SpatialEventGesture::mouseUngrabEvent()
{
    m_mouseDown = false;
    cancelAll();
}

// Another item took the touches (or the system cancelled them): each live touch ends as cancelled.
void SpatialEventGesture::cancelAll()
{
    if (m_live.isEmpty())
        return;
    // m_live is emptied before the signal, so a slot that causes another ungrab cannot report the
    // same touches twice.
    SpatialEventCollection events = std::exchange(m_live, {});
    for (SpatialEvent &e : events)
        e.phase = SpatialEvent::Phase::cancelled;
    // Cancels arrive through changed with no ended after them, so listeners have to read the
    // phase.
    emit changed(events);
}

} // namespace tessarune::ui
