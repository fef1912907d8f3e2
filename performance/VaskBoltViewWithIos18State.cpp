/*
 * Turns touches into engine calls and two particle trails. The gesture callbacks update the touch
 * map in m_vm, compare touchArr before and after, and pass a difference to touchArrChanged, which
 * calls the engine and moves the trail centres. Engine signals and gesture callbacks both lead to
 * observeEngine, which compares hold and touching with the values last seen and so decides whether
 * the trails are drawn. frame advances both trails and hands their sprites to the renderers.
 * Engine, gesture and renderers are held by QPointer, so the code copes with them being unset or
 * destroyed.
 */
#include "performance/VaskBoltViewWithIos18State.h"

#include "engine/AudioManager.h"
#include "platform/dispatch/Clock.h"
#include "platform/system/ConsoleLine.h"
#include "platform/system/ResourcePaths.h"
#include "platform/ui/ParticleRenderer.h"
#include "platform/ui/SpatialEventGesture.h"

#include <chrono>

using tessarune::printLine;
using tessarune::ui::SpatialEvent;
using tessarune::ui::SpatialEventCollection;

namespace {

// A failed load is only printed: the null image is still returned, and the surface works on
// without a sprite picture.
QImage sparkImage()
{
    const QString path = tessarune::resourcePath(QStringLiteral("images/spark.png"));
    QImage image(path);
    if (image.isNull())
        printLine(QStringLiteral("Could not load: ") + path);
    return image;
}

QString eventLine(const char *what, const SpatialEvent &event)
{
    return QStringLiteral("🦚 ") + QLatin1String(what) + tessarune::ui::describeId(event) + QLatin1Char(' ')
           + tessarune::ui::describeLocation(event);
}

QColor multiplied(QColor a, QColor b)
{
    return QColor::fromRgbF(a.redF() * b.redF(), a.greenF() * b.greenF(), a.blueF() * b.blueF(), a.alphaF() * b.alphaF());
}

// The window is the canvas: the trails lie far beyond any of its edges when switched off.
bool onCanvas(float x, float y, QSizeF canvas, QSizeF sprite)
{
    // The margin of a whole sprite on each side keeps those that still reach in over an edge. On a
    // canvas 400 wide, a particle born at kOffCanvas has x = -40000 and is dropped.
    return x > -sprite.width() && y > -sprite.height() && x < canvas.width() + sprite.width()
           && y < canvas.height() + sprite.height();
}

} // namespace

// The spark is loaded once and the second system takes its image from the first, so
// m_particleSystem must stay declared before m_particleSystem2. Neither has a clock until
// setEngine gives it one.
VaskBoltViewWithIos18State::VaskBoltViewWithIos18State(QObject *parent)
    : QObject(parent), m_particleSystem(sparkImage(), nullptr), m_particleSystem2(m_particleSystem.image, nullptr)
{
    m_sprites.reserve(256);
}

VaskBoltViewWithIos18State::~VaskBoltViewWithIos18State() = default;

void VaskBoltViewWithIos18State::setEngine(NQAudioManager *engine)
{
    if (engine == m_engine)
        return;
    // Without this the former engine's signals would go on reaching observeEngine, which reads the
    // new one.
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    m_engine = engine;
    const tessarune::Clock *clock = m_engine ? &m_engine->clock() : nullptr;
    m_particleSystem.setClock(clock);
    m_particleSystem2.setClock(clock);
    if (m_engine) {
        // Taking over the current values first means that an engine already on hold does not count
        // as a change: holdChanged runs only once hold differs from what is stored here.
        m_seenHold = m_engine->isHold();
        m_seenTouching = m_engine->isTouching();
        connect(m_engine, &NQAudioManager::isHoldChanged, this, &VaskBoltViewWithIos18State::observeEngine);
        connect(m_engine, &NQAudioManager::publishedChanged, this, &VaskBoltViewWithIos18State::observeEngine);
        connect(m_engine, &NQAudioManager::makeContentDarkChanged, this, &VaskBoltViewWithIos18State::observeEngine);
    }
    emit engineChanged();
}

void VaskBoltViewWithIos18State::setMainWindowSize(QSizeF size)
{
    if (size == m_mainWindowSize)
        return;
    m_mainWindowSize = size;
    emit mainWindowSizeChanged();
}

