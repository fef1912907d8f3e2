#include "performance/PrticleSystem.h"

#include "platform/dispatch/Clock.h"

#include <utility>

namespace {
// Room for a second of frames at 120 Hz, so a steady trail never rehashes.
constexpr std::size_t kExpectedParticles = 256;
} // namespace

PrticleSystem::PrticleSystem(QImage image, const tessarune::Clock *clock) : image(std::move(image)), m_clock(clock)
{
    particles.reserve(kExpectedParticles);
}

void PrticleSystem::update(double date)
{
    std::erase_if(particles, [expiry = date - 1.0](const Particle &p) { return p.creationDate < expiry; });
    const double now = (m_clock ? *m_clock : tessarune::Clock::system()).now();
    particles.insert(Particle{center.x(), center.y(), now, hue});
    hue += 0.01;
    if (hue > 1.0)
        hue -= 1.0;
}
