#pragma once
// One trail of particles: each frame drops the particles older than a second and bears one new particle at
// the trail's centre. Moving the centre far off the canvas, to (-100, -100), switches the trail off: its
// new particles are never seen. Main thread.

#include "performance/Particle.h"

#include <QImage>
#include <QPointF>

#include <unordered_set>

namespace tessarune {
class Clock;
}

class PrticleSystem
{
public:
    // Births read the time from `clock` (the system clock when null).
    PrticleSystem(QImage image, const tessarune::Clock *clock);

    // Drawn once for every live particle.
    const QImage image;
    std::unordered_set<Particle, ParticleHash> particles;
    // Where new particles are born, in fractions of the canvas.
    QPointF center{0.5, 0.5};
    double hue = 0.0;

    // One frame at `date` (seconds on the app's clock): expire, then bear one particle stamped with the
    // clock's own time.
    void update(double date);

    void setClock(const tessarune::Clock *clock) { m_clock = clock; }

private:
    const tessarune::Clock *m_clock;
};