void VaskBoltViewWithIos18State::setGesture(tessarune::ui::SpatialEventGesture *gesture)
{
    if (gesture == m_gesture)
        return;
    if (m_gesture)
        disconnect(m_gesture, nullptr, this, nullptr);
    m_gesture = gesture;
    if (m_gesture) {
        connect(m_gesture, &tessarune::ui::SpatialEventGesture::changed, this, &VaskBoltViewWithIos18State::gestureDidChange);
        connect(m_gesture, &tessarune::ui::SpatialEventGesture::ended, this, &VaskBoltViewWithIos18State::gestureDidEnd);
    }
    emit gestureChanged();
}

void VaskBoltViewWithIos18State::setTrail(tessarune::ui::ParticleRenderer *trail)
{
    // The sprite picture is handed over here, once per renderer; frame sends only tint, positions
    // and opacities.
    m_trail = trail;
    if (m_trail)
        m_trail->setSprite(m_particleSystem.image);
    emit trailsChanged();
}

void VaskBoltViewWithIos18State::setTrail2(tessarune::ui::ParticleRenderer *trail2)
{
    m_trail2 = trail2;
    if (m_trail2)
        m_trail2->setSprite(m_particleSystem2.image);
    emit trailsChanged();
}

// Several changes of touchArr within one callback count as one, from its value before to its value after.
void VaskBoltViewWithIos18State::gestureDidChange(const SpatialEventCollection &events)
{
    // This has to be a copy, since touchArr() returns a reference to the array that updateTouches
    // overwrites. If one finger lifts and another lands in the same callback, the first entry is
    // filled before and after, so the engine gets a move and neither an end nor a new start.
    const VaskBoltViewWithIos18_VM::TouchArr before = m_vm.touchArr();
    printLine(QStringLiteral("🦚 event count ") + QString::number(events.size()));
    for (const SpatialEvent &event : events) {
        if (event.phase == SpatialEvent::Phase::active)
            m_vm.dict[event.id] = event.location;
        else
            m_vm.dict.erase(event.id);
        m_vm.updateTouches();
        switch (event.phase) {
        case SpatialEvent::Phase::active: printLine(eventLine("event.location active ", event)); break;
        case SpatialEvent::Phase::ended: printLine(eventLine("event.location ended ", event)); break;
        case SpatialEvent::Phase::cancelled: printLine(eventLine("event.location event ", event)); break;
        }
    }
    if (m_vm.touchArr() != before)
        touchArrChanged(before, m_vm.touchArr());
    // The handler above may have changed the engine's state. An extra call costs nothing, because
    // observeEngine acts only on a difference.
    observeEngine();
}

// Removes each reported touch whatever its phase; an id already gone from the map is simply
// ignored.
void VaskBoltViewWithIos18State::gestureDidEnd(const SpatialEventCollection &events)
{
    const VaskBoltViewWithIos18_VM::TouchArr before = m_vm.touchArr();
    for (const SpatialEvent &event : events) {
        printLine(eventLine("SpatialEventGesture event.location onEnded ", event));
        m_vm.dict.erase(event.id);
        m_vm.updateTouches();
    }
    if (m_vm.touchArr() != before)
        touchArrChanged(before, m_vm.touchArr());
    observeEngine();
}

// Maps a location to fractions of the window, so 100 in a width of 400 becomes 0.25. A positive
// window size must have been set before touches arrive.
QPointF VaskBoltViewWithIos18State::normalised(QPointF location) const
{
    return {location.x() / m_mainWindowSize.width(), location.y() / m_mainWindowSize.height()};
}

// The first entry alone decides start and end: filled entries come first, so an empty one means no
// touch is left. The third entry is not used here.
void VaskBoltViewWithIos18State::touchArrChanged(const VaskBoltViewWithIos18_VM::TouchArr &old,
                                                 const VaskBoltViewWithIos18_VM::TouchArr &now)
{
    if (!m_engine)
        return;
    // The other screens' dimming follows makeContentDark with its own spring (ContentDarkening.qml).
    if (!old[0] && now[0]) {
        m_engine->setIsTouching(true);
        m_engine->setMakeContentDark(true);
    } else if (old[0] && !now[0]) {
        m_engine->handleTouchEnded();
        m_engine->setMakeContentDark(false);
    }

    // When the first entry is empty so is this one, so the second trail goes off at the last lift
    // even under hold, unlike the first.
    const std::optional<QPointF> second = now[1] ? std::optional(normalised(*now[1])) : std::nullopt;
    if (!now[0]) {
        if (!m_engine->isHold()) // under hold the first trail goes on at the last touched point
            m_particleSystem.center = kOffCanvas;
    } else {
        const QPointF p1 = normalised(*now[0]);
        m_particleSystem.center = p1;
        // An invalid QVariant tells the engine that there is no second touch.
        m_engine->handleTouchChanged(second ? QVariant(*second) : QVariant(), p1);
    }
    m_particleSystem2.center = second ? *second : kOffCanvas;
}

