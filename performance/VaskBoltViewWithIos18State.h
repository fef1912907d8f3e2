#pragma once
// The touch surface's own state and change handlers: the two particle trails, whether they are drawn, and
// what each change of the touches does (the engine's touch calls, darkening the other screens, moving the
// trails). Created by VaskBoltViewWithIos18.qml, which hands it the gesture and the two trail renderers.
// Main thread: the gesture callbacks, the handlers, the frames and every engine call.

#include "engine/AudioManager.h"
#include "performance/PrticleSystem.h"
#include "performance/VaskBoltViewWithIos18_VM.h"
#include "platform/ui/ParticleGeometry.h"
#include "platform/ui/ParticleRenderer.h"
#include "platform/ui/SpatialEvent.h"
#include "platform/ui/SpatialEventGesture.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <vector>

class VaskBoltViewWithIos18State : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NQAudioManager *engine READ engine WRITE setEngine NOTIFY engineChanged)
    // The window's size: touch locations are divided by it.
    Q_PROPERTY(QSizeF mainWindowSize READ mainWindowSize WRITE setMainWindowSize NOTIFY mainWindowSizeChanged)
    Q_PROPERTY(VaskBoltViewWithIos18_VM *vm READ vm CONSTANT)
    Q_PROPERTY(bool shouldDraw READ shouldDraw NOTIFY shouldDrawChanged)
    Q_PROPERTY(tessarune::ui::SpatialEventGesture *gesture READ gesture WRITE setGesture NOTIFY gestureChanged)
    Q_PROPERTY(tessarune::ui::ParticleRenderer *trail READ trail WRITE setTrail NOTIFY trailsChanged)
    Q_PROPERTY(tessarune::ui::ParticleRenderer *trail2 READ trail2 WRITE setTrail2 NOTIFY trailsChanged)

public:
    // A trail switched off is born here, a hundred canvases away.
    static constexpr QPointF kOffCanvas{-100.0, -100.0};

    explicit VaskBoltViewWithIos18State(QObject *parent = nullptr);
    ~VaskBoltViewWithIos18State() override;

    NQAudioManager *engine() const { return m_engine.data(); }
    void setEngine(NQAudioManager *engine);
    QSizeF mainWindowSize() const { return m_mainWindowSize; }
    void setMainWindowSize(QSizeF size);
    VaskBoltViewWithIos18_VM *vm() { return &m_vm; }
    bool shouldDraw() const { return m_shouldDraw; }
    tessarune::ui::SpatialEventGesture *gesture() const { return m_gesture; }
    void setGesture(tessarune::ui::SpatialEventGesture *gesture);
    tessarune::ui::ParticleRenderer *trail() const { return m_trail; }
    void setTrail(tessarune::ui::ParticleRenderer *trail);
    tessarune::ui::ParticleRenderer *trail2() const { return m_trail2; }
    void setTrail2(tessarune::ui::ParticleRenderer *trail2);

    PrticleSystem &particleSystem() { return m_particleSystem; }
    PrticleSystem &particleSystem2() { return m_particleSystem2; }

    // The gesture's callbacks: a change of the touches, and the end of the gesture.
    void gestureDidChange(const tessarune::ui::SpatialEventCollection &events);
    void gestureDidEnd(const tessarune::ui::SpatialEventCollection &events);

    // The surface came on screen: both trails off.
    Q_INVOKABLE void appear();
    // One display frame: both trails advance; the renderers get what is drawn of them.
    Q_INVOKABLE void frame();

signals:
    void engineChanged();
    void mainWindowSizeChanged();
    void shouldDrawChanged();
    void gestureChanged();
    void trailsChanged();

private:
    void touchArrChanged(const VaskBoltViewWithIos18_VM::TouchArr &old, const VaskBoltViewWithIos18_VM::TouchArr &now);
    void observeEngine();
    void holdChanged(bool isHold);
    void touchingChanged(bool isTouching);
    void setShouldDraw(bool value);
    QPointF normalised(QPointF location) const;
    void drawTrail(tessarune::ui::ParticleRenderer *renderer, const PrticleSystem &system, double date, QColor tint);

    QPointer<NQAudioManager> m_engine;
    QSizeF m_mainWindowSize;
    VaskBoltViewWithIos18_VM m_vm;
    PrticleSystem m_particleSystem;
    PrticleSystem m_particleSystem2;
    bool m_shouldDraw = true;
    // The engine's values as this surface last saw them: their handlers run on a change, never at first.
    bool m_seenHold = false;
    bool m_seenTouching = false;
    QPointer<tessarune::ui::SpatialEventGesture> m_gesture;
    QPointer<tessarune::ui::ParticleRenderer> m_trail;
    QPointer<tessarune::ui::ParticleRenderer> m_trail2;
    std::vector<tessarune::ui::ParticleSprite> m_sprites; // reused every frame
};