// What the surface sees of the engine whenever it is re-evaluated.
void VaskBoltViewWithIos18State::observeEngine()
{
    if (!m_engine)
        return;
    // The seen value is stored before the handler runs, so a nested call caused by the handler's
    // signals finds no difference and does not run it again.
    if (const bool hold = m_engine->isHold(); hold != m_seenHold) {
        m_seenHold = hold;
        holdChanged(hold);
    }
    if (const bool touching = m_engine->isTouching(); touching != m_seenTouching) {
        m_seenTouching = touching;
        touchingChanged(touching);
    }
}

void VaskBoltViewWithIos18State::holdChanged(bool isHold)
{
    // Switching hold off hides the trails at once, without the one-second wait that follows a
    // lifted touch.
    setShouldDraw(isHold);
}

// Called only from observeEngine, which has checked m_engine. A touch or hold draws at once;
// otherwise the decision waits a second and is made on the state found then. A finger lifted at 0
// s and back down from 0.5 s to past 1 s leaves drawing on.
void VaskBoltViewWithIos18State::touchingChanged(bool isTouching)
{
    if (m_engine->isHold() || isTouching) {
        setShouldDraw(true);
        return;
    }
    // Hold switched on within the second keeps the held trail: only a surface left alone stops drawing.
    m_engine->clock().postAfter(std::chrono::seconds(1), [self = QPointer(this)] {
        // The surface may be destroyed or its engine replaced within that second, so both are
        // checked again before use.
        if (self && self->m_engine && !self->m_engine->isTouching() && !self->m_engine->isHold())
            self->setShouldDraw(false);
    });
}

void VaskBoltViewWithIos18State::setShouldDraw(bool value)
{
    if (value == m_shouldDraw)
        return;
    m_shouldDraw = value;
    emit shouldDrawChanged();
}

void VaskBoltViewWithIos18State::appear()
{
    m_particleSystem.center = kOffCanvas;
    m_particleSystem2.center = kOffCanvas;
}

void VaskBoltViewWithIos18State::frame()
{
    // One time serves both updates and the opacities, taken from the same clock that setEngine
    // gave the systems. Without an engine the system clock steps in and the trails advance, but
    // nothing is sent to the renderers.
    const double date = (m_engine ? m_engine->clock() : tessarune::Clock::system()).now();
    m_particleSystem.update(date);
    m_particleSystem2.update(date);
    if (!m_engine)
        return;
    const QList<QColor> &colors = m_engine->playHeadColorArray();
    // An index outside the list gives white, which leaves the sprite's colours unchanged.
    const QColor c = colors.value(m_engine->playHeadColorIndex(), Qt::white);
    // The second trail lies under the colour filter twice.
    drawTrail(m_trail, m_particleSystem, date, c);
    drawTrail(m_trail2, m_particleSystem2, date, multiplied(c, c));
}

void VaskBoltViewWithIos18State::drawTrail(tessarune::ui::ParticleRenderer *renderer, const PrticleSystem &system,
                                           double date, QColor tint)
{
    if (!renderer)
        return;
    m_sprites.clear();
    // With drawing off the list stays empty but is still sent below, which replaces the sprites of
    // the previous frame.
    if (m_shouldDraw) {
        const QSizeF canvas(renderer->width(), renderer->height());
        const QSizeF sprite = system.image.deviceIndependentSize();
        for (const Particle &p : system.particles) {
            // Particles live in fractions of the canvas, like the normalised touches: 0.5 on a
            // canvas 400 wide lands at 200.
            const auto x = float(p.x * canvas.width()), y = float(p.y * canvas.height());
            if (onCanvas(x, y, canvas, sprite))
                m_sprites.push_back({x, y, float(particleOpacity(p, date))});
        }
    }
    renderer->setTint(tint);
    renderer->setSprites(m_sprites);
}
